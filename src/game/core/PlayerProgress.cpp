/*
 * Keeps the high scores as one comma-separated string in which the position is the level and the
 * piece its score. Each read splits the stored string again, with no copy held here, and each save
 * writes the whole list back.
 */
#include "PlayerProgress.h"

#include <algorithm>
#include <vector>

#include "StoredLists.h"
#include "engine/Services.h"

namespace wordwyrm {

std::string PlayerProgress::GetAllHighScores() const {
    return store_->GetString(keys::kHighScores, keys::kHighScoresDefault);
}

std::int32_t PlayerProgress::GetLevelHighScore(std::int32_t level) const {
    std::vector<std::string> entries = Split(GetAllHighScores(), ',');
    if (level < 0 || static_cast<std::size_t>(level) >= entries.size()) return 0;
    return ScoreOfEntry(entries[static_cast<std::size_t>(level)]);
}

std::int32_t PlayerProgress::ScoreOfEntry(const std::string& entry) { return std::max(0, EntryToInt(entry)); }

std::int32_t PlayerProgress::GetMaxLevel() const {
    // Split gives at least one piece, so front() exists even for an empty stored string.
    std::vector<std::string> entries = Split(GetAllHighScores(), ',');
    // A first entry that reads as no score (0, or damaged) means no level has been passed.
    if (ScoreOfEntry(entries.front()) == 0) return 0;
    return static_cast<std::int32_t>(entries.size());
}

void PlayerProgress::SaveHighScore(std::int32_t score, std::int32_t level) {
    std::vector<std::string> entries = Split(GetAllHighScores(), ',');
    const auto index = static_cast<std::size_t>(level);
    // The limit only stops the list from growing; a level already in it can be rewritten whatever
    // its number.
    if (level < 0 || (index >= entries.size() && level >= kMostLevels)) {
        if (log_)
            log_->Write("SaveHighScore: level " + std::to_string(level) + " is outside the " +
                        std::to_string(kMostLevels) + " levels the list keeps; not stored");
        return;
    }
    // The levels between the list's end and this one have no score yet.
    if (index >= entries.size()) entries.resize(index + 1, "0");
    // Replaces the old score without comparing them. A score of 70 for level 3 turns "50" into
    // "50,0,0,70".
    entries[index] = std::to_string(score);
    store_->SetString(keys::kHighScores, Join(entries, ','));
}

void PlayerProgress::SetMaxLevel(std::int32_t max) {
    // A max below 2, negative ones included, still gives one entry, which also keeps the cast from
    // seeing a negative number.
    std::vector<std::string> entries(max < 2 ? 1 : static_cast<std::size_t>(max), "0");
    std::string list = Join(entries, ',');
    store_->SetString(keys::kHighScores, list);
    if (log_) log_->Write("SetMaxLevel s=" + list);
}

void PlayerProgress::ResetAllHighScores() { store_->SetString(keys::kHighScores, keys::kHighScoresDefault); }

}  // namespace wordwyrm
