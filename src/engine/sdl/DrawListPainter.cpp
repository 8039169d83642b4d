#include "DrawListPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine::sdl {

namespace {

// The painted pictures' bytes: R, G, B, A.
constexpr Uint32 kPictureFormat = SDL_PIXELFORMAT_RGBA32;
// Textures not drawn for this many drawn frames are dropped.
constexpr std::uint64_t kKeepUnusedFrames = 120;
// Pixels a frame may rasterise before pictures whose size keeps changing (a
// panel growing in) are drawn from the nearest size already made.
constexpr long kRasterBudgetPerFrame = 1'500'000;

// Clamping first keeps the result within a byte: 0.5 becomes 128, and 1.7 becomes 255.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Snaps a rectangle in output pixels to whole pixels, edge by edge.
SDL_Rect Snap(const Rect& r) {
    // Rounding edges instead of sizes leaves no gap between neighbours. With x 10.4 and width 10.2
    // the edges are 10 and 21, and a rectangle starting at 20.6 also starts at 21.
    int left = static_cast<int>(std::lround(r.x)), top = static_cast<int>(std::lround(r.y));
    int right = static_cast<int>(std::lround(r.x + r.w)), bottom = static_cast<int>(std::lround(r.y + r.h));
    return {left, top, right - left, bottom - top};
}

// Colour and alpha modulation stay on a texture until changed, and a cached texture may serve
// several items, so both are set before each copy. Alpha applies to untinted shapes too.
void Tint(SDL_Texture* texture, Color colour, bool tinted) {
    if (tinted)
        SDL_SetTextureColorMod(texture, ToByte(colour.r), ToByte(colour.g), ToByte(colour.b));
    else
        SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, ToByte(colour.a));
}

}  // namespace

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, FontLibrary& fonts, bool outputKeepsPixels)
    : renderer_(renderer),
      fonts_(fonts),
      rasterizer_(fonts),
      pictures_(kKeepUnusedFrames),
      texts_(kKeepUnusedFrames),
      outputKeepsPixels_(outputKeepsPixels) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0) return;
    if (info.max_texture_width > 0 && info.max_texture_height > 0)
        maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
    // The software renderer copies a canvas of its window's own format fastest; the others draw it
    // as they draw the pictures, with the pictures' format (one shader for all, where the format
    // picks the shader).
    if (info.flags & SDL_RENDERER_SOFTWARE) canvasFormat_ = SDL_PIXELFORMAT_ARGB8888;
}

DrawListPainter::~DrawListPainter() {
    // This has to happen while the renderer still exists, since destroying an SDL renderer frees
    // its textures as well.
    if (canvas_) SDL_DestroyTexture(canvas_);
}

namespace {

// A repaint bigger than this share of the output paints everything.
constexpr long kMostOfTheOutput = 2;  // one half

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    // An empty rectangle must not stretch the result towards its position; this lets a sum start
    // from {0, 0, 0, 0}.
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &r)) return {0, 0, 0, 0};
    return r;
}

// Filtering may touch the pixel next to a drawn edge.
SDL_Rect Grown(const SDL_Rect& r) { return Empty(r) ? r : SDL_Rect{r.x - 1, r.y - 1, r.w + 2, r.h + 2}; }

}  // namespace

bool DrawListPainter::Paint(const DrawList& list, const CanvasMapping& mapping, Color letterbox) {
    rasterisedPixels_ = 0;
    std::vector<Painted> now = Measure(list, mapping);
    // An output that keeps its pixels holds the last frame: a small change is painted into it.
    // Elsewhere a small change is painted into the kept canvas, which is then shown whole; the
    // canvas must hold the last frame for that, or be painted whole first. A big change after
    // small ones goes to the canvas too, so that the small ones that usually follow it (a typed
    // letter's tile lit, then the timer) stay small; one big change after another is painted
    // straight to the output, which saves showing the canvas.
    std::optional<SDL_Rect> area = Changed(now, mapping, letterbox);
    const bool toCanvas = !outputKeepsPixels_ && (area || lastPartial_) && UseCanvas(mapping);
    if (toCanvas && !canvasCurrent_) area = std::nullopt;
    if (toCanvas) SDL_SetRenderTarget(renderer_, canvas_);
    SDL_SetRenderDrawColor(renderer_, ToByte(letterbox.r), ToByte(letterbox.g), ToByte(letterbox.b), 255);
    if ((toCanvas || outputKeepsPixels_) && area) {
        SDL_RenderSetClipRect(renderer_, &*area);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &*area);
    } else {
        area = std::nullopt;
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderClear(renderer_);
    }
    bool complete = true;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        if (Empty(now[i].bounds)) continue;
        if (area && Empty(Intersection(now[i].bounds, *area))) continue;
        if (!ClipTo(item, mapping, area ? &*area : nullptr)) continue;
        if (item.kind == DrawItem::Kind::Picture) {
            complete = PaintPicture(item, mapping) && complete;
        } else if (auto [entry, target] = PlaceText(item, mapping); entry) {
            Tint(entry->texture, item.colour, true);
            SDL_RenderCopy(renderer_, entry->texture, nullptr, &target);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (toCanvas) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
    }
    // Every picture and text of the list was marked as used when it was measured, drawn or not.
    pictures_.EndFrame();
    texts_.EndFrame();
    repainted_ = area ? *area : SDL_Rect{0, 0, mapping.OutputWidth(), mapping.OutputHeight()};
    canvasCurrent_ = toCanvas && complete;
    lastPartial_ = area.has_value();
    last_ = complete ? std::move(now) : std::vector<Painted>{};
    lastLetterbox_ = letterbox;
    lastArea_ = Snap(mapping.CanvasArea());
    lastOutput_ = {0, 0, mapping.OutputWidth(), mapping.OutputHeight()};
    return complete;
}

// With the canvas and the last measurements gone, the next Paint draws a whole frame and refills
// the caches.
void DrawListPainter::Forget() {
    pictures_.Clear();
    texts_.Clear();
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_ = nullptr;
    canvasCurrent_ = false;
    last_.clear();
}

void DrawListPainter::ForgetUnused() {
    pictures_.DropUnused();
    texts_.DropUnused();
}

std::vector<DrawListPainter::Painted> DrawListPainter::Measure(const DrawList& list, const CanvasMapping& mapping) {
    std::vector<Painted> painted(list.items.size());
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        painted[i].fingerprint = Fingerprint(item);
        if (item.colour.a <= 0.0f) continue;
        SDL_Rect drawn{0, 0, 0, 0};
        if (item.kind == DrawItem::Kind::Picture && item.image) {
            drawn = Snap(mapping.ToOutput(item.rect));
            KeepPicture(*item.image, drawn);
        } else if (item.kind == DrawItem::Kind::Text) {
            drawn = PlaceText(item, mapping).second;
        }
        painted[i].bounds = Grown(Intersection(drawn, ClipArea(item, mapping)));
    }
    return painted;
}

std::optional<SDL_Rect> DrawListPainter::Changed(const std::vector<Painted>& now, const CanvasMapping& mapping,
                                                 Color letterbox) const {
    const SDL_Rect canvasArea = Snap(mapping.CanvasArea()), output{0, 0, mapping.OutputWidth(), mapping.OutputHeight()};
    if (last_.empty() != now.empty() || !(letterbox == lastLetterbox_) || !SDL_RectEquals(&canvasArea, &lastArea_) ||
        !SDL_RectEquals(&output, &lastOutput_))
        return std::nullopt;
    // The two frames are walked side by side. Where they differ, a short look ahead tells items
    // that came or went from items that changed. What matches is drawn alike and in the same order,
    // so only the rest is painted again.
    constexpr std::size_t kLookAhead = 32, kNotFound = std::numeric_limits<std::size_t>::max();
    // How many items of `a` from `i` on come before the one `b` has at `j`.
    auto ahead = [](const std::vector<Painted>& a, std::size_t i, const std::vector<Painted>& b, std::size_t j) {
        if (j >= b.size()) return a.size() - i;
        for (std::size_t k = 0; k <= kLookAhead && i + k < a.size(); ++k)
            if (a[i + k].fingerprint == b[j].fingerprint) return k;
        return kNotFound;
    };
    SDL_Rect area{0, 0, 0, 0};
    std::size_t i = 0, j = 0;
    while (i < now.size() || j < last_.size()) {
        if (i < now.size() && j < last_.size() && now[i].fingerprint == last_[j].fingerprint) {
            ++i;
            ++j;
            continue;
        }
        const std::size_t came = ahead(now, i, last_, j), went = ahead(last_, j, now, i);
        const std::size_t newOnes = came <= went && came != kNotFound ? came : 0;
        const std::size_t oldOnes = went < came && went != kNotFound ? went : 0;
        if (newOnes == 0 && oldOnes == 0) {  // changed in place
            if (i < now.size()) area = Union(area, now[i++].bounds);
            if (j < last_.size()) area = Union(area, last_[j++].bounds);
        }
        for (std::size_t k = 0; k < newOnes; ++k) area = Union(area, now[i++].bounds);
        for (std::size_t k = 0; k < oldOnes; ++k) area = Union(area, last_[j++].bounds);
    }
    area = Intersection(area, output);
    const long whole = static_cast<long>(mapping.OutputWidth()) * mapping.OutputHeight();
    if (static_cast<long>(area.w) * area.h * kMostOfTheOutput > whole) return std::nullopt;
    return area;
}

bool DrawListPainter::UseCanvas(const CanvasMapping& mapping) {
    if (canvasFailed_) return false;
    int width = 0, height = 0;
    if (canvas_ && SDL_QueryTexture(canvas_, nullptr, nullptr, &width, &height) == 0 &&
        width == mapping.OutputWidth() && height == mapping.OutputHeight())
        return true;
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvasCurrent_ = false;
    canvas_ = SDL_RenderTargetSupported(renderer_)
                  ? SDL_CreateTexture(renderer_, canvasFormat_, SDL_TEXTUREACCESS_TARGET, mapping.OutputWidth(),
                                      mapping.OutputHeight())
                  : nullptr;
    // Without one, every frame is painted whole, straight to the output.
    if (!canvas_) {
        canvasFailed_ = true;
        return false;
    }
    SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
    return true;
}

// Nothing is drawn over the bars around the canvas.
SDL_Rect DrawListPainter::ClipArea(const DrawItem& item, const CanvasMapping& mapping) const {
    Rect area = mapping.CanvasArea();
    if (item.clip) area = area.Intersect(mapping.ToOutput(*item.clip));
    return Snap(area);
}

bool DrawListPainter::ClipTo(const DrawItem& item, const CanvasMapping& mapping, const SDL_Rect* within) {
    SDL_Rect clip = ClipArea(item, mapping);
    if (within) clip = Intersection(clip, *within);
    // The caller must skip the item on false, because the previous item's clip is still set.
    if (Empty(clip)) return false;
    SDL_RenderSetClipRect(renderer_, &clip);
    return true;
}

// A partial repaint may leave the picture undrawn; it still counts as in use.
void DrawListPainter::KeepPicture(const VectorImage& image, const SDL_Rect& target) {
    const int width = std::min(target.w, maxTextureSize_), height = std::min(target.h, maxTextureSize_);
    pictures_.KeepRange({&image, 0, 0, 0}, {&image, std::numeric_limits<std::size_t>::max(), 0, 0}, width, height);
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
        // What covers its whole rectangle is copied, not blended: the same pixels for less work.
        const bool covers = entry->opaque && ToByte(item.colour.a) == 255;
        SDL_SetTextureBlendMode(entry->texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // A stand-in of another size is stretched, and smoothed for good: smoothing a texture drawn at
        // its own size leaves its pixels as they are.
        if (entry->width != target.w || entry->height != target.h)
            SDL_SetTextureScaleMode(entry->texture, SDL_ScaleModeLinear);
        SDL_RenderCopy(renderer_, entry->texture, nullptr, &target);
    }
    return complete;
}

const DrawListPainter::PictureEntry* DrawListPainter::PictureTexture(const VectorImage& image, std::size_t runIndex,
                                                                     int width, int height, bool& exact) {
    PictureKey key{&image, runIndex, width, height};
    if (const PictureEntry* entry = pictures_.Find(key)) return entry;
    long pixels = static_cast<long>(width) * height;
    // A picture too big for a frame's budget, and not made at any size yet (the first screen's
    // background), shows first from one of half its width and height, a quarter of the work,
    // stretched smooth; the next frame makes it at its own size.
    if (pixels > kRasterBudgetPerFrame && !HasPicture(image, runIndex)) {
        if (const PictureEntry* half = PictureTexture(image, runIndex, (width + 1) / 2, (height + 1) / 2, exact)) {
            exact = false;
            return half;
        }
    }
    if (rasterisedPixels_ > 0 && rasterisedPixels_ + pixels > kRasterBudgetPerFrame) {
        if (const PictureEntry* nearest = NearestPicture(image, runIndex, width, height)) {
            exact = false;
            return nearest;
        }
    }
    rasterisedPixels_ += pixels;
    std::vector<ShapeRun> runs = SplitIntoRuns(image);
    bool opaque = true;
    SDL_Texture* texture = Rasterise(image, runs[runIndex], width, height, opaque);
    if (!texture) return nullptr;
    return pictures_.Store(key, texture, width, height, opaque);
}

bool DrawListPainter::HasPicture(const VectorImage& image, std::size_t runIndex) {
    bool found = false;
    pictures_.ForRange({&image, runIndex, 0, 0}, {&image, runIndex + 1, 0, 0}, [&](PictureEntry&) { found = true; });
    return found;
}

const DrawListPainter::PictureEntry* DrawListPainter::NearestPicture(const VectorImage& image, std::size_t runIndex,
                                                                     int width, int height) {
    const PictureEntry* nearest = nullptr;
    int bestDifference = std::numeric_limits<int>::max();
    // The bounds run from size zero of this run to size zero of the next, which takes in the sizes
    // stored for this run. On equal differences the first one visited is kept.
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
SDL_Texture* DrawListPainter::Rasterise(const VectorImage& image, const ShapeRun& run, int width, int height,
                                        bool& opaque) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, kPictureFormat, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        ReportOnce(std::string("could not make a picture texture: ") + SDL_GetError());
        return nullptr;
    }
    rasterizer_.PaintInBands(image, run, width, height, [&](int firstRow, int rows, const std::uint8_t* rgba) {
        SDL_Rect band{0, firstRow, width, rows};
        SDL_UpdateTexture(texture, &band, rgba, width * 4);
        const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(rows) * 4;
        for (std::size_t alpha = 3; opaque && alpha < bytes; alpha += 4) opaque = rgba[alpha] == 255;
    });
    // Made at the size it is drawn at, so each pixel takes its texel as it is: a software driver
    // spends far less on that than on smoothing between texels.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

// Text is white, so its pixels read alike with the colour channels in either order: it takes the
// pictures' format, and a renderer that draws each format with a shader of its own needs only one.
SDL_Texture* DrawListPainter::TextTexture(const SDL_Surface& surface) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, kPictureFormat, SDL_TEXTUREACCESS_STATIC, surface.w, surface.h);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, surface.pixels, surface.pitch);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

std::pair<const DrawListPainter::TextEntry*, SDL_Rect> DrawListPainter::PlaceText(const DrawItem& item,
                                                                                  const CanvasMapping& mapping) {
    Rect box = mapping.ToOutput(item.rect);
    int pixelSize = static_cast<int>(std::lround(item.fontSize * mapping.Scale()));
    if (item.text.empty() || pixelSize < 1) return {nullptr, {0, 0, 0, 0}};
    // The lines break at the rect's width grown or shrunk as the size was rounded, so that they
    // break where they do on the canvas, alike on every window.
    const float wrap = box.w * static_cast<float>(pixelSize) / (item.fontSize * mapping.Scale());
    TextKey key{item.text, pixelSize, std::max(0, static_cast<int>(std::lround(wrap))), item.align};
    const TextEntry* entry = texts_.Find(key);
    if (!entry) {
        SurfacePtr surface = fonts_.RenderBlock(item.text, key.pixelSize, key.wrapWidth, item.align);
        if (!surface) return {nullptr, {0, 0, 0, 0}};
        SDL_Texture* texture = TextTexture(*surface);
        if (!texture) {
            ReportOnce(std::string("could not make a text texture: ") + SDL_GetError());
            return {nullptr, {0, 0, 0, 0}};
        }
        entry = texts_.Store(key, texture, surface->w, surface->h);
    }
    float left = box.x;
    if (item.align == TextAlign::Centre) left += (box.w - static_cast<float>(entry->width)) * 0.5f;
    if (item.align == TextAlign::Right) left += box.w - static_cast<float>(entry->width);
    float top = box.y + (box.h - static_cast<float>(entry->height)) * 0.5f;
    return {entry, SDL_Rect{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)), entry->width,
                            entry->height}};
}

void DrawListPainter::ReportOnce(const std::string& problem) {
    // insert reports whether the message is new, so a failure repeated on each frame prints once.
    // The text includes SDL's own error, so a different cause is still printed.
    if (!reported_.insert(problem).second) return;
    std::fprintf(stderr, "wordwyrm: drawing: %s\n", problem.c_str());
}

}  // namespace engine::sdl
