/*
 * Checks how text is rendered: runs of figures get even gaps between their ink, other text comes
 * out as SDL_ttf sets it, and an outline covers its fill. The fixture opens the library's font
 * file a second time, and the metrics and renderings of that copy supply the expected results. If
 * the library cannot be constructed, the tests are skipped.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/sdl/FontLibrary.h"

namespace engine::sdl {
namespace {

constexpr int kPixelSize = 40;

// Horizontal glyph metrics in pixels from the pen position: the ink lies between minX and maxX,
// and the pen then moves on by advance.
struct Ink {
    int minX = 0;
    int maxX = 0;
    int advance = 0;
};

class FontLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            fonts = std::make_unique<FontLibrary>(std::filesystem::path{});
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << error.what();
        }
        font = TTF_OpenFont(fonts->Path().string().c_str(), kPixelSize);
        ASSERT_NE(font, nullptr) << TTF_GetError();
        // Hinting alters glyph shapes and metrics, so the comparisons hold only if this copy is
        // hinted as the library's font is.
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    void TearDown() override {
        // This also runs after a skipped SetUp, when no font was opened.
        if (font) TTF_CloseFont(font);
    }

    Ink InkOf(char figure) const {
        Ink ink;
        int minY = 0, maxY = 0;
        TTF_GlyphMetrics32(font, static_cast<Uint32>(figure), &ink.minX, &ink.maxX, &minY, &maxY, &ink.advance);
        return ink;
    }
    int NaturalWidth(const std::string& text) const {
        int width = 0;
        TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
        return width;
    }
    // The runs of blank columns between inked ones, left to right.
    static std::vector<int> BlankRuns(const SDL_Surface& surface) {
        std::vector<int> runs;
        int blank = 0;
        bool inked = false;
        for (int x = 0; x < surface.w; ++x) {
            bool any = false;
            for (int y = 0; y < surface.h && !any; ++y)
                any =
                    reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch)[x] >>
                        24 !=
                    0;
            // A run counts only once ink stands on both sides, so the margins are left out:
            // columns blank, ink, blank, blank, ink, blank give a single run of 2.
            if (any && inked && blank > 0) runs.push_back(blank);
            blank = any ? 0 : blank + 1;
            inked = inked || any;
        }
        return runs;
    }

    std::unique_ptr<FontLibrary> fonts;
    TTF_Font* font = nullptr;
};

// "3440" read as "34 40": the 4s stood off their neighbours by their side bearings.
TEST_F(FontLibraryTest, FiguresAreSetByTheirInkWithEvenGaps) {
    const Ink zero = InkOf('0');
    // The space between the ink of two zeros side by side: the right bearing of one plus the left
    // bearing of the next. With minX 2, maxX 20 and advance 23 it would be 2 + 23 - 20 = 5.
    const int gap = zero.minX + zero.advance - zero.maxX;
    const std::string number = "3440";
    int ink = 0;
    for (char figure : number) ink += InkOf(figure).maxX - InkOf(figure).minX;
    // The first figure keeps its left bearing and the last, a zero, its right one; between the
    // four figures lie three gaps.
    const int expected = InkOf('3').minX + ink + 3 * gap + (zero.advance - zero.maxX);

    SurfacePtr set = fonts->RenderBlock(number, kPixelSize, 0, TextAlign::Centre);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->w, expected);
    EXPECT_LT(set->w, NaturalWidth(number));
    const std::vector<int> gaps = BlankRuns(*set);
    ASSERT_EQ(gaps.size(), 3u);
    EXPECT_EQ(gaps[0], gaps[1]);
    EXPECT_EQ(gaps[1], gaps[2]);

    // Text around the run keeps its own setting; only the run is narrower.
    SurfacePtr line = fonts->RenderBlock("SCORE: " + number, kPixelSize, 0, TextAlign::Centre);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->w, NaturalWidth("SCORE: ") + expected);
}

TEST_F(FontLibraryTest, TextWithoutAFigureRunIsRenderedAsTheRendererSetsIt) {
    // No two figures stand side by side in these, and a single one does not make a run.
    for (const char* text : {"Level 7", "Words made", "Try again!\nLevel 3"}) {
        SCOPED_TRACE(text);
        SurfacePtr ours = fonts->RenderBlock(text, kPixelSize, 0, TextAlign::Centre);
        TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
        // A wrap width of 0 breaks lines only at the newlines in the text.
        SurfacePtr theirs(TTF_RenderUTF8_Blended_Wrapped(font, text, SDL_Color{255, 255, 255, 255}, 0));
        ASSERT_NE(ours, nullptr);
        ASSERT_NE(theirs, nullptr);
        ASSERT_EQ(ours->w, theirs->w);
        ASSERT_EQ(ours->h, theirs->h);
        // Rows are compared one by one, over the visible pixels only, since the two pitches may
        // differ and padding bytes mean nothing.
        for (int y = 0; y < ours->h; ++y)
            EXPECT_EQ(std::memcmp(static_cast<const Uint8*>(ours->pixels) + y * ours->pitch,
                                  static_cast<const Uint8*>(theirs->pixels) + y * theirs->pitch,
                                  static_cast<std::size_t>(ours->w) * 4),
                      0);
    }
}

// Pictures' text draws the fill inside its outline; set figures must stay inside theirs.
TEST_F(FontLibraryTest, OutlinedFiguresWrapTheirFill) {
    AlphaMask mask = fonts->Render("1440", 400, 60, 4);
    ASSERT_FALSE(mask.outline.empty());
    int strong = 0;
    for (std::size_t i = 0; i < mask.fill.size(); ++i) {
        // Skips pixels less than about half covered, the soft edges of the glyphs.
        if (mask.fill[i] < 128) continue;
        ++strong;
        EXPECT_EQ(mask.outline[i], 255) << "pixel " << i % mask.width << "," << i / mask.width;
    }
    // Without this, an empty fill would pass.
    EXPECT_GT(strong, 0);
}

// With the cache of open fonts full, opening the outlined font must not close the plain one in use.
TEST_F(FontLibraryTest, OutlinedTextSurvivesAFullFontCache) {
    // Sizes 10 to 31 ask for 22 different fonts, and 56 below is not among them.
    for (int size = 10; size < 32; ++size) fonts->RenderBlock("x", size, 0, TextAlign::Centre);
    AlphaMask mask = fonts->Render("Hi", 1000, 56, 3);
    EXPECT_FALSE(mask.outline.empty());
    EXPECT_GT(mask.centreY, 0.0f);
}

}  // namespace
}  // namespace engine::sdl
