#include "PackedSound.h"

#include <algorithm>
#include <cstdint>

namespace resources {

namespace {

std::uint32_t Read(std::string_view bytes, std::uint64_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct Samples {
    std::size_t begin = 0;
    std::size_t count = 0;
};

// Where the samples of a 16-bit PCM WAV file are: its data chunk (as much of it as the file holds),
// less an odd last byte. None for any other file. Packing keeps everything before them as it is,
// so a packed file finds them in the same place.
Samples Locate(std::string_view wav) {
    if (wav.size() < 12 || wav.substr(0, 4) != "RIFF" || wav.substr(8, 4) != "WAVE") return {};
    bool pcm16 = false;
    for (std::uint64_t at = 12; at + 8 <= wav.size();) {
        const std::string_view id = wav.substr(at, 4);
        const std::uint64_t body = at + 8, size = Read(wav, at + 4, 4);
        if (id == "fmt " && size >= 16 && body + 16 <= wav.size())
            pcm16 = Read(wav, body, 2) == 1 && Read(wav, body + 14, 2) == 16;
        if (id == "data") {
            if (!pcm16) return {};
            return {static_cast<std::size_t>(body), static_cast<std::size_t>(std::min(size, wav.size() - body) / 2)};
        }
        at = body + size + (size & 1);
    }
    return {};
}

// The straight line's guess at the next sample, in 16-bit arithmetic that wraps as packing does.
std::uint16_t Guess(std::uint16_t last, std::uint16_t before) { return static_cast<std::uint16_t>(2 * last - before); }

}  // namespace

std::string PackSound(std::string_view wav) {
    std::string packed(wav);
    const Samples samples = Locate(wav);
    std::uint16_t last = 0, before = 0;
    for (std::size_t i = 0; i < samples.count; ++i) {
        const auto sample = static_cast<std::uint16_t>(Read(wav, samples.begin + 2 * i, 2));
        const auto step = static_cast<std::uint16_t>(sample - Guess(last, before));
        packed[samples.begin + i] = static_cast<char>(step & 0xff);
        packed[samples.begin + samples.count + i] = static_cast<char>(step >> 8);
        before = last;
        last = sample;
    }
    return packed;
}

std::string UnpackSound(std::string_view packed) {
    std::string wav(packed);
    const Samples samples = Locate(packed);
    std::uint16_t last = 0, before = 0;
    for (std::size_t i = 0; i < samples.count; ++i) {
        const auto step =
            static_cast<std::uint16_t>(static_cast<unsigned char>(packed[samples.begin + i]) |
                                       static_cast<unsigned char>(packed[samples.begin + samples.count + i]) << 8);
        const auto sample = static_cast<std::uint16_t>(step + Guess(last, before));
        wav[samples.begin + 2 * i] = static_cast<char>(sample & 0xff);
        wav[samples.begin + 2 * i + 1] = static_cast<char>(sample >> 8);
        before = last;
        last = sample;
    }
    return wav;
}

}  // namespace resources
