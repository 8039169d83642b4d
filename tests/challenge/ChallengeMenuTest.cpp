// The challenge menu: its level buttons, the word list and the reward, built from the stored progress.

#include <gtest/gtest.h>

#include <algorithm>

#include "ChallengeFixture.h"
#include "art/ChallengePictures.h"
#include "challenge/ChallengeWidgets.h"
#include "core/PlayerProgress.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"

namespace wordwyrm::testing {
namespace {

constexpr engine::Color kUnlockedMark{0.4980392f, 0.0f, 0.0f, 1.0f};
// Stored progress is one entry per completed level, joined by commas, so nine entries mean all
// nine levels are done.
const char* const kNineLevels = "1,1,1,1,1,1,1,1,1";

// Levels 1 to 3 have the challenge words owl, cat and bee among repeats and empty pieces; the
// other levels have cat.
std::shared_ptr<const GameContent> ThreeWords() {
    // The repeats and gaps matter: ChallengeText gives the total as distinct words, so the eleven
    // non-empty entries over nine levels (five here, then cat six times) count as 3, the total the
    // tests below expect.
    return SmallContent(kSmallLevels, kSmallDictionary, ChallengeText({"owl,cat", "cat,,bee,", "owl"}));
}

// How light a colour looks (relative luminance), to tell a bright face from a dimmed one.
float Brightness(engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// Each test writes progress into the store, opens the menu through Visit and then checks what the
// menu shows, logs and reports. The store belongs to the fixture's services, not to the game, so
// it lasts from one Visit to the next within a test unless it is replaced. Reading State() uses up
// the log, sounds and events gathered so far, and Text() reads it too, so a test that needs them
// saves the state before it calls Text().
class ChallengeMenuTest : public ChallengeFixture {
protected:
    // A new visit of the menu (a fresh game on the same store) with this stored progress.
    void Visit(const std::string& levels, const std::string& words,
               std::shared_ptr<const GameContent> content = ThreeWords()) {
        // The old game has to go first: OpenMenu launches one itself only when there is no world,
        // and its default content would be the wrong one. Launching here, after the store is
        // filled, fixes both the content and the progress the menu is built from.
        TearDown();
        services.store.SetString("TC", levels);
        services.store.SetString("TCCWF", words);
        Launch(std::move(content));
        Advance(1.1);
        State();  // what follows is the visit
        OpenMenu();
    }
    ChallengeMenuController& Menu() { return *Game().challengeMenuController; }
    engine::GameObject& LevelButton(int index) { return *Menu().LevelButtons.at(static_cast<std::size_t>(index)); }
    // Presses and releases the pointer on level button `index`, as a finger would.
    void Press(int index) {
        const engine::Vec3 at = LevelButton(index).WorldPosition();
        Send({{"cmd", "pointer"}, {"action", "down"}, {"point", {at.x, at.y}}});
        Send({{"cmd", "pointer"}, {"action", "up"}, {"point", {at.x, at.y}}});
    }
    static std::vector<std::string> Strings(const json& list) { return list.get<std::vector<std::string>>(); }
    static bool Contains(const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
};

TEST_F(ChallengeMenuTest, AVisitShowsTheStoredProgress) {
    struct Case {
        const char* levels;
        const char* words;
        int completed;  // buttons with the completed face; the one after them is open too
        const char* countText;
        const char* lengthLine;  // nullptr when no level is stored
        const char* passed;
    };
    // The last row stores eleven entries for nine buttons: the completed faces stop at nine while
    // the log still reports the raw length, 11. The third row has all levels but two of the three
    // words, so even there no reward may show.
    const Case cases[] = {
        {"", "", 0, "Words found: 0 / 3", nullptr, "False"},
        {"1,1", "cat", 2, "Words found: 1 / 3", "levelsCompleted.Length->2", "False"},
        {kNineLevels, "cat,owl", 9, "Words found: 2 / 3", "levelsCompleted.Length->9", "True"},
        {"1,1,1,1,1,1,1,1,1,1,1", "", 9, "Words found: 0 / 3", "levelsCompleted.Length->11", "True"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("levels \"") + c.levels + "\"");
        Visit(c.levels, c.words);
        // Taken once, before Text() below reads the state again: the log and events of the visit
        // come with this read.
        const json state = State();
        for (int i = 0; i < 9; ++i) {
            SCOPED_TRACE("button " + std::to_string(i + 1));
            engine::GameObject& object = LevelButton(i);
            const auto& button = *object.GetComponent<ChallengeButton>();
            // With "1,1", buttons 0 and 1 are completed, 2 is open as the next to play and 3 to 8
            // are locked. With nothing stored, button 0 is still open.
            const bool completed = i < c.completed, open = i <= c.completed;
            EXPECT_EQ(button.IsActive, open);
            // Buttons count levels from 0, while LevelNumber in the level records starts at 1.
            EXPECT_EQ(button.LevelNumber, i);
            const engine::Color face = object.GetComponent<engine::Image>()->colour;
            const engine::Color badge = object.Children().front()->GetComponent<engine::Image>()->colour;
            // Completed reads as done, not as disabled: a face of its own, as bright as an open one,
            // and a gold tick. The veil of a locked button is the only dimming.
            EXPECT_EQ(face != pictures::kLevelFaceOpen, completed);
            EXPECT_GE(Brightness(face), 0.8f);
            EXPECT_EQ(badge == kUnlockedMark, open);
            EXPECT_EQ(button.DoneMark->ActiveSelf(), completed);
            // Compared by address, so the mark must use the shared picture itself, not a copy.
            // This holds for hidden ticks as well.
            EXPECT_EQ(button.DoneMark->GetComponent<engine::Image>()->image, &pictures::GoldTick());
            EXPECT_EQ(button.LockMark->ActiveSelf(), !open);
        }
        EXPECT_EQ(Text("ChallengeWordsFoundText"), c.countText);
        const std::vector<std::string> log = Strings(state["log"]);
        const bool logsLength = std::any_of(
            log.begin(), log.end(), [](const std::string& line) { return line.starts_with("levelsCompleted"); });
        // An empty store must log no length line at all, not a length of 0.
        EXPECT_EQ(logsLength, c.lengthLine != nullptr);
        if (c.lengthLine) {
            EXPECT_TRUE(Contains(log, c.lengthLine));
        }
        // The found count is taken from the controller, so this ties the log to its list; the
        // number itself is checked through the count text above.
        EXPECT_TRUE(Contains(log, "ChallengeWordsFound.Count=" + std::to_string(Menu().ChallengeWordsFound.size()) +
                                      " Challenges.totalchallengewords=3 allLevelsPassed=" + c.passed));
        EXPECT_EQ(state["events"], json::parse(R"([{"name":"ScreenVisit","values":{"screen":"ChallengeMenu"}}])"));
        EXPECT_FALSE(Shown("ChallengeWordsPanel"));
        EXPECT_FALSE(Shown("RewardPanel"));
        EXPECT_FALSE(Shown("ChallengeComplete"));
    }
}

TEST_F(ChallengeMenuTest, TheRewardNeedsEveryLevelAndEveryWordAndComesOnce) {
    struct Case {
        const char* name;
        const char* levels;
        const char* words;
        bool reward;
        bool complete;
        const char* badgesAfter;
    };
    // In order, on one store: the badge collected by the third visit is still there for the fourth.
    const Case cases[] = {
        {"nine levels, a word missing", kNineLevels, "cat,bee", false, false, ""},
        {"every word, eight levels", "1,1,1,1,1,1,1,1", "cat,bee,owl", false, false, ""},
        {"both, the first time", kNineLevels, "bee,owl,cat", true, true, "TC"},
        {"both, the visit after", kNineLevels, "bee,owl,cat", false, true, "TC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Visit rewrites the levels and words but leaves the collected badges alone, which is how
        // the fourth case differs from the third with the same progress.
        Visit(c.levels, c.words);
        const json state = State();
        EXPECT_EQ(Shown("RewardPanel"), c.reward);
        EXPECT_EQ(Shown("ChallengeComplete"), c.complete);
        EXPECT_EQ(services.store.GetString(keys::kBadgesCollected, ""), c.badgesAfter);
        const bool unlocked = std::any_of(state["events"].begin(), state["events"].end(),
                                          [](const json& e) { return e["name"] == "AchievementUnlocked"; });
        EXPECT_EQ(unlocked, c.reward);
        EXPECT_EQ(Contains(Strings(state["sounds"]), "SFX_Highscore"), c.reward) << "the reward's fanfare";
        if (!c.reward) continue;
        EXPECT_EQ(Click("CloseRewardPanel")["ok"], true);
        // The fanfare went with the state read above, so the click is the one sound left.
        EXPECT_EQ(Strings(State()["sounds"]), std::vector<std::string>{"SFX_ButtonClick"});
        EXPECT_FALSE(Shown("RewardPanel"));
        EXPECT_TRUE(Shown("ChallengeComplete"));
    }
}

TEST_F(ChallengeMenuTest, WithReducedMotionTheBadgeIsThereAtOnceWithoutFireworks) {
    for (bool calm : {false, true}) {
        SCOPED_TRACE(calm ? "reduced motion" : "full motion");
        // A fresh store for each pass: the first pass collects the badge, and with it still stored
        // the second would show no reward panel.
        services.store = {};
        services.store.SetInt(keys::kReduceMotion, calm ? 1 : 0);
        Visit(kNineLevels, "bee,owl,cat");
        ASSERT_TRUE(Shown("RewardPanel"));
        const engine::GameObject& badge = *world->SceneRoot().FindDescendant("RewardPanel")->FindChild("Badge");
        // Start from the scale before the first frame, so a badge that begins small is noticed.
        // The 90 frames of 1/60 s cover 1.5 s, by which time it must rest at exactly 1.
        float smallest = badge.scale.x, largest = badge.scale.x;
        bool fireworks = false;
        for (int i = 0; i < 90; ++i) {
            Advance(1.0 / 60);
            smallest = std::min(smallest, badge.scale.x);
            largest = std::max(largest, badge.scale.x);
            fireworks |= ParticlesFlying();
        }
        EXPECT_EQ(fireworks, !calm);
        EXPECT_EQ(smallest < 1.0f && largest > 1.0f, !calm) << "grows in past its size";
        EXPECT_EQ(badge.scale.x, 1.0f);
        // State() has not been read since the menu opened, so the opening's sounds are still there
        // after 90 frames.
        EXPECT_TRUE(Contains(Strings(State()["sounds"]), "SFX_Highscore")) << "the fanfare plays all the same";
    }
}

TEST_F(ChallengeMenuTest, TheWordListShowsEachLevelsOwnWordsWithTheFoundOnesMarked) {
    Visit("", "owl,bee");
    EXPECT_FALSE(Shown("ChallengeWordsPanel"));
    EXPECT_EQ(Click("ShowChallengeWordsPanel")["ok"], true);
    EXPECT_TRUE(Shown("ChallengeWordsPanel"));
    EXPECT_EQ(Text("Hint"), "A word counts only in its own level.");
    // Read in order: "Level n" for a heading, a word with "+" once found.
    std::vector<std::string> list;
    std::vector<engine::Vec3> places;
    for (const auto& child : Menu().ChallengeWordListControl->Children()) {
        places.push_back(child->position);
        if (child->Name() == "LevelWordsHeading") {
            list.push_back(child->FindChild("Text")->GetComponent<engine::Label>()->text);
            continue;
        }
        auto* entry = child->GetComponent<ChallengeWordScript>();
        ASSERT_NE(entry, nullptr);
        list.push_back(entry->ChallengeWord() + (entry->ChallengeWordFoundImage->ActiveSelf() ? "+" : ""));
    }
    // Each level's words once, in order, without the empty pieces; a word of two levels under both.
    std::vector<std::string> expected = {"Level 1", "cat", "owl+", "Level 2", "bee+", "cat", "Level 3", "owl+"};
    for (int level = 4; level <= 9; ++level) {
        expected.push_back("Level " + std::to_string(level));
        expected.push_back("cat");
    }
    // Within a level the words are alphabetical, not in the record's order: "owl,cat" lists cat
    // first, and "cat,,bee," gives bee, then cat.
    EXPECT_EQ(list, expected);
    // Two columns: a level's first two words side by side, and each heading on a row of its own.
    ASSERT_GE(places.size(), 5u);
    // Places 0 to 4 are heading 1, cat, owl, heading 2 and bee. y grows downwards, so a larger y
    // is a lower row, and bee starts again in the first column.
    EXPECT_EQ(places[1].y, places[2].y);
    EXPECT_LT(places[1].x, places[2].x);
    EXPECT_LT(places[0].y, places[1].y);
    EXPECT_GT(places[3].y, places[2].y);
    EXPECT_GT(places[4].y, places[3].y);
    EXPECT_EQ(places[4].x, places[1].x);
    EXPECT_EQ(Click("HideChallengeWordsPanel")["ok"], true);
    EXPECT_FALSE(Shown("ChallengeWordsPanel"));
}

TEST_F(ChallengeMenuTest, TheWholeWordListScrollsAndStopsAtItsEnd) {
    Visit("", "", LoadContent(BuiltInContent{}));
    Click("ShowChallengeWordsPanel");
    ASSERT_EQ(Menu().ChallengeWordListControl->Children().size(), 27u + 9u) << "27 words under 9 headings";
    engine::GameObject& area = *Menu().ChallengeWordListControl->Parent();
    const auto& scroll = *area.GetComponent<engine::ScrollContainer>();
    const engine::Vec3 centre = area.WorldPosition();
    auto drag = [&](float dy) {
        Send({{"cmd", "pointer"}, {"action", "down"}, {"point", {centre.x, centre.y}}});
        Send({{"cmd", "pointer"}, {"action", "move"}, {"point", {centre.x, centre.y + dy}}});
        Advance(0.2);  // the finger comes to rest, so the list does not coast on
        Send({{"cmd", "pointer"}, {"action", "up"}, {"point", {centre.x, centre.y + dy}}});
    };
    drag(-200);
    EXPECT_FLOAT_EQ(scroll.offsetMax.y, 200.0f);
    // Without a limit this would reach 200 + 5000 = 5200; the offset must stop where the content's
    // end meets the bottom of the view.
    drag(-5000);
    const float furthest = *scroll.contentHeight - scroll.size.y;
    EXPECT_GT(furthest, 0.0f) << "27 words do not fit";
    EXPECT_FLOAT_EQ(scroll.offsetMax.y, furthest);
    drag(5000);
    EXPECT_FLOAT_EQ(scroll.offsetMax.y, 0.0f);
    EXPECT_TRUE(Shown("ChallengeWordsPanel")) << "a drag is no click";
}

TEST_F(ChallengeMenuTest, ALevelButtonStartsItsLevelOnlyWhenOpen) {
    struct Case {
        const char* levels;
        int button;
        bool starts;
    };
    const Case cases[] = {{"", 4, false}, {"", 0, true}, {"1,1", 2, true}, {"1,1", 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("levels \"" + std::string(c.levels) + "\", button " + std::to_string(c.button + 1));
        Visit(c.levels, "");
        State();
        Press(c.button);
        json state = State();
        // A locked button logs the same line as an open one; what differs is whether the scene
        // changes. The number is the button's index from 0.
        EXPECT_EQ(Strings(state["log"]), std::vector<std::string>{"Start challenge level " + std::to_string(c.button)});
        EXPECT_TRUE(state["sounds"].empty()) << "a level button plays no sound of its own";
        EXPECT_TRUE(state["events"].empty());
        // An open button goes through the advert scene before the round, so the first frame and
        // the moment 0.1 s later are checked apart.
        Advance(1.0 / 60);
        EXPECT_EQ(Scene(), c.starts ? "Advert" : "ChallengeMenu");
        Advance(0.1);
        EXPECT_EQ(Scene(), c.starts ? "Challenge" : "ChallengeMenu");
        if (c.starts) {
            // The menu scene has gone by now, but the game still holds its controller, which
            // carries the chosen level into the round.
            EXPECT_EQ(Menu().ChallengeLevel, c.button);
        }
    }
}

TEST_F(ChallengeMenuTest, BackGoesToTheMainMenuWithAClick) {
    Visit("1,1", "");
    State();
    EXPECT_EQ(Click("ReturnToMenu")["ok"], true);
    Advance(0.1);
    EXPECT_EQ(Scene(), "MainMenu");
    EXPECT_EQ(Strings(State()["sounds"]), std::vector<std::string>{"SFX_ButtonClick"});
}

}  // namespace
}  // namespace wordwyrm::testing
