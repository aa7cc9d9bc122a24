/*
 * Chooses a random look for each driver and engineer, a list of part group names plus a table of
 * key colours with their replacements, and draws a sheet of faces from those looks.
 * choose_face_looks seeds the generator and calls choose_look per person, drawing again while
 * signature shows the look was already taken. compose_face_sheet then takes each part's group from
 * the parts library with part_body, widens heads and ears by the look's width, swaps the key
 * colours with recolour, and places each face as a 150 x 150 nested SVG in its cell.
 */
#include "tools/facegen/face_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "engine/random.h"
#include "tools/artkit/ui_palette.h"

namespace face_sheet_local {

// The key colours of the parts (see content/faces/face_parts.svg).
constexpr const char* kSkin = "#e8b48a";
constexpr const char* kSkinShade = "#c98f66";
constexpr const char* kSkinLight = "#f5cfae";
constexpr const char* kLips = "#b8645a";
constexpr const char* kHair = "#4a3020";
constexpr const char* kHairShade = "#2e1e14";
constexpr const char* kEyes = "#5a7a3a";
constexpr const char* kSuit = "#c8281e";
constexpr const char* kTrim = "#f0f0f0";
constexpr const char* kShirt = "#f4f4f4";
constexpr const char* kTie = "#2a3f7a";
constexpr const char* kBackdrop = "#5a7090";
constexpr const char* kBackdropLight = "#8aa0bc";

// A plain int triple, so that mix can go below 0 or above 255 before hex clamps it.
struct Rgb {
    int r, g, b;
};

// Skin tones are drawn as they are (the photos spread their error over
// the colours every palette shares); everything else takes those colours
// (art kit: greys, steel, gold, red and green ramps), so it shows flat.
const Rgb kSkins[] = {{243, 210, 184}, {232, 180, 138}, {214, 158, 114}, {176, 122, 82}, {138, 90, 58}, {94, 60, 40}};

// The palette is built once on first use; each call only converts one of its colours to the local
// Rgb.
Rgb shared(uint8_t index) {
    static const writers::Palette p = art::make_screen_palette(0, 0);
    const art::Rgb c = art::palette_rgb(p, index);
    return {c.r, c.g, c.b};
}
// Hair: black, browns, blond, ginger; grey and white with the years.
const uint8_t kHairs[] = {art::grey(3), art::gold(2), art::gold(3), art::gold(5), art::gold(12), art::red(7)};
const uint8_t kGreys[] = {art::grey(15), art::grey(20), art::grey(27)};
const uint8_t kEyeColours[] = {art::gold(3), art::grey(4), art::steel(6), art::green(6), art::steel(9)};
const uint8_t kOveralls[] = {art::red(10), art::steel(5), art::gold(10), art::green(8), art::grey(29), art::grey(5),
                             art::gold(8), art::steel(10), art::red(6), art::green(11)};
const uint8_t kJackets[] = {art::steel(3), art::grey(9), art::gold(4), art::green(4), art::red(5), art::grey(4), art::steel(7)};
const uint8_t kShirts[] = {art::grey(30), art::steel(14), art::gold(15)};
const uint8_t kTies[] = {art::steel(4), art::red(7), art::green(5), art::gold(5), art::grey(3)};
// Backdrops, each with the lighter step of its ramp behind the head.
const uint8_t kBackdrops[][2] = {{art::steel(7), art::steel(9)}, {art::grey(12), art::grey(15)}, {art::green(3), art::green(5)},
                                 {art::steel(5), art::steel(7)}, {art::grey(9), art::grey(12)}};

// Eight bytes hold "#" plus six hex digits and the terminator. Each channel is clamped first, so
// no out-of-range value can widen the text.
std::string hex(Rgb c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", std::clamp(c.r, 0, 255), std::clamp(c.g, 0, 255), std::clamp(c.b, 0, 255));
    return buf;
}
// Each channel moves the fraction t of the way from a to b and is truncated. For example,
// darker({232, 180, 138}, 0.16) gives {194, 151, 115}.
Rgb mix(Rgb a, Rgb b, double t) {
    return {static_cast<int>(a.r + (b.r - a.r) * t), static_cast<int>(a.g + (b.g - a.g) * t),
            static_cast<int>(a.b + (b.b - a.b) * t)};
}
Rgb darker(Rgb c, double f) { return mix(c, {0, 0, 0}, f); }
Rgb lighter(Rgb c, double f) { return mix(c, {255, 255, 255}, f); }

// A uniform index into any fixed array, so the tables can grow without the calls changing.
template <typename T, size_t N>
int pick(const T (&)[N]) {
    return random_below(static_cast<int32_t>(N));
}
// One of the options by weight.
const char* choose(std::initializer_list<std::pair<const char*, int>> options) {
    // The draw r walks down the weights. With weights 3, 3, 2, 2 and r = 4, the first option fails
    // (4 ≥ 3) and r becomes 1, which falls under the second option's 3, so the second option is
    // chosen.
    int total = 0;
    for (const auto& o : options) total += o.second;
    int r = random_below(total);
    for (const auto& o : options) {
        if (r < o.second) return o.first;
        r -= o.second;
    }
    // Reached only if the loop picked nothing; the first option is the fallback.
    return options.begin()->first;
}
bool chance(int percent) { return random_below(100) < percent; }

FaceLook choose_look(const FacePerson& p, bool engineer) {
    FaceLook look;
    // Height is in centimetres with a floor of 140. For weight 80 and height 180, bmi = 80 / 1.8²
    // ≈ 24.7, so width = 0.9 + 4.7 × 0.025 ≈ 1.017, within the clamp of 0.88..1.1.
    const double bmi = p.weight / std::pow(std::max(140, p.height) / 100.0, 2);
    look.width = std::clamp(0.9 + (bmi - 20) * 0.025, 0.88, 1.1);
    // Three tiers of skin tone. One first draw picks indices 0..1, or else a second draw picks
    // 2..3 or 4..5.
    const int skin = random_below(12) < 6 ? random_below(2) : random_below(12) < 8 ? 2 + random_below(2) : 4 + random_below(2);
    const Rgb skin_rgb = kSkins[skin];
    // Darker skin, mostly darker hair; grey comes with the years.
    Rgb hair = shared(kHairs[skin >= 3 ? random_below(2) : pick(kHairs)]);
    // The chance of grey rises by 3 percent a year after 35; at 50 it is 45 percent. The grey's
    // index may reach one step further every ten years past 38. At 50 the draw is below 2, giving
    // index 0 or 1.
    if (p.age >= 38 && chance((p.age - 35) * 3)) hair = shared(kGreys[std::min(2, random_below(1 + (p.age - 38) / 10))]);
    // A helmet hides the back hair, the whiskers, the hair and the glasses below. Only engineers
    // can be bald and only drivers get helmets, and a cap is never worn with a helmet.
    const bool bald = engineer && p.age >= 42 && chance(22);
    const bool helmet = !engineer && chance(12);
    const bool cap = !helmet && chance(engineer ? 8 : 24);
    look.parts.push_back(chance(60) ? "backdrop-plain" : "backdrop-split");
    look.parts.push_back(engineer ? choose({{"body-shirt-tie", 3}, {"body-jacket", 3}, {"body-polo", 2}, {"body-sweater", 2}})
                                  : choose({{"body-suit", 9}, {"body-polo", 1}}));
    look.parts.push_back("neck");
    look.parts.push_back(helmet || bald ? "back-none" : choose({{"back-none", 14}, {"back-collar", 3}, {"back-long", engineer ? 1 : 2}}));
    look.parts.push_back("ears");
    // A bmi over 24.5 leans to rounder and wider heads.
    look.parts.push_back(bmi > 24.5 ? choose({{"head-round", 2}, {"head-wide", 2}, {"head-square", 1}})
                                    : choose({{"head-oval", 3}, {"head-long", 2}, {"head-square", 2}, {"head-round", 1}}));
    look.parts.push_back(p.age >= 55 ? "age-old" : p.age >= 40 ? "age-middle" : "age-young");
    look.parts.push_back(p.age >= 35 ? choose({{"eyes-round", 3}, {"eyes-narrow", 2}, {"eyes-tired", 3}, {"eyes-wide", 1}})
                                     : choose({{"eyes-round", 3}, {"eyes-narrow", 2}, {"eyes-wide", 2}}));
    look.parts.push_back(choose({{"brows-straight", 3}, {"brows-arched", 2}, {"brows-thick", 2}, {"brows-thin", 2}, {"brows-angry", 1}}));
    look.parts.push_back(choose({{"nose-straight", 3}, {"nose-broad", 2}, {"nose-long", 2}, {"nose-button", 2}, {"nose-hooked", 1}}));
    look.parts.push_back(choose({{"mouth-smile", 3}, {"mouth-grin", 2}, {"mouth-neutral", 2}, {"mouth-serious", 2}, {"mouth-open", 1}}));
    look.parts.push_back(helmet ? "whiskers-none"
                         : engineer ? choose({{"whiskers-none", 8}, {"whiskers-moustache", 4}, {"whiskers-beard", 3}, {"whiskers-handlebar", 1},
                                              {"whiskers-goatee", 1}, {"whiskers-stubble", 2}})
                                    : choose({{"whiskers-none", 14}, {"whiskers-moustache", 2}, {"whiskers-stubble", 3},
                                              {"whiskers-goatee", 2}, {"whiskers-beard", 1}}));
    // With a helmet no hair part is added at all, so the helmet part draws over bare head.
    if (!helmet)
        look.parts.push_back(bald ? "hair-bald"
                             : engineer && p.age >= 40 && chance(35) ? "hair-receding"
                             : choose({{"hair-short", 3}, {"hair-crew", 2}, {"hair-parting", 3}, {"hair-curly", 2}, {"hair-fringe", 2},
                                       {"hair-quiff", engineer ? 1 : 2}, {"hair-spiky", engineer ? 0 : 2}, {"hair-swept", 2}}));
    look.parts.push_back(helmet ? "wear-helmet" : cap ? "wear-cap" : "wear-none");
    look.parts.push_back(helmet ? "glasses-none"
                         : engineer ? choose({{"glasses-none", 6}, {"glasses-round", 2}, {"glasses-square", 3}, {"glasses-aviator", 1}})
                                    : choose({{"glasses-none", 16}, {"glasses-aviator", 1}, {"glasses-square", 1}}));

    const Rgb suit = shared(engineer ? kJackets[pick(kJackets)] : kOveralls[pick(kOveralls)]);
    // When the trim's red and green match the suit's, grey(30) takes its place, so the trim never
    // vanishes into the suit.
    const Rgb trim = shared(engineer ? kShirts[pick(kShirts)] : kOveralls[pick(kOveralls)]);
    const int backdrop = pick(kBackdrops);
    // The order here is fixed: signature reads entries 0, 4 and 7 (skin, hair and suit), and
    // recolour tries the keys in this order.
    look.colours = {{kSkin, hex(skin_rgb)},
                    {kSkinShade, hex(darker(skin_rgb, 0.16))},
                    {kSkinLight, hex(lighter(skin_rgb, 0.18))},
                    {kLips, hex(mix(darker(skin_rgb, 0.2), {190, 70, 70}, 0.45))},
                    {kHair, hex(hair)},
                    {kHairShade, hex(darker(hair, 0.35))},
                    {kEyes, hex(shared(kEyeColours[skin >= 3 ? random_below(2) : pick(kEyeColours)]))},
                    {kSuit, hex(suit)},
                    {kTrim, hex(trim.r == suit.r && trim.g == suit.g ? shared(art::grey(30)) : trim)},
                    {kShirt, hex(shared(kShirts[pick(kShirts)]))},
                    {kTie, hex(shared(kTies[pick(kTies)]))},
                    {kBackdrop, hex(shared(kBackdrops[backdrop][0]))},
                    {kBackdropLight, hex(shared(kBackdrops[backdrop][1]))}};
    return look;
}

std::string signature(const FaceLook& look) {
    std::string s;
    // The parts are joined with "|" so that two different lists cannot join into the same text.
    for (const auto& p : look.parts) s += p + "|";
    // The colours that tell faces apart at a glance.
    for (size_t i : {0u, 4u, 7u}) s += look.colours[i].second + "|";
    return s;
}

// The body of the group <g id="name"> in the library's text: what lies
// between its start tag and its end tag, nested groups included.
bool part_body(const std::string& library, const std::string& name, std::string& body) {
    // The closing quote in the pattern keeps "ears" from matching a group such as "ears-big". The
    // first match in the library wins.
    const std::string open = "<g id=\"" + name + "\"";
    const size_t at = library.find(open);
    if (at == std::string::npos) return false;
    const size_t start = library.find('>', at);
    if (start == std::string::npos) return false;
    if (library[start - 1] == '/') {   // an empty part: <g id="..."/>
        body.clear();
        return true;
    }
    // Nested groups are counted by depth. An opening tag counts only when it is "<g " or "<g>" and
    // not self-closing, so other tags that start with "<g" and empty nested groups leave the depth
    // unchanged.
    int depth = 1;
    size_t i = start + 1;
    while (depth > 0) {
        const size_t next_open = library.find("<g", i), next_close = library.find("</g>", i);
        if (next_close == std::string::npos) return false;
        if (next_open != std::string::npos && next_open < next_close) {
            const size_t end = library.find('>', next_open);
            if (end == std::string::npos) return false;
            if (library[end - 1] != '/' && (library[next_open + 2] == ' ' || library[next_open + 2] == '>')) ++depth;
            i = end + 1;
        } else {
            if (--depth == 0) {
                // The body runs from just after the start tag to just before the end tag that
                // brings the depth back to 0.
                body = library.substr(start + 1, next_close - start - 1);
                return true;
            }
            i = next_close + 4;
        }
    }
    return false;
}

// Each key colour to the face's own, in one pass (a face's colour may
// happen to be another key).
std::string recolour(const std::string& s, const std::vector<std::pair<std::string, std::string>>& colours) {
    std::string out;
    // Each key is tried only where a "#" starts, and the text put in is never scanned again. So a
    // face colour that equals a later key stays as it is. The comparison is case-sensitive.
    for (size_t i = 0; i < s.size(); ++i) {
        bool swapped = false;
        if (s[i] == '#')
            for (const auto& [key, own] : colours)
                if (s.compare(i, key.size(), key) == 0) {
                    out += own;
                    i += key.size() - 1;
                    swapped = true;
                    break;
                }
        if (!swapped) out += s[i];
    }
    return out;
}

} // namespace face_sheet_local

std::vector<FaceLook> choose_face_looks(const std::vector<FacePerson>& drivers,
                                        const std::vector<FacePerson>& engineers, uint32_t seed) {
    using namespace face_sheet_local;
    // Seeding here makes a given seed always give the same looks in the same order.
    random_seed(seed);
    std::vector<FaceLook> looks;
    std::set<std::string> taken;
    // Drivers come first (series 0), then engineers. The index counts afresh within each series
    // and goes to face_cell as i + 1.
    for (int series = 0; series < 2; ++series) {
        const auto& people = series ? engineers : drivers;
        for (size_t i = 0; i < people.size(); ++i) {
            FaceLook look = choose_look(people[i], series == 1);
            // Every photo a face of its own: a look met before is chosen anew.
            for (int again = 0; again < 100 && taken.count(signature(look)); ++again) look = choose_look(people[i], series == 1);
            taken.insert(signature(look));
            look.cell = face_cell(static_cast<int>(i) + 1, series == 1);
            looks.push_back(look);
        }
    }
    return looks;
}

bool compose_face_sheet(const std::string& library, const std::vector<FaceLook>& looks, std::string& svg,
                        std::string& error) {
    using namespace face_sheet_local;
    // The library's own definitions (gradients) once; the parts inline in
    // each face, coloured as the face's.
    const size_t defs = library.find("<defs>"), first_part = library.find("<g id=");
    if (defs == std::string::npos || first_part == std::string::npos) {
        error = "the face parts have no <defs> with parts";
        return false;
    }
    svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kFaceCell * kFaceColumns) + "\" height=\"" +
          std::to_string(kFaceCell * kFaceSheetRows) + "\">\n<defs>" + library.substr(defs + 6, first_part - defs - 6) +
          "</defs>\n";
    for (const FaceLook& look : looks) {
        // Cells are numbered row by row; with kFaceColumns columns, cell c sits in column c %
        // kFaceColumns and row c / kFaceColumns.
        const int x = look.cell % kFaceColumns * kFaceCell, y = look.cell / kFaceColumns * kFaceCell;
        std::string face;
        for (const auto& part : look.parts) {
            std::string body;
            if (!part_body(library, part, body)) {
                error = "no face part " + part;
                return false;
            }
            if (part.rfind("head-", 0) == 0 || part == "ears") {
                // The head's width follows the build, round its middle.
                char t[96];
                // Scaling is about x = 75, the middle of the 150-wide face, so the face stays
                // centred. At width 1.1, a point at x = 25 moves to 75 + (25 − 75) × 1.1 = 20.
                std::snprintf(t, sizeof t, "<g transform=\"translate(75 0) scale(%.3f 1) translate(-75 0)\">", look.width);
                body = t + body + "</g>";
            }
            face += body;
        }
        // The nested SVG's viewBox keeps each face in its 0..150 part coordinates, whatever cell
        // it lands in.
        svg += "<svg x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"150\" height=\"150\" viewBox=\"0 0 150 150\">" +
               recolour(face, look.colours) + "</svg>\n";
    }
    svg += "</svg>\n";
    return true;
}
