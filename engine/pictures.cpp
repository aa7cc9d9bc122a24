#include "engine/pictures.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "content/resources.h"
#include "engine/help.h"
#include "engine/help_variants.h"
#include "engine/hotspots.h"
#include "engine/pcx.h"
#include "engine/resources.h"
#include "engine/text_log.h"
#include "engine/turn_bar.h"
#include "engine/game_link.h"
#include "platform/trace.h"

namespace {

// A coded picture of 640 x 480 is at most twice its pixels, plus header and
// an optional trailing palette that is not read.
constexpr size_t kMaxPictureEntry = kPcxHeaderBytes + 2 * static_cast<size_t>(kScreenBytes) + 769;

struct PictureHelp {
    uint32_t offset;
    const char* name;
};

const PictureHelp kPictureHelp[] = {
    {rsc::notebook_picture, "ENOTIZ"},
    {rsc::dev_site_hub_picture, "ENTBUERO"},
    {rsc::factory_picture, "FABRIK"},
    {rsc::two_way_choice_picture, "BAORSP"},
    {rsc::bank_picture, "BANK"},
    {rsc::team_morale_picture, "ING"},
    {rsc::store_picture, "LAGER"},
    {rsc::negotiation_picture, "LOCA1"},
    {rsc::merchandising_picture, "MERCH"},
    {rsc::merch_request_picture, "MERCHREQ"},
    {rsc::mhreq_picture, "MHREQ"},
    {rsc::assembly_picture_a, "MONTAGE2"},
    {rsc::headquarters_hub_picture, "ORGBUERO"},
    {rsc::bank_request_picture, "BANKREQ"},
    {rsc::balance_sheet_picture, "BILANZ"},
    {rsc::e14_picture, "E14"},
    // The production orders' second page: its list lies where the first
    // page's objects are, so it has help of its own.
    {rsc::production_page2_picture, "E14B"},
    {rsc::e55a_picture, "E55A"},
    {rsc::e55b_picture, "E55B"},
    {rsc::transporter_ramp_picture, "RAMPE"},
    {rsc::ranking_picture, "RANKING"},
    {rsc::race_office_picture, "RENBUERO"},
    {rsc::supplier_contract_picture, "VERTRAG"},
    {rsc::qualify_picture, "QUALIFY"},
    {rsc::race3d_picture, "RACE3D"},
    {rsc::race_dates_picture, "RTERMINE"},
    {rsc::tactics2_picture, "TAKTIK2"},
    {rsc::e72_picture, "E72"},
    {rsc::weather_picture, "WETTER"},
    {rsc::start_menu_picture, "START"},
    {rsc::assembly_picture_b, "MONTAGE2"},
    {rsc::newspaper_picture, "PRESSE"},
    {rsc::laptop_picture, "LAPTOP"},
    {rsc::buildings_picture, "GEBAEUDE"},
    {rsc::telemetry_graph_picture, "TELEA"},
    {rsc::telemetry_details_picture, "TELEB"},
    {rsc::telemetry_choice_picture, "TELEC"},
    {rsc::test_drive_picture, "M12"},
    {rsc::command_picture, "KOMMAND"},
    {rsc::garage_picture, "GARAGE"},
    {rsc::buildings_picture_b, "GEBAEUDE"},
    {rsc::pit_stand_picture, "PSTAND"},
    // The pit stop's own picture, whose copy the table above names.
    {rsc::pit_stop_bg, "PSTAND"},
    {rsc::wzuweis_picture, "WZUWEIS"},
    {rsc::fax_inbox_picture, "MELDUNG"},
    {rsc::design_office_picture, "DESIGN"},
    {rsc::season_history_picture, "STAT"},
    {rsc::regulations_flags_picture, "FIA"},
    {rsc::regulations_design_picture, "FIAR"},
    {rsc::new_regulations_picture, "FIANR"},
    {rsc::section_leaders_picture, "AUTO"},
    {rsc::car_setup_picture, "SETUP1"},
    {rsc::wind_tunnel_picture, "WKANAL"},
    {rsc::sponsor_contacts_picture, "SPONSOR1"},
    {rsc::sponsor_contracts_picture, "SPONSOR2"},
    {rsc::sponsor_offer_picture, "SPONSOR3"},
    {rsc::advertising_areas_picture, "SPONSOR4"},
    {rsc::supplier_offers_picture, "SPONSOR5"},
    {rsc::departure_request_picture, "ABFREQ"},
    {rsc::e25_picture, "E25"},
    {rsc::e27_picture, "E27"},
    {rsc::options_picture, "ESAVE"},
    {rsc::section_staff_picture, "MECH"},
    {rsc::e24_picture, "E24"},
    {rsc::tyres_picture, "REIFEN"},
    {rsc::driver_market_picture, "VFAHRER"},
    {rsc::engineer_market_picture, "VINGS"},
    {rsc::tactics1_picture, "TAKTIK1"},
    {rsc::tyre_choice_picture, "REIFWAHL"},
    {rsc::tactics_picture, "TAKTIK"},
    // Screens without help: no rectangle takes the right button from them.
    {rsc::bench_picture, kNoHelpName},
    {rsc::inspection_picture, kNoHelpName},
    {rsc::end_dialogue_standard_picture, kNoHelpName},
    {rsc::end_dialogue_lost_picture, kNoHelpName},
    {rsc::end_dialogue_debt_picture, kNoHelpName},
};
static_assert(sizeof kPictureHelp / sizeof kPictureHelp[0] == 75);

// Pictures a screen loads beside its own (a mask, a map, a view of its
// room): they keep the screen's help, which would otherwise become the
// default's.
constexpr uint32_t kArtPictures[] = {rsc::advert_area_mask, rsc::buildings_site_map, rsc::store_stock_overview};

bool is_art_picture(uint32_t offset) {
    for (const uint32_t art : kArtPictures)
        if (art == offset) return true;
    return false;
}

void select_help_file(uint32_t offset) {
    const char* name = find_picture_help_name(offset);
    std::snprintf(g_help_file_name, sizeof g_help_file_name, "%s.HLP", name != nullptr ? name : "FIA");
    g_help_hotspot_count = load_help_hotspots(0, 1);
}

// The last pictures decoded, with the coded bytes they came from: a screen
// entered again and again (the weekend hub after each of its rooms) finds
// its picture here instead of decoding it once more. The coded bytes are
// read each time and must match to the byte, so a file written anew or
// changed in place is decoded as it is now. At most four pictures (a
// full-screen one holds 300 KB decoded and up to twice that coded).
struct DecodedPicture {
    std::string file;
    uint32_t offset = 0;
    std::vector<uint8_t> coded;
    std::vector<uint8_t> pixels;
    int32_t width = 0, height = 0;
    uint64_t last_use = 0;
};
constexpr size_t kDecodedPictures = 4;
std::vector<DecodedPicture> g_decoded_pictures;
uint64_t g_picture_uses = 0;
// The coded bytes of the picture being loaded, read into one list kept from
// load to load: a picture decoded anew trades it for the coded bytes of the
// picture it replaces among the kept ones, and the next read fills it whole.
std::vector<uint8_t> g_picture_entry;

DecodedPicture* find_decoded_picture(const char* file, uint32_t offset, const std::vector<uint8_t>& coded) {
    for (DecodedPicture& d : g_decoded_pictures)
        if (d.offset == offset && d.file == file && d.coded == coded) return &d;
    return nullptr;
}

void keep_decoded_picture(const char* file, uint32_t offset, std::vector<uint8_t>& coded, const uint8_t* pixels,
                          int32_t width, int32_t height) {
    if (g_decoded_pictures.size() < kDecodedPictures) g_decoded_pictures.emplace_back();
    DecodedPicture& d = *std::min_element(g_decoded_pictures.begin(), g_decoded_pictures.end(),
                                          [](const DecodedPicture& a, const DecodedPicture& b) {
                                              return a.last_use < b.last_use;
                                          });
    d.file = file;
    d.offset = offset;
    d.coded.swap(coded);
    d.pixels.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height));
    d.width = width;
    d.height = height;
    d.last_use = ++g_picture_uses;
}

// The decoded picture of a resource entry into dst.
void decode_picture_entry(uint8_t* dst, size_t capacity, const char* file, uint32_t offset, int32_t& width,
                          int32_t& height) {
    std::vector<uint8_t>& entry = g_picture_entry;
    read_resource_entry_into(entry, file, offset, kPcxHeaderBytes, kMaxPictureEntry, "picture");
    if (DecodedPicture* kept = find_decoded_picture(file, offset, entry)) {
        // The same bytes decoded into a buffer of another size: only the
        // size can refuse them now.
        if (kept->pixels.size() > capacity) fail_resource(file, offset, "picture larger than its buffer");
        if (!kept->pixels.empty()) std::memcpy(dst, kept->pixels.data(), kept->pixels.size());
        width = kept->width;
        height = kept->height;
        kept->last_use = ++g_picture_uses;
        return;
    }
    if (const char* problem = decode_pcx_picture(entry.data(), entry.size(), dst, capacity, width, height))
        fail_resource(file, offset, "%s", problem);
    keep_decoded_picture(file, offset, entry, dst, width, height);
}

} // namespace

void reset_decoded_pictures() {
    g_decoded_pictures.clear();
    g_decoded_pictures.shrink_to_fit();
    g_picture_entry.clear();
    g_picture_entry.shrink_to_fit();
    g_picture_uses = 0;
}

const char* find_picture_help_name(uint32_t offset) {
    for (const PictureHelp& p : kPictureHelp)
        if (p.offset == offset) return p.name;
    return nullptr;
}

void load_picture(uint8_t* dst, const char* file, uint32_t offset, size_t capacity) {
    if (ask_service("game-question", g_game_questions.players_left, "players_left", int32_t{1}) > 1) {
        int32_t session = ask_service("game-question", g_game_questions.weekend_session, "weekend_session", int32_t{0});
        g_turn_bar_shown = session == 4 || session == 6 ? 0 : 1;
        // A weekend only one of them travelled to has no turns: a bar drawn
        // with the screen would stand still.
        hide_turn_bar_when_unused();
    }
    if (!is_art_picture(offset)) {
        if (g_help_pointer_mode) end_help_pointer_mode();
        select_help_file(offset);
    }
    int32_t width, height;
    decode_picture_entry(dst, capacity, file, offset, width, height);
    if (!is_art_picture(offset) && width == kScreenWidth && height == kScreenHeight)
        text_log::add_picture_labels(offset, dst);
    plat::note_picture(offset);
}

void show_picture(const char* file, uint32_t offset) {
    load_picture(g_work_buffer, file, offset);
    save_screen_background();
    present_screen();
}

void load_picture_nonzero_pixels(uint8_t* dst, size_t capacity, const char* file, uint32_t offset) {
    std::vector<uint8_t> picture(kScreenBytes);
    int32_t width, height;
    decode_picture_entry(picture.data(), picture.size(), file, offset, width, height);
    size_t written = 0;
    for (size_t i = 0; i < static_cast<size_t>(width) * static_cast<size_t>(height); ++i) {
        if (picture[i] == 0) continue;
        if (written == capacity)
            fail_resource(file, offset, "picture has more non-zero pixels than its bitmap's %zu", capacity);
        dst[written++] = picture[i];
    }
}
