// The generator's steps: each compiles one source table into its records.
// Record k of a table lands at index k (index 0 unused), as in the game.
#pragma once
#include <filesystem>
#include <vector>

#include "tools/trackgen/track_design.h"
#include "tools/worldgen/catalogue.h"
#include "world/driver_record.h"
#include "world/engine_record.h"
#include "world/engineer_record.h"
#include "world/records/season_history.h"
#include "world/sponsor_record.h"
#include "world/team_record.h"
#include "world/track_record.h"

struct World {
    std::vector<TeamRecord> teams;
    std::vector<DriverRecord> drivers;
    std::vector<EngineerRecord> engineers;
    std::vector<EngineRecord> engines;
    std::vector<TrackRecord> tracks;
    std::vector<SponsorRecord> sponsors;
};

void build_drivers(const std::filesystem::path& sources, World& world);
void build_engineers(const std::filesystem::path& sources, World& world);
void build_engines(const std::filesystem::path& sources, World& world);
// Needs the drivers and engines; seats the drivers.
void build_teams(const std::filesystem::path& sources, const Catalogue& catalogue, World& world);
// Needs the drivers and teams (last year's podium) and the track designs
// (the information map's start pixel).
void build_tracks(const std::filesystem::path& sources, const std::vector<TrackDesign>& designs, World& world);
// Needs the engines (their makers are the engine suppliers).
void build_sponsors(const std::filesystem::path& sources, const Catalogue& catalogue, World& world);
// The seasons 1995 and 1996 of the shipped season history, from the teams,
// drivers, engines and tracks.
std::vector<SeasonHistory> build_history(const World& world);
