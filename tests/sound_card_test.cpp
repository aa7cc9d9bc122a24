// The model of the sound card's ports: the DSP's answers, where the card
// answers at all, and the mixer's volume registers as gains.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/sound.h"
#include "platform/sound_card.h"
#include "test_support.h"

namespace {

// Full gain in the model's fixed-point scale; the tests turn a gain into thousandths of full as g
// * 1000 / kFull, so 65536 reads as 1000 and 32768 as 500.
constexpr int32_t kFull = 65536;

// A headless run with the sound kit started and its device opened; the card's ports answer only
// then, as the test without the device shows.
struct CardRun : HeadlessPlatform {
    CardRun() {
        snd::startup();
        EXPECT_TRUE(snd::open_device());
    }
};

// Writes a mixer register through the ports of the card at base.
void put_register(uint16_t base, uint8_t reg, uint8_t value) {
    // The index port picks the register first; the data port then writes the value into whichever
    // register is selected.
    card::write_port(static_cast<uint16_t>(base + card::kMixerIndexPort), reg);
    card::write_port(static_cast<uint16_t>(base + card::kMixerDataPort), value);
}

// Reads back through the same index-then-data pair that put_register uses.
uint8_t get_register(uint16_t base, uint8_t reg) {
    card::write_port(static_cast<uint16_t>(base + card::kMixerIndexPort), reg);
    return card::read_port(static_cast<uint16_t>(base + card::kMixerDataPort));
}

} // namespace

// Each case installs a card anew, with its own version at its own base. Bit 7 of the read-status
// port set means a byte waits on the data port. The base 0xFFF8 makes base + 0x10 wrap in uint16_t
// to 0x0008, so the floating bus is also checked where the address wraps.
TEST(SoundCard, DspAnswersItsVersionAtItsBaseOnly) {
    CardRun run;
    struct Case {
        uint16_t version, base;
    } cases[] = {{0x0201, 0x220}, {0x0302, 0x240}, {0x0404, 0x220}, {0x0405, 0xFFF8}};
    for (const Case& c : cases) {
        card::install(c.base, c.version);
        const uint16_t command = static_cast<uint16_t>(c.base + card::kDspCommandPort);
        const uint16_t status = static_cast<uint16_t>(c.base + card::kDspReadStatusPort);
        const uint16_t data = static_cast<uint16_t>(c.base + card::kDspDataPort);
        // Bit 7 of the command port clear means the card takes a command.
        EXPECT_EQ(card::read_port(command) & 0x80, 0) << c.version << ": ready for a command";
        EXPECT_EQ(card::read_port(status) & 0x80, 0) << c.version << ": nothing to read yet";
        // A command the model does not know is taken and not answered.
        card::write_port(command, 0xD1);
        EXPECT_EQ(card::read_port(status) & 0x80, 0) << c.version;
        card::write_port(command, card::kDspVersionCommand);
        ASSERT_NE(card::read_port(status) & 0x80, 0) << c.version;
        // The version comes high byte first: 0x0302 reads as 3, then 2.
        EXPECT_EQ(card::read_port(data), c.version >> 8) << c.version;
        ASSERT_NE(card::read_port(status) & 0x80, 0) << c.version;
        EXPECT_EQ(card::read_port(data), c.version & 0xFF) << c.version;
        EXPECT_EQ(card::read_port(status) & 0x80, 0) << c.version << ": the answer is used up";
        // Beside the card's 16 ports the bus floats.
        EXPECT_EQ(card::read_port(static_cast<uint16_t>(c.base + 0x10)), 0xFF) << c.version;
        // Two ports below the base lie outside the card's range too.
        EXPECT_EQ(card::read_port(static_cast<uint16_t>(c.base - 2)), 0xFF) << c.version;
    }
    // No card: every port reads FFh, so a command never looks accepted.
    card::remove();
    EXPECT_EQ(card::read_port(0x22C), 0xFF);
    EXPECT_EQ(card::read_port(0x22E), 0xFF);
}

TEST(SoundCard, NoCardAnswersWithoutTheSoundDevice) {
    // Only the platform runs here; without snd::open_device even the card's usual base floats.
    HeadlessPlatform run;   // the device is never opened
    EXPECT_EQ(card::read_port(card::kUsualBase + card::kDspCommandPort), 0xFF);
    card::write_port(card::kUsualBase + card::kDspCommandPort, card::kDspVersionCommand);
    EXPECT_EQ(card::read_port(card::kUsualBase + card::kDspReadStatusPort), 0xFF);
    EXPECT_EQ(card::read_port(card::kUsualBase + card::kDspDataPort), 0xFF);
}

// The table's values show where each card keeps a level. On the mono card it is bits 1..3: 0x08
// gives 4 of 7, so 571, and 0xF1 gives 0. On the nibble card the high nibble is left: 0x88 gives 8
// of 15, so 533. On the wide card it is bits 3..7 of one register per side: 0x80 gives 16 of 31,
// so 516.
TEST(SoundCard, VolumeRegistersBecomeGains) {
    CardRun run;
    // Per card: the register written, its value, and the gains that follow
    // (master left/right, CD left/right, in 1/1000 of full).
    struct Case {
        const char* name;
        uint16_t version;
        uint8_t reg, value;
        int master_l, master_r, cd_l, cd_r;
    } cases[] = {
        {"mono card, at start", 0x0201, 0x00, 0x00, 1000, 1000, 1000, 1000},
        {"mono card, CD top", 0x0201, 0x08, 0x0E, 1000, 1000, 1000, 1000},
        {"mono card, CD 4 of 7", 0x0201, 0x08, 0x08, 1000, 1000, 571, 571},
        {"mono card, CD bits outside the level", 0x0201, 0x08, 0xF1, 1000, 1000, 0, 0},
        {"mono card, master off", 0x0201, 0x02, 0x00, 0, 0, 1000, 1000},
        {"nibble card, CD top", 0x0302, 0x28, 0xFF, 1000, 1000, 1000, 1000},
        {"nibble card, CD 8 of 15", 0x0302, 0x28, 0x88, 1000, 1000, 533, 533},
        {"nibble card, CD left only", 0x0302, 0x28, 0xF0, 1000, 1000, 1000, 0},
        {"nibble card, master off", 0x0302, 0x22, 0x00, 0, 0, 1000, 1000},
        {"nibble card, master right only", 0x0302, 0x22, 0x0F, 0, 1000, 1000, 1000},
        {"wide card, CD left top", 0x0405, 0x36, 0xF8, 1000, 1000, 1000, 1000},
        {"wide card, CD left 16 of 31", 0x0405, 0x36, 0x80, 1000, 1000, 516, 1000},
        {"wide card, CD right off", 0x0405, 0x37, 0x07, 1000, 1000, 1000, 0},
        {"wide card, master left off", 0x0405, 0x30, 0x00, 0, 1000, 1000, 1000},
        {"wide card, master right top", 0x0405, 0x31, 0xFF, 1000, 1000, 1000, 1000},
        {"wide card, an old card's CD register", 0x0405, 0x28, 0x00, 1000, 1000, 1000, 1000},
    };
    for (const Case& c : cases) {
        card::install(card::kUsualBase, c.version);
        // Register 0 stands for writing nothing: the "at start" case expects a fresh card to read
        // 0 there and every gain at full.
        if (c.reg != 0) put_register(card::kUsualBase, c.reg, c.value);
        // Every case installs again first, so only this one write shows: "wide card, CD right off"
        // still has CD left at 1000.
        EXPECT_EQ(get_register(card::kUsualBase, c.reg), c.reg != 0 ? c.value : 0) << c.name;
        const card::Gains g = card::gains();
        // Integer division truncates, so 4 of 7 (571.4 thousandths) is compared as 571.
        EXPECT_EQ(g.master_left * 1000 / kFull, c.master_l) << c.name;
        EXPECT_EQ(g.master_right * 1000 / kFull, c.master_r) << c.name;
        EXPECT_EQ(g.cd_left * 1000 / kFull, c.cd_l) << c.name;
        EXPECT_EQ(g.cd_right * 1000 / kFull, c.cd_r) << c.name;
    }
    // Without a card nothing is turned down.
    card::remove();
    // Once the card is removed, the gains go back to full, whatever the last case wrote.
    const card::Gains g = card::gains();
    EXPECT_EQ(g.master_left, kFull);
    EXPECT_EQ(g.cd_right, kFull);
}
