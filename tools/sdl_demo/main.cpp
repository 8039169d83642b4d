// Opens the desktop backend on a demo scene, to look at how things are drawn
// and to measure start-up and idle cost without the game.

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "DemoScene.h"
#include "engine/World.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/services/MemoryServices.h"

namespace {

// Appends the low byte first whatever the machine's own byte order: 22050 (0x5622) in 4 bytes
// becomes 22 56 00 00. Keep bytes at 4 or less, the width of value.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A short falling blip as a 16-bit mono WAV file.
std::string BlipWav() {
    // Integer division gives 2756 samples, an eighth of a second.
    const std::uint32_t rate = 22050, samples = rate / 8;
    std::string wav = "RIFF";
    // Counts what follows this field: 36 bytes of headers plus 5512 of samples, so 5548.
    PutLittleEndian(wav, 36 + samples * 2, 4);
    wav += "WAVEfmt ";
    PutLittleEndian(wav, 16, 4);
    PutLittleEndian(wav, 1, 2);
    PutLittleEndian(wav, 1, 2);
    PutLittleEndian(wav, rate, 4);
    PutLittleEndian(wav, rate * 2, 4);
    PutLittleEndian(wav, 2, 2);
    PutLittleEndian(wav, 16, 2);
    wav += "data";
    PutLittleEndian(wav, samples * 2, 4);
    double phase = 0.0;
    for (std::uint32_t i = 0; i < samples; ++i) {
        double t = static_cast<double>(i) / samples;
        // Adding up the phase step by step keeps the wave continuous while the pitch slides from
        // 880 to 440 Hz. Multiplying the time by the current pitch would sweep too far down.
        phase += 2.0 * 3.14159265 * (880.0 - 440.0 * t) / rate;
        // The fade reaches almost zero at the end, which avoids a click, and the 9000 peak fits in
        // 16 bits.
        auto sample = static_cast<std::int16_t>(std::sin(phase) * (1.0 - t) * 9000.0);
        PutLittleEndian(wav, static_cast<std::uint16_t>(sample), 2);
    }
    return wav;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Shows the desktop backend's demo scene");
    engine::sdl::SdlOptions options;
    options.title = "Wordwyrm backend demo";
    app.add_option("--max-frames", options.maxFrames, "Quit after this many frames");
    app.add_option("--width", options.windowWidth, "Window width")->check(CLI::PositiveNumber);
    app.add_option("--height", options.windowHeight, "Window height")->check(CLI::PositiveNumber);
    app.add_option("--font", options.fontPath, "Font file to use");
    // Returns from main here on a bad option or --help, before any window is opened.
    CLI11_PARSE(app, argc, argv);

    try {
        std::string blip = BlipWav();
        // The name must match the one DemoScene gives to PlayOnce.
        options.sounds = {{"Pop", blip}};
        engine::sdl::SdlBackend backend(options);
        engine::MemoryServices services;
        engine::Services wired = services.Get();
        // Replaces only the audio service, before the world is built from the set. The backend is
        // declared ahead of the world, so it is destroyed after it.
        wired.audio = &backend.GetAudio();
        engine::World world(wired);
        DemoScene scene;
        world.RegisterScene("Demo", [&scene](engine::World& w) { scene.Build(w); });
        world.LoadScene("Demo");
        return backend.Run(world);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sdl_demo: %s\n", error.what());
        return 1;
    }
}
