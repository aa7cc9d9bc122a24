// The sky panoramas of 3D\ANIM: S<track>HI<weather>.8, ...LO..., ...KS...
// for the three view sizes, 17 tracks x 3 weathers x 3 sizes. The view
// repeats a panorama three times around a turn and scrolls it with the
// camera's pitch, so each is one third of a turn wide and as tall as the
// last row the pitch may start at plus the view's height.
#pragma once
#include <vector>

#include "tools/scenegen/archive_writer.h"
#include "tools/trackgen/track_design.h"

struct SkySize {
    const char* tag;
    int width;        // pixels per degree x 120
    int min_height;   // last start row + 1 + the tallest view of that size
    int horizon;      // the row at the view's centre when the camera looks level
};
inline constexpr SkySize kSkySizes[3] = {
    {"HI", 720, 493, 200},   // 6 px a degree, rows from 0..199, views up to 294 high
    {"LO", 360, 246, 100},   // 3 px a degree, rows from 0..99, views up to 147 high
    {"KS", 180, 140, 53},    // 1.5 px a degree, rows from 8..49, a view 91 high
};
inline constexpr int kSkyWeathers = 3;

// The file name of a sky, "S01HI1.8".
std::string sky_file_name(int track, const SkySize& size, int weather);
// The skies of every track; tracks of one climate share their pictures
// (the archive stores equal files once).
void add_sky_files(const std::vector<TrackDesign>& designs, std::vector<ArchiveFile>& files);
