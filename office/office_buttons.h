// The buttons of the office's rooms that sit over the buttons their
// pictures paint: each its own sprite set (frame 1 up, as painted; 2
// pressed), made the kind its room names.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>

// A held arrow waits as long as the game's other steppers before it
// repeats, then steps every fourth frame: an ordinary click (up to a
// quarter of a second) steps once.
constexpr int32_t kOfficeRepeatDelay = 30, kOfficeRepeatPeriod = 3;

enum class OfficeButtonKind : int32_t { push, press, repeat };

struct OfficeButton {
    int32_t element, zone;   // the screen element and the zone it answers
    uint32_t sprites;
    int32_t x, y;            // its top-left corner
    OfficeButtonKind kind = OfficeButtonKind::push;
};

// Loads each set, places the button on frame 1 and makes it its kind.
void make_office_buttons(const OfficeButton* buttons, size_t count);
inline void make_office_buttons(std::initializer_list<OfficeButton> buttons) {
    make_office_buttons(buttons.begin(), buttons.size());
}
