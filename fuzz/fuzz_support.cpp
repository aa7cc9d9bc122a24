/*
 * Gives every fuzz target one headless platform over a temporary game folder of its own, created
 * on the first start_fuzz_game and removed at exit. Files are written into that folder, and the
 * platform's fatal path is turned into a FatalEnd exception. survives catches that exception, so a
 * fatal refusal ends only the current input and not the whole process.
 */
#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/display.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// Thrown only by throw_fatal and caught only in survives; any other exception still ends the run.
struct FatalEnd {};

[[noreturn]] void throw_fatal(int) { throw FatalEnd{}; }

fs::path g_fuzz_root;

// Registered with atexit; the platform is shut down before its root folder is deleted.
void remove_fuzz_root() {
    if (plat::is_started()) plat::shutdown();
    std::error_code ignored;
    if (!g_fuzz_root.empty()) fs::remove_all(g_fuzz_root, ignored);
}

} // namespace

void start_fuzz_game(std::initializer_list<const char*> linked) {
    if (!g_fuzz_root.empty()) return;
    // The process id in the name keeps parallel fuzzing processes out of each other's folders.
    g_fuzz_root = fs::temp_directory_path() / ("korvanta-fuzz-" + std::to_string(getpid()));
    // Clears what an earlier process with the same id left behind.
    fs::remove_all(g_fuzz_root);
    fs::create_directories(g_fuzz_root / "SAVE");
    for (const char* name : linked) fs::create_symlink(fs::path(generated_game_dir()) / name, g_fuzz_root / name);
    std::atexit(remove_fuzz_root);
    plat::set_fatal_hook(throw_fatal);
    plat::set_root(g_fuzz_root);
    plat::Options o;
    o.headless = true;
    o.exit_on_quit = false;
    o.max_ticks = INT64_MAX / 4;   // virtual time adds up over millions of inputs
    if (!plat::startup(o)) std::abort();
    plat::set_mode(plat::Mode::Vga640);
}

void write_game_file(std::string_view dos, const uint8_t* data, size_t size) {
    const fs::path p = plat::path(dos);
    fs::create_directories(p.parent_path());
    fs::remove(p);   // never write through a link into the generated folder
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::vector<uint8_t> read_generated_file(const char* relative) {
    // The largest generated file (the 3D archive) has some 20 MB.
    constexpr size_t kMaxGeneratedBytes = size_t{256} << 20;
    std::vector<uint8_t> bytes;
    if (!plat::read_whole((fs::path(generated_game_dir()) / relative).string(), bytes, kMaxGeneratedBytes)) {
        std::fprintf(stderr, "fuzz: %s is missing from %s or too large\n", relative, generated_game_dir());
        std::abort();
    }
    return bytes;
}

bool survives(void (*load)(const void* context), const void* context) {
    try {
        load(context);
        return true;
    } catch (const FatalEnd&) {
        return false;
    }
}
