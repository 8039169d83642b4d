/*
 * Paints shapes into pixel buffers and compares the result with areas worked out by hand, with the
 * distance functions, or with the same picture painted another way. Boxes and points are fractions
 * of the picture, while the checks work in pixels, so many expected values are a fraction times
 * the picture's size. Text goes through BlockMasks, which needs no font and gives a block of known
 * size. Later tests cover painting in bands, the conversion to bytes and the grouping of shapes by
 * tint.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/sdl/Rasterizer.h"
#include "engine/sdl/ShapeDistance.h"

namespace engine::sdl {
namespace {

// Text as a solid block the size of the box's left half, so placement shows.
class BlockMasks : public TextMasks {
public:
    // Counts the renders, so the band test can tell that text is laid out once for a whole
    // picture.
    int calls = 0;
    // A 40x40 box gives a 20x20 block of full coverage, with its centre line at row 10 of the
    // mask. Sizes are cut to whole pixels, so a box one pixel high gives an empty mask.
    AlphaMask Render(const std::string&, float boxWidth, float boxHeight, float) override {
        ++calls;
        AlphaMask mask;
        mask.width = static_cast<int>(boxWidth / 2);
        mask.height = static_cast<int>(boxHeight / 2);
        mask.fill.assign(static_cast<std::size_t>(mask.width * mask.height), 255);
        mask.centreY = static_cast<float>(mask.height) / 2;
        return mask;
    }
};

// For a lone opaque shape the alpha of a pixel is the part of it that is covered, so the sum is
// the shape's area in pixels.
float TotalAlpha(const PixelBuffer& buffer) {
    float sum = 0;
    for (int y = 0; y < buffer.Height(); ++y)
        for (int x = 0; x < buffer.Width(); ++x) sum += buffer.At(x, y).a;
    return sum;
}

PixelBuffer PaintOne(const Shape& shape, int width, int height) {
    BlockMasks masks;
    Rasterizer rasterizer(masks);
    PixelBuffer buffer(width, height);
    rasterizer.PaintShape(buffer, shape);
    return buffer;
}

struct AreaCase {
    const char* name;
    Shape shape;
    int width, height;
    float expectedArea;  // in pixels
};

// The radius is a fraction of the box's shorter side: 0.5 on a 120x40 box is 20 pixels, which
// makes a pill. The fill keeps its default, which the area test relies on being opaque.
Shape Make(Shape::Kind kind, Rect box, float radius = 0, std::vector<Vec2> points = {}) {
    Shape s;
    s.kind = kind;
    s.box = box;
    s.radius = radius;
    s.points = std::move(points);
    return s;
}

// Anti-aliased coverage adds up to the shape's true area, whatever the size
// and wherever the edges fall between pixel centres.
TEST(RasterizerTest, CoverageAddsUpToTheShapesArea) {
    const float pi = 3.14159265f;
    // The pill is an 80x40 middle plus two half circles of radius 20. Rounding by 16 pixels takes
    // (4 - pi) * 16 * 16 off the square's four corners together. The bow tie's edges cross in the
    // middle, leaving two triangles of base 40 and height 20, 400 pixels each.
    const AreaCase cases[] = {
        {"full square", Make(Shape::Kind::RoundedRect, {0, 0, 1, 1}), 16, 16, 256},
        {"off-grid rectangle", Make(Shape::Kind::RoundedRect, {0.13f, 0.27f, 0.61f, 0.33f}), 50, 30,
         0.61f * 50 * 0.33f * 30},
        {"pill", Make(Shape::Kind::RoundedRect, {0, 0, 1, 1}, 0.5f), 120, 40, 80 * 40 + pi * 20 * 20},
        {"rounded corners", Make(Shape::Kind::RoundedRect, {0, 0, 1, 1}, 0.25f), 64, 64, 64 * 64 - (4 - pi) * 16 * 16},
        {"circle", Make(Shape::Kind::Ellipse, {0, 0, 1, 1}), 61, 61, pi * 30.5f * 30.5f},
        {"flat ellipse", Make(Shape::Kind::Ellipse, {0.1f, 0.2f, 0.8f, 0.5f}), 100, 80, pi * 40 * 20},
        {"triangle", Make(Shape::Kind::Polygon, {}, 0, {{0, 0}, {1, 0}, {0, 1}}), 40, 40, 800},
        {"bow tie (even-odd)", Make(Shape::Kind::Polygon, {}, 0, {{0, 0}, {1, 1}, {1, 0}, {0, 1}}), 40, 40, 800},
    };
    for (const AreaCase& c : cases) {
        PixelBuffer buffer = PaintOne(c.shape, c.width, c.height);
        // One percent plus one pixel: an area of 800 may be off by 9. The extra pixel keeps the
        // limit from becoming too tight for small shapes.
        EXPECT_NEAR(TotalAlpha(buffer), c.expectedArea, c.expectedArea * 0.01f + 1.0f) << c.name;
    }
}

// Each pixel of a lone opaque shape, within a pixel of its bounds, is covered
// by exactly how far its centre lies inside the edge, however much of the shape
// the rasteriser settles row by row without asking the distance.
TEST(RasterizerTest, EveryPixelIsCoveredByHowFarItsCentreLiesInside) {
    // A fixed seed repeats the same shapes on each run, so the shape number in a failure message
    // is enough to find it again.
    std::mt19937 random(11);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    const Shape::Kind kinds[] = {Shape::Kind::RoundedRect, Shape::Kind::Ellipse, Shape::Kind::Polygon};
    for (int n = 0; n < 240; ++n) {
        Shape s;
        // The remainders of n mix the features: the kind changes with each shape, every second one
        // has an outline and every fourth has sharp corners. The six large pictures, at n = 0, 40,
        // 80 and so on, get each kind twice, since 40 leaves 1 when divided by 3.
        s.kind = kinds[n % 3];
        // Tiny to large, flat to tall, partly outside the picture, outlined or not.
        int width = n % 40 == 0 ? 900 : static_cast<int>(uniform(1, 160));
        int height = n % 40 == 0 ? 500 : static_cast<int>(uniform(1, 160));
        s.box = {uniform(-0.3f, 0.7f), uniform(-0.3f, 0.7f), uniform(0.002f, 1.2f), uniform(0.002f, 1.2f)};
        s.radius = n % 4 == 0 ? 0.0f : uniform(0.0f, 0.6f);
        // Five random points often make edges that cross, so polygons test the even-odd rule too.
        for (int i = 0; i < 5; ++i) s.points.push_back({uniform(-0.2f, 1.2f), uniform(-0.2f, 1.2f)});
        float outlineWidth = 0.0f;
        if (n % 2 == 1) {
            s.outline = {0, 0, 0, 1};
            s.outlineWidth = uniform(0.0f, 0.2f);
            // The outline's width is a fraction of the picture's shorter side, not of the shape's
            // box.
            outlineWidth = s.outlineWidth * static_cast<float>(std::min(width, height));
        }
        PixelBuffer buffer = PaintOne(s, width, height);

        float w = static_cast<float>(width), h = static_cast<float>(height);
        // The pixel values are worked out here in plain float steps because the comparison below
        // is exact: a different order of operations could change the last bit and count as a wrong
        // pixel.
        Rect box{s.box.x * w, s.box.y * h, s.box.w * w, s.box.h * h}, bounds = box;
        float radius = s.radius * std::min(box.w, box.h);
        std::vector<Vec2> corners;
        for (Vec2 p : s.points) corners.push_back({p.x * w, p.y * h});
        // A polygon is bounded by its points and not by its box. This form of minmax takes a list
        // and returns values, so nothing refers to the temporary list afterwards.
        if (s.kind == Shape::Kind::Polygon) {
            auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x, corners[4].x});
            auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y, corners[4].y});
            bounds = {left, top, right - left, bottom - top};
        }
        int wrong = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                // Beyond this margin of one pixel around the bounds, a pixel must be exactly
                // empty.
                bool near = x >= std::floor(bounds.x) - 1 && x < std::ceil(bounds.x + bounds.w) + 1 &&
                            y >= std::floor(bounds.y) - 1 && y < std::ceil(bounds.y + bounds.h) + 1;
                float d = s.kind == Shape::Kind::RoundedRect ? RoundedRectDistance(centre, box, radius)
                          : s.kind == Shape::Kind::Ellipse   ? EllipseDistance(centre, box)
                                                             : PolygonDistance(centre, corners);
                // Distance is negative inside the shape. A centre 0.2 pixels inside is covered by
                // 0.7, one on the edge by half, and one half a pixel outside not at all.
                float covered = std::clamp(0.5f - d, 0.0f, 1.0f);
                // The fill ends where the outline begins, outlineWidth further in: at d = -2 with
                // an outline of 2.2 pixels, the fill still covers 0.3 of the pixel and the outline
                // the other 0.7.
                float inner = std::clamp(0.5f - (d + outlineWidth), 0.0f, 1.0f);
                // On paper this sum is just covered, but in float the two steps may round
                // differently, and the comparison is exact.
                float expected = outlineWidth > 0.0f ? inner + (covered - inner) : covered;  // the outline is opaque
                // Mismatches are counted, not reported one by one, since a large picture has
                // 450,000 pixels.
                wrong += buffer.At(x, y).a != (near && d < 0.5f ? expected : 0.0f);
            }
        EXPECT_EQ(wrong, 0) << "shape " << n << " in " << width << "x" << height;
    }
}

// Spans let a row be settled without asking the distance at each pixel. Between deepFrom and
// deepTo the distance must be at most deep, and outside reachFrom and reachTo it must be at least
// 0.5, where coverage is zero. Only these directions are checked: a span that claims less than it
// could still passes.
TEST(RasterizerTest, RowSpansNeverSkipOrFillAPixelTheDistanceWouldShade) {
    std::mt19937 random(5);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    int wrong = 0;
    for (int n = 0; n < 300; ++n) {
        float size = n % 50 == 0 ? 3000.0f : 300.0f;
        // Dividing the height's limit by 1 to 7 brings in flat shapes, whose ends curve sharply.
        Rect box{uniform(-5, 5), uniform(-5, 5), uniform(0.3f, size), uniform(0.3f, size / (n % 7 + 1))};
        float radius = uniform(0.0f, 0.7f) * std::min(box.w, box.h);
        float deep = DeepDistance(n % 3 == 0 ? 0.0f : uniform(0.0f, 12.0f));
        // Every row, and on each the pixels about the spans' ends, where a slip would show.
        for (float py = std::floor(box.y) - 1.5f; py < box.y + box.h + 2.0f; py += 1.0f) {
            RowSpans rect = RoundedRectSpans(py, box, radius, deep), oval = EllipseSpans(py, box, deep);
            for (float end : {rect.deepFrom, rect.deepTo, oval.deepFrom, oval.deepTo, oval.reachFrom, oval.reachTo}) {
                // Clamping keeps the pixels tried close to the box, whatever value a span's end
                // has. From there the loop visits six pixel centres, three on each side.
                float near = std::floor(std::clamp(end, box.x - 3, box.x + box.w + 3));
                for (float px = near - 2.5f; px < near + 3; ++px) {
                    float r = RoundedRectDistance({px, py}, box, radius), e = EllipseDistance({px, py}, box);
                    // Written as a negated comparison so that a distance that is not a number
                    // counts as wrong; a plain r > deep would let it pass.
                    wrong += px >= rect.deepFrom && px <= rect.deepTo && !(r <= deep);
                    wrong += px >= oval.deepFrom && px <= oval.deepTo && !(e <= deep);
                    wrong += (px < oval.reachFrom || px > oval.reachTo) && !(e >= 0.5f);
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(RasterizerTest, EdgesAreSoftButInsideAndOutsideAreExact) {
    // The left edge falls on a pixel centre: that pixel is half covered.
    PixelBuffer buffer = PaintOne(Make(Shape::Kind::RoundedRect, {0.05f, 0, 0.9f, 1}), 10, 10);
    EXPECT_NEAR(buffer.At(0, 5).a, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(buffer.At(1, 5).a, 1.0f);
    EXPECT_FLOAT_EQ(buffer.At(5, 5).a, 1.0f);
    // A circle leaves the corners of its box empty.
    PixelBuffer circle = PaintOne(Make(Shape::Kind::Ellipse, {0, 0, 1, 1}), 20, 20);
    EXPECT_FLOAT_EQ(circle.At(0, 0).a, 0.0f);
    EXPECT_FLOAT_EQ(circle.At(10, 10).a, 1.0f);
    EXPECT_GT(circle.At(0, 10).a, 0.0f);
}

TEST(RasterizerTest, GradientRunsFromTopToBottomOfTheShapesBox) {
    Shape s = Make(Shape::Kind::RoundedRect, {0, 0.5f, 1, 0.5f});
    s.fill = {1, 0, 0, 1};
    s.fillBottom = Color{0, 0, 1, 1};
    PixelBuffer buffer = PaintOne(s, 4, 200);
    // The box covers rows 100 to 199. The centre of row 150 is at 150.5, which is 0.505 of the way
    // down, so red is 0.495 and within the tolerance.
    Color top = buffer.At(2, 100), middle = buffer.At(2, 150), bottom = buffer.At(2, 199);
    EXPECT_GT(top.r, 0.99f);
    EXPECT_NEAR(middle.r, 0.5f, 0.01f);
    EXPECT_NEAR(middle.b, 0.5f, 0.01f);
    EXPECT_GT(bottom.b, 0.99f);
    EXPECT_FLOAT_EQ(buffer.At(2, 50).a, 0.0f);
}

TEST(RasterizerTest, OutlineLiesInsideTheEdgeOverTheFill) {
    Shape s = Make(Shape::Kind::RoundedRect, {0, 0, 1, 1});
    s.fill = {1, 1, 1, 1};
    s.outline = {0, 0, 0, 0.5f};
    s.outlineWidth = 0.1f;  // 4 of 40 pixels
    PixelBuffer buffer = PaintOne(s, 40, 40);
    EXPECT_NEAR(buffer.At(1, 20).r, 0.5f, 0.01f);  // half-transparent black over white
    // Alpha stays 1 although the outline is half transparent, which shows that the fill continues
    // underneath it.
    EXPECT_FLOAT_EQ(buffer.At(1, 20).a, 1.0f);
    EXPECT_FLOAT_EQ(buffer.At(20, 20).r, 1.0f);
    EXPECT_FLOAT_EQ(buffer.At(0, 20).a, 1.0f);  // nothing of the outline is cut off at the border
}

TEST(RasterizerTest, TextIsCentredInItsBoxInTheFillColour) {
    Shape s;
    s.kind = Shape::Kind::Text;
    s.text = "A";
    s.box = {0, 0, 1, 1};
    s.fill = {0, 1, 0, 1};
    // With 20 pixels left over in each direction, the block takes pixels 10 to 29; the checks look
    // at both ends and just outside them.
    PixelBuffer buffer = PaintOne(s, 40, 40);  // the block is 20x20
    EXPECT_FLOAT_EQ(buffer.At(9, 20).a, 0.0f);
    EXPECT_FLOAT_EQ(buffer.At(10, 10).a, 1.0f);
    EXPECT_FLOAT_EQ(buffer.At(29, 29).g, 1.0f);
    EXPECT_FLOAT_EQ(buffer.At(30, 20).a, 0.0f);
}

TEST(RasterizerTest, DegenerateShapesPaintNothingAndDoNotFail) {
    // In turn: no width, no height, too few points, three points in one place, and a box that ends
    // 20 pixels left of and above the picture.
    const Shape shapes[] = {Make(Shape::Kind::RoundedRect, {0.5f, 0.5f, 0, 0.5f}),
                            Make(Shape::Kind::Ellipse, {0, 0, 1, 0}),
                            Make(Shape::Kind::Polygon, {}, 0, {{0, 0}, {1, 1}}),
                            Make(Shape::Kind::Polygon, {}, 0, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}}),
                            Make(Shape::Kind::RoundedRect, {-3, -3, 0.5f, 0.5f})};
    for (const Shape& s : shapes) EXPECT_FLOAT_EQ(TotalAlpha(PaintOne(s, 8, 8)), 0.0f);
}

// A large picture is painted a band of rows at a time; the bands put together
// are exactly the picture painted in one piece, text and gradients included.
TEST(RasterizerTest, APicturePaintedInBandsIsThePicturePaintedWhole) {
    VectorImage image;
    Shape sky = Make(Shape::Kind::RoundedRect, {0, 0, 1, 1});
    sky.fill = {0.2f, 0.1f, 0.6f, 1};
    sky.fillBottom = Color{0.9f, 0.5f, 0.1f, 1};
    image.shapes.push_back(sky);
    Shape hill = Make(Shape::Kind::Ellipse, {-0.3f, 0.7f, 1.1f, 0.5f});
    hill.fill = {0.1f, 0.6f, 0.2f, 0.8f};
    hill.outline = {0, 0, 0, 0.5f};
    hill.outlineWidth = 0.02f;
    image.shapes.push_back(hill);
    image.shapes.push_back(Make(Shape::Kind::Polygon, {}, 0, {{0.5f, 0.05f}, {0.95f, 0.9f}, {0.05f, 0.6f}}));
    Shape words = Make(Shape::Kind::Text, {0.1f, 0.3f, 0.8f, 0.5f});
    words.text = "Wyrm";
    words.fill = {1, 0.9f, 0.2f, 1};
    image.shapes.push_back(words);
    ShapeRun all{0, image.shapes.size(), true};

    BlockMasks masks;
    Rasterizer rasterizer(masks);
    // Besides ordinary sizes there is a picture one pixel wide with 70000 rows, one with very long
    // rows but only two of them, and a tiny one.
    const std::pair<int, int> sizes[] = {{540, 960}, {1, 70000}, {16385, 2}, {300, 301}, {7, 3}};
    for (const auto& size : sizes) {
        const int width = size.first, height = size.second;
        std::vector<std::uint8_t> whole = rasterizer.Paint(image, all, width, height).ToRgba8();
        // The sky is opaque over the whole picture, so a correct alpha byte is 255 and a row no
        // band delivers stands out by its 7s.
        std::vector<std::uint8_t> banded(whole.size(), 7);
        int bands = 0, nextRow = 0;
        rasterizer.PaintInBands(image, all, width, height, [&](int firstRow, int rows, const std::uint8_t* rgba) {
            // Bands must come from top to bottom, each starting where the last one ended, with
            // neither gap nor overlap.
            EXPECT_EQ(firstRow, nextRow);
            nextRow = firstRow + rows;
            ++bands;
            // The band's bytes start at its own first row, so only the target is moved down by
            // firstRow.
            std::copy(rgba, rgba + static_cast<std::ptrdiff_t>(rows) * width * 4,
                      banded.begin() + static_cast<std::ptrdiff_t>(firstRow) * width * 4);
        });
        EXPECT_EQ(nextRow, height) << width << "x" << height;
        EXPECT_TRUE(banded == whole) << width << "x" << height << " in " << bands << " bands";
    }
    EXPECT_GT(masks.calls, 0);
    // Text is laid out once for the picture, not once a band.
    masks.calls = 0;
    rasterizer.PaintInBands(image, all, 540, 960, [](int, int, const std::uint8_t*) {});
    EXPECT_EQ(masks.calls, 1);
}

// Premultiplied colour becomes straight-alpha bytes, rounded to the nearest and
// clamped, in the rows a band holds.
TEST(RasterizerTest, PixelsBecomeStraightAlphaBytes) {
    struct Case {
        PixelBuffer::Premultiplied pixel;
        std::uint8_t r, g, b, a;
    };
    // Colour is divided by alpha: 0.25 over 0.5 is 0.5, or 127.5 of 255, which becomes 128. The
    // faintest case expects 26, where plain division by its alpha would give 255.
    const Case cases[] = {
        {{0, 0, 0, 0}, 0, 0, 0, 0},
        {{1, 1, 1, 1}, 255, 255, 255, 255},
        {{0.2f, 0.4f, 0.6f, 1}, 51, 102, 153, 255},
        {{0.25f, 0.125f, 0, 0.5f}, 128, 64, 0, 128},  // halves round up
        {{2, -1, 0.5f, 1}, 255, 0, 128, 255},         // out of range is clamped
        {{1e-7f, 0, 0, 1e-7f}, 26, 0, 0, 0},          // the faintest alpha still keeps a colour
        {{0.3f, 0.3f, 0.3f, 0.3f}, 255, 255, 255, 77},
    };
    const int count = static_cast<int>(std::size(cases));
    PixelBuffer band(count, 10, 4, 2);  // rows 4 and 5 of a picture ten rows high
    ASSERT_EQ(band.FirstRow(), 4);
    ASSERT_EQ(band.EndRow(), 6);
    // Rows are numbered as in the whole picture, so y = 5 is the band's second row. Row 4 is left
    // alone and must come out as zeros.
    for (int x = 0; x < count; ++x) band.Blend(x, 5, cases[x].pixel);
    std::vector<std::uint8_t> bytes = band.ToRgba8();
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(count) * 2 * 4);
    for (int x = 0; x < count; ++x) {
        const std::uint8_t* row4 = &bytes[static_cast<std::size_t>(x) * 4];
        const std::uint8_t* row5 = &bytes[static_cast<std::size_t>(count + x) * 4];
        EXPECT_EQ(std::vector<int>(row4, row4 + 4), (std::vector<int>{0, 0, 0, 0})) << x;
        // Compared as ints so that a failure prints numbers and not characters.
        EXPECT_EQ(std::vector<int>(row5, row5 + 4), (std::vector<int>{cases[x].r, cases[x].g, cases[x].b, cases[x].a}))
            << x;
    }
}

// Only neighbours are joined: the last tinted shape gets a run of its own, since joining it to the
// first two would paint it before the untinted one that lies beneath it.
TEST(RasterizerTest, ShapesSplitIntoRunsOfTheSameTint) {
    VectorImage image;
    for (bool tinted : {true, true, false, true}) {
        Shape s;
        s.tinted = tinted;
        image.shapes.push_back(s);
    }
    std::vector<ShapeRun> runs = SplitIntoRuns(image);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].first, 0u);
    EXPECT_EQ(runs[0].count, 2u);
    EXPECT_TRUE(runs[0].tinted);
    EXPECT_EQ(runs[1].first, 2u);
    EXPECT_FALSE(runs[1].tinted);
    EXPECT_EQ(runs[2].first, 3u);
    EXPECT_TRUE(SplitIntoRuns(VectorImage{}).empty());
}

}  // namespace
}  // namespace engine::sdl
