// The pictures of drivers, engineers and teams in the user resource file
// USER_E.RSC: every record has its picture in several series (sizes and
// colourings), which the game's screens read at fixed offsets. Importing a
// PCX converts it into every series of one record; restoring copies the
// record's bytes back from the delivered ORIGIN_E.RSC.
//
// USER_E.RSC is changed as a whole: read, patched in memory, written through
// the editors' file writer (a temporary file and a rename), so a failed or
// interrupted import leaves it as it was. Only records in range are
// written: driver photo 1 .. 59, engineer photo 1 .. 76, team entry 0 .. 18.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

constexpr const char* kUserPictureFile = "USER_E.RSC";
constexpr const char* kOriginPictureFile = "ORIGIN_E.RSC";
constexpr int32_t kDriverPhotoCount = 59;
constexpr int32_t kEngineerPhotoCount = 76;
constexpr int32_t kTeamLogoCount = 19;

// One series: where record n (photo number - 1, or the team entry) lies,
// and how a picture is converted for it.
struct PictureSeries {
    int32_t width;
    int32_t height;
    uint32_t entry;          // the entry of record 0, or the one entry of all
    uint32_t entry_stride;   // bytes to the next record's entry; 0: one entry
    int32_t frames;          // frames of that entry
    int32_t frame;           // record 0's frame, from 1
    int32_t frame_step;      // frames to the next record inside one entry
    int32_t writes_header;   // the record's own entry: its header is written too
    uint32_t second_entry;   // records from second_from on lie in this entry
    int32_t second_from;
    int32_t second_frames;
    uint32_t palette;        // conversion palette in QX_E.RSC
    int32_t full_range;      // colours 1 .. 255, else 1 .. 191
    int32_t factor;          // brightness, 63 = as it is
    int32_t source_width;    // the decoded picture, put onto the background
    int32_t source_height;
    uint32_t background;     // one-frame set in QX_E.RSC, 0 = none
    int32_t background_x;
    int32_t background_y;
};

// The series of a kind (PictureKind) in the order they are written.
const PictureSeries* picture_series(int32_t kind, int32_t& count);
// The records of a kind: 59, 76 or 19.
int32_t picture_record_count(int32_t kind);
// The byte range record n occupies in a series: its entry (header and
// frame) or its frame (size word and pixels).
struct PicturePlace {
    uint32_t entry;    // the entry holding the frame
    int32_t frames;    // the frame count that entry must have
    int32_t frame;     // 1-based
    uint32_t at;       // first byte written
    uint32_t size;     // bytes written
};
PicturePlace picture_place(const PictureSeries& s, int32_t n);

struct PictureStoreResult {
    int32_t ok;
    char line1[48];
    char line2[48];
};

// Converts the PCX bytes into every series of record n of the kind and
// writes them. The bytes are checked again as for the dialog.
PictureStoreResult store_pictures(int32_t kind, int32_t n, const uint8_t* pcx, size_t size);
// Removes the partial copy of USER_E.RSC an import killed while writing
// leaves (as large as the file); run when the editors start.
void remove_stale_picture_files();
// Copies every series of record n from ORIGIN_E.RSC into USER_E.RSC.
PictureStoreResult restore_pictures(int32_t kind, int32_t n);

// The editors' records (table entry = file record): the driver's and the
// engineer's photo numbers choose the record; a team's is its entry.
PictureStoreResult store_driver_photo(const std::string& pcx_path, int32_t driver_index);
PictureStoreResult store_engineer_photo(const std::string& pcx_path, int32_t engineer_index);
PictureStoreResult store_team_logo(const std::string& pcx_path, int32_t team_index);
PictureStoreResult restore_driver_photo(int32_t driver_index);
PictureStoreResult restore_engineer_photo(int32_t engineer_index);
PictureStoreResult restore_team_logo(int32_t team_index);
