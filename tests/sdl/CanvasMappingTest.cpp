/*
 * Checks the mapping between canvas units, output pixels and window points: uniform scaling,
 * centring between bars, and the way back from a point to the canvas. Where no canvas size is
 * passed, the expected numbers rest on a default of 1080x1920.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Screen.h"
#include "engine/sdl/CanvasMapping.h"

namespace engine::sdl {
namespace {

struct MappingCase {
    int outputWidth, outputHeight;
    float scale;
    Rect canvas;  // where the canvas lands, in output pixels
};

TEST(CanvasMappingTest, CanvasIsScaledUniformlyAndCentredBetweenBars) {
    // In the landscape case the height limits the scale: 1080 / 1920 = 0.5625. The canvas is then
    // 1080 * 0.5625 = 607.5 wide, which leaves (1920 - 607.5) / 2 = 656.25 on each side.
    const MappingCase cases[] = {
        {1080, 1920, 1.0f, {0, 0, 1080, 1920}},
        {540, 960, 0.5f, {0, 0, 540, 960}},
        {1920, 1080, 0.5625f, {656.25f, 0, 607.5f, 1080}},  // landscape: bars left and right
        {1080, 2400, 1.0f, {0, 240, 1080, 1920}},           // taller phone: bars top and bottom
    };
    for (const MappingCase& c : cases) {
        CanvasMapping mapping(c.outputWidth, c.outputHeight);
        EXPECT_FLOAT_EQ(mapping.Scale(), c.scale) << c.outputWidth << "x" << c.outputHeight;
        EXPECT_EQ(mapping.CanvasArea(), c.canvas) << c.outputWidth << "x" << c.outputHeight;
    }
}

TEST(CanvasMappingTest, ACanvasOfTheWindowsShapeCoversItWhole) {
    for (const Vec2 window : {Vec2{1920, 1080}, Vec2{390, 844}, Vec2{768, 1024}}) {
        const Screen screen = FitScreen(window);
        // A high-density output: twice the window's points.
        const int w = static_cast<int>(window.x) * 2, h = static_cast<int>(window.y) * 2;
        CanvasMapping mapping(w, h, static_cast<int>(window.x), static_cast<int>(window.y), screen.size);
        const Rect area = mapping.CanvasArea();
        EXPECT_NEAR(area.x, 0, 0.01f);
        EXPECT_NEAR(area.y, 0, 0.01f);
        EXPECT_NEAR(area.w, w, 0.01f);
        EXPECT_NEAR(area.h, h, 0.01f);
        const Vec2 corner = mapping.WindowToCanvas(window);
        EXPECT_NEAR(corner.x, screen.size.x, 0.1f);
        EXPECT_NEAR(corner.y, screen.size.y, 0.1f);
    }
}

TEST(CanvasMappingTest, PointsMapBackToTheCanvas) {
    CanvasMapping mapping(1920, 1080);
    // The point lands at 656.25 + 100 * 0.5625 = 712.5 across and 200 * 0.5625 = 112.5 down, so
    // the way back must undo both the bar and the scale.
    Rect r = mapping.ToOutput({100, 200, 10, 10});
    Vec2 back = mapping.OutputToCanvas({r.x, r.y});
    EXPECT_NEAR(back.x, 100, 1e-3);
    EXPECT_NEAR(back.y, 200, 1e-3);
    // A point in a bar lies outside the canvas.
    EXPECT_LT(mapping.OutputToCanvas({10, 540}).x, 0.0f);
}

TEST(CanvasMappingTest, HighDensityWindowCoordinatesAreScaledToOutputPixels) {
    // The window is 540x960 points drawn with 1080x1920 pixels.
    CanvasMapping mapping(1080, 1920, 540, 960);
    // 270 points are 540 output pixels, and at scale 1 without bars also 540 canvas units.
    Vec2 p = mapping.WindowToCanvas({270, 480});
    EXPECT_FLOAT_EQ(p.x, 540);
    EXPECT_FLOAT_EQ(p.y, 960);
}

TEST(CanvasMappingTest, EmptyWindowDoesNotDivideByZero) {
    CanvasMapping mapping(0, 0, 0, 0);
    EXPECT_GT(mapping.Scale(), 0.0f);
    // Dividing by a zero window size or a zero scale would show here as infinity or NaN.
    Vec2 p = mapping.WindowToCanvas({0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
}  // namespace engine::sdl
