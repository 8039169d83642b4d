#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/VectorImage.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace wordwyrm {

class BadgeController;
class ScrollScript;
class StatisticBlockController;

// The statistics screen: the player's lifetime record, read from the store once when the screen
// starts. Nothing stored changes here.
class StatisticsController : public engine::Component {
public:
    // Templates: each makes one badge or block as the next child of the container it is given.
    using BadgeTemplate = std::function<BadgeController&(engine::GameObject& container)>;
    using BlockTemplate = std::function<StatisticBlockController&(engine::GameObject& container)>;
    // Makes a line of text whose text is a format with "{0}" for a number.
    using NoteTemplate = std::function<engine::Label&(engine::GameObject& container)>;

    BadgeTemplate BadgePrefab;
    engine::GameObject* BadgeContainer = nullptr;
    engine::GameObject* BadgeFullBlock = nullptr;
    engine::GameObject* StatisticsContainer = nullptr;
    engine::GameObject* GemContainer = nullptr;
    engine::GameObject* DailyContainer = nullptr;  // the daily streak, best streak and days played
    engine::GameObject* NaughtyWordsContainer = nullptr;
    engine::GameObject* NaughtyWordsFullBlock = nullptr;
    BlockTemplate StatisticBlock;
    // A store may hold any number of rude words: the screen shows the ones made most often, at most
    // this many, in stored order, and then a line that says how many more there are.
    std::int32_t NaughtyWordsShown = 50;
    NoteTemplate MoreNaughtyWords;
    std::int32_t LetterFoundDepth = 4;
    ScrollScript* scrollScript = nullptr;
    // How tall the list is with the sections it shows; the screen scrolls by what of it the
    // scrolling area cannot show, and not at all when it all fits.
    std::function<float()> ListHeight;
    std::vector<const engine::VectorImage*> BadgeSprites;

    void Start() override;
    void ReturnToMainMenu();

private:
    void ShowBadges(const std::string& stored);
    void ShowWordCounts(const std::string& stored);
    void ShowGems(std::int32_t gems);
    void ShowDaily();
    void ShowNaughtyWords(const std::string& stored);
    void AddBlock(engine::GameObject& container, std::string label, std::string value);
    void FitScroll();
};

}  // namespace wordwyrm
