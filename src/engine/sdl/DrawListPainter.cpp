#include "DrawListPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine::sdl {

namespace {

// Textures not drawn for this many drawn frames are dropped.
constexpr std::uint64_t kKeepUnusedFrames = 120;
// Pixels a frame may rasterise before pictures whose size keeps changing (a
// panel growing in) are drawn from the nearest size already made.
constexpr long kRasterBudgetPerFrame = 1'500'000;

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Snaps a rectangle in output pixels to whole pixels, edge by edge.
SDL_Rect Snap(const Rect& r) {
    int left = static_cast<int>(std::lround(r.x)), top = static_cast<int>(std::lround(r.y));
    int right = static_cast<int>(std::lround(r.x + r.w)), bottom = static_cast<int>(std::lround(r.y + r.h));
    return {left, top, right - left, bottom - top};
}

void Tint(SDL_Texture* texture, Color colour, bool tinted) {
    if (tinted)
        SDL_SetTextureColorMod(texture, ToByte(colour.r), ToByte(colour.g), ToByte(colour.b));
    else
        SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, ToByte(colour.a));
}

}  // namespace

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts), rasterizer_(fonts), pictures_(kKeepUnusedFrames), texts_(kKeepUnusedFrames) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
        maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
}

bool DrawListPainter::Paint(const DrawList& list, const CanvasMapping& mapping, Color letterbox) {
    rasterisedPixels_ = 0;
    bool complete = true;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, ToByte(letterbox.r), ToByte(letterbox.g), ToByte(letterbox.b), 255);
    SDL_RenderClear(renderer_);
    for (const DrawItem& item : list.items) {
        if (item.colour.a <= 0.0f || !ClipTo(item, mapping)) continue;
        if (item.kind == DrawItem::Kind::Picture)
            complete = PaintPicture(item, mapping) && complete;
        else
            PaintText(item, mapping);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    pictures_.EndFrame();
    texts_.EndFrame();
    return complete;
}

void DrawListPainter::Forget() {
    pictures_.Clear();
    texts_.Clear();
}

// Nothing is drawn over the bars around the canvas.
bool DrawListPainter::ClipTo(const DrawItem& item, const CanvasMapping& mapping) {
    Rect area = mapping.CanvasArea();
    if (item.clip) area = area.Intersect(mapping.ToOutput(*item.clip));
    SDL_Rect clip = Snap(area);
    if (clip.w <= 0 || clip.h <= 0) return false;
    SDL_RenderSetClipRect(renderer_, &clip);
    return true;
}

bool DrawListPainter::PaintPicture(const DrawItem& item, const CanvasMapping& mapping) {
    if (!item.image) return true;
    SDL_Rect target = Snap(mapping.ToOutput(item.rect));
    if (target.w <= 0 || target.h <= 0) return true;
    int width = std::min(target.w, maxTextureSize_), height = std::min(target.h, maxTextureSize_);
    bool complete = true;
    std::vector<ShapeRun> runs = SplitIntoRuns(*item.image);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        bool exact = true;
        const PictureEntry* entry = PictureTexture(*item.image, i, width, height, exact);
        complete = complete && exact;
        if (!entry) continue;
        Tint(entry->texture, item.colour, runs[i].tinted);
        SDL_RenderCopy(renderer_, entry->texture, nullptr, &target);
    }
    return complete;
}

const DrawListPainter::PictureEntry* DrawListPainter::PictureTexture(const VectorImage& image, std::size_t runIndex,
                                                                     int width, int height, bool& exact) {
    PictureKey key{&image, runIndex, width, height};
    if (const PictureEntry* entry = pictures_.Find(key)) return entry;
    long pixels = static_cast<long>(width) * height;
    if (rasterisedPixels_ > 0 && rasterisedPixels_ + pixels > kRasterBudgetPerFrame) {
        if (const PictureEntry* nearest = NearestPicture(image, runIndex, width, height)) {
            exact = false;
            return nearest;
        }
    }
    rasterisedPixels_ += pixels;
    std::vector<ShapeRun> runs = SplitIntoRuns(image);
    SDL_Texture* texture = Rasterise(image, runs[runIndex], width, height);
    if (!texture) return nullptr;
    return pictures_.Store(key, texture, width, height);
}

const DrawListPainter::PictureEntry* DrawListPainter::NearestPicture(const VectorImage& image, std::size_t runIndex,
                                                                     int width, int height) {
    const PictureEntry* nearest = nullptr;
    int bestDifference = std::numeric_limits<int>::max();
    pictures_.ForRange({&image, runIndex, 0, 0}, {&image, runIndex + 1, 0, 0}, [&](PictureEntry& entry) {
        int difference = std::abs(entry.width - width) + std::abs(entry.height - height);
        if (difference < bestDifference) {
            bestDifference = difference;
            nearest = &entry;
        }
    });
    if (nearest) pictures_.Find({&image, runIndex, nearest->width, nearest->height});
    return nearest;
}

// Each band goes to the texture as soon as it is painted, so only the texture
// ever holds the whole picture.
SDL_Texture* DrawListPainter::Rasterise(const VectorImage& image, const ShapeRun& run, int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        ReportOnce(std::string("could not make a picture texture: ") + SDL_GetError());
        return nullptr;
    }
    rasterizer_.PaintInBands(image, run, width, height, [&](int firstRow, int rows, const std::uint8_t* rgba) {
        SDL_Rect band{0, firstRow, width, rows};
        SDL_UpdateTexture(texture, &band, rgba, width * 4);
    });
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void DrawListPainter::PaintText(const DrawItem& item, const CanvasMapping& mapping) {
    Rect box = mapping.ToOutput(item.rect);
    int pixelSize = static_cast<int>(std::lround(item.fontSize * mapping.Scale()));
    if (item.text.empty() || pixelSize < 1) return;
    TextKey key{item.text, pixelSize, std::max(0, static_cast<int>(std::lround(box.w))), item.align};
    const auto* entry = texts_.Find(key);
    if (!entry) {
        SurfacePtr surface = fonts_.RenderBlock(item.text, key.pixelSize, key.wrapWidth, item.align);
        if (!surface) return;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
        if (!texture) {
            ReportOnce(std::string("could not make a text texture: ") + SDL_GetError());
            return;
        }
        entry = texts_.Store(key, texture, surface->w, surface->h);
    }
    float left = box.x;
    if (item.align == TextAlign::Centre) left += (box.w - static_cast<float>(entry->width)) * 0.5f;
    if (item.align == TextAlign::Right) left += box.w - static_cast<float>(entry->width);
    float top = box.y + (box.h - static_cast<float>(entry->height)) * 0.5f;
    SDL_Rect target{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)), entry->width,
                    entry->height};
    Tint(entry->texture, item.colour, true);
    SDL_RenderCopy(renderer_, entry->texture, nullptr, &target);
}

void DrawListPainter::ReportOnce(const std::string& problem) {
    if (!reported_.insert(problem).second) return;
    std::fprintf(stderr, "wordwyrm: drawing: %s\n", problem.c_str());
}

}  // namespace engine::sdl
