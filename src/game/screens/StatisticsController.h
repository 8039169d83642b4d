#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/VectorImage.h"

namespace engine {
class GameObject;
}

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

    BadgeTemplate BadgePrefab;
    engine::GameObject* BadgeContainer = nullptr;
    engine::GameObject* BadgeFullBlock = nullptr;
    engine::GameObject* StatisticsContainer = nullptr;
    engine::GameObject* GemContainer = nullptr;
    engine::GameObject* NaughtyWordsContainer = nullptr;
    engine::GameObject* NaughtyWordsFullBlock = nullptr;
    BlockTemplate StatisticBlock;
    std::int32_t LetterFoundDepth = 4;
    ScrollScript* scrollScript = nullptr;
    std::vector<const engine::VectorImage*> BadgeSprites;

    void Start() override;
    void ReturnToMainMenu();

private:
    void ShowBadges(const std::string& stored);
    void ShowWordCounts(const std::string& stored);
    void ShowGems(std::int32_t gems);
    void ShowNaughtyWords(const std::string& stored);
    void AddBlock(engine::GameObject& container, std::string label, std::string value);
    void GrowScroll(std::int32_t by);
};

}  // namespace wordwyrm
