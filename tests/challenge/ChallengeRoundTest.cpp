// A challenge level played on the shared board against its gem target.

#include <gtest/gtest.h>

#include "ChallengeFixture.h"
#include "board/LetterTile.h"
#include "board/TimerScript.h"
#include "challenge/ChallengeWidgets.h"
#include "core/PlayerProgress.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"

namespace wordwyrm::testing {
namespace {

class ChallengeRoundTest : public ChallengeFixture {
protected:
    // Turns the resting board into letters "Z" but for gems at the given cells.
    void GemsAt(const std::vector<std::pair<int, int>>& cells) {
        for (std::size_t x = 0; x < 4; ++x)
            for (std::size_t y = 0; y < 4; ++y) SetLetter(x, y, 'Z');
        for (auto [x, y] : cells) SetLetter(static_cast<std::size_t>(x), static_cast<std::size_t>(y), '#');
    }
    void SetLetter(std::size_t x, std::size_t y, char letter) {
        Board().BoardTiles[x][y]->Letter = std::string(1, letter);
        Board().model.lines[x][y].letter = letter;
    }
    std::vector<std::string> EndPanelWords() {
        std::vector<std::string> words;
        for (const auto& child : Mode().View().ChallengeWordListControl.Children())
            if (auto* entry = child->GetComponent<ChallengeWordScript>()) {
                EXPECT_TRUE(entry->ChallengeWordFoundImage->ActiveSelf()) << entry->ChallengeWord();
                EXPECT_EQ(child->scale.x, 1.5f);
                words.push_back(entry->ChallengeWord());
            }
        return words;
    }
};

TEST_F(ChallengeRoundTest, TheRoundStartsWithTheSelectedLevelAndItsTarget) {
    OpenMenu(SmallContent(kSmallLevels, kSmallDictionary, ChallengeText({}, "CAT#", 4)));
    State();
    Play(4);
    json state = State();
    EXPECT_EQ(Text("LevelText"), "Challenge 5");
    EXPECT_EQ(Text("LevelTargetText"), "Goal: 4 gems");
    EXPECT_EQ(Text("ScoreText"), "Gems: 0");
    EXPECT_EQ(Mode().TargetScore, 4);
    bool started = false;
    for (const auto& e : state["events"]) started |= e == json{{"name", "LevelStart"}, {"values", {{"level", "TC-5"}}}};
    EXPECT_TRUE(started);
    EXPECT_FALSE(Shown("gameOverPanel"));
    EXPECT_FALSE(Shown("TutorialPanel"));
    // Every gem has the one challenge gem picture.
    for (const auto& line : Board().BoardTiles)
        for (const LetterTile* tile : line)
            if (tile->Letter == "#") {
                EXPECT_EQ(tile->face->image, tile->GemSprites.front());
            }
}

TEST_F(ChallengeRoundTest, GemsCountOneEachAndTheTargetEndsTheRoundOnTheNextFrame) {
    OpenMenu(SmallContent(kSmallLevels, kSmallDictionary, ChallengeText({}, "CAT", 4)));
    Play(0);
    // The goal sits at the end of the track, its mark filled once the gems reach it.
    EXPECT_EQ(Text("Number"), "4");
    EXPECT_FALSE(Shown("Full"));
    Board().model.score = 2;
    // The left column and the cell to the right of its foot: one chain of five.
    GemsAt({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}});
    Board().ProcessAllMovementFinished();
    EXPECT_EQ(Board().model.score, 7);
    EXPECT_EQ(Text("ScoreText"), "Gems: 7");
    EXPECT_TRUE(Shown("Full"));
    EXPECT_TRUE(Board().GamePlaying);  // the chain's own frame goes on
    Advance(1.0 / 60);
    EXPECT_FALSE(Board().GamePlaying);
    EXPECT_EQ(Board().View().timerScript.bar->scale.x, 0.0f);
    EXPECT_TRUE(Shown("WellDone"));
    EXPECT_FALSE(Shown("TimesUp"));
    EXPECT_TRUE(Shown("LevelCompleteMessage"));
    EXPECT_FALSE(Shown("LevelFailedMessage"));
    EXPECT_FALSE(Shown("Board"));
    EXPECT_FALSE(Shown("GameScoresPanel"));
    EXPECT_EQ(Text("GoTarget"), "Target: 4 gems");
    EXPECT_EQ(Text("GoCollected"), "Collected: 7 gems");
    EXPECT_EQ(services.store.GetString("TC", ""), "1");
    // Nothing reaches the lifetime statistics.
    EXPECT_EQ(services.store.GetString("GemsCollected", "none"), "none");
}

// The end of a met goal shows the final count on the panel's gem, and a celebration over the panel plays beside
// the end's own steps, adding no sound of its own, and is gone once its bursts have flown. With reduce motion
// the gem and its count are there at once and nothing flies.
TEST_F(ChallengeRoundTest, AMetGoalShowsTheFinalCountAndCelebratesBesideTheEnd) {
    for (const bool calm : {false, true}) {
        SCOPED_TRACE(calm ? "reduce motion" : "motion");
        TearDown();
        services.store = {};
        services.store.SetInt(keys::kReduceMotion, calm ? 1 : 0);
        OpenMenu(SmallContent(kSmallLevels, kSmallDictionary, ChallengeText({}, "CAT", 4)));
        Play(0);
        Board().model.score = 2;
        GemsAt({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}});
        Board().ProcessAllMovementFinished();
        State();
        Advance(1.0 / 60);
        json state = State();
        ASSERT_FALSE(Board().GamePlaying);
        EXPECT_EQ(Text("GoalCount"), "7");
        EXPECT_TRUE(Shown("GoalCelebration"));
        EXPECT_EQ(state["sounds"], json::array()) << "the celebration plays no fanfare of its own";
        const engine::GameObject& panel = Board().View().gameOverPanel;
        const engine::GameObject& gem = *panel.FindChild("Gem");
        ASSERT_NE(panel.FindChild("GoalCelebration"), nullptr);
        const engine::GameObject& celebration = *panel.FindChild("GoalCelebration");
        const auto playing = [](const engine::GameObject& under, const char* name) {
            return under.FindDescendant(name)->GetComponent<engine::ParticleEffect>()->IsPlaying();
        };
        bool headingBurst = false, fireworks = false;
        float smallest = gem.scale.x;
        int shownFrames = 0;
        for (int frame = 0; frame < 180; ++frame) {
            headingBurst |= playing(*panel.FindChild("WellDone"), "Particles");
            fireworks |= celebration.ActiveSelf() && (playing(celebration, "Left") || playing(celebration, "Right"));
            smallest = std::min(smallest, gem.scale.x);
            shownFrames += celebration.ActiveSelf();
            Advance(1.0 / 60);
        }
        EXPECT_EQ(headingBurst, !calm) << "the heading's stars burst";
        EXPECT_EQ(fireworks, !calm);
        EXPECT_EQ(smallest < 1.0f, !calm) << "the gem grows in";
        EXPECT_GT(shownFrames, 20);
        EXPECT_LT(shownFrames, 150);
        EXPECT_FALSE(Shown("GoalCelebration"));
        EXPECT_EQ(gem.scale.x, 1.0f);
        EXPECT_EQ(Text("GoalCount"), "7") << "the count stays";
        EXPECT_TRUE(Shown("WellDone"));
        EXPECT_EQ(State()["sounds"], json::array());
        EXPECT_EQ(services.store.GetString("TC", ""), "1");
    }
}

TEST_F(ChallengeRoundTest, TheCompletedMessageSaysWhatTheLevelOpened) {
    struct Case {
        const char* name;
        const char* levelsBefore;
        const char* wordsBefore;  // the challenge's one word is "cat"
        int level;                // index of the level won
        const char* message;
    };
    const Case cases[] = {
        {"the first level", "", "", 0, "Level complete!\nThe next level is open."},
        {"a replay", "1,1,1", "", 1, "Level complete again!\nWell played."},
        {"the last level, a word missing", "1,1,1,1,1,1,1,1", "", 8,
         "All nine levels done!\nFind every word for the badge."},
        {"the last level, every word found", "1,1,1,1,1,1,1,1", "cat", 8,
         "All nine levels done!\nYour badge waits in the menu."},
        {"the last level again", "1,1,1,1,1,1,1,1,1", "cat", 8, "Level complete again!\nWell played."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        services.store = {};
        services.store.SetString("TC", c.levelsBefore);
        services.store.SetString("TCCWF", c.wordsBefore);
        OpenMenu();
        Play(c.level);
        GemsAt({{0, 0}, {0, 1}, {0, 2}});
        Board().ProcessAllMovementFinished();
        Advance(1.0 / 60);
        ASSERT_TRUE(Shown("LevelCompleteMessage"));
        EXPECT_EQ(Text("LevelCompleteMessage"), c.message);
    }
}

// On the smallest phone on its side the board grows, and its callout with it: a challenge word is
// called out over the board, large enough to read.
TEST_F(ChallengeRoundTest, AChallengeWordOnTheSmallestPhoneOnItsSideIsCalledOutLargeEnoughToRead) {
    OpenMenu(SmallContent(kSmallLevels, "cat", ChallengeText({"cat"}, "CAT", 99)));
    Play(0);
    Send({{"cmd", "resize"}, {"size", {568, 320}}});
    ASSERT_TRUE(Spell("cat"));
    Advance(0.5);  // the callout has popped up to its size
    const nlohmann::json state = State();
    for (const auto& o : state["objects"]) {
        if (o["name"] != "ChallengeWordCallout") continue;
        EXPECT_GE(o["fontSize"].get<float>() * state["screen"]["pointsPerUnit"].get<float>(), 12.0f);
        return;
    }
    ADD_FAILURE() << "no callout";
}

TEST_F(ChallengeRoundTest, EachChallengeWordIsCalledOutAndTimeUpStoresThemButNotTheLevel) {
    // Level 1 asks for cat, dog and tac (no dictionary word); act belongs to level 2 only.
    OpenMenu(SmallContent(kSmallLevels, "cat,act,dog", ChallengeText({"cat,dog,tac", "act"}, "CAT", 99)));
    services.store.SetString("TCCWF", "dog");
    Play(0);
    State();
    Board().View().timerScript.SetSize(0.5f);  // room below a full bar
    const float before = Board().View().timerScript.bar->scale.x;
    ASSERT_TRUE(Spell("cat"));
    EXPECT_NEAR(Board().View().timerScript.bar->scale.x - before, 0.06f, 0.02f);  // 3 x 2 / 100, less a tick meanwhile
    EXPECT_EQ(Text("ChallengeWordCallout"), "Hoard word!");
    ASSERT_TRUE(Spell("cat"));
    Advance(1.5);
    ASSERT_TRUE(Spell("act"));
    EXPECT_EQ(Text("ChallengeWordCallout"), "(not shown)") << "a word of another level is not called out";
    ASSERT_TRUE(Spell("tac"));  // not a dictionary word: refused like any other
    EXPECT_EQ(Mode().ChallengeWords, (std::vector<std::string>{"cat", "cat"}));
    EXPECT_EQ(Text("ScoreText"), "Gems: 0");  // words do not score
    RunOut();
    EXPECT_TRUE(Shown("TimesUp"));
    EXPECT_TRUE(Shown("LevelFailedMessage"));
    EXPECT_FALSE(Shown("WellDone"));
    EXPECT_FALSE(Shown("GoalCount"));
    EXPECT_FALSE(Shown("GoalCelebration"));
    EXPECT_EQ(services.store.GetString("TC", "none"), "none");
    EXPECT_EQ(services.store.GetString("TCCWF", ""), "dog,cat");
    int steps = 0;
    const json state = State();
    for (const auto& e : state["events"]) steps += e["name"] == "AchievementStep";
    EXPECT_EQ(steps, 1);
    // The level's words found so far, in the level's order.
    EXPECT_EQ(EndPanelWords(), (std::vector<std::string>{"cat", "dog"}));
    EXPECT_EQ(Text("GoWordsFound"), "Challenge words found: 2 of 3");
    for (const char* key : {"LettersFound", "NaughtyWordsFound"})
        EXPECT_EQ(services.store.GetString(key, "none"), "none") << key;
}

TEST_F(ChallengeRoundTest, TheFailedPanelKeepsItsWordsAndButtonsInsideTheCard) {
    services.store.SetString("TCCWF", "cat,dog,act");  // all three words of the level shown in the panel
    OpenMenu(SmallContent(kSmallLevels, "cat,act,dog", ChallengeText({"cat,dog,act", "tac"}, "CAT", 99)));
    Play(0);
    RunOut();
    ASSERT_TRUE(Shown("LevelFailedMessage"));
    const json state = State();
    auto bounds = [&state](const std::string& name, const char* field) {
        std::vector<double> found;
        for (const auto& o : state["objects"])
            if (o["name"] == name && o.contains(field)) found = o[field].get<std::vector<double>>();
        EXPECT_EQ(found.size(), 4u) << name;
        return found;
    };
    const std::vector<double> card = bounds("gameOverPanel", "bounds");
    const std::vector<double> lastWord = bounds("ChallengeWord", "bounds");
    const std::vector<double> replay = bounds("ReplayButton", "rect"), menu = bounds("ChallengeMenuButton", "rect");
    EXPECT_LT(lastWord[1] + lastWord[3], replay[1]) << "the third word stays above the buttons";
    EXPECT_LT(replay[1] + replay[3], menu[1]);
    // The card's rim and its shadow take the last sixty pixels of its picture.
    EXPECT_LE(menu[1] + menu[3], card[1] + card[3] - 60);
}

TEST_F(ChallengeRoundTest, TheEndPanelReplaysTheLevelOrGoesBackToTheMenu) {
    OpenMenu(SmallContent(kSmallLevels, kSmallDictionary, ChallengeText({}, "CAT", 99)));
    Play(3);
    RunOut();
    State();
    Click("ReplayLevel");
    json state = State();
    EXPECT_EQ(state["sounds"], json::array({"SFX_ButtonClick"}));
    EXPECT_EQ(state["log"].front(), "LevelDetails.LevelNumber->4");
    for (int i = 0; i < 300 && Scene() != "Advert"; ++i) Advance(1.0 / 60);
    for (int i = 0; i < 300 && !(Scene() == "Challenge" && Game().challengeController); ++i) Advance(1.0 / 60);
    ASSERT_EQ(Scene(), "Challenge");
    Settle();
    EXPECT_EQ(Mode().LevelDetails.LevelNumber, 4);
    EXPECT_TRUE(Board().GamePlaying);
    EXPECT_EQ(Board().model.score, 0);
    Click("QuitToMenu");  // the playing panel's way out
    Advance(0.1);
    EXPECT_EQ(Scene(), "ChallengeMenu");
}

TEST_F(ChallengeRoundTest, FromTheMenuThroughAWonRoundAndBackWithTheNextLevelOpen) {
    // Eight levels done and the only word still to find: winning level 9 with it completes the challenge.
    services.store.SetString("TC", "1,1,1,1,1,1,1");
    OpenMenu();
    for (int level : {8, 9}) {
        ChallengeButton* button = Game()
                                      .challengeMenuController->LevelButtons[static_cast<std::size_t>(level - 1)]
                                      ->GetComponent<ChallengeButton>();
        ASSERT_TRUE(button->IsActive) << level;
        button->Object().GetComponent<engine::Button>()->Click();
        for (int i = 0; i < 300 && !(Scene() == "Challenge" && Game().challengeController); ++i) Advance(1.0 / 60);
        ASSERT_EQ(Scene(), "Challenge") << level;
        Advance(0.1);
        Settle();
        if (level == 9) {
            ASSERT_TRUE(Spell("cat"));
        }
        GemsAt({{0, 0}, {0, 1}, {0, 2}});
        Board().ProcessAllMovementFinished();
        Advance(1.0 / 60);
        EXPECT_TRUE(Shown("WellDone")) << level;
        Click("QuitToMenu");
        Advance(0.1);
        ASSERT_EQ(Scene(), "ChallengeMenu") << level;
        EXPECT_EQ(Split(services.store.GetString("TC", ""), ',').size(), static_cast<std::size_t>(level)) << level;
        EXPECT_EQ(Shown("RewardPanel"), level == 9) << level;
        EXPECT_EQ(Shown("ChallengeComplete"), level == 9) << level;
    }
    EXPECT_EQ(services.store.GetString("badgesCollected", ""), "TC");
    EXPECT_EQ(services.store.GetString("TCCWF", ""), "cat");
}

}  // namespace
}  // namespace wordwyrm::testing
