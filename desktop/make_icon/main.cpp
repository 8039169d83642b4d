// Writes the game's icon into an icon theme folder: DIR/NxN/apps/NAME.png for each size asked
// for, and DIR/scalable/apps/NAME.svg.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "IconFiles.h"
#include "art/IconPicture.h"

namespace {

// Makes missing parent folders too and accepts a folder that is already there, so a second run
// over the same theme works. A failure throws, and main turns it into exit code 1.
std::filesystem::path AppsFolder(const std::filesystem::path& theme, const std::string& size) {
    std::filesystem::path folder = theme / size / "apps";
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Writes the game's icon as PNG pictures and an SVG");
    std::filesystem::path theme;
    std::string name;
    std::vector<int> sizes;
    app.add_option("--out", theme, "The icon theme's folder, e.g. .../icons/hicolor")->required();
    app.add_option("--name", name, "The icon's name, without extension")->required();
    app.add_option("--sizes", sizes, "The pixel sizes of the PNG pictures")
        ->required()
        ->delimiter(',')
        ->check(CLI::Range(1, 4096));
    CLI11_PARSE(app, argc, argv);

    // Pictures are written one by one and nothing is rolled back: when a later size or the SVG
    // fails, the files already written stay.
    try {
        const engine::VectorImage& icon = wordwyrm::pictures::GameIcon();
        for (int size : sizes) {
            std::string folder = std::to_string(size) + "x" + std::to_string(size);
            icon_files::WritePng(AppsFolder(theme, folder) / (name + ".png"), icon_files::Paint(icon, size), size);
        }
        std::filesystem::path svg = AppsFolder(theme, "scalable") / (name + ".svg");
        std::ofstream out(svg, std::ios::binary);
        out << icon_files::Svg(icon, 512);
        // An ofstream by default sets a flag instead of throwing, whether the open or a write
        // failed. The flush pushes out what is still buffered, so a full disk is reported here.
        if (!out.flush()) throw std::runtime_error("cannot write " + svg.string());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_icon: %s\n", error.what());
        return 1;
    }
    return 0;
}
