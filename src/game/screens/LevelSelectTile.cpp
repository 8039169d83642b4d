/*
 * Ties one tile to its shared level record and switches its look between playable and locked.
 * SetLevelDetail must come first, since the scoring and playing methods use the record without
 * checking for it.
 */
#include "LevelSelectTile.h"

#include <string>

#include "GameSession.h"
#include "core/GameController.h"
#include "core/LevelDetails.h"
#include "core/PlayerProgress.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "results/StarScript.h"

namespace wordwyrm {

void LevelSelectTile::SetLevelDetail(LevelDetails& record) {
    levelDetail = &record;
    if (LevelText) LevelText->text = std::to_string(record.LevelNumber + 1);
}

void LevelSelectTile::SetStarRatings(std::int32_t hscore) {
    levelDetail->HighScore = hscore;
    int rating = levelDetail->GetStars(hscore);
    if (StarRatings) StarRatings->SetUIStarRating(rating);
    // A score too low for a star still leaves the tile locked; ForceShowPlayButton can override
    // this afterwards.
    ShowPlayButton(rating > 0);
}

void LevelSelectTile::ForceShowPlayButton() { ShowPlayButton(true); }

void LevelSelectTile::PlayThisLevel() {
    // The record's number counts from 0, one less than the caption shows.
    Session(*this).progress.CurrentLevel = levelDetail->LevelNumber;
    Session(*this).gameController->StartGame();
}

void LevelSelectTile::ShowPlayButton(bool shown) {
    if (PlayButton) PlayButton->SetActive(shown);
    if (LockIcon) LockIcon->SetActive(!shown);
    for (const LockLook& look : LockLooks)
        if (look.image) look.image->image = shown ? look.open : look.locked;
}

}  // namespace wordwyrm
