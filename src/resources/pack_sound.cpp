// Packs a sound for the browser build (see PackedSound.h): pack_sound IN.wav OUT.wav
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "PackedSound.h"

// Copies one sound from file to file by way of PackSound, holding it whole in memory; ends with 2
// for wrong arguments and 1 when a file fails.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pack_sound IN.wav OUT.wav\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "pack_sound: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string wav((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream out(argv[2], std::ios::binary);
    out << resources::PackSound(wav);
    // Output is buffered, so a failed write may show only here.
    if (!out.flush()) {
        std::fprintf(stderr, "pack_sound: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
