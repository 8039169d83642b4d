/*
 * Checks which resource entries become named clips, and that each built-in WAV and its Ogg
 * counterpart decode to nearly the same audio. The second part opens the mixer on SDL's dummy
 * driver, so it needs no sound card, and has the mixer convert both encodings to one sample
 * format. Length, RMS level and peak are then compared.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BuiltInSounds.h"
#include "resources/BuiltIn.h"

namespace {

TEST(BuiltInSoundsTest, EachWavOrOggFileUnderSoundsIsAClipNamedAfterIt) {
    // The last five must be left out: another folder, another extension, or no name between the
    // folder and the extension.
    const resources::Entry files[] = {
        {"sounds/Click.wav", "RIFF"}, {"sounds/Tick.ogg", "OggS"}, {"content/Levels.json", "{}"},
        {"sounds/.wav", "RIFF"},      {"sounds/.ogg", "OggS"},     {"sounds/Tock.txt", "text"},
        {"music/Theme.ogg", "OggS"},
    };
    using Clips = std::vector<std::pair<std::string, std::string_view>>;
    EXPECT_EQ(wordwyrm::SoundsIn(files), (Clips{{"Click", "RIFF"}, {"Tick", "OggS"}}));
}

// A clip as the mixer plays it: mono 16-bit samples at the device's rate.
struct Decoded {
    std::vector<std::int16_t> samples;
    // Relative to full scale: 16384 gives about -6 dB. The floor of 1 makes silence about -90 dB
    // instead of minus infinity.
    double Decibels(double level) const { return 20 * std::log10(std::max(level, 1.0) / 32768); }
    double Rms() const {
        double sum = 0;
        for (std::int16_t s : samples) sum += double(s) * s;
        return Decibels(std::sqrt(sum / double(std::max<std::size_t>(samples.size(), 1))));
    }
    double Peak() const {
        int peak = 0;
        for (std::int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
        return Decibels(peak);
    }
};

class OggSoundsTest : public ::testing::Test {
protected:
    static constexpr int kRate = 44100;
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        // Decode relies on this format, one channel of 16 bits, when it takes every two bytes as a
        // sample.
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        unsetenv("SDL_AUDIODRIVER");
    }
    static bool Decode(const std::string& file, Decoded& out) {
        // The stream reads from the string's own memory, so `file` must outlive this call; the
        // final 1 has the mixer close the stream.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
        if (!chunk) return false;
        out.samples.resize(chunk->alen / 2);
        std::memcpy(out.samples.data(), chunk->abuf, out.samples.size() * 2);
        Mix_FreeChunk(chunk);
        return true;
    }
};

// The browser build carries each sound encoded as the build encodes it (into WORDWYRM_OGG_SOUNDS
// here): it must sound as the WAV does, as loud, as long, with the same peaks.
TEST_F(OggSoundsTest, EachSoundEncodedKeepsItsLengthLevelAndPeak) {
    int sounds = 0;
    for (const resources::Entry& e : resources::All()) {
        if (!e.name.starts_with("sounds/") || !e.name.ends_with(".wav")) continue;
        ++sounds;
        // Drops 7 characters in front and 4 behind: "sounds/Click.wav" has 16, which leaves 5,
        // "Click".
        const std::string name(e.name.substr(7, e.name.size() - 11));
        std::ifstream in(std::string(WORDWYRM_OGG_SOUNDS) + "/" + name + ".ogg", std::ios::binary);
        std::ostringstream ogg;
        // A file that did not open leaves this empty, and the decode below then fails with the
        // sound's name.
        ogg << in.rdbuf();
        Decoded wav, vorbis;
        ASSERT_TRUE(Decode(std::string(e.data), wav)) << name;
        ASSERT_TRUE(Decode(ogg.str(), vorbis)) << name << ": " << Mix_GetError();
        // Allows 5 ms, about 220 samples.
        EXPECT_NEAR(double(vorbis.samples.size()), double(wav.samples.size()), kRate * 0.005) << name;
        EXPECT_NEAR(vorbis.Rms(), wav.Rms(), 0.5) << name;
        EXPECT_NEAR(vorbis.Peak(), wav.Peak(), 0.5) << name;
    }
    // With no sounds found, the loop would pass without checking anything.
    EXPECT_GT(sounds, 0);
}

}  // namespace
