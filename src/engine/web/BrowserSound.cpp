/*
 * Passes clips on to SDL and keeps the time, in seconds, when something last sounded or stirred,
 * so that Settle, asked again after the delay it returned, can put the page's sound to rest once
 * the quiet has lasted long enough.
 */
#include "BrowserSound.h"

#include <emscripten.h>

namespace engine::web {

namespace {

double Now() { return emscripten_get_now() / 1000.0; }

// clang-format off
EM_JS(void, wordwyrm_wake_sound, (), {
    if (Module['wordwyrmPage'] && Module['wordwyrmPage'].wakeSound) Module['wordwyrmPage'].wakeSound();
});

EM_JS(void, wordwyrm_rest_sound, (), {
    if (Module['wordwyrmPage'] && Module['wordwyrmPage'].restSound) Module['wordwyrmPage'].restSound();
});
// clang-format on

}  // namespace

BrowserSound::BrowserSound(sdl::SdlAudio& sound) : sound_(sound), lastHeard_(Now()) {}

void BrowserSound::PlayOnce(const std::string& clip) {
    Wake();
    sound_.PlayOnce(clip);
}

void BrowserSound::PlayMusic(const std::string& clip) {
    Wake();
    sound_.PlayMusic(clip);
}

void BrowserSound::Stir() {
    lastHeard_ = Now();
    resting_ = false;
}

void BrowserSound::Wake() {
    Stir();
    wordwyrm_wake_sound();
}

double BrowserSound::Settle() {
    if (resting_) return -1.0;
    const double now = Now();
    if (sound_.Sounding()) lastHeard_ = now;
    // Last heard at 10.0 and asked at 12.0, this leaves 3.0; while a clip still sounds the full
    // 5.0 comes back.
    const double left = lastHeard_ + kQuietSeconds - now;
    if (left > 0.0) return left;
    wordwyrm_rest_sound();
    resting_ = true;
    return -1.0;
}

}  // namespace engine::web
