#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../DrawList.h"
#include "TextMasks.h"

namespace engine::sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The game's one font, opened at whatever pixel sizes are asked for.
class FontLibrary : public TextMasks {
public:
    // Throws std::runtime_error naming the places it looked when no font can be read.
    explicit FontLibrary(const std::filesystem::path& requested);
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The requested file if given, else the first font found beside the
    // executable or on the system.
    static std::filesystem::path Find(const std::filesystem::path& requested);
    const std::filesystem::path& Path() const { return path_; }

    // White text on transparent, broken at "\n" and wherever a line would be
    // wider than `wrapWidth` pixels (0: only at "\n"), lines aligned as asked.
    SurfacePtr RenderBlock(const std::string& text, int pixelSize, int wrapWidth, TextAlign align);
    AlphaMask Render(const std::string& text, float boxWidth, float boxHeight, float outlineWidth) override;

private:
    TTF_Font* Font(int pixelSize, int outline);
    int SizeToFit(const std::string& text, float boxWidth, float boxHeight);
    SurfacePtr RenderWhite(TTF_Font* font, const std::string& text, int wrapWidth);
    // Text with runs of figures, set here; nothing for text the renderer sets as it is.
    SurfacePtr SetWithFigures(int pixelSize, int outline, const std::string& text, int wrapWidth, TextAlign align);
    SurfacePtr RenderText(int pixelSize, int outline, const std::string& text, int wrapWidth, TextAlign align);

    std::filesystem::path path_;
    std::string bytes_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    float lineHeightPerPixel_ = 1.0f;
};

}  // namespace engine::sdl
