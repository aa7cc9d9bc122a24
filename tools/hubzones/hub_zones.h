// The hubs' pictures drawn as SVG (content/art/<source>.svg) and the zones
// whose objects each must hold as groups: every named zone above the bottom
// bar (the bar's buttons are sprites of their own).
#pragma once
#include <vector>

#include "tools/artkit/vector_art.h"
#include "race/weekend_hub_layout.h"
#include "screens/hub_layout.h"

struct HubPicture {
    const char* source;   // content/art/<source>.svg
    const HubZone* zones;
    int count;
};
inline constexpr HubPicture kHubPictures[] = {
    {"dev_site_hub", kSiteHubZones, kSiteHubZoneCount},
    {"headquarters_hub", kHeadquartersHubZones, kHeadquartersHubZoneCount},
    {"race_office", kWeekendHubZones, kWeekendHubZoneCount},
};

inline std::vector<art::ZoneRect> hub_zone_rects(const HubPicture& hub) {
    std::vector<art::ZoneRect> out;
    for (int i = 1; i <= hub.count; ++i) {
        const HubZone& z = hub.zones[i];
        if (z.name[0] != 0 && z.y1 < 438) out.push_back({z.name, z.x1, z.y1, z.x2, z.y2});
    }
    return out;
}
