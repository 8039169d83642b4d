#include <gtest/gtest.h>

#include <cmath>

#include "engine/sdl/Rasterizer.h"

namespace engine::sdl {
namespace {

// Text as a solid block the size of the box's left half, so placement shows.
class BlockMasks : public TextMasks {
public:
    AlphaMask Render(const std::string&, float boxWidth, float boxHeight, float) override {
        AlphaMask mask;
        mask.width = static_cast<int>(boxWidth / 2);
        mask.height = static_cast<int>(boxHeight / 2);
        mask.fill.assign(static_cast<std::size_t>(mask.width * mask.height), 255);
        mask.centreY = static_cast<float>(mask.height) / 2;
        return mask;
    }
};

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
        EXPECT_NEAR(TotalAlpha(buffer), c.expectedArea, c.expectedArea * 0.01f + 1.0f) << c.name;
    }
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
    PixelBuffer buffer = PaintOne(s, 40, 40);  // the block is 20x20
    EXPECT_FLOAT_EQ(buffer.At(9, 20).a, 0.0f);
    EXPECT_FLOAT_EQ(buffer.At(10, 10).a, 1.0f);
    EXPECT_FLOAT_EQ(buffer.At(29, 29).g, 1.0f);
    EXPECT_FLOAT_EQ(buffer.At(30, 20).a, 0.0f);
}

TEST(RasterizerTest, DegenerateShapesPaintNothingAndDoNotFail) {
    const Shape shapes[] = {Make(Shape::Kind::RoundedRect, {0.5f, 0.5f, 0, 0.5f}),
                            Make(Shape::Kind::Ellipse, {0, 0, 1, 0}),
                            Make(Shape::Kind::Polygon, {}, 0, {{0, 0}, {1, 1}}),
                            Make(Shape::Kind::Polygon, {}, 0, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}}),
                            Make(Shape::Kind::RoundedRect, {-3, -3, 0.5f, 0.5f})};
    for (const Shape& s : shapes) EXPECT_FLOAT_EQ(TotalAlpha(PaintOne(s, 8, 8)), 0.0f);
}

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
