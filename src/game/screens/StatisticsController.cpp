/*
 * Reads the player's totals from the store and turns them into badges and label-and-value blocks,
 * one section after another. A section whose container or template is not set is left out rather
 * than failing. The scroll limit is worked out last, because the list's height depends on which
 * sections were shown or hidden before it.
 */
#include "StatisticsController.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "GameSession.h"
#include "ScrollScript.h"
#include "StatisticBlockController.h"
#include "challenge/ChallengeWidgets.h"
#include "core/AnalyticsEvents.h"
#include "core/GameController.h"
#include "core/PlayerProgress.h"
#include "core/StoredLists.h"
#include "daily/DailyBoard.h"
#include "daily/DailyRecord.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"

namespace wordwyrm {

namespace {
using WordCounts = std::vector<std::pair<std::string, std::int32_t>>;

// The `most` entries with the highest counts, in stored order; of equal counts, the earlier ones.
WordCounts MostFrequent(WordCounts entries, std::size_t most) {
    if (entries.size() <= most) return entries;
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Equal counts fall back to the index, so no two entries tie and the choice is fully
    // determined. With counts 3, 5, 3, 1 and `most` 2, indices 1 and 0 are picked, and the result
    // is 3, 5.
    auto before = [&entries](std::size_t a, std::size_t b) {
        return entries[a].second != entries[b].second ? entries[a].second > entries[b].second : a < b;
    };
    // Only splits the indices into the best `most` and the rest, with neither part in order;
    // sorting the kept indices afterwards brings back the stored order.
    std::nth_element(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(most), order.end(), before);
    order.resize(most);
    std::sort(order.begin(), order.end());
    WordCounts kept;
    for (std::size_t i : order) kept.push_back(std::move(entries[i]));
    return kept;
}
}  // namespace

void StatisticsController::Start() {
    const engine::Services& services = GetWorld().GetServices();
    engine::KeyValueStore& store = *services.store;
    services.analytics->Report(events::kScreenVisit, {{"screen", "Statistics"}});
    const std::string badges = store.GetString(keys::kBadgesCollected, "");
    const std::int32_t gems = store.GetInt(keys::kGemsFound, 0);
    const std::string letters = store.GetString(keys::kLettersFound, keys::kLettersFoundDefault);
    const std::string naughty = store.GetString(keys::kNaughtyFound, "");
    ShowBadges(badges);
    ShowWordCounts(letters);
    ShowGems(gems);
    ShowDaily();
    ShowNaughtyWords(naughty);
    FitScroll();
}

void StatisticsController::ReturnToMainMenu() { Session(*this).gameController->ReturnToMainMenu(); }

void StatisticsController::ShowBadges(const std::string& stored) {
    // A store damaged outside the game may list more badges than there are pictures: show as many
    // as there are pictures for.
    const std::vector<std::string> entries = SplitList(stored);
    const std::size_t shown = std::min(entries.size(), BadgeSprites.size());
    // Goes by the number that can be drawn, so the block is also hidden when badges are stored but
    // there are no pictures.
    if (BadgeFullBlock) BadgeFullBlock->SetActive(shown > 0);
    if (!BadgePrefab || !BadgeContainer) return;
    for (std::size_t i = 0; i < shown; ++i) BadgePrefab(*BadgeContainer).SetBadgeSprite(BadgeSprites[i]);
}

void StatisticsController::ShowWordCounts(const std::string& stored) {
    // Missing or unreadable totals show as 0.
    const std::vector<std::string> entries = Split(stored, ',');
    if (!StatisticsContainer) return;
    // Entry i of the stored list is the total for words of i + 3 letters, so a depth of 4 shows 3
    // to 6 letter words.
    for (std::int32_t i = 0; i < LetterFoundDepth; ++i)
        AddBlock(*StatisticsContainer, engine::FormatText("{0} letter words", {std::to_string(i + 3)}),
                 std::to_string(TotalAt(entries, static_cast<std::size_t>(i))));
}

void StatisticsController::ShowGems(std::int32_t gems) {
    if (GemContainer) AddBlock(*GemContainer, "GEMS", std::to_string(gems));
}

void StatisticsController::ShowDaily() {
    if (!DailyContainer) return;
    const engine::Services& services = GetWorld().GetServices();
    const DailyResult daily = DailyRecord(*services.store).Read();
    // The streak is worked out for today's date in UTC, while the two figures after it are shown
    // as the record holds them.
    AddBlock(*DailyContainer, "Daily streak",
             std::to_string(daily.StreakOn(daily::DayNumber(services.clock->TodayUtc()))));
    AddBlock(*DailyContainer, "Best streak", std::to_string(daily.bestStreak));
    AddBlock(*DailyContainer, "Days played", std::to_string(daily.daysPlayed));
}

void StatisticsController::ShowNaughtyWords(const std::string& stored) {
    if (stored.empty()) {
        if (NaughtyWordsFullBlock) NaughtyWordsFullBlock->SetActive(false);
        return;
    }
    if (NaughtyWordsFullBlock) NaughtyWordsFullBlock->SetActive(true);
    if (!NaughtyWordsContainer) return;
    WordCounts entries = ParseWordCounts(stored);
    // Counted before the entries are moved away, as the closing line needs it: 60 words with 50
    // shown leave "10" for the note.
    const std::size_t all = entries.size();
    // A negative setting is raised to 0 first, since converting it to an unsigned size would make
    // it huge and show the whole list.
    const WordCounts shown = MostFrequent(std::move(entries), static_cast<std::size_t>(std::max(0, NaughtyWordsShown)));
    for (const auto& [word, count] : shown) AddBlock(*NaughtyWordsContainer, word, std::to_string(count));
    if (shown.size() < all && MoreNaughtyWords)
        MoreNaughtyWords(*NaughtyWordsContainer).FormatInPlace({std::to_string(all - shown.size())});
}

void StatisticsController::AddBlock(engine::GameObject& container, std::string label, std::string value) {
    if (!StatisticBlock) return;
    StatisticBlockController& block = StatisticBlock(container);
    block.StatisticLabelText = std::move(label);
    block.StatisticValueText = std::move(value);
}

void StatisticsController::FitScroll() {
    if (!scrollScript || !scrollScript->cont || !ListHeight) return;
    // A list of 950.5 in a view of 600 goes 350.5 beyond it and gets a limit of 351: rounding down
    // would keep the last half unit out of reach. A list of 500 gives -100, which becomes 0 and so
    // no scrolling.
    const float beyondView = ListHeight() - scrollScript->cont->size.y;
    scrollScript->MaxScrollSize = static_cast<std::int32_t>(std::ceil(std::max(0.0f, beyondView)));
}

}  // namespace wordwyrm
