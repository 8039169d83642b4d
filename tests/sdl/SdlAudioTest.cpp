/*
 * Plays clips through SDL_mixer on SDL's dummy driver, so no sound hardware is needed, and uses a
 * made-up driver name to see what happens without a device. Mix_Playing tells how many channels
 * are busy, and captured stderr shows which complaints were made and how often. The driver is
 * chosen through the environment, so a test must call UseDriver before the device opens.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/sdl/SdlAudio.h"

namespace engine::sdl {
namespace {

void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Half a second of 16-bit mono silence.
std::string SilentWav() {
    // Half a second at 22050 samples of two bytes is again 22050 bytes, so one number serves as
    // both.
    const std::uint32_t rate = 22050, bytes = rate;
    std::string wav = "RIFF";
    // The 36 counts what follows this field besides the samples: 4 for WAVE, 24 for the format
    // chunk with its header and 8 for the data header.
    Put(wav, 36 + bytes, 4);
    wav += "WAVEfmt ";
    // In order: the chunk's length, 1 for PCM, one channel, the sample rate, bytes per second,
    // bytes per sample frame and bits per sample.
    for (auto [value, size] : {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {rate, 4}, {rate * 2, 4}, {2u, 2}, {16u, 2}})
        Put(wav, value, size);
    wav += "data";
    Put(wav, bytes, 4);
    wav.append(bytes, '\0');
    return wav;
}

long Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

class SdlAudioTest : public ::testing::Test {
protected:
    void UseDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    // Taken back after each test so that the choice does not leak into the next one.
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
    std::string wav = SilentWav();
};

TEST_F(SdlAudioTest, OverlappingEffectsPlayTogetherBesideTheMusic) {
    UseDriver("dummy");
    SdlAudio audio({{"Pop", wav}, {"Theme", wav}});
    audio.Start();
    ASSERT_TRUE(audio.HasDevice());
    audio.PlayMusic("Theme");
    for (int i = 0; i < 20; ++i) audio.PlayOnce("Pop");
    // Twenty effects are more than enough to fill the effect channels, and the clips last long
    // enough to be still playing when counted. The music has a channel to itself; -1 asks about
    // all channels.
    EXPECT_EQ(Mix_Playing(-1), SdlAudio::kEffectChannels + 1);
    audio.StopMusic();
    EXPECT_EQ(Mix_Playing(-1), SdlAudio::kEffectChannels);
}

TEST_F(SdlAudioTest, UnknownAndUnreadableClipsSayOnceWhatIsWrong) {
    UseDriver("dummy");
    testing::internal::CaptureStderr();
    SdlAudio audio({{"Pop", wav}, {"Broken", "not a wav file"}});
    audio.Start();
    ASSERT_TRUE(audio.HasDevice());
    std::string loading = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(loading), 1);
    EXPECT_NE(loading.find("\"Broken\""), std::string::npos);

    testing::internal::CaptureStderr();
    audio.PlayOnce("Pop");
    audio.PlayOnce("Broken");
    audio.PlayOnce("Missing");
    audio.PlayMusic("Missing");
    std::string playing = testing::internal::GetCapturedStderr();
    // The broken clip was already reported on loading, and the missing one is reported for the
    // first of its two requests only.
    EXPECT_EQ(Lines(playing), 1);
    EXPECT_NE(playing.find("\"Missing\""), std::string::npos);
}

TEST_F(SdlAudioTest, WithoutADeviceItSaysSoOnceAndStaysSilent) {
    UseDriver("no-such-driver");
    testing::internal::CaptureStderr();
    SdlAudio audio({{"Pop", wav}});
    audio.PlayOnce("Pop");  // before the device opens: nothing, and nothing said
    audio.PlayMusic("Pop");
    audio.Start();
    EXPECT_FALSE(audio.HasDevice());
    audio.PlayOnce("Pop");
    audio.PlayMusic("Pop");
    audio.StopMusic();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(said), 1);
}

// The device opens beside the first frames: what the game asks for meanwhile plays once it is open.
TEST_F(SdlAudioTest, WhatIsAskedForBeforeTheDeviceIsOpenPlaysOnceItIs) {
    UseDriver("dummy");
    {
        // The inner block destroys this player before the second one opens the device.
        SdlAudio audio({{"Pop", wav}, {"Theme", wav}});
        audio.PlayMusic("Theme");
        audio.PlayOnce("Pop");
        audio.Start();
        audio.PlayOnce("Pop");
        ASSERT_TRUE(audio.HasDevice());
        EXPECT_EQ(Mix_Playing(0), 1) << "the music";
        // The music, the effect asked for before Start and the one asked for after it.
        EXPECT_EQ(Mix_Playing(-1), 3);
    }
    SdlAudio stopped({{"Theme", wav}});
    stopped.PlayMusic("Theme");
    stopped.StopMusic();
    stopped.Start();
    ASSERT_TRUE(stopped.HasDevice());
    EXPECT_EQ(Mix_Playing(-1), 0) << "music stopped before the device opened stays silent";
}

// The music may never play: it is read the first time it does, and then plays as any clip. An
// unreadable one says so only then, so reading it was not tried before.
TEST_F(SdlAudioTest, AClipReadWhenPlayedIsReadTheFirstTimeItPlays) {
    UseDriver("dummy");
    testing::internal::CaptureStderr();
    // The second list names the clips to be read only when played, so the broken one causes no
    // complaint at Start.
    SdlAudio audio({{"Pop", wav}, {"Theme", wav}, {"Broken", "not a wav file"}}, {"Theme", "Broken"});
    audio.Start();
    ASSERT_TRUE(audio.HasDevice());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    audio.PlayMusic("Theme");
    EXPECT_EQ(Mix_Playing(0), 1) << "the music";
    audio.StopMusic();
    audio.PlayMusic("Theme");
    EXPECT_EQ(Mix_Playing(0), 1) << "the music again";
    testing::internal::CaptureStderr();
    audio.PlayOnce("Broken");
    audio.PlayOnce("Broken");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(said), 1);
    EXPECT_NE(said.find("\"Broken\" could not be read"), std::string::npos) << said;
}

// The silent clip, at half the device's rate, is converted on loading; it keeps its sound and no more.
TEST_F(SdlAudioTest, AConvertedClipKeepsItsSoundInABufferOfItsLength) {
    UseDriver("dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    // Opened by hand at 44100 in mono, so loading has to double the 22050 clip to 44100 bytes.
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 1, 1024), 0);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    ASSERT_NE(chunk, nullptr);
    // Copied first, because FitToLength may move the buffer and the old bytes would be gone.
    const std::vector<Uint8> sound(chunk->abuf, chunk->abuf + chunk->alen);
    FitToLength(*chunk);
    EXPECT_EQ(std::vector<Uint8>(chunk->abuf, chunk->abuf + chunk->alen), sound);
    // The allocator may round a block up, so the check allows some slack and does not ask for the
    // exact length.
    EXPECT_LT(malloc_usable_size(chunk->abuf), chunk->alen + 4096);
    Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
}  // namespace engine::sdl
