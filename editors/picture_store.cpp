#include "editors/picture_store.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "content/resources.h"
#include "editors/editor_tables.h"
#include "editors/pcx_import.h"
#include "engine/palette.h"
#include "engine/resources.h"
#include "engine/screen_element.h"
#include "engine/sprite_sets.h"
#include "platform/files.h"
#include "platform/trace.h"
#include "world/world_tables.h"

namespace {

constexpr uint32_t kEntryHeader = 16;
constexpr uint32_t kFrameSizeWord = 4;
// USER_E.RSC is a few MiB; a file far beyond that is not ours.
constexpr size_t kUserFileMaxBytes = 64u << 20;

// Driver series, photo number p = n + 1. The first is the one the driver
// editor shows.
constexpr PictureSeries kDriverSeries[] = {
    {75, 75, rsc::driver_photo75a_p01, 5645, 1, 1, 0, 1, 0, 0, 0, rsc::common_office_palette, 0, 63, 75, 75, 0, 0, 0},
    {75, 75, rsc::user_drv_photo75_s2_p01, 5645, 1, 1, 0, 1, 0, 0, 0, rsc::hot_seat_palette, 0, 63, 75, 75, 0, 0, 0},
    {75, 75, rsc::user_drv_photo75_s3_p01, 5645, 1, 1, 0, 1, 0, 0, 0, rsc::negotiation_palette, 0, 63, 75, 75, 0, 0, 0},
    {75, 75, rsc::driver_photo75d_p01, 5645, 1, 1, 0, 1, 0, 0, 0, rsc::setup_pal, 0, 63, 75, 75, 0, 0, 0},
    {26, 26, rsc::driver_photo26_p01, 696, 1, 1, 0, 1, 0, 0, 0, rsc::second_team_colours_palette_b, 0, 63, 26, 26, 0,
     0, 0},
    {39, 40, rsc::driver_photos, 0, 59, 1, 1, 0, 0, 0, 0, rsc::start_menu_palette_2, 1, 63, 39, 40, 0, 0, 0},
};

// Engineer series, photo number q = n + 1; the first is the editor's.
constexpr PictureSeries kEngineerSeries[] = {
    {75, 75, rsc::user_eng_photo75_s1_q01, 5645, 1, 1, 0, 1, 0, 0, 0, rsc::common_office_palette, 0, 63, 75, 75, 0, 0,
     0},
    {75, 75, rsc::user_eng_photo75_s2_q01, 5645, 1, 1, 0, 1, 0, 0, 0, rsc::negotiation_palette, 0, 63, 75, 75, 0, 0, 0},
    {50, 50, rsc::engineer_photos50, 0, 76, 1, 1, 0, 0, 0, 0, rsc::engineer_photo_palette, 0, 63, 50, 50, 0, 0, 0},
};

// Team series, team entry k = n. Rows 3 and 4 are the two pictures of the
// team's own two-frame entry (the logos the team editor shows); row 3
// writes that entry's header.
constexpr PictureSeries kTeamSeries[] = {
    {86, 62, rsc::team_emblems, 0, 19, 1, 1, 0, 0, 0, 0, rsc::start_menu_palette_2, 1, 63, 60, 60,
     rsc::logo_background_s1, 13, 1},
    {86, 62, rsc::turn_card_team_emblems, 0, 19, 1, 1, 0, 0, 0, 0, rsc::start_menu_palette, 1, 63, 60, 60,
     rsc::logo_background_s2, 13, 1},
    {30, 30, rsc::user_team_logo30_s3s4_k00, 1824, 2, 1, 0, 1, 0, 0, 0, rsc::common_office_palette, 0, 63, 26, 26,
     rsc::logo_background_s3, 2, 2},
    {30, 30, rsc::user_team_logo30_s3s4_k00, 1824, 2, 2, 0, 0, 0, 0, 0, rsc::common_office_palette, 0, 30, 26, 26,
     rsc::logo_background_s4, 2, 2},
    {26, 26, rsc::user_team_logo26_s5_entry, 0, 19, 1, 1, 0, 0, 0, 0, rsc::hot_seat_palette, 0, 40, 26, 26, 0, 0, 0},
    {30, 30, rsc::team_logos30_series6, 0, 19, 1, 1, 0, 0, 0, 0, rsc::setup_pal, 0, 63, 26, 26,
     rsc::logo_background_s3, 2, 2},
    {26, 26, rsc::multiplayer_card_emblems, 0, 20, 1, 1, 0, 0, 0, 0, rsc::start_menu_palette, 1, 70, 26, 26, 0, 0, 0},
    {30, 30, rsc::save_slot_pictures, 0, 40, 1, 2, 0, 0, 0, 0, rsc::start_menu_palette_2, 1, 63, 26, 26,
     rsc::logo_background_s8, 2, 2},
    {30, 30, rsc::save_slot_pictures, 0, 40, 2, 2, 0, 0, 0, 0, rsc::start_menu_palette_2, 1, 30, 26, 26,
     rsc::logo_background_s9, 2, 2},
    {181, 98, rsc::car_pictures_1_12, 0, 12, 1, 1, 0, rsc::car_pictures_13_19, 12, 7, rsc::start_menu_palette_2, 1, 63,
     60, 60, rsc::logo_background_s10, 60, 19},
    {26, 26, rsc::class_badge_small_emblems, 0, 20, 1, 1, 0, 0, 0, 0, rsc::start_menu_palette_2, 1, 70, 26, 26, 0, 0,
     0},
};

PictureStoreResult result(int32_t ok, const char* line1, const char* line2) {
    PictureStoreResult r{};
    r.ok = ok;
    std::snprintf(r.line1, sizeof r.line1, "%s", line1);
    std::snprintf(r.line2, sizeof r.line2, "%s", line2);
    return r;
}

PictureStoreResult out_of_range(int32_t kind, int32_t n) {
    char line1[48];
    if (kind == kTeamLogoKind) std::snprintf(line1, sizeof line1, "Team entry %d has no logo:", n);
    else std::snprintf(line1, sizeof line1, "Photo number %lld is not valid:", static_cast<long long>(n) + 1);
    return result(0, line1, "no picture was changed.");
}

// USER_E.RSC whole, for patching; false with the report when it cannot be
// read or written.
bool read_user_file(std::vector<uint8_t>& file, PictureStoreResult& r) {
    struct stat st {};
    const std::string host = plat::path(kUserPictureFile).string();
    if (::stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        !plat::read_whole(kUserPictureFile, file, kUserFileMaxBytes)) {
        r = result(0, "Cannot read USER_E.RSC:", "no picture was changed.");
        return false;
    }
    // The rename would replace a write-protected file all the same.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        r = result(0, "USER_E.RSC is write-protected:", "no picture was changed.");
        return false;
    }
    return true;
}

// The place lies inside the file, and the entry it belongs to is what the
// series expects (an entry whose header this series writes excepted).
bool place_fits(const std::vector<uint8_t>& file, const PictureSeries& s, const PicturePlace& p) {
    if (static_cast<uint64_t>(p.at) + p.size > file.size()) return false;
    if (s.writes_header) return true;
    if (static_cast<uint64_t>(p.entry) + kEntryHeader > file.size()) return false;
    const uint8_t* h = file.data() + p.entry;
    return plat::get_le32(h) == 1 && plat::get_le32(h + 4) == s.width && plat::get_le32(h + 8) == s.height &&
           plat::get_le32(h + 12) == p.frames;
}

// Writes the picture at its place: the header when the series has one
// entry per record (always opaque, its frame count explicit), then the
// frame's size word and pixels.
void put_picture(std::vector<uint8_t>& file, const PictureSeries& s, const PicturePlace& p, const uint8_t* pixels) {
    uint8_t* at = file.data() + p.at;
    if (s.writes_header) {
        plat::put_le32(at, 1);
        plat::put_le32(at + 4, s.width);
        plat::put_le32(at + 8, s.height);
        plat::put_le32(at + 12, p.frames);
        at += kEntryHeader;
    }
    plat::put_le32(at, s.width * s.height);
    std::memcpy(at + kFrameSizeWord, pixels, static_cast<size_t>(s.width * s.height));
}

// The picture of one series: decoded to the source size and, where the
// series has a background, put onto it (colour 0 of the decoded picture
// lets the background show).
std::vector<uint8_t> convert_picture(const PictureSeries& s, const uint8_t* pcx, size_t size) {
    uint8_t palette[768];
    read_palette_entry(palette, s.palette);
    std::vector<uint8_t> source(static_cast<size_t>(s.source_width * s.source_height));
    if (!decode_pcx_scaled(s.full_range, palette, pcx, size, source.data(), s.source_width, s.source_height, s.factor))
        return {};
    if (s.background == 0) return source;

    std::vector<uint8_t> picture(static_cast<size_t>(s.width * s.height), 0);
    ScreenElement scratch{};
    load_sprite_set_unpacked(scratch, kMainResourceFile, s.background, 0);
    if (scratch.frames[1] != nullptr) {
        const int32_t w = std::min(scratch.width, s.width), h = std::min(scratch.height, s.height);
        for (int32_t y = 0; y < h; ++y)
            std::memcpy(picture.data() + static_cast<size_t>(y * s.width),
                        scratch.frames[1] + static_cast<size_t>(y * scratch.width), static_cast<size_t>(w));
    }
    free_element_frames(scratch, kMaxElementFrames);
    for (int32_t y = 0; y < s.source_height; ++y) {
        const int32_t ty = y + s.background_y;
        if (ty < 0 || ty >= s.height) continue;
        for (int32_t x = 0; x < s.source_width; ++x) {
            const int32_t tx = x + s.background_x;
            const uint8_t c = source[static_cast<size_t>(y * s.source_width + x)];
            if (c != 0 && tx >= 0 && tx < s.width) picture[static_cast<size_t>(ty * s.width + tx)] = c;
        }
    }
    return picture;
}

bool number_valid(int32_t kind, int32_t n) { return n >= 0 && n < picture_record_count(kind); }

// A record's photo number 1 .. as the series' record 0 ..; -1 for none.
int32_t photo_record(int32_t photo) { return photo >= 1 ? photo - 1 : -1; }

PictureStoreResult write_user_file(const std::vector<uint8_t>& file, const char* done) {
    if (!g_editor_file_writer(kUserPictureFile, file.data(), file.size()))
        return result(0, "Cannot write USER_E.RSC:", "no picture was changed.");
    return result(1, done, "");
}

// Reads USER_E.RSC, lets patch fill record n's place in every series in
// turn, and writes the file back; a place that is not as expected, or a
// patch that fails (it can only fail to read ORIGIN_E.RSC), writes nothing.
template <typename Patch>
PictureStoreResult patch_user_file(int32_t kind, int32_t n, const char* done, Patch patch) {
    if (!number_valid(kind, n)) return out_of_range(kind, n);
    PictureStoreResult r{};
    std::vector<uint8_t> file;
    if (!read_user_file(file, r)) return r;
    int32_t count = 0;
    const PictureSeries* series = picture_series(kind, count);
    for (int32_t i = 0; i < count; ++i) {
        const PicturePlace p = picture_place(series[i], n);
        if (!place_fits(file, series[i], p)) return result(0, "USER_E.RSC is not as expected:", "no picture was changed.");
        if (!patch(file, series[i], p)) return result(0, "Cannot read ORIGIN_E.RSC:", "no picture was changed.");
    }
    return write_user_file(file, done);
}

PictureStoreResult store_from_file(int32_t kind, int32_t n, const std::string& pcx_path) {
    std::vector<uint8_t> pcx;
    switch (read_pcx_file(pcx_path, pcx)) {
    case PcxRead::Ok: break;
    case PcxRead::TooLarge: return result(0, "Not enough memory ..", "Import not possible !");
    default: return result(0, "Cannot open the file ..", "Import not possible !");
    }
    return store_pictures(kind, n, pcx.data(), pcx.size());
}

} // namespace

const PictureSeries* picture_series(int32_t kind, int32_t& count) {
    switch (kind) {
    case kDriverPhotoKind: count = static_cast<int32_t>(std::size(kDriverSeries)); return kDriverSeries;
    case kEngineerPhotoKind: count = static_cast<int32_t>(std::size(kEngineerSeries)); return kEngineerSeries;
    case kTeamLogoKind: count = static_cast<int32_t>(std::size(kTeamSeries)); return kTeamSeries;
    default: count = 0; return nullptr;
    }
}

int32_t picture_record_count(int32_t kind) {
    switch (kind) {
    case kDriverPhotoKind: return kDriverPhotoCount;
    case kEngineerPhotoKind: return kEngineerPhotoCount;
    case kTeamLogoKind: return kTeamLogoCount;
    default: return 0;
    }
}

PicturePlace picture_place(const PictureSeries& s, int32_t n) {
    PicturePlace p{};
    p.entry = s.entry;
    p.frames = s.frames;
    int32_t k = n;
    if (s.second_entry != 0 && n >= s.second_from) {
        p.entry = s.second_entry;
        p.frames = s.second_frames;
        k = n - s.second_from;
    }
    const uint32_t frame_bytes = kFrameSizeWord + static_cast<uint32_t>(s.width * s.height);
    if (s.entry_stride != 0) {
        p.entry += static_cast<uint32_t>(k) * s.entry_stride;
        p.frame = s.frame;
    } else {
        p.frame = s.frame + k * s.frame_step;
    }
    p.at = p.entry + kEntryHeader + static_cast<uint32_t>(p.frame - 1) * frame_bytes;
    p.size = frame_bytes;
    if (s.writes_header) {
        p.at -= kEntryHeader;
        p.size += kEntryHeader;
    }
    return p;
}

PictureStoreResult store_pictures(int32_t kind, int32_t n, const uint8_t* pcx, size_t size) {
    // The file may have changed since the dialog looked at it.
    const PcxCheck check = check_pcx_bytes(pcx, size, kind);
    if (!check.ok) return result(0, check.line1, check.line2);
    // Every series is converted before the file is touched: a picture whose
    // data ends before a series' last line sampled stores nothing at all.
    int32_t count = 0;
    const PictureSeries* series = picture_series(kind, count);
    std::vector<std::vector<uint8_t>> pictures;
    for (int32_t i = 0; i < count; ++i) {
        pictures.push_back(convert_picture(series[i], pcx, size));
        if (pictures.back().empty()) return result(0, kPcxDataEndsEarly, "Import not possible !");
    }
    int32_t next = 0;
    return patch_user_file(kind, n, "The picture has been imported.",
                           [&](std::vector<uint8_t>& file, const PictureSeries& s, const PicturePlace& p) {
                               put_picture(file, s, p, pictures[static_cast<size_t>(next++)].data());
                               return true;
                           });
}

void remove_stale_picture_files() {
    if (plat::remove_temporary(kUserPictureFile)) plat::trace("editors", "removed a partial copy of USER_E.RSC");
}

PictureStoreResult restore_pictures(int32_t kind, int32_t n) {
    return patch_user_file(kind, n, "The picture has been restored.",
                           [](std::vector<uint8_t>& file, const PictureSeries&, const PicturePlace& p) {
                               return plat::read_at(kOriginPictureFile, p.at, file.data() + p.at, p.size) ==
                                      plat::ReadResult::Ok;
                           });
}

PictureStoreResult store_driver_photo(const std::string& pcx_path, int32_t driver_index) {
    if (driver_index < 0 || driver_index >= kDriverCount) return out_of_range(kDriverPhotoKind, -1);
    return store_from_file(kDriverPhotoKind, photo_record(g_drivers[driver_index].photo), pcx_path);
}

PictureStoreResult store_engineer_photo(const std::string& pcx_path, int32_t engineer_index) {
    if (engineer_index < 0 || engineer_index >= kEngineerCount) return out_of_range(kEngineerPhotoKind, -1);
    return store_from_file(kEngineerPhotoKind, photo_record(g_engineers[engineer_index].photo), pcx_path);
}

PictureStoreResult store_team_logo(const std::string& pcx_path, int32_t team_index) {
    return store_from_file(kTeamLogoKind, team_index, pcx_path);
}

PictureStoreResult restore_driver_photo(int32_t driver_index) {
    if (driver_index < 0 || driver_index >= kDriverCount) return out_of_range(kDriverPhotoKind, -1);
    return restore_pictures(kDriverPhotoKind, photo_record(g_drivers[driver_index].photo));
}

PictureStoreResult restore_engineer_photo(int32_t engineer_index) {
    if (engineer_index < 0 || engineer_index >= kEngineerCount) return out_of_range(kEngineerPhotoKind, -1);
    return restore_pictures(kEngineerPhotoKind, photo_record(g_engineers[engineer_index].photo));
}

PictureStoreResult restore_team_logo(int32_t team_index) { return restore_pictures(kTeamLogoKind, team_index); }
