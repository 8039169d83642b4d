// The idle wyrm only changes pictures: a round played alike with and without it reads alike
// through the automation protocol, but for the pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/GameBoardController.h"
#include "board/ZibbolineScript.h"
#include "core/WordList.h"
#include "core/WordSolver.h"
#include "support/GameFixture.h"
#include "support/StateReading.h"

namespace wordwyrm::testing {
namespace {

class WyrmIdleTest : public GameFixture {
protected:
    // Plays the first level's whole round, spelling the first word the settled board offers every
    // half second, and returns each state read, with the pictures taken out.
    std::vector<nlohmann::json> PlayRound(bool idle) {
        TearDown();
        services = {};  // the same seed, store and recorders for each round
        Launch();
        Advance(1.1);
        Game().progress.CurrentLevel = 0;
        Click("StartGame");
        Advance(0.2);
        BoardController& board = Game().gameBoardController->Board();
        if (!idle) board.View().Zibboline.Idle = {};
        const WordSolver solver(WordList({"cat", "cats", "dog", "dogs", "rat", "rats", "bend", "tea", "eat"}));
        std::vector<nlohmann::json> states;
        while ((board.GamePlaying || states.size() < 10) && states.size() < 600) {
            nlohmann::json state = State();
            for (nlohmann::json& o : state["objects"]) {
                if (o["name"] == "ZibboHead" && o.value("picture", "") == "wyrm head blink") blinked = true;
                o.erase("picture");
            }
            if (std::optional<BoardLetters> letters = SettledBoard(state)) {
                std::vector<FoundWord> found = solver.Solve(*letters);
                if (!found.empty())
                    for (const nlohmann::json& command : DragCommands(found.front().path)) Send(command);
            }
            states.push_back(std::move(state));
            Advance(0.5);
        }
        return states;
    }

    bool blinked = false;
};

TEST_F(WyrmIdleTest, ARoundReadsTheSameWithoutTheIdleButForItsPictures) {
    const std::vector<nlohmann::json> still = PlayRound(false);
    ASSERT_FALSE(blinked);
    int best = 0;
    for (const nlohmann::json& state : still) best = std::max(best, state.value("score", 0));
    ASSERT_GT(best, 0) << "words were played, so new tiles came";
    const std::vector<nlohmann::json> idling = PlayRound(true);
    EXPECT_TRUE(blinked);
    ASSERT_EQ(idling.size(), still.size());
    for (std::size_t i = 0; i < still.size(); ++i) ASSERT_EQ(idling[i], still[i]) << "state " << i;
}

}  // namespace
}  // namespace wordwyrm::testing
