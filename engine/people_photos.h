// The people-photo table: a pair of bitmaps per person number (the face
// and its second look), filled by the office screens that show people.
// Elements borrow the bitmaps (set_element_frame_bitmaps); the table owns them.
#pragma once
#include <cstdint>

constexpr int kPeoplePhotoCount = 135;   // 59 drivers and 76 engineers

struct PeoplePhoto {
    uint8_t* frames[2];
};

// Entries 1 .. kPeoplePhotoCount; empty pairs are null.
extern PeoplePhoto g_people_photos[kPeoplePhotoCount + 1];
