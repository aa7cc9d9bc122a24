#include "engine/text_log.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/sprite_sets.h"
#include "engine/video.h"
#include "platform/platform.h"

namespace text_log {

namespace {

constexpr int32_t kMaxRuns = 2048;
constexpr uint32_t kMaxInk = 1u << 17;
// The tallest area one text's glyphs cover (font C's cell is the tallest).
constexpr int32_t kMaxAreaRows = 96;
constexpr size_t kMaxLabels = 8192;
constexpr size_t kMaxLabelLine = 200;
constexpr size_t kMaxLabelBytes = 1u << 20;

struct PictureLabel {
    uint32_t offset = 0;
    int32_t frame = 0;        // 0: the picture's; else the sprite set's frame
    Box ink;
    uint8_t colour = 0;
    int32_t hidden = 0, cut = 0;
    char text[64] = {};
};

// A loaded frame of a set with labels: the set, the frame's number in it,
// the set's size.
struct SpriteFrame {
    uint32_t offset = 0;
    int32_t frame = 0;
    int32_t width = 0, height = 0;
};

// Over a megabyte of room, filled only as far as it is used (each slot is
// written before it is read): a start that zeroed it all would pay for every
// page of it in every run.
struct TextLogWords {
    bool on = false;
    std::vector<Run> runs;     // the first count are the log's
    bool dead[kMaxRuns];
    int32_t count = 0;
    uint32_t ink_offsets[kMaxInk];
    uint8_t ink_colours[kMaxInk];
    uint32_t ink_used = 0;
    uint32_t order = 0;
    int32_t lost = 0;
    int32_t depth = 0;
    bool any_dead = false;
    Box scope;                 // the box texts drawn now are written in
    bool cut = false;
    char crowded = 0;
    char shortened_from[64] = {};
    char shortened_to[64] = {};   // empty: the text drawn begins as shortened_from
    uint8_t kept[kScreenWidth * kMaxAreaRows];
    std::vector<PictureLabel> labels;   // by offset, then frame
    std::unordered_map<const uint8_t*, SpriteFrame> sprite_frames;
};
TextLogWords* g_text_log_words = nullptr;

TextLogWords& words() {
    if (g_text_log_words == nullptr) {
        g_text_log_words = new TextLogWords;
        g_text_log_words->runs.reserve(kMaxRuns);
    }
    return *g_text_log_words;
}

bool same_target(const Run& r, const Drawing& d) {
    if (r.target != d.target) return false;
    return d.target != Target::Element || (r.element == d.element && r.bitmap == d.buffer);
}

bool intersects(const Box& a, const Box& b) { return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2; }

// How many of a run's ink pixels its buffer still shows.
uint32_t ink_present(const Run& r, const uint8_t* buffer) {
    uint32_t n = 0;
    for (uint32_t i = r.ink_at; i < r.ink_at + r.ink_count; ++i)
        if (buffer[words().ink_offsets[i]] == words().ink_colours[i]) ++n;
    return n;
}

// The runs marked dead leave the log and their ink the pool.
void compact() {
    TextLogWords& w = words();
    if (!w.any_dead) return;
    w.any_dead = false;
    // The runs before the first dead one stay where they are.
    int32_t to = 0;
    while (to < w.count && !w.dead[to]) ++to;
    uint32_t ink_to = to < w.count ? w.runs[to].ink_at : w.ink_used;
    for (int32_t i = to; i < w.count; ++i) {
        if (w.dead[i]) continue;
        Run r = w.runs[i];
        std::memmove(&w.ink_offsets[ink_to], &w.ink_offsets[r.ink_at], r.ink_count * sizeof(uint32_t));
        std::memmove(&w.ink_colours[ink_to], &w.ink_colours[r.ink_at], r.ink_count);
        r.ink_at = ink_to;
        ink_to += r.ink_count;
        w.runs[to] = r;
        w.dead[to] = false;
        ++to;
    }
    w.count = to;
    w.ink_used = ink_to;
}

// A new run at the log's end (room is checked by the caller).
void append_run(TextLogWords& w, const Run& r) {
    if (w.count < static_cast<int32_t>(w.runs.size())) w.runs[w.count] = r;
    else w.runs.push_back(r);
    w.dead[w.count] = false;
    ++w.count;
}

const uint8_t* buffer_of(const Run& r) {
    switch (r.target) {
    case Target::Work: return g_work_buffer;
    case Target::Background: return g_background_buffer;
    case Target::Element: return r.bitmap;
    }
    return nullptr;
}

// A text wiped from its buffer (less than half its ink left) is forgotten;
// an element's bitmap is looked at only while the element still holds it.
void forget_wiped() {
    TextLogWords& w = words();
    for (int32_t i = 0; i < w.count; ++i) {
        const Run& r = w.runs[i];
        if (r.target == Target::Element &&
            (r.frame < 1 || r.frame > kMaxElementFrames || r.element->frames[r.frame] != r.bitmap)) {
            w.dead[i] = w.any_dead = true;
            continue;
        }
        if (2 * ink_present(r, buffer_of(r)) < r.ink_count) w.dead[i] = w.any_dead = true;
    }
    compact();
}

using LabelRange = std::pair<std::vector<PictureLabel>::const_iterator, std::vector<PictureLabel>::const_iterator>;

// The labels of the art at an offset, every frame's, in the frames' order.
LabelRange labels_at(const TextLogWords& w, uint32_t offset) {
    PictureLabel key;
    key.offset = offset;
    return std::equal_range(w.labels.begin(), w.labels.end(), key,
                            [](const PictureLabel& a, const PictureLabel& b) { return a.offset < b.offset; });
}

// The labels of a picture (frame 0) or of a set's frame.
LabelRange labels_of(const TextLogWords& w, uint32_t offset, int32_t frame) {
    const auto [from, to] = labels_at(w, offset);
    PictureLabel key;
    key.frame = frame;
    return std::equal_range(from, to, key, [](const PictureLabel& a, const PictureLabel& b) { return a.frame < b.frame; });
}

// A label as a text of the screen: its ink the pixels of its colour within
// its rectangle on the screen (a 640-wide buffer). Drawn again in the same
// place (a sprite drawn each frame), it is one text.
void add_label(TextLogWords& w, const PictureLabel& l, const Box& at, const uint8_t* pixels, Target target) {
    if (w.count >= kMaxRuns) forget_wiped();
    const uint32_t most = static_cast<uint32_t>((at.x2 - at.x1 + 1) * (at.y2 - at.y1 + 1));
    if (w.count >= kMaxRuns || w.ink_used + most > kMaxInk) {
        ++w.lost;
        return;
    }
    Run r;
    r.label = true;
    r.target = target;
    r.pitch = kScreenWidth;
    r.art_hidden = l.hidden;
    r.art_cut = l.cut;
    r.ink = {at.x2, at.y2, at.x1, at.y1};
    r.ink_at = w.ink_used;
    for (int32_t y = at.y1; y <= at.y2; ++y)
        for (int32_t x = at.x1; x <= at.x2; ++x)
            if (pixels[y * kScreenWidth + x] == l.colour) {
                w.ink_offsets[w.ink_used] = static_cast<uint32_t>(y * kScreenWidth + x);
                w.ink_colours[w.ink_used] = l.colour;
                ++w.ink_used;
                r.ink = {std::min(r.ink.x1, x), std::min(r.ink.y1, y), std::max(r.ink.x2, x), std::max(r.ink.y2, y)};
            }
    r.ink_count = w.ink_used - r.ink_at;
    if (r.ink_count == 0) return;
    r.order = ++w.order;
    std::snprintf(r.text, sizeof r.text, "%s", l.text);
    for (int32_t i = 0; i < w.count; ++i) {
        const Run& o = w.runs[i];
        if (o.label && o.target == r.target && o.ink.x1 == r.ink.x1 && o.ink.y1 == r.ink.y1 && o.ink.x2 == r.ink.x2 &&
            o.ink.y2 == r.ink.y2 && std::strcmp(o.text, r.text) == 0)
            w.dead[i] = w.any_dead = true;
    }
    append_run(w, r);
    compact();
}

} // namespace

void set_text_log_on(bool on) {
    words().on = on;
    clear_text_log();
}

bool text_log_on() { return g_text_log_words != nullptr && g_text_log_words->on; }

void clear_text_log() {
    if (g_text_log_words == nullptr) return;
    TextLogWords& w = words();
    w.count = 0;
    w.ink_used = 0;
    w.lost = 0;
    w.any_dead = false;
    w.shortened_from[0] = w.shortened_to[0] = '\0';
}

int32_t run_count() { return g_text_log_words == nullptr ? 0 : words().count; }
const Run& run_at(int32_t i) { return words().runs[i]; }
uint32_t ink_offset(uint32_t at) { return words().ink_offsets[at]; }
uint8_t ink_colour(uint32_t at) { return words().ink_colours[at]; }
int32_t lost_runs() { return g_text_log_words == nullptr ? 0 : words().lost; }

ElementScope::ElementScope(const ScreenElement& e) {
    if (g_text_log_words == nullptr) return;
    saved = words().scope;
    words().scope = {e.x, e.y, e.x + e.width - 1, e.y + e.height - 1};
}
ElementScope::~ElementScope() {
    if (g_text_log_words != nullptr) words().scope = saved;
}

PanelScope::PanelScope(int32_t x, int32_t y, int32_t width, int32_t height) {
    if (g_text_log_words == nullptr) return;
    saved = words().scope;
    words().scope = {x, y, x + width - 1, y + height - 1};
}
PanelScope::~PanelScope() {
    if (g_text_log_words != nullptr) words().scope = saved;
}

Drawing begin_text(uint8_t* buffer, const ScreenElement* element, int32_t frame, int32_t x1, int32_t y1, int32_t x2,
                   int32_t y2) {
    Drawing d;
    if (!text_log_on() || buffer == nullptr) return d;
    TextLogWords& w = words();
    d.counted = true;
    if (w.depth++ > 0) return d;
    d.buffer = buffer;
    if (element != nullptr) {
        d.target = Target::Element;
        d.element = element;
        d.frame = frame;
        d.pitch = element->width;
        d.height = element->height;
    } else {
        d.target = buffer == g_background_buffer ? Target::Background : Target::Work;
        d.pitch = kScreenWidth;
        d.height = kScreenHeight;
    }
    d.area = {std::max(x1, 0), std::max(y1, 0), std::min(x2, d.pitch - 1), std::min(y2, d.height - 1)};
    d.area.y2 = std::min(d.area.y2, d.area.y1 + kMaxAreaRows - 1);
    if (d.area.empty() || d.area.y2 < d.area.y1) return d;
    // An older text in the area that is wiped already: this one replaces it.
    for (int32_t i = 0; i < w.count; ++i) {
        const Run& r = w.runs[i];
        if (same_target(r, d) && intersects(r.ink, d.area) && 2 * ink_present(r, buffer) < r.ink_count)
            w.dead[i] = w.any_dead = true;
    }
    compact();
    const int32_t width = d.area.x2 - d.area.x1 + 1;
    for (int32_t y = d.area.y1; y <= d.area.y2; ++y)
        std::memcpy(&w.kept[(y - d.area.y1) * width], buffer + y * d.pitch + d.area.x1, width);
    w.cut = false;
    w.crowded = 0;
    d.logging = true;
    return d;
}

void note_cut() {
    if (g_text_log_words != nullptr) words().cut = true;
}

void note_crowded(char c) {
    if (g_text_log_words != nullptr && words().crowded == 0) words().crowded = c;
}

void note_shortened(const char* original, const char* shortened) {
    if (!text_log_on()) return;
    std::snprintf(words().shortened_from, sizeof words().shortened_from, "%s", original);
    std::snprintf(words().shortened_to, sizeof words().shortened_to, "%s", shortened != nullptr ? shortened : "");
}

void end_text(Drawing& d, const char* text, int32_t advance, int32_t glyph_height, int32_t centre_x,
              int32_t centre_width) {
    if (!d.counted) return;
    TextLogWords& w = words();
    --w.depth;
    d.counted = false;
    if (!d.logging) return;
    d.logging = false;
    const int32_t width = d.area.x2 - d.area.x1 + 1;
    uint32_t changed = 0;
    for (int32_t y = d.area.y1; y <= d.area.y2; ++y)
        for (int32_t x = d.area.x1; x <= d.area.x2; ++x)
            if (d.buffer[y * d.pitch + x] != w.kept[(y - d.area.y1) * width + (x - d.area.x1)]) ++changed;
    if (changed == 0) return;
    if (w.count >= kMaxRuns || w.ink_used + changed > kMaxInk) forget_wiped();
    if (w.count >= kMaxRuns || w.ink_used + changed > kMaxInk) {
        ++w.lost;
        return;
    }
    Run r;
    r.target = d.target;
    r.element = d.element;
    r.bitmap = d.target == Target::Element ? d.buffer : nullptr;
    r.frame = d.frame;
    r.pitch = d.pitch;
    r.ink = {d.area.x2, d.area.y2, d.area.x1, d.area.y1};
    r.ink_at = w.ink_used;
    for (int32_t y = d.area.y1; y <= d.area.y2; ++y)
        for (int32_t x = d.area.x1; x <= d.area.x2; ++x) {
            const uint8_t now = d.buffer[y * d.pitch + x];
            if (now == w.kept[(y - d.area.y1) * width + (x - d.area.x1)]) continue;
            w.ink_offsets[w.ink_used] = static_cast<uint32_t>(y * d.pitch + x);
            w.ink_colours[w.ink_used] = now;
            ++w.ink_used;
            r.ink = {std::min(r.ink.x1, x), std::min(r.ink.y1, y), std::max(r.ink.x2, x), std::max(r.ink.y2, y)};
        }
    r.ink_count = w.ink_used - r.ink_at;
    if (d.target == Target::Work) r.box = w.scope;
    r.centre_x = centre_x;
    r.centre_width = centre_width;
    r.advance = advance;
    r.glyph_height = glyph_height;
    r.cut = w.cut;
    r.crowded = w.crowded;
    r.order = ++w.order;
    std::strncpy(r.text, text, sizeof r.text - 1);
    const bool from_shortened = w.shortened_to[0] != '\0' ? std::strstr(text, w.shortened_to) != nullptr
                                                           : std::strncmp(w.shortened_from, text, std::strlen(text)) == 0;
    if (w.shortened_from[0] != '\0' && text[0] != '\0' && from_shortened) {
        std::memcpy(r.shortened_from, w.shortened_from, sizeof r.shortened_from);
        w.shortened_from[0] = w.shortened_to[0] = '\0';
    }
    // The same text drawn again in the same place (a redraw) is one text.
    for (int32_t i = 0; i < w.count; ++i) {
        const Run& o = w.runs[i];
        if (same_target(o, d) && o.ink.x1 == r.ink.x1 && o.ink.y1 == r.ink.y1 && o.ink.x2 == r.ink.x2 &&
            o.ink.y2 == r.ink.y2 && std::strcmp(o.text, r.text) == 0)
            w.dead[i] = w.any_dead = true;
    }
    append_run(w, r);
    compact();
}

void start_text_check(const char* setting) {
    set_text_log_on(true);
    if (std::strcmp(setting, "1") == 0) return;
    std::string text, error;
    std::FILE* f = std::fopen(setting, "rb");
    if (f == nullptr) plat::fatal("the text check's labels %s cannot be read", setting);
    char chunk[4096];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0 && text.size() <= kMaxLabelBytes) text.append(chunk, n);
    std::fclose(f);
    if (text.size() > kMaxLabelBytes) plat::fatal("the text check's labels %s: larger than %zu bytes", setting, kMaxLabelBytes);
    if (!parse_picture_labels(text, error)) plat::fatal("the text check's labels %s: %s", setting, error.c_str());
}

void forget_texts_within(int32_t x, int32_t y, int32_t width, int32_t height) {
    if (!text_log_on()) return;
    TextLogWords& w = words();
    const Box panel{x, y, x + width - 1, y + height - 1};
    for (int32_t i = 0; i < w.count; ++i) {
        const Run& r = w.runs[i];
        if (r.target != Target::Element && r.ink.x1 >= panel.x1 && r.ink.x2 <= panel.x2 && r.ink.y1 >= panel.y1 &&
            r.ink.y2 <= panel.y2)
            w.dead[i] = w.any_dead = true;
    }
    compact();
}

bool parse_picture_labels(const std::string& text, std::string& error) {
    std::vector<PictureLabel> labels;
    size_t at = 0;
    int line_number = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, std::min(end - at, kMaxLabelLine + 1));
        at = end + 1;
        ++line_number;
        if (line.empty()) continue;
        PictureLabel l;
        int frame = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, colour = 0, hidden = 0, cut = 0, used = 0;
        unsigned offset = 0;
        const bool read = line.size() <= kMaxLabelLine &&
                          std::sscanf(line.c_str(), "0x%x %d %d %d %d %d %d %d %d %n", &offset, &frame, &x1, &y1, &x2, &y2,
                                      &colour, &hidden, &cut, &used) == 9;
        // A picture's labels lie on the screen, a frame's within the largest sprite.
        const int32_t width = frame == 0 ? kScreenWidth : kMaxSpriteWidth, height = frame == 0 ? kScreenHeight : kMaxSpriteHeight;
        if (!read || used <= 0 || frame < 0 || frame > kMaxElementFrames || x1 < 0 || y1 < 0 || x2 >= width ||
            y2 >= height || x1 > x2 || y1 > y2 || colour < 0 || colour > 255 || hidden < 0 || hidden > kScreenBytes ||
            cut < 0 || cut > kScreenBytes || labels.size() >= kMaxLabels) {
            error = "line " + std::to_string(line_number) + ": " + line.substr(0, 80);
            return false;
        }
        l.offset = offset;
        l.frame = frame;
        l.ink = {x1, y1, x2, y2};
        l.colour = static_cast<uint8_t>(colour);
        l.hidden = hidden;
        l.cut = cut;
        std::snprintf(l.text, sizeof l.text, "%s", line.c_str() + used);
        labels.push_back(l);
    }
    std::stable_sort(labels.begin(), labels.end(), [](const PictureLabel& a, const PictureLabel& b) {
        return a.offset != b.offset ? a.offset < b.offset : a.frame < b.frame;
    });
    words().labels = std::move(labels);
    words().sprite_frames.clear();
    return true;
}

void add_picture_labels(uint32_t offset, const uint8_t* picture) {
    if (!text_log_on()) return;
    TextLogWords& w = words();
    // The picture wiped the texts it was loaded over.
    forget_wiped();
    const auto [from, to] = labels_of(w, offset, 0);
    for (auto l = from; l != to; ++l) add_label(w, *l, l->ink, picture, Target::Work);
}

void note_sprite_frames(const ScreenElement& e, uint32_t offset, int32_t first, int32_t count) {
    if (!text_log_on()) return;
    TextLogWords& w = words();
    // The set's labels, by frame (most sets have none).
    const auto [from, to] = labels_at(w, offset);
    for (auto l = from; l != to; ++l) {
        const int32_t n = l->frame;
        if (n >= 1 && n <= count && first + n <= kMaxElementFrames && e.frames[first + n] != nullptr)
            w.sprite_frames[e.frames[first + n]] = {offset, n, e.width, e.height};
    }
}

void forget_sprite_frame(const uint8_t* bitmap) {
    if (g_text_log_words != nullptr) g_text_log_words->sprite_frames.erase(bitmap);
}

void add_sprite_labels(const uint8_t* buffer, const ScreenElement& e, const uint8_t* bitmap) {
    if (!text_log_on() || (buffer != g_work_buffer && buffer != g_background_buffer)) return;
    TextLogWords& w = words();
    const auto found = w.sprite_frames.find(bitmap);
    // An element that has its frame at another size is not drawing the set.
    if (found == w.sprite_frames.end() || found->second.width != e.width || found->second.height != e.height) return;
    // The texts the frame was drawn over: those within it that it wiped, or
    // every one within it when it is opaque (what shows there is its own).
    const Box drawn{e.x, e.y, e.x + e.width - 1, e.y + e.height - 1};
    const Target target = buffer == g_background_buffer ? Target::Background : Target::Work;
    for (int32_t i = 0; i < w.count; ++i) {
        const Run& r = w.runs[i];
        const bool within = r.target == target && r.ink.x1 >= drawn.x1 && r.ink.x2 <= drawn.x2 && r.ink.y1 >= drawn.y1 &&
                            r.ink.y2 <= drawn.y2;
        if (within && (e.opaque || 2 * ink_present(r, buffer) < r.ink_count)) w.dead[i] = w.any_dead = true;
    }
    compact();
    const auto [from, to] = labels_of(w, found->second.offset, found->second.frame);
    for (auto l = from; l != to; ++l) {
        const Box at{std::max(e.x + l->ink.x1, 0), std::max(e.y + l->ink.y1, 0), std::min(e.x + l->ink.x2, kScreenWidth - 1),
                     std::min(e.y + l->ink.y2, kScreenHeight - 1)};
        if (!at.empty() && at.y1 <= at.y2) add_label(w, *l, at, buffer, target);
    }
}

void reset_text_log() {
    delete g_text_log_words;
    g_text_log_words = nullptr;
}

} // namespace text_log
