// The hubs' pictures drawn as SVG (content/art/<source>.svg) and the zones
// whose objects each must hold as groups: every named zone above the bottom
// bar (the bar's buttons are sprites of their own). The hover highlights
// outline the objects: each group stays inside its outline and fills it,
// and each outline lies in its zone, clear of the zones that win over it,
// where its highlight can draw.
#pragma once
#include <string>
#include <vector>

#include "tools/artkit/vector_art.h"
#include "race/weekend_hub_layout.h"
#include "screens/hub_layout.h"

struct HubPicture {
    const char* source;   // content/art/<source>.svg
    const HubZone* zones;
    int count;
    bool outlined;        // the highlights outline the objects (object_frame)
};
inline constexpr HubPicture kHubPictures[] = {
    {"dev_site_hub", kSiteHubZones, kSiteHubZoneCount, true},
    {"headquarters_hub", kHeadquartersHubZones, kHeadquartersHubZoneCount, true},
    {"race_office", kWeekendHubZones, kWeekendHubZoneCount, true},
};

// How far an outlined object's drawing may stay from each side of its outline.
constexpr int kOutlineSlack = 8;

inline std::vector<art::ZoneRect> hub_zone_rects(const HubPicture& hub) {
    std::vector<art::ZoneRect> out;
    for (int i = 1; i <= hub.count; ++i) {
        const HubZone& z = hub.zones[i];
        if (z.name[0] == 0 || z.y1 >= 438) continue;
        if (hub.outlined && z.hover_art != nullptr) {
            const HubObjectFrame o = object_frame(z);
            out.push_back({z.name, o.x1, o.y1, o.x2, o.y2, kOutlineSlack});
        } else {
            out.push_back({z.name, z.x1, z.y1, z.x2, z.y2});
        }
    }
    return out;
}

// The outlines against the zones: a line for each that leaves its zone,
// starts left of or above its highlight's place, or reaches into a later
// zone (which takes the clicks there).
inline std::vector<std::string> check_object_frames(const HubPicture& hub) {
    std::vector<std::string> failures;
    if (!hub.outlined) return failures;
    for (int i = 1; i <= hub.count; ++i) {
        const HubZone& z = hub.zones[i];
        if (z.hover_art == nullptr) continue;
        const HubObjectFrame o = object_frame(z);
        const std::string name = z.name;
        if (o.x1 < z.x1 || o.y1 < z.y1 || o.x2 > z.x2 || o.y2 > z.y2) failures.push_back(name + ": its outline leaves its zone");
        if (o.x1 < z.hover_x || o.y1 < z.hover_y)
            failures.push_back(name + ": its outline starts left of or above its highlight's place");
        for (int j = i + 1; j <= hub.count; ++j) {
            const HubZone& later = hub.zones[j];
            if (later.name[0] == 0) continue;
            if (o.x1 <= later.x2 && later.x1 <= o.x2 && o.y1 <= later.y2 && later.y1 <= o.y2)
                failures.push_back(name + ": its outline reaches into the zone of " + later.name);
        }
    }
    return failures;
}
