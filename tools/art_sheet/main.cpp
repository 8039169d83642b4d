// Opens a window showing the game's pictures, to look at (or screenshot) them
// at their real size: a 1080 by 1920 window shows the canvas pixel for pixel.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <string>

#include "ArtSheet.h"
#include "engine/World.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/services/MemoryServices.h"

int main(int argc, char** argv) {
    CLI::App app("Shows the game's pictures");
    engine::sdl::SdlOptions options;
    options.title = "Wordwyrm pictures";
    options.windowWidth = 1080;
    options.windowHeight = 1920;
    std::string page = "board";
    // These names must match the comparisons that choose `build` below; a name added here alone
    // would show the board page.
    app.add_option("--page", page, "Which page to show")->check(CLI::IsMember({"board", "parts", "challenge", "gems"}));
    app.add_option("--max-frames", options.maxFrames, "Quit after this many frames");
    app.add_option("--width", options.windowWidth, "Window width")->check(CLI::PositiveNumber);
    app.add_option("--height", options.windowHeight, "Window height")->check(CLI::PositiveNumber);
    // Returns from main on a bad argument or a help request, before a window is opened. The
    // options must be bound above this line, and `options` is read after it.
    CLI11_PARSE(app, argc, argv);

    try {
        // The backend is created before the world and so outlives it, as locals are destroyed in
        // reverse order. The same holds for the services the world is given.
        engine::sdl::SdlBackend backend(options);
        engine::MemoryServices services;
        engine::World world(services.Get());
        auto build = page == "parts"       ? art_sheet::BuildPartsPage
                     : page == "challenge" ? art_sheet::BuildChallengePage
                     : page == "gems"      ? art_sheet::BuildGemsPage
                                           : art_sheet::BuildBoardPage;
        // The builder is registered under a name first, since LoadScene finds it by that name.
        world.RegisterScene("Sheet", build);
        world.LoadScene("Sheet");
        return backend.Run(world);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "art_sheet: %s\n", error.what());
        return 1;
    }
}
