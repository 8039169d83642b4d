/*
 * Builds small WAV files in memory, chunk by chunk, and checks that PackSound rewrites 16-bit PCM
 * samples as prediction errors which UnpackSound turns back byte for byte, without changing the
 * file's size. Files it cannot handle must pass through both calls unchanged. The sounds carried
 * in the program take the same round trip, and the last test follows packed and plain files into
 * the game's clip list.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BuiltInSounds.h"
#include "resources/BuiltIn.h"
#include "resources/PackedSound.h"

namespace {

using resources::PackSound;
using resources::UnpackSound;

// Lowest byte first, as RIFF files store numbers: 22050 is 0x5622, so four bytes come out as 22 56
// 00 00.
std::string Le(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
    return out;
}

// The size is given apart from the body so that a test can write a header that claims too much.
// The padding byte after an odd body is not counted in it: "abc" has size 3 but fills four bytes.
std::string Chunk(const std::string& id, const std::string& body, std::uint32_t size) {
    return id + Le(size, 4) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}
std::string Chunk(const std::string& id, const std::string& body) {
    return Chunk(id, body, static_cast<std::uint32_t>(body.size()));
}

std::string Format(int encoding, int bits) {
    return Chunk("fmt ",
                 Le(encoding, 2) + Le(1, 2) + Le(22050, 4) + Le(22050 * bits / 8, 4) + Le(bits / 8, 2) + Le(bits, 2));
}

// The RIFF size leaves out its own eight-byte header but counts the word WAVE, hence the 4.
std::string Wav(const std::string& chunks) {
    return "RIFF" + Le(static_cast<std::uint32_t>(chunks.size() + 4), 4) + "WAVE" + chunks;
}

std::string Samples(const std::vector<std::int16_t>& samples) {
    std::string out;
    for (std::int16_t s : samples) out += Le(static_cast<std::uint16_t>(s), 2);
    return out;
}

TEST(PackedSoundTest, SamplesBecomeTheirStepsFromTheLineThroughTheTwoBefore) {
    // Guesses 0, 2, 5, 7, 7: steps 1, 1, 0, -1, and -32768 - 7, which wraps round to 32761.
    const std::string head = Wav(Format(1, 16) + "data" + Le(10, 4));
    const std::string wav = head + Samples({1, 3, 5, 6, -32768});
    const std::string packed = PackSound(wav);
    // All the low bytes come first, then all the high bytes: 32761 is 0x7ff9, so f9 ends the first
    // half and 7f the second. The lengths are spelled out because the strings hold zero bytes.
    EXPECT_EQ(packed, head + std::string("\x01\x01\x00\xff\xf9", 5) + std::string("\x00\x00\x00\xff\x7f", 5));
    EXPECT_EQ(UnpackSound(packed), wav);
}

TEST(PackedSoundTest, EveryCarriedSoundComesBackByteForByte) {
    int sounds = 0;
    for (const resources::Entry& e : resources::All()) {
        if (!e.name.starts_with("sounds/")) continue;
        ++sounds;
        const std::string packed = PackSound(e.data);
        EXPECT_EQ(packed.size(), e.data.size()) << e.name;
        EXPECT_NE(packed, e.data) << e.name;
        EXPECT_EQ(UnpackSound(packed), e.data) << e.name;
    }
    // Without this, a list with no sounds in it would pass the loop unchecked.
    EXPECT_GT(sounds, 0);
}

TEST(PackedSoundTest, WhatIsNotA16BitPcmWavStaysAsItIsAndTheRestOfAWavToo) {
    const std::string samples = Samples({100, -200, 300, -400, 5});
    struct Case {
        const char* what;
        std::string file;
        bool changes;
    };
    const Case cases[] = {
        {"not a WAV file", "RIFX" + std::string(40, '\x11'), false},
        {"8-bit samples", Wav(Format(1, 8) + Chunk("data", samples)), false},
        {"floating-point samples", Wav(Format(3, 16) + Chunk("data", samples)), false},
        {"no format before the data", Wav(Chunk("data", samples) + Format(1, 16)), false},
        {"a chunk before the format, of odd length", Wav(Chunk("JUNK", "abc") + Format(1, 16) + Chunk("data", samples)),
         true},
        {"an odd byte at the data's end, and a chunk after it",
         Wav(Format(1, 16) + Chunk("data", samples + "z") + Chunk("LIST", "tail")), true},
        {"data that claims more than the file holds", Wav(Format(1, 16) + Chunk("data", samples + "z", 4000)), true},
        {"a header cut short", Wav(Format(1, 16)).substr(0, 30), false},
    };
    for (const Case& c : cases) {
        const std::string packed = PackSound(c.file);
        EXPECT_EQ(packed != c.file, c.changes) << c.what;
        EXPECT_EQ(packed.size(), c.file.size()) << c.what;
        EXPECT_EQ(UnpackSound(packed), c.file) << c.what;
        if (c.file.ends_with("tail")) {
            EXPECT_TRUE(packed.ends_with(Chunk("LIST", "tail"))) << c.what;
        }
    }
}

TEST(PackedSoundTest, TheGameTakesPackedSoundsUnpackedAndPlainOnesAsTheyAre) {
    const std::string wav = Wav(Format(1, 16) + Chunk("data", Samples({7, -7, 300, 12})));
    const std::string packed = PackSound(wav);
    const resources::Entry files[] = {
        {"sounds/Click.wav", wav}, {"packed-sounds/Tick.wav", packed}, {"content/Levels.json", "{}"},
        {"sounds/.wav", wav},      {"packed-sounds/Tock.txt", packed},
    };
    using Clips = std::vector<std::pair<std::string, std::string_view>>;
    // A clip is named by what stands between its folder and ".wav", so the entry with nothing
    // there is dropped, as are other endings and folders.
    EXPECT_EQ(wordwyrm::SoundsIn(files), (Clips{{"Click", wav}, {"Tick", wav}}));
}

}  // namespace
