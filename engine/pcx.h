// The PCX picture decoder: a 128-byte header, then run-length-coded lines.
// A byte of C0h or more is a run of (byte & 3Fh) copies of the next byte;
// any other byte is one pixel.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t kPcxHeaderBytes = 128;

// Decodes an 8-bit single-plane PCX into dst with the picture's width as its
// pitch (a 640-wide picture fills a 640-wide buffer line for line). Lines
// are bytes-per-line long; pad bytes beyond the width are skipped; a run
// may carry on into the next line. Returns nullptr on success, else what is
// wrong; nothing is written beyond capacity.
const char* decode_pcx_picture(const uint8_t* data, size_t n, uint8_t* dst, size_t capacity, int32_t& width,
                               int32_t& height);
