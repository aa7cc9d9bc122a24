#include "platform/sound_card.h"

#include <atomic>
#include <deque>

#include "platform/mixer.h"
#include "platform/sound.h"

namespace card {

namespace {

constexpr uint8_t kFloatingBus = 0xFF;
constexpr uint8_t kReady = 0x7F;         // bit 7 clear
constexpr uint8_t kAnswerWaiting = 0xFF;  // bit 7 set
constexpr int32_t kFullGain = 65536;
// The DSP holds only a short answer; a program that never reads it loses
// nothing more than the oldest bytes.
constexpr size_t kAnswerBytes = 16;

// Where a mixer family keeps its volumes and how many levels a side has.
struct MixerLayout {
    uint8_t master_left, master_right, cd_left, cd_right;
    int shift;    // the level's lowest bit in the register
    int levels;   // top level of a side
    bool nibbles; // both sides in one register: left high, right low
};

// Below version 3: one level for both sides, in bits 1..3.
constexpr MixerLayout kMonoLayout = {0x02, 0x02, 0x08, 0x08, 1, 7, false};
// Version 3: left in the high nibble, right in the low one.
constexpr MixerLayout kNibbleLayout = {0x22, 0x22, 0x28, 0x28, 0, 15, true};
// Version 4 and up: a register per side, level in bits 3..7.
constexpr MixerLayout kWideLayout = {0x30, 0x31, 0x36, 0x37, 3, 31, false};

struct Card {
    bool present = true;
    uint16_t base = kUsualBase;
    uint16_t version = kUsualDspVersion;
    uint8_t index = 0;
    uint8_t registers[256] = {};
    std::deque<uint8_t> answer;
};

Card g_card;
// Read by the device thread while it mixes.
std::atomic<int32_t> g_master_left{kFullGain}, g_master_right{kFullGain};
std::atomic<int32_t> g_cd_left{kFullGain}, g_cd_right{kFullGain};

const MixerLayout& layout() {
    const int major = g_card.version >> 8;
    if (major < 3) return kMonoLayout;
    if (major == 3) return kNibbleLayout;
    return kWideLayout;
}

// The level of one side of a register as a gain.
int32_t side_gain(uint8_t reg, bool right_side) {
    const MixerLayout& m = layout();
    const uint8_t value = g_card.registers[reg];
    int level = 0;
    if (m.nibbles) level = right_side ? value & 0x0F : value >> 4;
    else level = value >> m.shift & m.levels;
    return static_cast<int32_t>(static_cast<int64_t>(level) * kFullGain / m.levels);
}

void update_gains() {
    if (!g_card.present) {
        g_master_left = g_master_right = g_cd_left = g_cd_right = kFullGain;
        return;
    }
    const MixerLayout& m = layout();
    g_master_left = side_gain(m.master_left, false);
    g_master_right = side_gain(m.master_right, true);
    g_cd_left = side_gain(m.cd_left, false);
    g_cd_right = side_gain(m.cd_right, true);
}

uint8_t full_register(const MixerLayout& m) {
    if (m.nibbles) return 0xFF;
    return static_cast<uint8_t>(m.levels << m.shift);
}

// The offset of a port on the card, or -1 when the card does not answer it.
int card_offset(uint16_t port) {
    if (!g_card.present || !snd::device_open()) return -1;
    const uint16_t offset = static_cast<uint16_t>(port - g_card.base);
    return offset < 0x10 ? offset : -1;
}

void run_dsp_command(uint8_t command) {
    if (command != kDspVersionCommand) return;
    for (uint8_t b : {static_cast<uint8_t>(g_card.version >> 8), static_cast<uint8_t>(g_card.version & 0xFF)}) {
        if (g_card.answer.size() == kAnswerBytes) g_card.answer.pop_front();
        g_card.answer.push_back(b);
    }
}

} // namespace

void install(uint16_t base, uint16_t dsp_version) {
    g_card = Card{};
    g_card.base = base;
    g_card.version = dsp_version;
    const MixerLayout& m = layout();
    for (uint8_t reg : {m.master_left, m.master_right, m.cd_left, m.cd_right}) g_card.registers[reg] = full_register(m);
    update_gains();
}

void remove() {
    g_card = Card{};
    g_card.present = false;
    update_gains();
}

uint8_t read_port(uint16_t port) {
    switch (card_offset(port)) {
    case kMixerIndexPort:
        return g_card.index;
    case kMixerDataPort:
        return g_card.registers[g_card.index];
    case kDspDataPort: {
        if (g_card.answer.empty()) return kFloatingBus;
        const uint8_t b = g_card.answer.front();
        g_card.answer.pop_front();
        return b;
    }
    case kDspCommandPort:
        return kReady;
    case kDspReadStatusPort:
        return g_card.answer.empty() ? kReady : kAnswerWaiting;
    default:
        return kFloatingBus;
    }
}

void write_port(uint16_t port, uint8_t value) {
    switch (card_offset(port)) {
    case kMixerIndexPort:
        g_card.index = value;
        break;
    case kMixerDataPort:
        g_card.registers[g_card.index] = value;
        update_gains();
        break;
    case kDspCommandPort:
        run_dsp_command(value);
        break;
    default:
        break;
    }
}

Gains gains() { return {g_master_left, g_master_right, g_cd_left, g_cd_right}; }

} // namespace card

namespace plat {

void reset_sound_card() { card::install(); }

} // namespace plat
