// Checks that every hot zone's object in the hubs' SVG pictures stays in
// its zone, and where the highlights outline the objects that each outline
// holds its object and stands in its zone; the build runs it before the
// pictures are used.
//
//   hubzones RSVG_CONVERT SVG_DIR WORK_DIR STAMP
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/hubzones/hub_zones.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: hubzones RSVG_CONVERT SVG_DIR WORK_DIR STAMP\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[3], ec);
    bool ok = true;
    for (const HubPicture& hub : kHubPictures) {
        std::vector<std::string> failures = check_object_frames(hub);
        if (!failures.empty()) ok = false;
        const std::string svg = std::string(argv[2]) + "/" + hub.source + ".svg";
        if (!art::check_zone_groups(argv[1], svg, hub_zone_rects(hub), argv[3], failures)) ok = false;
        for (const auto& f : failures) std::fprintf(stderr, "hubzones: %s: %s\n", svg.c_str(), f.c_str());
    }
    if (!ok) return 1;
    std::ofstream(argv[4]) << "ok\n";
    return 0;
}
