#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdl/DrawListPainter.h"

namespace engine::sdl {
namespace {

// IsBars tests for exactly this black, so the two have to change together.
constexpr Color kBars{0, 0, 0, 1};

// Paints into a software surface, so what lands where can be read back.
class DrawListPainterTest : public ::testing::Test {
protected:
    // A runtime_error from the font library skips the test instead of failing it. The skip returns
    // before Open, which dereferences fonts, but TearDown still runs, so Close has to cope with a
    // painter, renderer and surface that were never made.
    void SetUp() override {
        try {
            fonts = std::make_unique<FontLibrary>(std::filesystem::path{});
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << error.what();
        }
        // The scale is the smaller of 480 / 1080 and 480 / 1920, which is 0.25, and the bars are
        // (480 - 270) / 2 = 105 columns wide on each side.
        Open(480, 480);  // the canvas at a quarter size, 270x480 from x = 105
    }
    void TearDown() override { Close(); }

    // Paints into a kept canvas unless told that the output keeps its pixels, as a window's do.
    void Open(int width, int height, bool outputKeepsPixels = false) {
        Close();
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        keepsPixels = outputKeepsPixels;
        NewPainter();
        mapping = CanvasMapping(width, height);
    }
    void NewPainter() { painter = std::make_unique<DrawListPainter>(renderer, *fonts, keepsPixels); }
    void Close() {
        painter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        renderer = nullptr;
        surface = nullptr;
    }

    bool Paint(const DrawList& list) { return painter->Paint(list, mapping, kBars); }

    // Rows are found by pitch, as a surface row may be longer than width * 4 bytes. Reading a
    // Uint32 relies on the 32-bit format chosen in Open. Nothing checks x and y, so they must lie
    // on the surface.
    SDL_Color Pixel(int x, int y) const {
        auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
        SDL_Color c;
        SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    // Goes by colour alone and ignores alpha, so anything painted pure black counts as background
    // too. Tests have to paint in other colours for their ink to be seen.
    bool IsBars(int x, int y) const {
        SDL_Color c = Pixel(x, y);
        return c.r == 0 && c.g == 0 && c.b == 0;
    }
    // How many pixels inside `box` are not the background, and their mean column.
    int Ink(SDL_Rect box, double* meanColumn = nullptr) const {
        double sum = 0;
        int count = 0;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x)
                if (!IsBars(x, y)) {
                    sum += x;
                    ++count;
                }
        // A box without ink reports column 0 instead of dividing by zero.
        if (meanColumn) *meanColumn = count ? sum / count : 0;
        return count;
    }

    // How many pixels of the `width` x `height` output from column `left` on differ from the
    // picture painted whole at that size.
    int PixelsUnlike(const VectorImage& image, int left, int width, int height) const {
        Rasterizer rasterizer(*fonts);
        std::vector<std::uint8_t> whole = rasterizer.Paint(image, SplitIntoRuns(image)[0], width, height).ToRgba8();
        int unlike = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                SDL_Color c = Pixel(left + x, y);
                const std::uint8_t* want = &whole[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                                   static_cast<std::size_t>(x)) *
                                                  4];
                unlike += c.r != want[0] || c.g != want[1] || c.b != want[2];
            }
        return unlike;
    }

    static DrawItem Picture(const VectorImage& image, Rect rect, Color colour = {1, 1, 1, 1}) {
        DrawItem item;
        item.image = &image;
        item.rect = rect;
        item.colour = colour;
        return item;
    }
    static DrawItem Text(std::string text, float fontSize, Rect rect) {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.text = std::move(text);
        item.fontSize = fontSize;
        item.rect = rect;
        return item;
    }

    std::unique_ptr<FontLibrary> fonts;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool keepsPixels = false;
    std::unique_ptr<DrawListPainter> painter;
    CanvasMapping mapping;
};

// The blue square covers the middle half of the box each way and comes second, so it is painted
// over the white. The two differ in tint, which makes them separate runs.
VectorImage SquareWithBlueCentre() {
    VectorImage image;
    image.shapes.push_back(Shape{});  // white, tinted
    Shape centre;
    centre.box = {0.25f, 0.25f, 0.5f, 0.5f};
    centre.fill = {0, 0, 1, 1};
    centre.tinted = false;
    image.shapes.push_back(centre);
    return image;
}

// The red tint must colour the white shape and leave the blue one alone, while the alpha must fade
// both.
TEST_F(DrawListPainterTest, TintAppliesToTintedShapesAndAlphaToAll) {
    VectorImage image = SquareWithBlueCentre();
    DrawList list;
    list.items.push_back(Picture(image, {0, 0, 400, 400}, {1, 0, 0, 1}));
    list.items.push_back(Picture(image, {0, 800, 400, 400}, {1, 0, 0, 0.5f}));
    Paint(list);
    // The first picture spans x 105..205 and y 0..100 in output pixels.
    SDL_Color edge = Pixel(110, 5), centre = Pixel(155, 50);
    EXPECT_EQ(edge.r, 255);
    EXPECT_EQ(edge.g, 0);
    EXPECT_EQ(centre.b, 255);
    EXPECT_EQ(centre.r, 0);
    // The second picture starts at canvas row 800, output row 200. Half alpha over black gives 255
    // * 0.5 = 127.5, hence 128 with a little room for rounding.
    SDL_Color faded = Pixel(110, 205), fadedCentre = Pixel(155, 250);
    EXPECT_NEAR(faded.r, 128, 2);
    EXPECT_NEAR(fadedCentre.b, 128, 2);
}

// A sky from red to blue with three green stripes across it.
VectorImage StripedSky() {
    VectorImage image;
    Shape sky;
    sky.fill = {0.9f, 0.2f, 0.1f, 1};
    sky.fillBottom = Color{0.1f, 0.3f, 0.9f, 1};
    sky.tinted = false;
    image.shapes.push_back(sky);
    for (float top : {0.1f, 0.4f, 0.75f}) {
        Shape stripe;
        stripe.kind = Shape::Kind::Ellipse;
        stripe.box = {-0.1f, top, 1.2f, 0.07f};
        stripe.fill = {0.1f, 0.8f, 0.3f, 1};
        stripe.tinted = false;
        image.shapes.push_back(stripe);
    }
    return image;
}

// A picture goes to its texture a band of rows at a time; on screen it is
// exactly the picture painted in one piece.
TEST_F(DrawListPainterTest, APictureReachesTheScreenAsPaintedWhole) {
    VectorImage image = StripedSky();
    DrawList list;
    list.items.push_back(Picture(image, {0, 0, 1080, 1920}));  // 270x480 output pixels from x = 105
    Paint(list);
    EXPECT_EQ(PixelsUnlike(image, 105, 270, 480), 0);
}

// A picture too big for a frame's budget, met for the first time, shows at once from one of half
// its size, and the next frame draws it at its own size.
TEST_F(DrawListPainterTest, APictureTooBigForOneFrameShowsFirstFromAHalfSizeOne) {
    Open(1080, 1920);  // the canvas at its own size, two million output pixels
    VectorImage image = StripedSky();
    DrawList list;
    list.items.push_back(Picture(image, {0, 0, 1080, 1920}));
    EXPECT_FALSE(Paint(list));
    EXPECT_FALSE(IsBars(540, 960));  // stood in for, not left out
    EXPECT_TRUE(Paint(list));
    EXPECT_EQ(PixelsUnlike(image, 0, 1080, 1920), 0);
}

// The first picture would span output columns -20 to 500 and cover both bars, 0 to 104 and 375 to
// 479, if nothing held it back. The clip ends at canvas column 540, which is output column 105 +
// 540 / 4 = 240, so column 200 is painted and 300 is not.
TEST_F(DrawListPainterTest, NothingIsDrawnOverTheBarsOrOutsideAClip) {
    VectorImage white;
    white.shapes.push_back(Shape{});
    DrawList list;
    list.items.push_back(Picture(white, {-500, 0, 2080, 200}));
    DrawItem clipped = Picture(white, {0, 400, 1080, 200});
    clipped.clip = Rect{0, 0, 540, 1920};
    list.items.push_back(clipped);
    Paint(list);
    EXPECT_TRUE(IsBars(50, 20));
    EXPECT_TRUE(IsBars(430, 20));
    EXPECT_FALSE(IsBars(110, 20));
    EXPECT_FALSE(IsBars(200, 125));  // left half of the clipped picture
    EXPECT_TRUE(IsBars(300, 125));   // right half, clipped away
}

TEST_F(DrawListPainterTest, TextStaysInItsRectAlignedAsAsked) {
    Open(1080, 1920);
    struct Case {
        TextAlign align;
        double minCentre, maxCentre;
    } cases[] = {{TextAlign::Left, 100, 300}, {TextAlign::Centre, 440, 640}, {TextAlign::Right, 780, 980}};
    for (const Case& c : cases) {
        DrawItem text = Text("Wyrm", 60, {100, 800, 880, 200});
        text.align = c.align;
        DrawList list;
        list.items.push_back(text);
        Paint(list);
        double centre = 0;
        int inside = Ink({100, 800, 880, 200}, &centre);
        EXPECT_GT(inside, 100);
        EXPECT_EQ(inside, Ink({0, 0, 1080, 1920}));
        EXPECT_GT(centre, c.minCentre);
        EXPECT_LT(centre, c.maxCentre);
    }
}

TEST_F(DrawListPainterTest, LongTextWrapsAtTheRectWidth) {
    Open(1080, 1920);
    DrawItem text = Text("a line far too long to fit on one line of this narrow box", 50, {340, 500, 400, 800});
    DrawList list;
    list.items.push_back(text);
    Paint(list);
    int inside = Ink({340, 500, 400, 800});
    EXPECT_GT(inside, 0);
    EXPECT_EQ(inside, Ink({0, 0, 1080, 1920}));
    // It took several lines: ink reaches well below the middle of one line.
    EXPECT_GT(Ink({340, 960, 400, 340}), 0);
    EXPECT_GT(Ink({340, 500, 400, 340}), 0);
}

// The pixel size of text is rounded, up on some windows and down on others: a caption that fits
// its rect on the canvas stays on one line on every window, and one that does not always breaks.
TEST_F(DrawListPainterTest, TextBreaksAsOnTheCanvasAtEveryWindowSize) {
    const std::string caption = "No sparkles, pulses or bounces";
    TTF_Font* font = TTF_OpenFont(fonts->Path().string().c_str(), 42);
    ASSERT_NE(font, nullptr);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    int width = 0;
    TTF_SizeUTF8(font, caption.c_str(), &width, nullptr);
    TTF_CloseFont(font);
    for (const auto& [boxWidth, lines] : {std::pair{static_cast<float>(width) + 4, 1}, {width * 0.8f, 2}}) {
        for (int height = 560; height <= 1200; height += 20) {
            Open(height * 9 / 16, height);
            DrawItem text = Text(caption, 42, {100, 900, boxWidth, 200});
            text.align = TextAlign::Left;
            DrawList list;
            list.items.push_back(text);
            Paint(list);
            // The rows with ink, top to bottom, against a line's height at this window's size.
            int top = surface->h, bottom = 0;
            for (int y = 0; y < surface->h; ++y)
                if (Ink({0, y, surface->w, 1}) > 0) top = std::min(top, y), bottom = std::max(bottom, y);
            const float line = 42.0f * static_cast<float>(height) / 1920.0f;
            EXPECT_EQ(bottom - top > 1.3f * line ? 2 : 1, lines) << boxWidth << " wide at " << height;
        }
    }
}

// The first frame leaves a 900x1600 rendering of one picture behind. The next frame must rasterise
// the other picture and also wants the first at about 892x1592, so it falls back on the rendering
// at hand and returns false to ask for another frame.
TEST_F(DrawListPainterTest, AFrameThatRasterisedEnoughDrawsFromANearSizeAndAsksForAnother) {
    Open(1600, 1600);  // a full canvas is 900x1600 output pixels
    VectorImage first, second;
    first.shapes.push_back(Shape{});
    second.shapes.push_back(Shape{});
    DrawList start;
    start.items.push_back(Picture(first, {0, 0, 1080, 1920}));
    EXPECT_TRUE(Paint(start));

    DrawList grown;
    // Listed first, so its rasterising comes before the resized picture is reached.
    grown.items.push_back(Picture(second, {0, 0, 1080, 1920}));
    grown.items.push_back(Picture(first, {0, 0, 1070, 1910}));
    EXPECT_FALSE(Paint(grown));
    EXPECT_FALSE(IsBars(800, 800));  // stood in for, not left out
    EXPECT_TRUE(Paint(grown));
}

TEST_F(DrawListPainterTest, AfterAFrameOnlyWhatChangedIsPaintedAgainAndTheResultIsTheSame) {
    for (bool keeps : {false, true}) {
        SCOPED_TRACE(keeps ? "into the output" : "into a canvas");
        Open(540, 960, keeps);
        VectorImage back, square = SquareWithBlueCentre();
        back.shapes.push_back(Shape{});
        DrawItem label = Text("Score: 10", 60, {100, 800, 880, 200});
        DrawList base;
        base.items = {Picture(back, {0, 0, 1080, 1920}, {0.2f, 0.1f, 0.4f, 1}), Picture(square, {100, 100, 200, 200}),
                      label, Picture(square, {600, 1400, 200, 200}, {0, 1, 0, 1})};
        struct Case {
            const char* what;
            std::function<void(DrawList&)> change;
            bool small;  // only a small area is painted again
        } cases[] = {
            {"a picture moves", [](DrawList& l) { l.items[1].rect.x += 40; }, true},
            {"a text changes", [](DrawList& l) { l.items[2].text = "Score: 1000"; }, true},
            {"a picture fades out", [](DrawList& l) { l.items[3].colour.a = 0; }, true},
            {"nothing changes", [](DrawList&) {}, true},
            {"an item goes", [](DrawList& l) { l.items.pop_back(); }, true},
            {"an item comes between others",
             [](DrawList& l) {
                 l.items.insert(l.items.begin() + 2, Picture(*l.items[1].image, {400, 300, 100, 100}));
             },
             true},
            {"an item comes and another changes far from it",
             [](DrawList& l) {
                 l.items.insert(l.items.begin() + 1, Picture(*l.items[1].image, {0, 0, 100, 100}));
                 l.items.back().rect.x += 300;
             },
             false},
            {"the background changes",
             [](DrawList& l) {
                 l.items[0].colour = {1, 1, 0, 1};
             },
             false},
        };
        auto pixels = [&] {
            auto* p = static_cast<const Uint8*>(surface->pixels);
            return std::vector<Uint8>(p, p + surface->pitch * surface->h);
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            DrawList changed = base;
            c.change(changed);
            NewPainter();
            // The first frame goes straight to the output; the second, unchanged, into the canvas.
            ASSERT_TRUE(Paint(base));
            ASSERT_TRUE(Paint(base));
            ASSERT_TRUE(Paint(changed));
            const SDL_Rect area = painter->LastRepainted();
            const std::vector<Uint8> partial = pixels();
            NewPainter();
            ASSERT_TRUE(Paint(changed));
            const std::vector<Uint8> whole = pixels();
            // Blending into the canvas may round a shade differently, by a step or so.
            std::size_t differing = 0;
            for (std::size_t i = 0; i < whole.size(); ++i) differing += std::abs(int{partial[i]} - int{whole[i]}) > 2;
            EXPECT_EQ(differing, 0u) << "the frame differs from one painted whole";
            EXPECT_EQ(area.w * area.h * 8 < 540 * 960, c.small) << area.w << "x" << area.h;
        }
    }
}

TEST_F(DrawListPainterTest, ASmallChangeRightAfterABigOneIsStillPaintedAlone) {
    for (bool keeps : {false, true}) {
        SCOPED_TRACE(keeps ? "into the output" : "into a canvas");
        Open(540, 960, keeps);
        VectorImage back, square = SquareWithBlueCentre();
        back.shapes.push_back(Shape{});
        DrawList list;
        list.items = {Picture(back, {0, 0, 1080, 1920}, {0.2f, 0.1f, 0.4f, 1}), Picture(square, {100, 100, 200, 200})};
        ASSERT_TRUE(Paint(list));
        ASSERT_TRUE(Paint(list));
        list.items[1].rect.x += 40;
        ASSERT_TRUE(Paint(list));
        list.items[0].colour.g += 0.1f;
        ASSERT_TRUE(Paint(list));
        list.items[1].rect.x += 40;
        ASSERT_TRUE(Paint(list));
        const SDL_Rect area = painter->LastRepainted();
        EXPECT_LT(area.w * area.h * 8, 540 * 960) << area.w << "x" << area.h;
        auto* p = static_cast<const Uint8*>(surface->pixels);
        const std::vector<Uint8> partial(p, p + surface->pitch * surface->h);
        NewPainter();
        ASSERT_TRUE(Paint(list));
        std::size_t differing = 0;
        for (std::size_t i = 0; i < partial.size(); ++i) differing += std::abs(int{partial[i]} - int{p[i]}) > 2;
        EXPECT_EQ(differing, 0u) << "the frame differs from one painted whole";
    }
}

// Where the output keeps its pixels, a small change is painted into it and nothing else there is touched.
TEST_F(DrawListPainterTest, WhereTheOutputKeepsItsPixelsASmallChangeTouchesNothingElse) {
    Open(540, 960, true);
    VectorImage back, square = SquareWithBlueCentre();
    back.shapes.push_back(Shape{});
    DrawList list;
    list.items = {Picture(back, {0, 0, 1080, 1920}, {0.2f, 0.1f, 0.4f, 1}), Picture(square, {100, 100, 200, 200})};
    ASSERT_TRUE(Paint(list));
    auto* far = static_cast<Uint32*>(surface->pixels) + 900 * surface->pitch / 4 + 500;
    *far = 0x01020304;
    list.items[1].rect.x += 40;
    ASSERT_TRUE(Paint(list));
    EXPECT_LT(painter->LastRepainted().w, 540);
    EXPECT_EQ(*far, 0x01020304u);
}

// A game at rest keeps only the textures of what it shows; a frame painted in part still shows
// what it did not paint again.
TEST_F(DrawListPainterTest, AtRestOnlyTheTexturesOfTheLastFrameStay) {
    Open(540, 960);
    VectorImage back, square = SquareWithBlueCentre(), gone;
    back.shapes.push_back(Shape{});
    gone.shapes.push_back(Shape{});
    DrawItem label = Text("Play", 60, {100, 400, 300, 100});
    DrawList list;
    list.items = {Picture(back, {0, 0, 1080, 1920}, {0.2f, 0.1f, 0.4f, 1}), Picture(square, {100, 100, 200, 200}),
                  Picture(gone, {300, 300, 100, 100}), label};
    ASSERT_TRUE(Paint(list));
    ASSERT_TRUE(Paint(list));
    ASSERT_EQ(painter->KeptTextures(), 5u);
    list.items.resize(2);
    list.items[1].rect.x += 40;
    ASSERT_TRUE(Paint(list));
    ASSERT_LT(painter->LastRepainted().w, 540) << "painted in part";
    EXPECT_EQ(painter->KeptTextures(), 5u) << "kept for a while as frames go by";
    painter->ForgetUnused();
    // The background and the square's two runs.
    EXPECT_EQ(painter->KeptTextures(), 3u);
}

// A counter that ticks and a picture that grows make textures every frame, painted in part. Those
// of past frames go; the background, in every frame but never painted again, stays.
TEST_F(DrawListPainterTest, TexturesOfPastFramesGoAlsoWhenFramesArePaintedInPart) {
    Open(540, 960);
    VectorImage back, square = SquareWithBlueCentre();
    back.shapes.push_back(Shape{});
    DrawItem counter = Text("", 60, {100, 800, 300, 100});
    DrawList list;
    list.items = {Picture(back, {0, 0, 1080, 1920}, {0.2f, 0.1f, 0.4f, 1}), Picture(square, {100, 100, 100, 100}),
                  counter};
    for (int frame = 0; frame < 400; ++frame) {
        list.items[1].rect.w = list.items[1].rect.h = static_cast<float>(100 + frame);
        list.items[2].text = std::to_string(frame);
        ASSERT_TRUE(Paint(list));
        if (frame >= 2) {
            ASSERT_LT(painter->LastRepainted().w, 540) << "painted in part";
        }
    }
    for (int frame = 0; frame < 200; ++frame) ASSERT_TRUE(Paint(list));
    // The background, the square's two runs and the counter.
    EXPECT_EQ(painter->KeptTextures(), 4u);
}

// A window resized again and again asks for text at many sizes, more than the fonts kept open: an
// outlined line whose outline font closes the others still measures with a font that is open.
TEST_F(DrawListPainterTest, OutlinedTextAtMoreSizesThanTheFontsKeptOpenStillRenders) {
    for (int size = 10; size < 110; size += 2) {
        SCOPED_TRACE(size);
        const AlphaMask mask = fonts->Render("Hi", 400.0f, static_cast<float>(size), 3.0f);
        EXPECT_GT(mask.width, 0);
        EXPECT_GT(mask.centreY, 0.0f);
        EXPECT_LT(mask.centreY, static_cast<float>(mask.height));
    }
}

}  // namespace
}  // namespace engine::sdl
