// The sound card's I/O ports, as a software model: the game once asked the
// card's DSP for its version and wrote the mixer's volume registers itself.
// The model answers the version command and keeps the mixer's master and
// CD-input volumes, which set the level of the sound output and of the
// music (platform/cd_audio.h); nothing else of a card is modelled.
//
// The card sits at an I/O base (220h unless a test places it elsewhere)
// and answers only while the sound device is open (snd::open_device);
// elsewhere, and without a device, a port reads FFh and takes no writes.
//
// Ports, relative to the base:
//   +04h  mixer register index (write; reads back)
//   +05h  mixer register data of the indexed register (read and write)
//   +0Ah  DSP data: the next byte of the DSP's answer
//   +0Ch  DSP command (write); read: bit 7 clear = ready for a command
//   +0Eh  DSP read status: bit 7 set = an answer byte is waiting
// The DSP knows one command, E1h, answered by the major and the minor
// version. The mixer's registers follow the DSP's major version:
//   below 3   register 02h master, 08h CD: level 0..7 in bits 1..3
//   3         register 22h master, 28h CD: left level 0..15 in bits 4..7,
//             right in bits 0..3
//   4 and up  registers 30h/31h master, 36h/37h CD (left/right): level
//             0..31 in bits 3..7
// A level scales the sound linearly (full at the top level, silent at 0).
// Every register starts at its full level; other registers only keep what
// is written.
#pragma once
#include <cstdint>

namespace card {

constexpr uint16_t kUsualBase = 0x220;
constexpr uint16_t kUsualDspVersion = 0x0405;

constexpr uint16_t kMixerIndexPort = 0x04;
constexpr uint16_t kMixerDataPort = 0x05;
constexpr uint16_t kDspDataPort = 0x0A;
constexpr uint16_t kDspCommandPort = 0x0C;
constexpr uint16_t kDspReadStatusPort = 0x0E;
constexpr uint8_t kDspVersionCommand = 0xE1;

// Puts a card of this DSP version at the base, its registers at their
// start values (a new platform run has the usual card).
void install(uint16_t base = kUsualBase, uint16_t dsp_version = kUsualDspVersion);
// No card at all: every port floats.
void remove();

uint8_t read_port(uint16_t port);
void write_port(uint16_t port, uint8_t value);

// The card's gains in 16.16 fixed point (65536 = full), left and right:
// the master volume (all sound) and the CD input (the music). Full when no
// card answers.
struct Gains {
    int32_t master_left, master_right, cd_left, cd_right;
};
Gains gains();

} // namespace card
