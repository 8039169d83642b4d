// The content folder as a whole. The input holds Levels.json, Dictionary.txt, translations.json
// and Challenges.json in that order, parted by lines that read "#####"; a part that is not there
// is a missing file. Content is read and checked as the game reads it at start-up and as
// --check-content checks a folder; content that loads is then played for a few seconds, with
// the moves of a fifth part.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzGame.h"
#include "core/ContentChecker.h"

namespace {

using namespace wordwyrm;

constexpr std::string_view kSeparator = "#####";
constexpr std::array<const char*, 4> kResources = {"Levels", "Dictionary", "translations", "Challenges"};

class FuzzContent : public ContentSource {
public:
    explicit FuzzContent(std::vector<std::string> parts) : parts_(std::move(parts)) {}
    std::optional<std::string> Read(const std::string& resource) const override {
        for (std::size_t i = 0; i < kResources.size(); ++i)
            if (resource == kResources[i] && i < parts_.size()) return parts_[i];
        return std::nullopt;
    }
    std::string Where(const std::string& resource) const override { return "fuzz/" + ResourceFileName(resource); }

private:
    std::vector<std::string> parts_;
};

// Where play begins: each of the main menu's buttons; a challenge level from the challenge menu,
// and what a tap picks on the level select.
void Begin(fuzz::FuzzGame& game, fuzz::Bytes& moves) {
    static const char* const kStarts[] = {"StartGame",       "PlayEndlessMode", "OpenChallenge",
                                          "GoToLevelSelect", "OpenStatistics",  "GoToSettings"};
    const std::string start = kStarts[moves.Next() % 6];
    game.Click(start);
    game.Advance(0.5);
    if (start == "OpenChallenge") {
        game.Click("StartLevel");
        game.Advance(0.5);
    } else if (start == "GoToLevelSelect") {
        game.TapButton(moves);
        game.Advance(0.5);
    }
    game.Click("CompleteTutorial");  // the first level's lesson
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts = fuzz::SplitParts({reinterpret_cast<const char*>(data), size}, kSeparator);
    const FuzzContent source(parts);
    { ContentChecker checker(source); }

    std::shared_ptr<const GameContent> content;
    try {
        content = LoadContent(source);
    } catch (const ContentError&) {
        return 0;  // refused with its message, as start-up would
    }
    fuzz::Bytes moves(parts.size() > kResources.size() ? std::string_view(parts[kResources.size()]) : "");
    fuzz::FuzzGame game(content, std::make_shared<const WordSolver>(*content->dictionary));
    game.Advance(1.1);
    Begin(game, moves);
    game.Play(moves, 4.0);
    game.Advance(2.0);
    return 0;
}
