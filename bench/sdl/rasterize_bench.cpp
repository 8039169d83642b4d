// What rasterising pictures costs: it happens whenever a picture is first
// shown at a size, so after a window resize it happens for every picture.

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/sdl/Rasterizer.h"

namespace {

using engine::Shape;
using engine::VectorImage;
using engine::sdl::AlphaMask;
using engine::sdl::Rasterizer;
using engine::sdl::ShapeRun;
using engine::sdl::TextMasks;

class NoText : public TextMasks {
public:
    // The rasterizer needs a text source to be constructed. The pictures below set no text shapes,
    // so an empty mask is enough.
    AlphaMask Render(const std::string&, float, float, float) override { return {}; }
};

VectorImage Tile() {
    VectorImage image;
    Shape face;
    face.radius = 0.22f;
    face.fillBottom = engine::Hex(0xd9d2f5);
    face.outline = engine::Hex(0x5b3fc4);
    face.outlineWidth = 0.04f;
    image.shapes.push_back(face);
    Shape shine;
    // Boxes are fractions of the picture's side: at 184 pixels this strip runs from about 22 to
    // 162 across. A radius of 0.5 is half its shorter side, which rounds the ends fully.
    shine.box = {0.12f, 0.08f, 0.76f, 0.16f};
    shine.radius = 0.5f;
    image.shapes.push_back(shine);
    return image;
}

VectorImage Background() {
    VectorImage image;
    Shape fill;
    fill.fill = engine::Hex(0x3a2a7a);
    fill.fillBottom = engine::Hex(0x120b33);
    image.shapes.push_back(fill);
    return image;
}

VectorImage Star() {
    VectorImage image;
    Shape star;
    star.kind = Shape::Kind::Polygon;
    // Ten corners, 36 degrees apart, alternate between the outer and inner radius. The start at
    // minus 90 degrees points up, since y grows downwards: i = 0 gives (0.5, 0) and i = 5 gives
    // (0.5, 0.71).
    for (int i = 0; i < 10; ++i) {
        float angle = -1.5707963f + static_cast<float>(i) * 0.62831853f;
        float r = i % 2 == 0 ? 0.5f : 0.21f;
        star.points.push_back({0.5f + r * std::cos(angle), 0.5f + r * std::sin(angle)});
    }
    star.outline = engine::Hex(0x8a4b00);
    star.outlineWidth = 0.04f;
    image.shapes.push_back(star);
    return image;
}

void Paint(benchmark::State& state, const VectorImage& image, int width, int height) {
    NoText masks;
    Rasterizer rasterizer(masks);
    ShapeRun all{0, image.shapes.size(), true};
    // The rasterizer is built once outside the loop; each pass times both painting and the
    // conversion to RGBA bytes.
    for (auto _ : state) benchmark::DoNotOptimize(rasterizer.Paint(image, all, width, height).ToRgba8());
    // Items are pixels, so the rates of different sizes can be compared.
    state.SetItemsProcessed(state.iterations() * width * height);
}

void BM_Tile(benchmark::State& state) {
    int size = static_cast<int>(state.range(0));
    Paint(state, Tile(), size, size);
}
BENCHMARK(BM_Tile)->Arg(92)->Arg(184)->Arg(368)->Unit(benchmark::kMillisecond);

void BM_Star(benchmark::State& state) {
    int size = static_cast<int>(state.range(0));
    Paint(state, Star(), size, size);
}
BENCHMARK(BM_Star)->Arg(75)->Arg(150)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_FullScreenBackground(benchmark::State& state) {
    int width = static_cast<int>(state.range(0));
    // Portrait format: 540 gives 960 rows and 1080 gives 1920.
    Paint(state, Background(), width, width * 16 / 9);
}
BENCHMARK(BM_FullScreenBackground)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
