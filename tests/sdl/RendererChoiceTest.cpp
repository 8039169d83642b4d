/*
 * Checks two decisions about graphics support, one made from a renderer's name and one from the
 * extensions a display server offers. Both get their facts as arguments, so the tests walk through
 * tables of cases and need neither a window nor a server.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/sdl/RendererChoice.h"

namespace engine::sdl {
namespace {

// The name may stand anywhere in the string and in either case. LLVM alone must not count, since
// the Radeon driver mentions it too, and an empty name is not taken for software.
TEST(RendererChoiceTest, KnowsRasterisersThatRunOnTheProcessor) {
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI Intel(R) 965GM (Software Rasterizer)", true},
        {"Google SwiftShader", true},
        {"GDI Generic", true},
        {"D3D12 (Microsoft Basic Render Driver)", true},
        {"Apple Software Renderer", true},
        {"zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", true},
        {"LLVMPIPE", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 580 Series (radeonsi, polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl (Mesa Intel(R) UHD Graphics 620)", false},
        {"Apple M1", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSoftwareRasterizer(c.renderer), c.software) << c.renderer;
}

// Xvfb and VNC servers offer GLX but no direct rendering; Mesa's drivers come with DRI3 or DRI2, and
// NVIDIA's with none of those but its own extension.
TEST(RendererChoiceTest, KnowsServersWhoseOpenGLRunsOnTheGraphicsCard) {
    const struct {
        std::set<std::string> extensions;
        bool direct;
    } cases[] = {
        {{"GLX", "DRI3", "DRI2", "Present"}, true},
        {{"GLX", "DRI2"}, true},
        {{"GLX", "NV-GLX", "NV-CONTROL"}, true},
        {{"GLX", "Present", "XVideo"}, false},
        {{}, false},
    };
    for (const auto& c : cases) {
        // The lookup answers from the case's own set, in place of a real server. GLX and Present
        // without one of the deciding extensions give false.
        const bool direct =
            OffersDirectRendering([&](const char* extension) { return c.extensions.count(extension) > 0; });
        EXPECT_EQ(direct, c.direct) << c.extensions.size() << " extensions";
    }
}

}  // namespace
}  // namespace engine::sdl
