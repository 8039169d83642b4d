/*
 * Builds the level list in one pass over the shared level records, pairing each record with the
 * stored score at the same position. The tiles write those scores back into the records while they
 * are set up. At most one tile is forced playable beyond what its stars allow, and the list opens
 * on it. The scroll range has to be worked out between making the tiles and scrolling, as it
 * depends on the first and limits the second.
 */
#include "LevelSelectController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GameSession.h"
#include "LevelSelectTile.h"
#include "ScrollScript.h"
#include "core/AnalyticsEvents.h"
#include "core/GameController.h"
#include "core/PlayerProgress.h"
#include "core/StoredLists.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/ScrollContainer.h"

namespace wordwyrm {

void LevelSelectController::Start() {
    GetWorld().GetServices().analytics->Report(events::kScreenVisit, {{"screen", "LevelSelect"}});
    const std::vector<std::string> entries = Split(Session(*this).progress.GetAllHighScores(), ',');
    const std::size_t n = entries.size();
    auto* container = ScrollContainer ? ScrollContainer->GetComponent<engine::ScrollContainer>() : nullptr;
    std::vector<LevelDetails>& levels = Session(*this).gameController->Levels.levelDetails;

    bool forcedPlayButton = false;
    std::int32_t forcedIndex = -1;
    for (std::size_t i = 0; i < levels.size() && LevelTile && container; ++i) {
        LevelSelectTile& tile = LevelTile(container->Content());
        LevelDetails& record = levels[i];
        // Set before the tile gets the record, because the tile makes its caption from this
        // number.
        record.LevelNumber = static_cast<std::int32_t>(i);
        tile.SetLevelDetail(record);
        // Entries past the end of the levels are ignored; unreadable or negative ones are no score.
        std::int32_t hscore = i < n ? PlayerProgress::ScoreOfEntry(entries[i]) : 0;
        tile.SetStarRatings(hscore);
        // The level to play next: the first one while it has no score, otherwise the one just past
        // the stored scores. With three entries and a score on the first level, that is index 3.
        // This must follow SetStarRatings, which would lock the tile again.
        if ((i == 0 && hscore == 0) || (i == n && !forcedPlayButton)) {
            tile.ForceShowPlayButton();
            forcedPlayButton = true;
            forcedIndex = record.LevelNumber;
        }
        engine::GameObject& object = tile.Object();
        object.SetName("Level" + std::to_string(i + 1));
        // Tiles are placed by their middle: at a height of 150, index 2 sits at 375.
        object.position.y = static_cast<float>(TileHeight) * (static_cast<float>(i) + 0.5f);
    }
    FitScroll();
    if (container && forcedIndex >= 0) ScrollToTile(*container, forcedIndex);
}

void LevelSelectController::ScrollToTile(engine::ScrollContainer& container, std::int32_t index) {
    // The tile in the middle of the screen, as near as the ends of the list allow.
    float offset = static_cast<float>(TileHeight) * (static_cast<float>(index) + 0.5f) - container.size.y * 0.5f;
    float most = scrollScript ? static_cast<float>(scrollScript->MaxScrollSize) : 0.0f;
    // With tiles of 150 and a view 600 high, index 4 gives 675 - 300 = 375, while index 0 would
    // give -225 and stays at 0. Without a scroll script the list stays at its top.
    offset = std::clamp(offset, 0.0f, most);
    container.SetOffsets({0.0f, offset}, {0.0f, offset});
}

void LevelSelectController::FitScroll() {
    auto* container = ScrollContainer ? ScrollContainer->GetComponent<engine::ScrollContainer>() : nullptr;
    if (!container || !scrollScript) return;
    // Fewer levels than fit on the screen need no scrolling at all.
    const float tiles = static_cast<float>(TileHeight) * static_cast<float>(container->Content().Children().size());
    // Rounded up because the limit is a whole number; cutting the fraction off would leave a
    // sliver of the last tile out of reach.
    scrollScript->MaxScrollSize = static_cast<std::int32_t>(std::max(0.0f, std::ceil(tiles - container->size.y)));
}

void LevelSelectController::ReturnToMenu() {
    GameController& game = *Session(*this).gameController;
    game.PlaySFX_ButtonClick();
    game.ReturnToMainMenu();
}

}  // namespace wordwyrm
