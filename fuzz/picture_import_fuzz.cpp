// The editors' picture import: the input's first byte picks the kind (driver
// photo, engineer photo, team logo) and the rest is the PCX file the player
// chose. The dialog's check runs, and a picture it passes is decoded as the
// import converts it: at the size, colour range and brightness of every
// series of that kind, through the series' palette, and at the dialog's
// preview sizes. 8- and 24-bit files, scaled down or landing unscaled.
#include <vector>

#include "editors/pcx_import.h"
#include "editors/picture_store.h"
#include "engine/palette.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_fuzz_game({"QX_E.RSC"});
    if (size == 0) return 0;
    const int32_t kind = data[0] % 3 + 1;
    const uint8_t* pcx = data + 1;
    const size_t n = size - 1;
    uint8_t own[768] = {};
    read_pcx_palette(pcx, n, own);
    const PcxCheck check = check_pcx_bytes(pcx, n, kind);
    check_pcx_bytes(pcx, n, 0);
    if (!check.ok) return 0;
    int32_t count = 0;
    const PictureSeries* series = picture_series(kind, count);
    for (int32_t i = 0; i < count; ++i) {
        const PictureSeries& s = series[i];
        uint8_t palette[768];
        read_palette_entry(palette, s.palette);
        std::vector<uint8_t> target(static_cast<size_t>(s.source_width) * static_cast<size_t>(s.source_height));
        decode_pcx_scaled(s.full_range, palette, pcx, n, target.data(), s.source_width, s.source_height, s.factor);
    }
    for (const int32_t side : {75, 60, 26}) {
        std::vector<uint8_t> preview(static_cast<size_t>(side * side));
        decode_pcx_scaled(0, own, pcx, n, preview.data(), side, side, 63);
    }
    return 0;
}
