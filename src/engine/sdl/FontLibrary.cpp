#include "FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace engine::sdl {

namespace {

constexpr int kMaxPixelSize = 1024;
constexpr std::size_t kMaxOpenFonts = 24;
const char* const kSystemQuicksand = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
const char* const kSystemDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

std::filesystem::path ExecutableFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

// Beside the executable (the build tree), in the installed data folder, then the system's.
std::vector<std::filesystem::path> Candidates() {
    const std::filesystem::path folder = ExecutableFolder();
    std::vector<std::filesystem::path> candidates;
    for (const std::filesystem::path system : {kSystemQuicksand, kSystemDejaVu}) {
        candidates.push_back(folder / "fonts" / system.filename());
        candidates.push_back((folder / WORDWYRM_FONTS_FROM_BIN / system.filename()).lexically_normal());
        candidates.push_back(system);
    }
    return candidates;
}

// In one read of the file's size: copying the stream a character at a time takes tens of
// milliseconds of the browser build's start-up.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size <= 0) return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size)) return {};
    return bytes;
}

int WrappedAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlign::Centre:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

std::vector<std::uint8_t> AlphaOf(SDL_Surface* surface, int width, int height, int dx, int dy) {
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < surface->h && y + dy < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                 y * surface->pitch);
        for (int x = 0; x < surface->w && x + dx < width; ++x)
            alpha[static_cast<std::size_t>(y + dy) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x + dx)] = static_cast<std::uint8_t>(row[x] >> 24);
    }
    return alpha;
}

}  // namespace

std::filesystem::path FontLibrary::Find(const std::filesystem::path& requested) {
    if (!requested.empty()) {
        if (std::filesystem::is_regular_file(requested)) return requested;
        throw std::runtime_error("font file " + requested.string() + " does not exist");
    }
    std::string tried;
    for (const auto& candidate : Candidates()) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
        tried += "\n  " + candidate.string();
    }
    throw std::runtime_error("no font found; looked for" + tried +
                             "\ninstall the Debian package fonts-quicksand (or fonts-dejavu-core)");
}

FontLibrary::FontLibrary(const std::filesystem::path& requested) : path_(Find(requested)), bytes_(ReadFile(path_)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("the text renderer failed to start: ") + TTF_GetError());
    TTF_Font* probe = Font(100, 0);
    if (!probe) {
        TTF_Quit();
        throw std::runtime_error("font file " + path_.string() + " could not be read: " + TTF_GetError());
    }
    lineHeightPerPixel_ = static_cast<float>(TTF_FontHeight(probe)) / 100.0f;
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* FontLibrary::Font(int pixelSize, int outline) {
    auto key = std::make_pair(std::clamp(pixelSize, 1, kMaxPixelSize), std::max(0, outline));
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (fonts_.size() >= kMaxOpenFonts) {
        for (auto& [k, font] : fonts_) TTF_CloseFont(font);
        fonts_.clear();
    }
    SDL_RWops* memory = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    TTF_Font* font = memory ? TTF_OpenFontRW(memory, 1, key.first) : nullptr;
    if (!font) return nullptr;
    TTF_SetFontOutline(font, key.second);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts_[key] = font;
    return font;
}

SurfacePtr FontLibrary::RenderWhite(TTF_Font* font, const std::string& text, int wrapWidth) {
    if (!font || text.empty()) return nullptr;
    SurfacePtr rendered(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                       static_cast<Uint32>(std::max(0, wrapWidth))));
    if (!rendered || rendered->format->format == SDL_PIXELFORMAT_ARGB8888) return rendered;
    return SurfacePtr(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

SurfacePtr FontLibrary::RenderBlock(const std::string& text, int pixelSize, int wrapWidth, TextAlign align) {
    TTF_Font* font = Font(pixelSize, 0);
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, WrappedAlign(align));
    return RenderWhite(font, text, wrapWidth);
}

int FontLibrary::SizeToFit(const std::string& text, float boxWidth, float boxHeight) {
    boxWidth = std::max(1.0f, boxWidth);
    boxHeight = std::max(1.0f, boxHeight);
    int size = std::clamp(static_cast<int>(boxHeight / lineHeightPerPixel_), 1, kMaxPixelSize);
    int width = 0;
    TTF_Font* font = Font(size, 0);
    if (font && TTF_SizeUTF8(font, text.c_str(), &width, nullptr) == 0 && static_cast<float>(width) > boxWidth)
        size = std::max(1, static_cast<int>(static_cast<float>(size) * boxWidth / static_cast<float>(width)));
    return size;
}

AlphaMask FontLibrary::Render(const std::string& text, float boxWidth, float boxHeight, float outlineWidth) {
    // The outline goes around the glyphs, so they fit inside it.
    int outline = static_cast<int>(std::lround(outlineWidth));
    int size =
        SizeToFit(text, boxWidth - 2.0f * static_cast<float>(outline), boxHeight - 2.0f * static_cast<float>(outline));
    // The outline's font first: opening a font may close the others, so the plain one is fetched last.
    SurfacePtr widened = outline > 0 ? RenderWhite(Font(size, outline), text, 0) : nullptr;
    TTF_Font* font = Font(size, 0);
    SurfacePtr fill = RenderWhite(font, text, 0);
    if (!fill) return {};
    int inset = widened ? outline : 0;

    AlphaMask mask;
    mask.width = widened ? widened->w : fill->w;
    mask.height = widened ? widened->h : fill->h;
    mask.fill = AlphaOf(fill.get(), mask.width, mask.height, inset, inset);
    if (widened) mask.outline = AlphaOf(widened.get(), mask.width, mask.height, 0, 0);
    // A single line is centred on its capitals, which is where the eye puts a letter's middle.
    int capMinX, capMaxX, capMinY, capMaxY, advance;
    bool oneLine = text.find('\n') == std::string::npos;
    if (oneLine && TTF_GlyphMetrics32(font, 'H', &capMinX, &capMaxX, &capMinY, &capMaxY, &advance) == 0)
        mask.centreY = static_cast<float>(inset + TTF_FontAscent(font)) - static_cast<float>(capMaxY) * 0.5f;
    else
        mask.centreY = static_cast<float>(mask.height) * 0.5f;
    return mask;
}

}  // namespace engine::sdl
