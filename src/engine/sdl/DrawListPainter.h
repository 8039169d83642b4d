#pragma once

#include <SDL.h>

#include <compare>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../DrawList.h"
#include "CanvasMapping.h"
#include "FontLibrary.h"
#include "Rasterizer.h"
#include "TextureCache.h"

namespace engine::sdl {

// Draws a frame's list with the renderer: pictures rasterised at their size in
// output pixels, text rendered with the game's font, both cached as textures.
// Where little changes from one frame to the next, only the area where something
// changed is painted again: into the output itself where it keeps its pixels
// from frame to frame, else, where the renderer allows it, into a kept canvas
// texture.
class DrawListPainter {
public:
    DrawListPainter(SDL_Renderer* renderer, FontLibrary& fonts, bool outputKeepsPixels = false);
    ~DrawListPainter();
    DrawListPainter(const DrawListPainter&) = delete;
    DrawListPainter& operator=(const DrawListPainter&) = delete;

    // Draws the frame into the renderer's output, without presenting it. False
    // when some picture was stood in for by a texture of another size because
    // this frame had rasterised enough already; drawing again fixes it.
    bool Paint(const DrawList& list, const CanvasMapping& mapping, Color letterbox);
    // Drops every texture (after the renderer lost them).
    void Forget();
    // Drops the textures the last frame did not draw: the game rests, and shows little else when it
    // moves again. What another screen or an animation of the past left behind would otherwise wait
    // for many frames more to go.
    void ForgetUnused();
    // The area the last Paint painted anew, in output pixels.
    SDL_Rect LastRepainted() const { return repainted_; }
    // How many textures of pictures and text it keeps.
    std::size_t KeptTextures() const { return pictures_.Size() + texts_.Size(); }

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
        // Spelt out: the browser build's C++ library has no three-way comparison of strings yet.
        bool operator<(const TextKey& o) const {
            return std::tie(text, pixelSize, wrapWidth, align) < std::tie(o.text, o.pixelSize, o.wrapWidth, o.align);
        }
    };
    using PictureEntry = TextureCache<PictureKey>::Entry;
    using TextEntry = TextureCache<TextKey>::Entry;
    // What an item of the last painted frame was and where it painted, in output pixels.
    struct Painted {
        std::uint64_t fingerprint = 0;
        SDL_Rect bounds{0, 0, 0, 0};
    };

    std::vector<Painted> Measure(const DrawList& list, const CanvasMapping& mapping);
    // The area to paint again, or nothing for the whole output.
    std::optional<SDL_Rect> Changed(const std::vector<Painted>& now, const CanvasMapping& mapping,
                                    Color letterbox) const;
    bool UseCanvas(const CanvasMapping& mapping);
    SDL_Rect ClipArea(const DrawItem& item, const CanvasMapping& mapping) const;
    bool ClipTo(const DrawItem& item, const CanvasMapping& mapping, const SDL_Rect* within);
    void KeepPicture(const VectorImage& image, const SDL_Rect& target);
    bool PaintPicture(const DrawItem& item, const CanvasMapping& mapping);
    // The text's texture and where it goes; no texture for nothing to show.
    std::pair<const TextEntry*, SDL_Rect> PlaceText(const DrawItem& item, const CanvasMapping& mapping);
    SDL_Texture* TextTexture(const SDL_Surface& surface);
    const PictureEntry* PictureTexture(const VectorImage& image, std::size_t runIndex, int width, int height,
                                       bool& exact);
    // Whether the picture's run has a texture of any size.
    bool HasPicture(const VectorImage& image, std::size_t runIndex);
    const PictureEntry* NearestPicture(const VectorImage& image, std::size_t runIndex, int width, int height);
    // Also tells whether every pixel came out fully covered.
    SDL_Texture* Rasterise(const VectorImage& image, const ShapeRun& run, int width, int height, bool& opaque);
    void ReportOnce(const std::string& problem);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    Rasterizer rasterizer_;
    TextureCache<PictureKey> pictures_;
    TextureCache<TextKey> texts_;
    bool outputKeepsPixels_;
    int maxTextureSize_ = 4096;
    long rasterisedPixels_ = 0;
    std::set<std::string> reported_;
    SDL_Texture* canvas_ = nullptr;
    Uint32 canvasFormat_ = SDL_PIXELFORMAT_RGBA32;
    bool canvasFailed_ = false;
    bool canvasCurrent_ = false;  // the canvas holds the last frame
    bool lastPartial_ = false;    // the last frame painted only what changed
    std::vector<Painted> last_;   // the last frame; empty when it was not painted whole
    Color lastLetterbox_{};
    SDL_Rect lastArea_{0, 0, 0, 0};
    SDL_Rect lastOutput_{0, 0, 0, 0};
    SDL_Rect repainted_{0, 0, 0, 0};
};

}  // namespace engine::sdl
