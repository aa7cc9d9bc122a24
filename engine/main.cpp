// Program entry: options, the platform, then the game.
#include <cstdio>
#include <string>

#include "platform/display.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/test_pattern.h"

#ifndef KORVANTA_DEFAULT_ROOT
#define KORVANTA_DEFAULT_ROOT "."
#endif

int main(int argc, char** argv) {
    plat::Options options;
    std::string error;
    if (!plat::parse_options(argc, argv, options, error)) {
        std::fprintf(stderr, "korvanta: %s\n%s", error.c_str(), plat::options_usage());
        return 2;
    }
    plat::set_root(options.root.empty() ? std::string(KORVANTA_DEFAULT_ROOT) : options.root);
    if (!plat::startup(options)) return 1;
    plat::set_mode(plat::Mode::Vga640);
    // Test aid (--pattern): a known picture for the window-against-headless test.
    if (options.pattern) plat::show_test_pattern(options.pattern);
    // Until the game runs here, the program idles until it is asked to quit.
    for (;;) plat::pump();
}
