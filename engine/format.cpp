/*
 * Formats money with '.' between thousands groups, and game times held in hundredths of a second,
 * into caller buffers; each snprintf call is limited to kFormatBufferSize.
 */
#include "engine/format.h"

#include <cstdio>

void format_money(char* buffer, int32_t value) {
    // The magnitude is taken in 64 bits so that the lowest value has one too.
    int64_t magnitude = value;
    const char* sign = "";
    if (magnitude < 0) {
        sign = "-";
        magnitude = -magnitude;
    }
    // Below 1000 there is no separator: 999 gives "999" and -5 gives "-5".
    if (magnitude < 1000) {
        std::snprintf(buffer, kFormatBufferSize, "%s%d", sign, static_cast<int>(magnitude));
        return;
    }
    // 1234567 splits into m 1, t 234 and u 567, giving "1.234.567"; 12345 has m 0 and gives
    // "12.345", while %03d keeps the inner groups at three digits.
    int m = static_cast<int>(magnitude / 1000000);
    int t = static_cast<int>(magnitude % 1000000 / 1000);
    int u = static_cast<int>(magnitude % 1000);
    if (m > 0)
        std::snprintf(buffer, kFormatBufferSize, "%s%d.%03d.%03d", sign, m, t, u);
    else
        std::snprintf(buffer, kFormatBufferSize, "%s%d.%03d", sign, t, u);
}

// Forwards unchanged to format_money.
void format_money_copy(char* buffer, int32_t value) { format_money(buffer, value); }

void format_money_padded(char* buffer, int32_t value) {
    std::snprintf(buffer, kFormatBufferSize, "%02d.%03d.%03d", value / 1000000, value % 1000000 / 1000,
                  value % 1000);
}

namespace {

struct TimeParts {
    int hours, minutes, seconds, hundredths;
};

TimeParts split_time(int32_t time) {
    // 45678 leaves 45678 below the hour, which is 456 whole seconds, so 7 minutes, 36 seconds and
    // 78 hundredths: "0:07:36.78".
    int32_t below_hour = time % 360000;
    int32_t seconds = below_hour / 100;
    return {time / 360000, seconds / 60, seconds % 60, below_hour % 100};
}

} // namespace

void format_time_hundredths(int32_t time, char* buffer) {
    TimeParts t = split_time(time);
    std::snprintf(buffer, kFormatBufferSize, "%01d:%02d:%02d.%02d", t.hours, t.minutes, t.seconds,
                  t.hundredths);
}

void format_time_hms(int32_t time, char* buffer) {
    TimeParts t = split_time(time);
    std::snprintf(buffer, kFormatBufferSize, "%02d:%02d:%02d", t.hours, t.minutes, t.seconds);
}
