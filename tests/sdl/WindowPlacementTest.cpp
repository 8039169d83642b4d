// The window's place and size, kept from one run to the next.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../engine/TempFolder.h"
#include "engine/World.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/WindowPlacement.h"
#include "engine/services/MemoryServices.h"

namespace engine::sdl {

// Readable failures.
void PrintTo(const ScreenArea& area, std::ostream* out) {
    *out << area.width << "x" << area.height << " at " << area.x << "," << area.y;
}
// GoogleTest finds these printers by argument-dependent lookup, so they must stay in the namespace
// of the types they print; inside the unnamed namespace below they would not be found.
void PrintTo(const WindowOpening& opening, std::ostream* out) {
    PrintTo(opening.area, out);
    *out << (opening.centred ? ", centred" : "") << (opening.fullScreen ? ", full screen" : "");
}

namespace {

const ScreenArea kLaptop{0, 0, 1366, 740};         // what is usable of a 1366x768 screen under a panel
const ScreenArea kBeside{1366, -200, 1080, 1920};  // a portrait monitor to its right

// A saved window keeps its place when enough of it shows, and is otherwise centred with x and y
// left at 0. Full screen passes through in both cases.
TEST(WindowPlacementTest, ASavedWindowOpensWhereItWasHeldToTheDisplayItIsOn) {
    struct Case {
        const char* what;
        std::optional<WindowPlacement> saved;
        WindowOpening opening;
    };
    // With nothing saved, the 740 high display less 40 at each end gives 660, the width follows as
    // 660 * 540 / 960 = 371, and x is (1366 - 371) / 2 = 497, rounded down. A window hanging over
    // the right edge moves to 1366 - 540 = 826. The sliver shows only 20 columns, -380 + 400, so
    // its place is dropped. The corner case has 16 columns on the laptop and 384 on the monitor,
    // so it moves to the monitor's left edge, 1366.
    const Case cases[] = {
        {"nothing saved", std::nullopt, {{497, 40, 371, 660}, false, false}},
        {"where it was", WindowPlacement{{100, 40, 400, 700}, false}, {{100, 40, 400, 700}, false, false}},
        {"full screen", WindowPlacement{{100, 40, 400, 700}, true}, {{100, 40, 400, 700}, false, true}},
        {"on the other monitor", WindowPlacement{{1500, 100, 540, 960}, false}, {{1500, 100, 540, 960}, false, false}},
        {"too tall for the display", WindowPlacement{{100, 40, 600, 1200}, false}, {{100, 0, 600, 740}, false, false}},
        {"hanging over the right edge",
         WindowPlacement{{1000, 10, 540, 700}, false},
         {{826, 10, 540, 700}, false, false}},
        {"its top above every display", WindowPlacement{{100, -300, 400, 700}, false}, {{0, 0, 400, 700}, true, false}},
        {"far off to the left", WindowPlacement{{-5000, 100, 400, 700}, false}, {{0, 0, 400, 700}, true, false}},
        {"off screen and too big", WindowPlacement{{9000, 9000, 3000, 3000}, true}, {{0, 0, 1366, 740}, true, true}},
        {"a sliver of it on a display", WindowPlacement{{-380, 100, 400, 700}, false}, {{0, 0, 400, 700}, true, false}},
        {"its corner on the other monitor",
         WindowPlacement{{1350, 100, 400, 700}, false},
         {{1366, 100, 400, 700}, false, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlaceWindow(c.saved, {kLaptop, kBeside}, 540, 960), c.opening) << c.what;
    }
    // Without a display there is nothing to hold the window to, so the saved size survives while
    // the saved place does not.
    EXPECT_EQ(PlaceWindow(WindowPlacement{{100, 40, 400, 700}, false}, {}, 540, 960),
              (WindowOpening{{0, 0, 400, 700}, true, false}))
        << "no display known: centred at its size";
}

TEST(WindowPlacementTest, AFirstWindowIsAsLargeAsFitsTheDisplayWithAMargin) {
    struct Case {
        const char* what;
        ScreenArea display;
        ScreenArea window;
    };
    // Height is settled first and width is derived from it, both rounded down. On the 560 wide
    // monitor, 480 remain between the margins, which allows a height of 480 * 960 / 540 = 853, and
    // that gives a width of 853 * 540 / 960 = 479. Under the panel, 1053 - 80 = 973 has room for
    // the full 960, and y is 27 + 46 = 73.
    const Case cases[] = {
        {"a 1024x768 screen", {0, 0, 1024, 768}, {318, 40, 387, 688}},
        {"room for the default under a panel", {0, 27, 1920, 1053}, {690, 73, 540, 960}},
        {"a narrow monitor to the right", {1366, -200, 560, 1000}, {1406, -127, 479, 853}},
    };
    for (const Case& c : cases) {
        // The display under test comes first in the list, because a first window opens on the
        // first display.
        EXPECT_EQ(PlaceWindow(std::nullopt, {c.display, kLaptop}, 540, 960), (WindowOpening{c.window, false, false}))
            << c.what;
    }
    EXPECT_EQ(PlaceWindow(std::nullopt, {}, 540, 960), (WindowOpening{{0, 0, 540, 960}, true, false}))
        << "no display known: the default, centred";
}

class WindowFileTest : public ::testing::Test {
protected:
    // The stream is a temporary, so the text is flushed and the file closed before the next
    // statement reads it.
    void Write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    std::string Read() const {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    enginetest::TempFolder folder;
    // Initialised from `folder`, so it must be declared after it.
    std::filesystem::path file = folder / "window.json";
};

TEST_F(WindowFileTest, APlacementIsSavedWholeAndReadBack) {
    EXPECT_EQ(LoadPlacement(file), std::nullopt) << "no file yet";
    // A negative x is valid, since a monitor can lie left of the main one, and it has to survive
    // the round trip.
    const WindowPlacement placement{{-120, 35, 480, 853}, true};
    ASSERT_TRUE(SavePlacement(file, placement));
    EXPECT_EQ(LoadPlacement(file), placement);
    // The second save goes over an existing file and must replace it whole.
    EXPECT_TRUE(SavePlacement(file, {{1, 2, 3, 4}, false}));
    EXPECT_EQ(LoadPlacement(file), (WindowPlacement{{1, 2, 3, 4}, false}));
    EXPECT_FALSE(std::filesystem::exists(folder / "window.json.part"));
    EXPECT_FALSE(SavePlacement(folder / "missing" / "window.json", placement)) << "said, not thrown";
}

TEST_F(WindowFileTest, ADamagedFileReadsAsNothingSaved) {
    // Each text breaks one thing: the syntax, the outer type, a missing field, a field's type or
    // its range. 1e9 is a floating-point number in JSON although its value is whole.
    // 18446744073709551615 is 2^64 - 1, which would turn into a plausible -1 if it were narrowed
    // unchecked.
    const char* damaged[] = {
        "",
        "{\"x\":10,\"y\":20,\"wid",
        "garbage",
        "[10, 20, 400, 700]",
        R"({"x":10,"y":20,"width":400,"fullScreen":false})",
        R"({"x":10,"y":20,"width":400,"height":"700","fullScreen":false})",
        R"({"x":10,"y":20,"width":400,"height":700.5,"fullScreen":false})",
        R"({"x":10,"y":20,"width":0,"height":700,"fullScreen":false})",
        R"({"x":10,"y":20,"width":400,"height":-700,"fullScreen":false})",
        R"({"x":10,"y":20,"width":400,"height":1e9,"fullScreen":false})",
        R"({"x":99999999999,"y":20,"width":400,"height":700,"fullScreen":false})",
        R"({"x":18446744073709551615,"y":20,"width":400,"height":700,"fullScreen":false})",
        R"({"x":10,"y":20,"width":400,"height":700,"fullScreen":1})",
        "\xff\xfe{\x00",
    };
    for (const char* text : damaged) {
        Write(text);
        EXPECT_EQ(LoadPlacement(file), std::nullopt) << text;
    }
    std::filesystem::create_directory(file.string() + ".d");
    EXPECT_EQ(LoadPlacement(file.string() + ".d"), std::nullopt) << "a folder in its place";
}

TEST_F(WindowFileTest, TheFileIsThePlayersOwnWhateverTheUmask) {
    // Mask 0277 takes away even the owner's write bit: a file created with 0600 would end up 0400.
    // The exact mode therefore cannot come from the creation call alone.
    for (const mode_t mask : {0000, 0022, 0077, 0277}) {
        SCOPED_TRACE(mask);
        std::filesystem::remove(file);
        // The umask belongs to the whole process, so it is put back before the assertion, which
        // returns from the test on failure.
        const mode_t saved = ::umask(mask);
        const bool ok = SavePlacement(file, {{1, 2, 3, 4}, false});
        ::umask(saved);
        ASSERT_TRUE(ok);
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        // 07777 drops the file type bits from st_mode and keeps the permissions with the set-id
        // and sticky bits.
        EXPECT_EQ(info.st_mode & 07777, 0600u);
    }
}

// Whatever is in the way of the temporary file, the save neither follows it nor waits on it.
TEST_F(WindowFileTest, WhateverIsLeftInThePlaceOfTheTemporaryFileIsReplacedNotFollowed) {
    const std::filesystem::path part = folder / "window.json.part";
    const std::filesystem::path outside = folder / "outside";
    struct Case {
        const char* what;
        // Run inside the loop, after the clean-up, so that each obstacle is made afresh at the
        // same path.
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a file left by a crash", [&] { std::ofstream(part) << "{\"x\":"; }},
        {"a link to another file", [&] { std::filesystem::create_symlink(outside, part); }},
        {"a link to nothing", [&] { std::filesystem::create_symlink(folder / "nowhere", part); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(part.c_str(), 0600), 0) << std::strerror(errno); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes a link itself, not what it points to.
        std::filesystem::remove(part);
        std::ofstream(outside) << "the player's own text\n";
        // Differs from the 0600 of a saved placement, so a mode change made through the link would
        // show.
        std::filesystem::permissions(outside, std::filesystem::perms(0644));
        c.make();
        const WindowPlacement placement{{10, 20, 400, 700}, true};
        // Opening a FIFO for writing normally blocks until a reader comes, so a save that opened
        // it that way would hang here.
        ASSERT_TRUE(SavePlacement(file, placement));
        EXPECT_EQ(LoadPlacement(file), placement);
        // symlink_status looks at the entry itself; plain status would accept a link that had been
        // moved into the file's place.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        // A dangling link counts as existing here, whereas exists(part) would follow it and report
        // nothing there.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(part)));
        std::ifstream in(outside);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "the player's own text\n");
        EXPECT_EQ(std::filesystem::status(outside).permissions(), std::filesystem::perms(0644));
        // Writing through the dangling link would have created its target.
        EXPECT_FALSE(std::filesystem::exists(folder / "nowhere"));
    }
}

// The real window on SDL's display-less driver, which keeps a window wherever it is put: what it
// opens with is what it saves when it closes.
class WindowMemoryTest : public WindowFileTest {
protected:
    // SDL reads these variables when it starts up, so they are set before a test makes a backend.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }
    // Opens the window for two frames; false when it cannot open here.
    bool RunOnce() {
        SdlOptions options;
        options.placementFile = file;
        options.maxFrames = 2;
        // Declared outside the try block so that only construction can lead to a skip; an
        // exception from Run still fails the test.
        std::unique_ptr<SdlBackend> backend;
        try {
            backend = std::make_unique<SdlBackend>(options);
        } catch (const std::runtime_error& error) {
            std::cerr << error.what() << '\n';
            return false;
        }
        MemoryServices services;
        World world(services.Get());
        backend->Run(world);
        return true;
    }
};

TEST_F(WindowMemoryTest, TheWindowOpensWhereItWasAndADamagedFileGivesTheCentredDefault) {
    const WindowPlacement placement{{100, 40, 400, 700}, false};
    ASSERT_TRUE(SavePlacement(file, placement));
    // Only the first run may skip. Once the window has opened, a later failure to open is a real
    // one.
    if (!RunOnce()) GTEST_SKIP() << "the game window cannot open here";
    // The saved window fits the driver's 1024x768 screen, ending at 500 across and 740 down, so it
    // comes back unchanged.
    EXPECT_EQ(LoadPlacement(file), placement);

    Write("{\"x\": 100, \"y\"");
    ASSERT_TRUE(RunOnce());
    std::optional<WindowPlacement> saved = LoadPlacement(file);
    // The run must have replaced the damaged text with a readable placement.
    ASSERT_TRUE(saved) << Read();
    // The display-less driver's screen is 1024x768: the first window's size there.
    EXPECT_EQ(saved->area.width, 387);
    // 768 less the two margins of 40 is 688, and 688 * 540 / 960 gives the width of 387.
    EXPECT_EQ(saved->area.height, 688);
    EXPECT_FALSE(saved->fullScreen);
}

}  // namespace
}  // namespace engine::sdl
