/*
 * Reads the stored values up front, then fills in badges, word counts, gems and naughty words, in
 * that order. The text entries all go through AddBlock, while badges and naughty words also
 * lengthen the shared scroll range as they are added. A part whose container is not set is left
 * out.
 */
#include "StatisticsController.h"

#include <algorithm>

#include "ScrollScript.h"
#include "StatisticBlockController.h"
#include "challenge/ChallengeWidgets.h"
#include "core/GameController.h"
#include "core/PlayerProgress.h"
#include "core/StoredLists.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Label.h"

namespace wordwyrm {

namespace {
// Scroll range added per entry: three badges add 900, four naughty words add 300.
constexpr std::int32_t kBadgeScroll = 300;
constexpr std::int32_t kNaughtyWordScroll = 75;
}  // namespace

void StatisticsController::Start() {
    const engine::Services& services = GetWorld().GetServices();
    engine::KeyValueStore& store = *services.store;
    services.analytics->Report(engine::events::kScreenVisit, {{"screen", "Statistics"}});
    const std::string badges = store.GetString(keys::kBadgesCollected, "");
    const std::int32_t gems = store.GetInt(keys::kGemsFound, 0);
    const std::string letters = store.GetString(keys::kLettersFound, keys::kLettersFoundDefault);
    const std::string naughty = store.GetString(keys::kNaughtyFound, "");
    ShowBadges(badges);
    ShowWordCounts(letters);
    ShowGems(gems);
    ShowNaughtyWords(naughty);
}

void StatisticsController::ReturnToMainMenu() { GameController::instance->ReturnToMainMenu(); }

void StatisticsController::ShowBadges(const std::string& stored) {
    // A store damaged outside the game may list more badges than there are pictures: show as many
    // as there are pictures for.
    const std::vector<std::string> entries = SplitList(stored);
    const std::size_t shown = std::min(entries.size(), BadgeSprites.size());
    // Decided before the template check, so an empty badge block is hidden even where no badge
    // could be made.
    if (BadgeFullBlock) BadgeFullBlock->SetActive(shown > 0);
    if (!BadgePrefab || !BadgeContainer) return;
    for (std::size_t i = 0; i < shown; ++i) {
        // Only the number of stored entries matters, not their text: entry i always gets picture
        // i.
        BadgePrefab(*BadgeContainer).SetBadgeSprite(BadgeSprites[i]);
        GrowScroll(kBadgeScroll);
    }
}

void StatisticsController::ShowWordCounts(const std::string& stored) {
    // Missing or unreadable totals show as 0.
    const std::vector<std::string> entries = Split(stored, ',');
    if (!StatisticsContainer) return;
    // Position i of the stored list holds the total for words of i + 3 letters, so a depth of 4
    // shows words of 3 to 6 letters.
    for (std::int32_t i = 0; i < LetterFoundDepth; ++i)
        AddBlock(*StatisticsContainer, engine::FormatText("{0} letter words", {std::to_string(i + 3)}),
                 std::to_string(TotalAt(entries, static_cast<std::size_t>(i))));
}

void StatisticsController::ShowGems(std::int32_t gems) {
    if (GemContainer) AddBlock(*GemContainer, "GEMS", std::to_string(gems));
}

void StatisticsController::ShowNaughtyWords(const std::string& stored) {
    if (stored.empty()) {
        if (NaughtyWordsFullBlock) NaughtyWordsFullBlock->SetActive(false);
        return;
    }
    if (NaughtyWordsFullBlock) NaughtyWordsFullBlock->SetActive(true);
    if (!NaughtyWordsContainer) return;
    for (const auto& [word, count] : ParseWordCounts(stored)) {
        AddBlock(*NaughtyWordsContainer, word, std::to_string(count));
        GrowScroll(kNaughtyWordScroll);
    }
}

void StatisticsController::AddBlock(engine::GameObject& container, std::string label, std::string value) {
    if (!StatisticBlock) return;
    StatisticBlockController& block = StatisticBlock(container);
    // The block copies these texts into its labels in its own Start, so they have to be set before
    // that runs; a later change would not show.
    block.StatisticLabelText = std::move(label);
    block.StatisticValueText = std::move(value);
}

void StatisticsController::GrowScroll(std::int32_t by) {
    if (scrollScript) scrollScript->MaxScrollSize += by;
}

}  // namespace wordwyrm
