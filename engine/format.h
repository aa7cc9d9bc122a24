// The money and time formats of every screen.
#pragma once
#include <cstdint>

// Every format buffer holds at least this many bytes.
constexpr int kFormatBufferSize = 24;

// "1.234.567", "12.345", "999", "-1.234"; millions are not grouped further
// ("1234.567.890").
void format_money(char* buffer, int32_t value);
// The same format, kept as its own name for the finance screens.
void format_money_copy(char* buffer, int32_t value);
// "00.005.000": millions to two digits, thousands and units to three; for
// 0 to 99,999,999.
void format_money_padded(char* buffer, int32_t value);
// Hundredths of a second as "0:07:36.78" and "00:07:36".
void format_time_hundredths(int32_t time, char* buffer);
void format_time_hms(int32_t time, char* buffer);
