#pragma once

#include <SDL.h>

#include <compare>
#include <cstddef>
#include <set>
#include <string>

#include "../DrawList.h"
#include "CanvasMapping.h"
#include "FontLibrary.h"
#include "Rasterizer.h"
#include "TextureCache.h"

namespace engine::sdl {

// Draws a frame's list with the renderer: pictures rasterised at their size in
// output pixels, text rendered with the game's font, both cached as textures.
class DrawListPainter {
public:
    DrawListPainter(SDL_Renderer* renderer, FontLibrary& fonts);

    // Draws the whole frame, without presenting it. False when some picture
    // was stood in for by a texture of another size because this frame had
    // rasterised enough already; drawing again on a later frame fixes it.
    bool Paint(const DrawList& list, const CanvasMapping& mapping, Color letterbox);
    // Drops every texture (after the renderer lost them).
    void Forget();

private:
    struct PictureKey {
        const VectorImage* image = nullptr;
        std::size_t run = 0;
        int width = 0;
        int height = 0;
        auto operator<=>(const PictureKey&) const = default;
    };
    struct TextKey {
        std::string text;
        int pixelSize = 0;
        int wrapWidth = 0;
        TextAlign align = TextAlign::Centre;
        auto operator<=>(const TextKey&) const = default;
    };
    using PictureEntry = TextureCache<PictureKey>::Entry;

    bool ClipTo(const DrawItem& item, const CanvasMapping& mapping);
    bool PaintPicture(const DrawItem& item, const CanvasMapping& mapping);
    void PaintText(const DrawItem& item, const CanvasMapping& mapping);
    const PictureEntry* PictureTexture(const VectorImage& image, std::size_t runIndex, int width, int height,
                                       bool& exact);
    const PictureEntry* NearestPicture(const VectorImage& image, std::size_t runIndex, int width, int height);
    SDL_Texture* Rasterise(const VectorImage& image, const ShapeRun& run, int width, int height);
    void ReportOnce(const std::string& problem);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    Rasterizer rasterizer_;
    TextureCache<PictureKey> pictures_;
    TextureCache<TextKey> texts_;
    int maxTextureSize_ = 4096;
    long rasterisedPixels_ = 0;
    std::set<std::string> reported_;
};

}  // namespace engine::sdl
