// Two games in one process, as a simulated round played beside a running game: each world has a
// game of its own, and nothing one plays reaches the other.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "support/GameFixture.h"

namespace wordwyrm {
namespace {

using nlohmann::json;

// One of the two games, driven through the automation protocol.
class OneGame : public testing::GameFixture {
public:
    void TestBody() override {}
    // Launched on its own store, at the main menu.
    void Start(const std::string& highScores, const std::string& challengeLevels) {
        services.store.SetString("HighScores", highScores);
        services.store.SetString("TC", challengeLevels);
        Launch();
        Advance(1.1);
    }
    void Press(const std::string& button) {
        world->SceneRoot().FindDescendant(button)->GetComponent<engine::Button>()->Click();
    }
    // Until `scene` is up and has started: its board, if any, is dealt.
    void AdvanceTo(const std::string& scene) {
        for (int i = 0; i < 600 && Scene() != scene; ++i) Advance(1.0 / 60);
        Advance(0.2);
    }
    std::string Text(const json& state, const std::string& name) {
        for (const auto& o : state["objects"])
            if (o["name"] == name && o.contains("text")) return o["text"];
        return "(not shown)";
    }
    using GameFixture::Advance;
    using GameFixture::Click;
    using GameFixture::Scene;
    using GameFixture::services;
    using GameFixture::State;
};

class TwoGamesTest : public ::testing::Test {
protected:
    // The first has passed the first level and two challenge levels; the second is new.
    void SetUp() override {
        first.Start("120", "1,1");
        second.Start("0", "");
        ASSERT_EQ(first.Scene(), "MainMenu");
        ASSERT_EQ(second.Scene(), "MainMenu");
    }
    OneGame first, second;
};

TEST_F(TwoGamesTest, EachPlaysItsOwnLevelOnItsOwnBoard) {
    first.Click("StartGame");
    second.Click("StartGame");
    first.AdvanceTo("Game");
    second.AdvanceTo("Game");
    ASSERT_EQ(first.Scene(), "Game");
    ASSERT_EQ(second.Scene(), "Game");
    first.Click("CompleteTutorial");  // the second level has one
    first.Advance(0.2);
    const json one = first.State(), two = second.State();
    EXPECT_EQ(first.Text(one, "LevelText"), "Level 2");
    EXPECT_EQ(second.Text(two, "LevelText"), "Level 1");
    // Each reports the board of its own round: the second level's letters are A, B, C and E only.
    ASSERT_TRUE(one["board"].is_array());
    ASSERT_TRUE(two["board"].is_array());
    for (const json& tile : one["board"])
        EXPECT_NE(std::string("ABCE").find(tile["letter"].get<std::string>()), std::string::npos);
    EXPECT_EQ(first.services.store.GetString("HighScores", ""), "120");
    EXPECT_EQ(second.services.store.GetString("HighScores", ""), "0");
}

TEST_F(TwoGamesTest, EachPlaysTheChallengeLevelChosenInItsOwnMenu) {
    first.Click("OpenChallenge");
    second.Click("OpenChallenge");
    first.AdvanceTo("ChallengeMenu");
    second.AdvanceTo("ChallengeMenu");
    first.Press("LevelButton3");
    second.Press("LevelButton1");
    first.AdvanceTo("Challenge");
    second.AdvanceTo("Challenge");
    ASSERT_EQ(first.Scene(), "Challenge");
    ASSERT_EQ(second.Scene(), "Challenge");
    EXPECT_EQ(first.Text(first.State(), "LevelText"), "Challenge 3");
    EXPECT_EQ(second.Text(second.State(), "LevelText"), "Challenge 1");
}

}  // namespace
}  // namespace wordwyrm
