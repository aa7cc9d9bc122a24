/*
 * Carries out the one-commit-point protocol for a set of files. commit_file_set first clears
 * leftover staged copies, writes each file under its staged name, then writes the mark through
 * write_atomic, and only then lets apply_staged rename or remove each staged file and delete the
 * mark. finish_file_set repeats only that last pass, and only when the mark survived a kill. One
 * counter runs across both phases and numbers every file operation for the optional step callback.
 */
#include "platform/file_set.h"

#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "platform/trace.h"

namespace plat {

namespace {

constexpr const char* kStagedSuffix = ".NEW";

// The count grows before the callback runs, so the first operation reports 1, and it grows even
// when no callback is given.
void call_step(void (*step)(int32_t), int32_t& n) {
    ++n;
    if (step) step(n);
}

// Every staged file in place, in the order of names: an empty staged file
// stands for a file the new set does not hold. Safe to repeat after a kill.
void apply_staged(const std::vector<std::string>& names, const std::string& mark, void (*step)(int32_t),
                  int32_t& n) {
    for (const std::string& name : names) {
        const std::string staged = name + kStagedSuffix;
        if (!file_exists(staged)) continue;
        call_step(step, n);
        // A zero-byte staged file removes the real one; the staged file goes second, so a kill
        // between the two removals leaves it to be applied again.
        if (file_size(staged) == 0) {
            remove_file(name);
            remove_file(staged);
            continue;
        }
        std::error_code ec;
        std::filesystem::rename(path(staged), path(name), ec);
        if (ec) trace("file", "%s not put in place", name.c_str());
    }
    // The mark goes last, so a kill anywhere before this point finds it and repeats the whole
    // pass.
    call_step(step, n);
    remove_file(mark);
}

} // namespace

void drop_staged_files(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        remove_file(name + kStagedSuffix);
        remove_temporary(name + kStagedSuffix);
    }
}

bool commit_file_set(const std::vector<StagedFile>& files, const std::vector<std::string>& names,
                     const std::string& mark, void (*step)(int32_t), FileWriter write, size_t* failed) {
    int32_t n = 0;
    drop_staged_files(names);
    for (size_t k = 0; k < files.size(); ++k) {
        const StagedFile& f = files[k];
        if (failed) *failed = k;
        call_step(step, n);
        // An empty staged file is written too: it removes the set's old file.
        static const uint8_t kNothing = 0;
        // The data() of an empty vector may be null, so a static byte gives the writer a valid
        // address with a length of zero.
        const uint8_t* data = f.bytes.empty() ? &kNothing : f.bytes.data();
        if (!write(f.name + kStagedSuffix, data, f.bytes.size())) {
            trace("file", "%s not written, the set is unchanged", f.name.c_str());
            drop_staged_files(names);
            return false;
        }
    }
    if (failed) *failed = files.size();
    call_step(step, n);
    static const uint8_t kMark = '1';
    if (!write_atomic(mark, &kMark, 1)) {
        trace("file", "%s not written, the set is unchanged", mark.c_str());
        drop_staged_files(names);
        return false;
    }
    apply_staged(names, mark, step, n);
    return true;
}

bool finish_file_set(const std::vector<std::string>& names, const std::string& mark) {
    if (!file_exists(mark)) {
        drop_staged_files(names);
        return false;
    }
    int32_t n = 0;
    apply_staged(names, mark, nullptr, n);
    return true;
}

} // namespace plat
