/*
 * Maps the game's DOS names to host paths under a settable root, and reads and writes files there;
 * every function resolves names through path(). That function walks the real folders component by
 * component, ignoring case, and switches to upper case once a component is missing. Reads either
 * open a file per call or reuse a ring of four descriptors keyed by name and root and checked
 * against device and inode. Writes go through a temporary file and a rename.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/trace.h"

namespace fs = std::filesystem;

namespace plat {

namespace {

fs::path g_root = ".";

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string upper(std::string_view s) {
    std::string r(s);
    for (auto& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

// Either slash separates parts; empty parts and "." are dropped, so "save\\.\\QX.CFG" gives
// {"save", "QX.CFG"}, while ".." is kept for path() to resolve.
std::vector<std::string> split_dos(std::string_view dos) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : dos) {
        if (c == '\\' || c == '/') {
            if (!cur.empty() && cur != ".") parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty() && cur != ".") parts.push_back(cur);
    return parts;
}

// Finds the entry of dir whose name equals name without regard to case.
bool find_entry(const fs::path& dir, const std::string& name, fs::path& out) {
    std::error_code ec;
    fs::path exact = dir / name;
    // The exact name is tried first, so the folder is read only when the case differs or the entry
    // is missing.
    if (fs::exists(exact, ec)) {
        out = exact;
        return true;
    }
    // The folder's names are read as they stand, without a path object per
    // entry: every missing name (each staged file a save or a start looks
    // for) reads the whole folder.
    DIR* d = opendir(dir.c_str());
    if (!d) return false;
    bool found = false;
    while (const dirent* e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        if (same_name(e->d_name, name)) {
            out = dir / e->d_name;
            found = true;
            break;
        }
    }
    closedir(d);
    return found;
}

} // namespace

void set_root(const fs::path& dir) {
    g_root = dir;
    // Kept descriptors belong to the old root, so they are closed here.
    reset_kept_files();
}

const fs::path& root() { return g_root; }

fs::path path(std::string_view dos) {
    // Only a leading '/' counts as absolute; a leading backslash is a DOS separator and stays
    // under the root.
    if (!dos.empty() && dos[0] == '/') return fs::path(std::string(dos));
    fs::path p = g_root;
    // Once a component is missing, later parts are appended in upper case without reading folders
    // that cannot exist.
    bool exists = true;
    // Each level reached, so that ".." steps back to it; as on DOS, ".." at
    // the top stays there, so no name leads out of the game folder.
    std::vector<std::pair<fs::path, bool>> levels;
    for (const std::string& part : split_dos(dos)) {
        if (part == "..") {
            if (!levels.empty()) {
                p = levels.back().first;
                exists = levels.back().second;
                levels.pop_back();
            }
            continue;
        }
        // For "A\\..\\B", the root is pushed before A; ".." then restores the root and its exists
        // flag, so B is looked up in the root.
        levels.emplace_back(p, exists);
        fs::path found;
        if (exists && find_entry(p, part, found)) {
            p = found;
        } else {
            exists = false;
            p /= upper(part);
        }
    }
    return p;
}

namespace {

struct KeptFile {
    std::string name, root, path;
    int descriptor = -1;
    dev_t device = 0;
    ino_t inode = 0;
};
constexpr int32_t kKeptFiles = 4;
// The ring has four slots: a fifth distinct file evicts the oldest slot and closes its descriptor.
KeptFile g_kept_files[kKeptFiles];
int32_t g_next_kept_file = 0;

void close_kept(KeptFile& k) {
    if (k.descriptor >= 0) close(k.descriptor);
    k = KeptFile{};
}

} // namespace

OpenedFile open_kept_file(std::string_view dos) {
    const std::string& top = g_root.native();
    for (KeptFile& k : g_kept_files) {
        // A slot is reused only while its path still shows the same device and inode; otherwise it
        // is closed, and the name is opened afresh below.
        if (k.descriptor < 0 || k.name != dos || k.root != top) continue;
        struct stat now {};
        if (stat(k.path.c_str(), &now) == 0 && now.st_dev == k.device && now.st_ino == k.inode)
            return OpenedFile{k.descriptor, true};
        close_kept(k);
    }
    const std::string found = path(dos).string();
    OpenedFile opened{open(found.c_str(), O_RDONLY | O_CLOEXEC), false};
    struct stat at {};
    // A file is kept only when the resolved path equals the root joined with the name as written;
    // otherwise the caller gets an unkept descriptor to close.
    if (!opened || fstat(opened.descriptor, &at) != 0 || found != (g_root / std::string(dos)).string()) return opened;
    KeptFile& k = g_kept_files[g_next_kept_file];
    g_next_kept_file = (g_next_kept_file + 1) % kKeptFiles;
    close_kept(k);
    k.name = dos;
    k.root = top;
    k.path = found;
    k.descriptor = opened.descriptor;
    k.device = at.st_dev;
    k.inode = at.st_ino;
    opened.kept = true;
    return opened;
}

OpenedFile open_file(std::string_view dos) { return OpenedFile{open(path(dos).c_str(), O_RDONLY | O_CLOEXEC), false}; }

void close_unless_kept(OpenedFile& file) {
    if (file && !file.kept) close(file.descriptor);
    file = OpenedFile{};
}

size_t read_opened_file(const OpenedFile& file, uint64_t offset, void* buf, size_t n) {
    size_t got = 0;
    // pread is retried on EINTR; end of file or any other error stops the loop and returns what
    // was read so far.
    while (got < n) {
        const ssize_t r = pread(file.descriptor, static_cast<uint8_t*>(buf) + got, n - got, static_cast<off_t>(offset + got));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += static_cast<size_t>(r);
    }
    return got;
}

ReadResult read_opened_at(const OpenedFile& file, uint64_t offset, void* buf, size_t n) {
    if (!file) return ReadResult::Missing;
    return read_opened_file(file, offset, buf, n) == n ? ReadResult::Ok : ReadResult::Short;
}

uint64_t opened_file_size(const OpenedFile& file) {
    struct stat now {};
    // A failed fstat and an empty file both give 0.
    if (fstat(file.descriptor, &now) != 0 || now.st_size <= 0) return 0;
    return static_cast<uint64_t>(now.st_size);
}

void reset_kept_files() {
    for (KeptFile& k : g_kept_files) close_kept(k);
    g_next_kept_file = 0;
}

bool file_exists(std::string_view dos) {
    std::error_code ec;
    return fs::is_regular_file(path(dos), ec);
}

int64_t file_size(std::string_view dos) {
    std::error_code ec;
    auto n = fs::file_size(path(dos), ec);
    return ec ? -1 : static_cast<int64_t>(n);
}

// Straight into the caller's buffer: no stream, its buffer or its seek for
// one read.
ReadResult read_at(std::string_view dos, uint64_t offset, void* buf, size_t n) {
    OpenedFile f = open_file(dos);
    const ReadResult r = read_opened_at(f, offset, buf, n);
    close_unless_kept(f);
    return r;
}

bool read_whole(std::string_view dos, std::vector<uint8_t>& out, size_t max_bytes) {
    out.clear();
    int64_t n = file_size(dos);
    // A missing file (-1) or one over max_bytes fails before anything is allocated; an empty file
    // succeeds without being opened.
    if (n < 0 || static_cast<uint64_t>(n) > max_bytes) return false;
    out.resize(static_cast<size_t>(n));
    if (n == 0) return true;
    if (read_at(dos, 0, out.data(), out.size()) != ReadResult::Ok) {
        out.clear();
        return false;
    }
    return true;
}

namespace {

fs::path temporary_of(const fs::path& target) {
    fs::path tmp = target;
    // The suffix goes on the full name, so "QX.CFG" is written as "QX.CFG.tmp~" in the same
    // folder.
    tmp += ".tmp~";
    return tmp;
}

} // namespace

bool remove_temporary(std::string_view dos) {
    std::error_code ec;
    return fs::remove(temporary_of(path(dos)), ec);
}

bool write_atomic(std::string_view dos, const void* data, size_t n) {
    fs::path target = path(dos);
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    const fs::path tmp = temporary_of(target);
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    // An empty file is written with no bytes: fwrite takes no null pointer.
    bool ok = n == 0 || std::fwrite(data, 1, n, f) == n;
    // Flush and close run even after a failed write, so the file is always closed, and ok keeps
    // any earlier failure.
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (ok) {
        fs::rename(tmp, target, ec);
        ok = !ec;
    }
    if (!ok) fs::remove(tmp, ec);
    else trace("file", "%s %zu", std::string(dos).c_str(), n);
    return ok;
}

bool remove_file(std::string_view dos) {
    std::error_code ec;
    return fs::remove(path(dos), ec);
}

bool dos_wildcard_match(std::string_view pat, std::string_view name) {
    // "*.*" on DOS also matches names without an extension.
    if (pat.size() >= 3 && pat.substr(pat.size() - 2) == ".*" &&
        name.find('.') == std::string_view::npos) {
        pat = pat.substr(0, pat.size() - 2);
    }
    // star holds the last '*' and back the name position it started at; on a mismatch the star
    // takes one more character. For "A*C" against "ABC": 'A' matches, '*' sets back=1, 'C' fails
    // against 'B', back becomes 2, and 'C' matches.
    size_t p = 0, n = 0, star = std::string_view::npos, back = 0;
    while (n < name.size()) {
        if (p < pat.size() && (pat[p] == '?' ||
                               std::tolower(static_cast<unsigned char>(pat[p])) ==
                                   std::tolower(static_cast<unsigned char>(name[n])))) {
            ++p;
            ++n;
        } else if (p < pat.size() && pat[p] == '*') {
            star = p++;
            back = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++back;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == '*') ++p;
    return p == pat.size();
}

std::vector<fs::path> list_matching(std::string_view dos_pattern) {
    std::string pat(dos_pattern);
    size_t cut = pat.find_last_of("\\/");
    std::string dir = cut == std::string::npos ? "" : pat.substr(0, cut);
    std::string leaf = cut == std::string::npos ? pat : pat.substr(cut + 1);
    std::vector<fs::path> out;
    std::error_code ec;
    fs::path d = path(dir);
    // With the error_code overload, a missing folder gives an empty list instead of throwing.
    for (const auto& e : fs::directory_iterator(d, ec)) {
        if (!e.is_regular_file(ec)) continue;
        if (dos_wildcard_match(leaf, e.path().filename().string())) out.push_back(e.path());
    }
    // Directory order is unspecified, so the list is sorted.
    std::sort(out.begin(), out.end());
    return out;
}

int remove_matching(std::string_view dos_pattern) {
    int n = 0;
    std::error_code ec;
    for (const auto& p : list_matching(dos_pattern))
        if (fs::remove(p, ec)) ++n;
    return n;
}

} // namespace plat
