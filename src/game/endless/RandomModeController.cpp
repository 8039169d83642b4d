/*
 * Supplies the endless board's level by arithmetic on the level number: PickLevel takes the number
 * from the session's progress, and GenerateLevel picks four consonants and two vowels for it. The
 * session also holds a pointer to the controller, passed to ClaimInstance by Claim and cleared by
 * the destructor.
 */
#include "RandomModeController.h"

#include <algorithm>

#include "GameSession.h"
#include "core/PlayerProgress.h"
#include "engine/GameObject.h"
#include "engine/Services.h"
#include "engine/World.h"

namespace wordwyrm {

namespace {
// Entry (n + offset) mod the table's first `modulus` entries; 64-bit, so the last level numbers do not overflow.
const std::string& Pick(const std::vector<std::string>& table, std::int32_t n, std::int64_t offset,
                        std::int64_t modulus) {
    // The modulus must not exceed the table's size, and n + offset must not be negative.
    return table[static_cast<std::size_t>((std::int64_t{n} + offset) % modulus)];
}
}  // namespace

RandomModeController::~RandomModeController() {
    // Cleared only while it still points here, so another controller that holds the slot keeps it.
    if (Session(Board()).randomModeController == this) Session(Board()).randomModeController = nullptr;
}

bool RandomModeController::Claim() { return ClaimInstance(Session(Board()).randomModeController, *this); }

bool RandomModeController::PickLevel() {
    Level = std::max(0, Session(Board()).progress.CurrentLevel);
    LevelDetails = GenerateLevel(Level);
    return true;
}

LevelDetails RandomModeController::GenerateLevel(std::int32_t seed) const {
    const std::int32_t n = std::max(0, seed);
    wordwyrm::LevelDetails level;
    // The picks recur together after 60060 levels, the least common multiple of 15, 20, 11, 13 and
    // 14. Level 0 gives B, P, B, S, A and E, so its BaseLetters are "BSABEP".
    const std::string& c1 = Pick(_constants, n, 0, 15);
    const std::string& c2 = Pick(_constants, n, 11, 20);
    const std::string& c3 = Pick(_constants, n, 0, 11);
    const std::string& c4 = Pick(_constants, n, 7, 13);
    const std::string& v1 = Pick(_vowels, n, 0, 14);
    const std::string& v2 = Pick(_vowels, n, 1, 14);
    level.LevelNumber = n;
    level.StarOne = 300;
    level.StarTwo = 500;
    level.StarThree = 750;
    level.GemRange.clear();
    level.TutorialText.clear();
    level.HighScore = Session(Board()).progress.GetLevelHighScore(n);
    level.BaseConsonants = c1 + c2 + c3 + c4;
    level.BaseVowels = v1 + v2;
    level.BaseLetters = c1 + c4 + v1 + c3 + v2 + c2;
    Board().GetWorld().GetServices().log->Write("GenerateLevel => seed:" + std::to_string(n) +
                                                " BaseLetters:" + level.BaseLetters);
    return level;
}

}  // namespace wordwyrm
