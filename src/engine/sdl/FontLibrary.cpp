#include "FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace engine::sdl {

namespace {

constexpr int kMaxPixelSize = 1024;
// Each open size keeps its glyphs; text that grows in asks for a new size every frame. Opening
// one again takes some hundredths of a millisecond, and a finished text keeps its texture.
constexpr std::size_t kMaxOpenFonts = 8;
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

// The font spaces its figures by their side bearings, which are uneven: a 4 stands off its
// neighbours, so 3440 reads as "34 40". A run of two or more figures is set by the digits' ink
// instead, with one gap between each digit and the next: the gap two zeros leave.
bool IsFigure(char c) { return c >= '0' && c <= '9'; }

bool RunStartsAt(const std::string& text, std::size_t i) {
    return i + 1 < text.size() && IsFigure(text[i]) && IsFigure(text[i + 1]);
}

bool HasFigureRun(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (RunStartsAt(text, i)) return true;
    return false;
}

struct Ink {
    int minX = 0;
    int maxX = 0;
    int advance = 0;
};

Ink InkOf(TTF_Font* font, char figure) {
    Ink ink;
    int minY = 0, maxY = 0;
    TTF_GlyphMetrics32(font, static_cast<Uint32>(figure), &ink.minX, &ink.maxX, &minY, &maxY, &ink.advance);
    return ink;
}

int FigureGap(TTF_Font* font) {
    const Ink zero = InkOf(font, '0');
    return zero.minX + zero.advance - zero.maxX;
}

// A line cut into pieces drawn one by one: stretches of text as the renderer sets them, and
// single figures. `x` is where a piece's own rendering goes, `width` the pen's travel.
struct Piece {
    std::string text;
    int x = 0;
};
struct SetLine {
    std::vector<Piece> pieces;
    int width = 0;
};

void SetFigureRun(TTF_Font* font, const std::string& line, std::size_t& i, SetLine& set) {
    const int gap = FigureGap(font);
    const std::size_t first = i;
    int inkEnd = 0;
    Ink ink;
    for (; i < line.size() && IsFigure(line[i]); ++i) {
        ink = InkOf(font, line[i]);
        const int x = i == first ? set.width : inkEnd + gap - ink.minX;
        set.pieces.push_back({std::string(1, line[i]), x});
        inkEnd = x + ink.maxX;
    }
    set.width = inkEnd + ink.advance - ink.maxX;
}

SetLine Set(TTF_Font* font, const std::string& line) {
    SetLine set;
    std::size_t i = 0;
    while (i < line.size()) {
        if (RunStartsAt(line, i)) {
            SetFigureRun(font, line, i, set);
            continue;
        }
        const std::size_t first = i;
        while (i < line.size() && !RunStartsAt(line, i)) ++i;
        Piece piece{line.substr(first, i - first), set.width};
        int width = 0;
        TTF_SizeUTF8(font, piece.text.c_str(), &width, nullptr);
        set.width += width;
        set.pieces.push_back(std::move(piece));
    }
    return set;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

int LineLeft(TextAlign align, int blockWidth, int lineWidth) {
    switch (align) {
        case TextAlign::Left:
            return 0;
        case TextAlign::Right:
            return blockWidth - lineWidth;
        case TextAlign::Centre:
            break;
    }
    return (blockWidth - lineWidth) / 2;
}

// Adds a piece's coverage to white text on transparent; pieces' ink never overlaps.
void Stamp(const SDL_Surface& piece, SDL_Surface& block, int left, int top) {
    for (int y = std::max(0, -top); y < piece.h && y + top < block.h; ++y) {
        const auto* from =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(piece.pixels) + y * piece.pitch);
        auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(block.pixels) + (y + top) * block.pitch);
        for (int x = std::max(0, -left); x < piece.w && x + left < block.w; ++x)
            to[x + left] = (std::max(to[x + left] >> 24, from[x] >> 24) << 24) | 0x00FFFFFFu;
    }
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
    // Fonts of the asked size stay open: a caller may hold its plain and outlined fonts at once.
    if (fonts_.size() >= kMaxOpenFonts) {
        for (auto it = fonts_.begin(); it != fonts_.end();) {
            if (it->first.first == key.first) {
                ++it;
                continue;
            }
            TTF_CloseFont(it->second);
            it = fonts_.erase(it);
        }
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
    return RenderText(pixelSize, 0, text, wrapWidth, align);
}

SurfacePtr FontLibrary::RenderText(int pixelSize, int outline, const std::string& text, int wrapWidth,
                                   TextAlign align) {
    if (SurfacePtr set = SetWithFigures(pixelSize, outline, text, wrapWidth, align)) return set;
    return RenderWhite(Font(pixelSize, outline), text, wrapWidth);
}

// Lines are laid out by the plain font, so an outlined rendering wraps the plain one exactly:
// each outlined piece is the plain piece grown by the outline on every side.
SurfacePtr FontLibrary::SetWithFigures(int pixelSize, int outline, const std::string& text, int wrapWidth,
                                       TextAlign align) {
    if (!HasFigureRun(text)) return nullptr;
    TTF_Font* plain = Font(pixelSize, 0);
    TTF_Font* font = Font(pixelSize, outline);
    if (!plain || !font) return nullptr;
    std::vector<SetLine> lines;
    int width = 0;
    for (const std::string& line : Lines(text)) {
        lines.push_back(Set(plain, line));
        width = std::max(width, lines.back().width);
    }
    // A line the renderer would break keeps its setting.
    if (wrapWidth > 0 && width > wrapWidth) return nullptr;
    const int skip = TTF_FontLineSkip(plain);
    const int height = skip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(plain) + 2 * outline;
    SurfacePtr block(SDL_CreateRGBSurfaceWithFormat(0, width + 2 * outline, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!block) return nullptr;
    SDL_FillRect(block.get(), nullptr, 0x00FFFFFFu);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int left = LineLeft(align, width, lines[i].width);
        for (const Piece& piece : lines[i].pieces)
            if (SurfacePtr drawn = RenderWhite(font, piece.text, 0))
                Stamp(*drawn, *block, left + piece.x, skip * static_cast<int>(i));
    }
    return block;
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
    TTF_Font* font = Font(size, 0);
    SurfacePtr fill = RenderText(size, 0, text, 0, TextAlign::Centre);
    if (!fill) return {};
    SurfacePtr widened = outline > 0 ? RenderText(size, outline, text, 0, TextAlign::Centre) : nullptr;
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
