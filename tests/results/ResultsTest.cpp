// The results sequence and the star display, on a stand-in board.

#include <gtest/gtest.h>

#include <optional>

#include "board/GameBoardController.h"
#include "board/ModeRules.h"
#include "core/PlayerProgress.h"
#include "endless/RandomModeController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "results/ResultsHost.h"
#include "results/ResultsObjectScript.h"
#include "results/RoundSummary.h"
#include "results/StarScript.h"
#include "support/GameFixture.h"
#include "support/StateReading.h"

namespace wordwyrm::testing {
namespace {

// The pictures have no shapes and are told apart by address, which is how Picture's result is
// compared.
engine::VectorImage kEmpty{"empty", {}}, kFull{"full", {}}, kNormal{"normal", {}}, kBlushing{"blushing", {}};

// A board that rates 100 points and more as one star, 200 as two, 300 as three.
class StandInBoard : public ResultsHost {
public:
    // The bonus is kept apart from the score of the round; their sum is what a player would see.
    std::int32_t score = 0, bonus = 0;
    std::vector<int> updates;
    std::vector<double> ratedAt;
    engine::World* world = nullptr;
    std::int32_t CurrentScore() const override { return score; }
    // Looks from the highest limit down, so 200 gives two stars and 199 gives one.
    int StarsFor(std::int32_t s) const override { return s >= 300 ? 3 : s >= 200 ? 2 : s >= 100 ? 1 : 0; }
    void ShowCountedBonus(std::int32_t counted) override {
        // The value handed in is a running total. The step since the last call is recorded, which
        // shows in which update a point arrived.
        updates.push_back(counted - bonus);
        bonus = counted;
    }
    std::int32_t Shown() const { return score + bonus; }
    // Keeps the time of each call, so both the number of ratings and their moment can be checked.
    // The world has to be set before the results play.
    void ProcessLevelScore() override { ratedAt.push_back(world->Time()); }
};

class ResultsTest : public GameFixture {
protected:
    void SetUp() override {
        keepSplash = true;
        Launch();
        board.world = world.get();
        engine::GameObject& root = world->CreateObject("Results");
        stars = &root.CreateChild("Stars").AddComponent<StarScript>();
        // Index 0 is the picture of an empty star and index 1 that of a full one.
        stars->StarSprites = {&kEmpty, &kFull};
        stars->Star1 = &stars->Object().CreateChild("Star1");
        stars->Star2 = &stars->Object().CreateChild("Star2");
        stars->Star3 = &stars->Object().CreateChild("Star3");
        for (auto* s : {stars->Star1, stars->Star2, stars->Star3})
            s->AddComponent<engine::Image>(&kEmpty, engine::Vec2{1, 1});
        engine::GameObject& object = root.CreateChild("ResultsText");
        results = &object.AddComponent<ResultsObjectScript>();
        results->Title = &object.CreateChild("Title").AddComponent<engine::Label>();
        results->Points = &object.CreateChild("Points").AddComponent<engine::Label>();
        results->SpeachBubble = &object.CreateChild("SpeachBubble");
        results->UIButtons = &object.CreateChild("UIButtons");
        results->BonusParticles = &object.CreateChild("BonusParticles");
        results->ZibboHead = &object.CreateChild("ZibboHead");
        results->ZibboHead->AddComponent<engine::Image>(&kNormal, engine::Vec2{1, 1});
        results->ZibboHeadNormal = &kNormal;
        results->ZibboHeadEmbarressed = &kBlushing;
        results->StarRatings = stars;
        results->board = &board;
        Advance(1.0 / 60);
        // The report is thrown away on purpose: it takes with it the sounds made so far, so the
        // first one read in a test holds that test's sounds.
        State();
    }
    const engine::VectorImage* Picture(engine::GameObject* o) { return o->GetComponent<engine::Image>()->image; }

    StandInBoard board;
    StarScript* stars = nullptr;
    ResultsObjectScript* results = nullptr;
};

TEST_F(ResultsTest, EachLineCountsItsPointsInAndTheRatingFollowsTheLast) {
    results->SetFullText("Time's up!", 0);
    results->SetFullText("two words", 150);
    results->SetFullText("one point", 1);
    results->SetFullText("No words", 0, true);
    double start = world->Time();
    results->PlayObject();
    EXPECT_EQ(results->Title->text, "Time's up!");
    // A line worth 0 points hides the points label.
    EXPECT_FALSE(results->Points->Object().ActiveSelf());
    Advance(1.0);
    EXPECT_TRUE(State()["sounds"].empty());  // the first line says nothing

    Advance(1.0);  // the second line: points shown and counted within 0.5 s
    EXPECT_EQ(results->Title->text, "two words");
    EXPECT_EQ(results->Points->text, "+150 points!");
    EXPECT_TRUE(results->Points->Object().ActiveSelf());
    Advance(0.5);
    EXPECT_EQ(board.Shown(), 150);
    nlohmann::json state = State();
    EXPECT_EQ(state["sounds"], nlohmann::json({"SFX_ZibboCongratulationMessages_0"}));
    // The stars follow the count: 150 points pass the limit of 100 but not that of 200.
    EXPECT_EQ(Picture(stars->Star1), &kFull);
    EXPECT_EQ(Picture(stars->Star2), &kEmpty);

    // Now 4.6 s after the start. The third line came up at 4 s and its count ended at 4.5 s.
    Advance(2.1);  // one point: nothing on the way, the whole point at the end
    // Half a second is 30 frames of 1/60 s, and with one more these updates cover the whole count.
    // A single point cannot be divided, so 29 or more steps of 0 must be followed by one step of
    // 1.
    std::vector<int> counted(board.updates.end() - 31, board.updates.end());
    EXPECT_EQ(board.Shown(), 151);
    EXPECT_EQ(std::count(counted.begin(), counted.end(), 1), 1);
    EXPECT_EQ(counted.back(), 1);

    Advance(2.0);  // the negative line groans
    EXPECT_EQ(State()["sounds"].back(), "SFX_ZibboAhBoo");
    ASSERT_TRUE(board.ratedAt.empty());
    Advance(2.0);
    ASSERT_EQ(board.ratedAt.size(), 1u);
    // Four lines of 2 s each and a pause of 0.5 s put the rating at 8.5 s. The tolerance is one
    // and a half frames.
    EXPECT_NEAR(board.ratedAt[0] - start, 4 * 2.0 + 0.5, 1.5 / 60);
    EXPECT_TRUE(results->UIButtons->ActiveSelf());
    EXPECT_FALSE(results->SpeachBubble->ActiveSelf());
    EXPECT_FALSE(results->Title->Object().ActiveSelf());
}

TEST_F(ResultsTest, ARudeWordMakesTheMascotBlushBeforeTheRating) {
    results->SetFullText("Time's up!", 0);
    results->SetFullText("1\nFOUR letter words.", 5);
    results->RudeWords = {"PANTS", "BUM"};
    results->PlayObject();
    // Two lines take 4 s, so this is just after the rude word comes up in a step of its own.
    Advance(4.0 + 0.1);
    EXPECT_EQ(results->Title->text, "OH MY!!\n\nYou played the word");
    // Of two rude words the first is shown, and only that one: the face is normal again 2 s later.
    EXPECT_EQ(results->Points->text, "PANTS");
    EXPECT_EQ(Picture(results->ZibboHead), &kBlushing);
    EXPECT_EQ(State()["sounds"].back(), "SFX_ZibboOhMy");
    Advance(2.0);
    EXPECT_EQ(Picture(results->ZibboHead), &kNormal);
    EXPECT_TRUE(board.ratedAt.empty());
    // 4 s of lines, 2 s for the rude word and the pause of 0.5 s make 6.5 s, and the clock now
    // stands at 6.6.
    Advance(0.5);
    EXPECT_EQ(board.ratedAt.size(), 1u);
}

TEST_F(ResultsTest, StarsShowTheRatingAndPulseTheFullOnesUnlessMotionIsReduced) {
    struct Case {
        int rating;
        std::vector<bool> full;
        bool calm = false;  // "Reduce motion" on
    };
    // Ratings outside 0 to 3 light no star; 4 is not taken as 3.
    const Case cases[] = {{0, {false, false, false}},   {4, {false, false, false}}, {-1, {false, false, false}},
                          {2, {true, true, false}},     {3, {true, true, true}},    {2, {true, true, false}, true},
                          {3, {true, true, true}, true}};
    for (const Case& c : cases) {
        // Stored before the rating is set, so that the setting is in place when the pulse would
        // begin. Reduced motion holds the size still but does not change which stars are full.
        services.store.SetInt("ReduceMotion", c.calm ? 1 : 0);
        stars->SetStarRating(c.rating);
        engine::GameObject* all[] = {stars->Star1, stars->Star2, stars->Star3};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Picture(all[i]) == &kFull, c.full[static_cast<std::size_t>(i)]) << c.rating;
        // At 0.3 s the pulse is near its height, more than 1.2 times the size; 0.35 s later it is
        // over.
        Advance(0.3);
        for (int i = 0; i < 3; ++i) {
            bool pulsing = c.full[static_cast<std::size_t>(i)] && !c.calm;
            EXPECT_EQ(all[i]->scale.x > 1.2f, pulsing) << c.rating << " star " << i << (c.calm ? ", calm" : "");
        }
        Advance(0.35);
        for (auto* s : all) EXPECT_NEAR(s->scale.x, 1.0f, 0.03f) << c.rating;
        // The pulse may end slightly off 1, and the next one starts from the size it finds, so the
        // rest is removed before the next case.
        for (auto* s : all) s->scale = {1, 1, 1};
    }
}

TEST_F(ResultsTest, ASecondRatingDuringAPulseStartsFromTheEnlargedSize) {
    stars->SetStarRating(1);
    Advance(0.15);
    // Taken in the middle of the first pulse. This size becomes the base of the second pulse, so
    // the star ends above 1.05 and not back at 1.
    float enlarged = stars->Star1->scale.x;
    stars->SetStarRating(1);
    Advance(0.7);
    EXPECT_GT(enlarged, 1.1f);
    EXPECT_GT(stars->Star1->scale.x, 1.05f);  // the second pulse returns to its own, larger base
}

// Closing the game during the results, on the real boards.
class LeavingTheResultsTest : public GameFixture {
protected:
    // Returns the controller of whichever mode is running, or null when no board scene is up, as
    // on the main menu.
    GameBoardController* Mode() {
        if (Game().randomModeController) return Game().randomModeController;
        return Game().gameBoardController;
    }
    BoardController* Board() { return Mode() ? &Mode()->Board() : nullptr; }
    void Settle() {
        // Waits until a board exists, has its tiles and none of them moves. The test for a missing
        // board comes first because the others need one. After 600 frames, 10 s, it gives up
        // without a word, so callers check what they need.
        for (int i = 0; i < 600 && (!Board() || Board()->MovingTiles.size() || Board()->BoardTiles.empty()); ++i)
            Advance(1.0 / 60);
    }
    bool Shown(const std::string& name) {
        bool shown = false;
        // Visits active objects only, so an object that exists but is hidden counts as not shown.
        world->VisitActive([&](const engine::GameObject& o) { shown |= o.Name() == name; });
        return shown;
    }
};

TEST_F(LeavingTheResultsTest, TheNextStartHasTheHighScoreAndTheNextLevelOpen) {
    struct Case {
        const char* name;
        const char* stored;
        std::int32_t level;
        const char* play;
        const char* storedAfter;  // the score and the gem line's bonus
    };
    // The stored scores are one per level, separated by commas. Level 2 has none yet, so its score
    // is added as a third entry; on level 0 the 530 replaces the 0.
    const Case cases[] = {
        {"a numbered level", "0", 0, "StartGame", "530"},
        {"an endless level", "100,200", 2, "PlayEndlessMode", "100,200,530"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the running game before its store is exchanged.
        TearDown();
        services.store = {};
        services.store.SetString("HighScores", c.stored);
        Launch();
        Advance(1.1);
        Game().progress.CurrentLevel = c.level;
        Click(c.play);
        Advance(0.3);
        Settle();
        ASSERT_EQ(Mode()->Level, c.level);
        // Written straight into the model, so the result does not depend on the letters dealt. The
        // three gems supply the other 30 of the 530.
        Board()->model.score = 500;
        Mode()->gemCounter = 3;
        while (Board()->GamePlaying) Advance(1.0 / 60);
        // The game is to be closed in the middle of the count, and the check below makes sure that
        // the buttons are not up yet.
        Advance(3.0);
        ASSERT_FALSE(Shown("UIButtons")) << "the results are still counting";
        TearDown();  // the window closes

        Launch();
        Advance(1.1);
        // The full bonus is in the store although the display had not finished counting, so the
        // result is saved without waiting for the sequence.
        EXPECT_EQ(services.store.GetString("HighScores", ""), c.storedAfter);
        EXPECT_EQ(Game().progress.CurrentLevel, c.level + 1);
        // After the endless case too, the ordinary Play button is used, and it goes on to level 3.
        Click("StartGame");
        Advance(0.3);
        ASSERT_NE(Board(), nullptr);
        EXPECT_EQ(Mode()->Level, c.level + 1) << "Play goes on to the next level";
    }
}

using RoundResultsTest = LeavingTheResultsTest;

TEST_F(RoundResultsTest, TheWyrmLooksSadOnceTheCountEndsWithoutAStar) {
    struct Case {
        std::int32_t score;
        const char* picture;
    };
    for (const Case c : {Case{0, "wyrm head sad"}, Case{500, "wyrm head"}}) {
        SCOPED_TRACE(c.score);
        TearDown();
        Launch();
        Advance(1.1);
        Game().progress.CurrentLevel = 0;
        Click("StartGame");
        Advance(0.3);
        Settle();
        Board()->model.score = c.score;
        while (Board()->GamePlaying) Advance(1.0 / 60);
        // Looks every half second for the buttons that end the results, for 30 s at most.
        for (int i = 0; i < 60 && !Shown("UIButtons"); ++i) Advance(0.5);
        std::string shown;
        const nlohmann::json state = State();
        for (const auto& o : state["objects"])
            if (o["name"] == "ZibboHead") shown = o.value("picture", "");
        EXPECT_EQ(shown, c.picture);
    }
}

// A tap on the result panel while the results count: the rest of them at once.
class HurryingTheResultsTest : public LeavingTheResultsTest {
protected:
    // Plays a round of `play` from a fresh store to its results, taps the panel `tapAfter` seconds
    // into them when given, and returns what the results end with once their buttons show.
    nlohmann::json EndOfResults(const char* play, std::optional<double> tapAfter) {
        TearDown();
        services.store = {};
        // The source is replaced before the launch, so each call deals the same letters and two
        // runs can be compared.
        services.random = engine::SeededRandomSource(1);  // the same board each time
        Launch();
        Advance(1.1);
        Click(play);
        Advance(0.3);
        Settle();
        Board()->model.score = 500;
        Mode()->gemCounter = 3;
        Mode()->LetterCounter[4] = 2;
        while (Board()->GamePlaying) Advance(1.0 / 60);
        nlohmann::json heard = nlohmann::json::array(), events = nlohmann::json::array();
        nlohmann::json state = State();
        // Adds the current report to what was heard and recorded. It refers to `state`, so call it
        // once after each new State(): skipping a report loses its sounds and events, and calling
        // twice doubles them.
        auto keep = [&] {
            for (const auto& s : state["sounds"]) heard.push_back(s);
            for (const auto& e : state["events"]) events.push_back(e);
        };
        keep();
        if (tapAfter) {
            Advance(*tapAfter);
            state = State();
            keep();
            // Makes sure the tap comes in the middle of the results; later it would prove nothing.
            EXPECT_FALSE(HasObject(state, "PlayAgainButton")) << "the results are over before the tap";
            // The press alone must end the count: the buttons are looked for before the pointer is
            // released.
            Send({{"cmd", "pointer"}, {"action", "down"}, {"point", {540, 1500}}});
            state = State();
            EXPECT_TRUE(HasObject(state, "PlayAgainButton")) << "a frame after the tap";
            keep();
            Send({{"cmd", "pointer"}, {"action", "up"}, {"point", {540, 1500}}});
        }
        // Runs without a tap wait here, for 20 s at most. After a tap the buttons are in the last
        // report and the loop ends at once.
        for (int i = 0; i < 40 && !HasObject(state, "PlayAgainButton"); ++i) {
            Advance(0.5);
            state = State();
            keep();
        }
        // Gives a sound or event left over from the interrupted sequence time to turn up, so that
        // a late or repeated one shows as a difference.
        Advance(1.0);  // anything still due after the buttons
        state = State();
        keep();
        // Keyed by path, so a comparison matches each text with the same label in the other run.
        nlohmann::json texts;
        for (const auto& o : state["objects"])
            if (o.contains("text") && o["path"].get<std::string>().find("gameOverPanel") != std::string::npos)
                texts[o["path"].get<std::string>()] = o["text"];
        return {{"texts", texts}, {"sounds", heard}, {"events", events}, {"store", state["store"]}};
    }
};

TEST_F(HurryingTheResultsTest, ATapEndsTheCountAtOnceWithWhatWatchingToTheEndGives) {
    for (const char* play : {"StartGame", "PlayEndlessMode"}) {
        SCOPED_TRACE(play);
        // Watched once for each mode and used as the measure for the three taps. The buttons,
        // texts, sounds, events and store must agree, so a tap may neither skip a sound nor send
        // an event twice.
        const nlohmann::json watched = EndOfResults(play, std::nullopt);
        // Two results without texts would be equal as well, so there must be some to compare.
        ASSERT_FALSE(watched["texts"].empty());
        // Into the first line, into the second line's count, and into the groan at the end.
        for (double tapAfter : {0.3, 2.2, 6.1}) {
            SCOPED_TRACE(tapAfter);
            EXPECT_EQ(EndOfResults(play, tapAfter), watched);
        }
    }
}

// Column by column from the left, each from the bottom: C A T S / D O G E / R A I N / T L P E.
// TRAIN and DOGS are on it; ZEBRAS is in the list but not on the board.
TEST(RoundSummaryTest, TheSummaryNamesTheWordsTheLongestTheBestAndTheBestOneMissed) {
    const WordSolver solver(WordList({"cat", "cats", "dog", "dogs", "rain", "train", "zebras"}));
    BoardLetters board{};
    const std::string letters = "CATSDOGERAINTLPE";
    // The copy does not check for room: the board has to hold at least these 16 letters.
    std::copy(letters.begin(), letters.end(), board.begin());
    struct Case {
        std::vector<std::pair<std::string, int>> played;
        std::string text;
    };
    // A word played twice counts twice but is named once, and names are in capitals however they
    // were added. Ties go to the word played first: RAIN and CATS both have four letters and 20
    // points, and RAIN is named. With TRAIN played, DOGS is the one missed, although RAIN was not
    // played either. Without words, the lines for longest and best are left out.
    const Case cases[] = {
        {{{"cat", 6}, {"RAIN", 20}, {"cats", 20}, {"cat", 6}},
         "Words played: 4\nCAT, RAIN, CATS\nLongest: RAIN\nBest: RAIN, 20 points\nA word you missed: TRAIN"},
        {{{"TRAIN", 50}, {"CATS", 20}},
         "Words played: 2\nTRAIN, CATS\nLongest: TRAIN\nBest: TRAIN, 50 points\n"
         "A word you missed: DOGS"},
        {{}, "Words played: 0\nA word you missed: TRAIN"},
    };
    for (const Case& c : cases) {
        RoundSummary summary;
        for (const auto& [word, scored] : c.played) summary.Add(word, scored);
        // Comes after the words are added, because a word already played must not be named as
        // missed.
        summary.FindMissed(solver, board, LevelRules{});
        EXPECT_EQ(summary.Text(), c.text);
    }
}

}  // namespace
}  // namespace wordwyrm::testing
