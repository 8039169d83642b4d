#pragma once

#include <set>
#include <string>
#include <vector>

#include "board/LetterTile.h"
#include "challenge/ChallengeController.h"
#include "challenge/ChallengeMenuController.h"
#include "core/StoredLists.h"
#include "core/WordSolver.h"
#include "support/GameFixture.h"

namespace wordwyrm::testing {

// A challenge "TC" of nine levels, all with the supply `letters` and the gem target `target`;
// level i has the challenge words words[i - 1] ("cat" past the list's end).
inline std::string ChallengeText(const std::vector<std::string>& words, const std::string& letters = "CAT#",
                                 int target = 3) {
    std::string records;
    std::set<std::string> distinct;
    for (std::size_t i = 0; i < 9; ++i) {
        const std::string list = i < words.size() ? words[i] : "cat";
        for (const std::string& word : Split(list, ','))
            if (!word.empty()) distinct.insert(word);
        if (i > 0) records += ",";
        records += R"({"LevelNumber":)" + std::to_string(i + 1) + R"(,"BaseLetters":")" + letters +
                   R"(","BaseVowels":"A","BaseConsonants":"T#","GemsTarget":)" + std::to_string(target) +
                   R"(,"ChallengeWords":")" + list + R"("})";
    }
    return R"({"challengename":"Test","shortname":"TC","totalchallengewords":)" + std::to_string(distinct.size()) +
           R"(,"challengelevels":[)" + records + "]}";
}

class ChallengeFixture : public GameFixture {
protected:
    using json = nlohmann::json;

    // The challenge menu, reached from the main menu.
    void OpenMenu(std::shared_ptr<const GameContent> content = SmallContent()) {
        if (!world) Launch(std::move(content));
        Advance(1.1);
        Click("OpenChallenge");
        Advance(0.1);
        ASSERT_EQ(Scene(), "ChallengeMenu");
        ASSERT_TRUE(Game().challengeMenuController);
    }
    // Level `index` (from 0) started as its menu button does, once its first board is at rest.
    void Play(int index) {
        Game().challengeMenuController->StartLevel(index);
        for (int i = 0; i < 600 && !(Scene() == "Challenge" && Game().challengeController); ++i) Advance(1.0 / 60);
        ASSERT_EQ(Scene(), "Challenge");
        Advance(0.1);  // the tiles start dropping in
        Settle();
    }
    ChallengeController& Mode() { return *Game().challengeController; }
    BoardController& Board() { return Mode().Board(); }
    void Settle() {
        for (int i = 0; i < 600 && (Board().MovingTiles.size() || Board().BoardTiles.empty()); ++i) Advance(1.0 / 60);
    }
    bool Shown(const std::string& name) {
        bool shown = false;
        world->VisitActive([&](const engine::GameObject& o) { shown |= o.Name() == name; });
        return shown;
    }
    std::string Text(const std::string& name) {
        const json state = State();
        for (const auto& o : state["objects"])
            if (o["name"] == name && o.contains("text")) return o["text"];
        return "(not shown)";
    }
    // Drags `word` across the resting board; false when the board does not hold it.
    bool Spell(const std::string& word) {
        BoardLetters letters{};
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y) {
                const LetterTile* tile = Board().BoardTiles[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
                letters[static_cast<std::size_t>(x * 4 + y)] = tile->Letter[0];
            }
        const WordList list = WordList::FromText(word);
        for (const FoundWord& found : WordSolver(list).Solve(letters)) {
            Send({{"cmd", "pointer"},
                  {"action", "down"},
                  {"cell", {found.path.front().first, found.path.front().second}}});
            for (const auto& cell : found.path)
                Send({{"cmd", "pointer"}, {"action", "move"}, {"cell", {cell.first, cell.second}}});
            Send({{"cmd", "pointer"}, {"action", "up"}, {"cell", {found.path.back().first, found.path.back().second}}});
            Settle();
            return true;
        }
        return false;
    }
    // Runs the clock until the round is over.
    void RunOut() {
        for (int i = 0; i < 200 && Board().GamePlaying; ++i) Advance(1.0);
    }
};

}  // namespace wordwyrm::testing
