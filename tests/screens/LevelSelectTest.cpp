// The level select screen, built from the stored high scores and driven as a player would.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "art/BoardPictures.h"
#include "core/PlayerProgress.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"
#include "results/StarScript.h"
#include "screens/LevelSelectTile.h"
#include "screens/ScrollScript.h"
#include "support/GameFixture.h"

namespace wordwyrm::testing {
namespace {

using nlohmann::json;

// `count` levels whose stars take 100, 250 and 600 points.
std::string Levels(int count) {
    std::string levels = R"({"levelDetails":[)";
    for (int i = 0; i < count; ++i) {
        if (i) levels += ",";
        // The resource's own numbers are overwritten by the level select; make them wrong on purpose.
        levels += R"({"LevelNumber":)" + std::to_string(99 - i) +
                  R"(,"BaseLetters":"CATSDOGERATSBEND","BaseVowels":"AEIOU","BaseConsonants":"TSDRNL",)"
                  R"("StarOne":100,"StarTwo":250,"StarThree":600})";
    }
    return levels + "]}";
}

// What one tile shows.
struct TileLook {
    int stars = 0;
    bool playable = false;
    // Lets EXPECT_EQ compare whole looks, so a tile with the right stars but the wrong button
    // still fails.
    friend bool operator==(const TileLook&, const TileLook&) = default;
};

// GoogleTest finds this operator through its argument's namespace and uses it to print both sides
// of a failed comparison. Without it the message would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const TileLook& look) {
    return out << look.stars << " stars, " << (look.playable ? "play button" : "locked");
}

// OpenLevelSelect has to run first, as the other helpers search the running world or its
// automation state. Tiles are asked for by the number the player sees, from 1, while the level
// records and CurrentLevel count from 0. The pointer helpers send canvas positions, and x = 540 is
// the middle of the 1080-wide design canvas.
class LevelSelectTest : public GameFixture {
protected:
    // Starts the game on `stored` high scores (none: a fresh store) and opens the level select.
    void OpenLevelSelect(int levelCount, std::optional<std::string> stored) {
        // Written before Launch, so the game starts with it. An absent key and an empty string are
        // different inputs, which is why the parameter is an optional.
        if (stored) services.store.SetString("HighScores", *stored);
        Launch(SmallContent(Levels(levelCount)));
        // The game starts on its splash screen; this wait brings it to the main menu, where the
        // next click finds its handler.
        Advance(1.1);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
        // checks still run afterwards.
        ASSERT_EQ(Click("GoToLevelSelect")["ok"], true);
        Advance(0.1);
        ASSERT_EQ(Scene(), "LevelSelect");
    }

    engine::GameObject& TileObject(int level) {
        engine::GameObject* object = world->SceneRoot().FindDescendant("Level" + std::to_string(level));
        EXPECT_NE(object, nullptr) << "no tile for level " << level;
        return *object;
    }
    LevelSelectTile& Tile(int level) { return *TileObject(level).GetComponent<LevelSelectTile>(); }

    TileLook Look(int level) {
        LevelSelectTile& tile = Tile(level);
        TileLook look;
        // A star counts as won when its image points at the very StarFull picture, compared by
        // address. Each comparison adds 0 or 1, giving 0 to 3.
        for (engine::GameObject* star : {tile.StarRatings->Star1, tile.StarRatings->Star2, tile.StarRatings->Star3})
            look.stars += star->GetComponent<engine::Image>()->image == &pictures::StarFull();
        look.playable = tile.PlayButton->ActiveInHierarchy();
        EXPECT_NE(look.playable, tile.LockIcon->ActiveInHierarchy()) << "level " << level << ": a lock or a button";
        return look;
    }

    // In the tests below offsetMax.y is how far the list has scrolled: 0 at the first tile,
    // growing towards the last. offsetMin is expected to stay at 0.
    engine::ScrollContainer& List() {
        return *world->SceneRoot().FindDescendant("ScrollContainer")->GetComponent<engine::ScrollContainer>();
    }
    // Sits on the same object as the ScrollContainer and holds the limit, MaxScrollSize, that the
    // offsets are checked against.
    ScrollScript& Clamp() {
        return *world->SceneRoot().FindDescendant("ScrollContainer")->GetComponent<ScrollScript>();
    }

    // The automation state's entry for the object at the end of `path`.
    json Object(const std::string& pathEnd) {
        const json state = State();
        for (const auto& o : state["objects"]) {
            const std::string path = o["path"];
            // For a path shorter than `pathEnd` this unsigned subtraction wraps round, which does
            // no harm because ends_with is tested before `at` is used. The slash test keeps to
            // whole names: "LevelText" must not match an object whose longer name merely ends that
            // way.
            const std::size_t at = path.size() - pathEnd.size();
            if (path.ends_with(pathEnd) && (at == 0 || path[at - 1] == '/')) return o;
        }
        // Becomes a JSON null, which Tap's is_object check turns into a test failure.
        return nullptr;
    }
    // Taps the middle of what shows of a button, as a finger would.
    void Tap(const json& button) {
        ASSERT_TRUE(button.is_object());
        const auto& r = button["rect"];
        // The rect is x, y, width and height of the visible part, and its height is 0 once the
        // button is scrolled away. A rect at 300 with height 40 is tapped at y = 320.
        ASSERT_GT(r[3].get<float>(), 0.0f) << "the button is out of sight";
        json point = {r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2};
        Send({{"cmd", "pointer"}, {"action", "down"}, {"point", point}});
        Send({{"cmd", "pointer"}, {"action", "up"}, {"point", point}});
    }
    // Leaves the finger down, so that a test can read the list while it is still held; Release
    // must follow. A smaller `toY` moves the finger up and scrolls towards the later levels.
    void Drag(float fromY, float toY) {
        Send({{"cmd", "pointer"}, {"action", "down"}, {"point", {540, fromY}}});
        Send({{"cmd", "pointer"}, {"action", "move"}, {"point", {540, (fromY + toY) / 2}}});
        Send({{"cmd", "pointer"}, {"action", "move"}, {"point", {540, toY}}});
    }
    void Release(float y) { Send({{"cmd", "pointer"}, {"action", "up"}, {"point", {540, y}}}); }
};

TEST_F(LevelSelectTest, TilesShowTheStarsOfTheStoredScoresAndPlayButtonsWhereTheLevelMayBePlayed) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        std::vector<TileLook> tiles;  // levels 1, 2, …
    };
    const TileLook locked{0, false}, open{0, true};
    // Stars include their threshold: 600 gives three, 599 two. The rows fit one pattern: a tile is
    // playable if it has a star or is the first whose score is 0. In "500,50,300" level 2 has a
    // score but no star, so it is locked, and level 4 is the first at 0, so it is open. The row
    // without stored scores comes first because OpenLevelSelect never removes a stored string,
    // while every later row writes its own.
    const Case cases[] = {
        {"fresh store", std::nullopt, {open, locked, locked}},
        {"one passed level", "500", {{2, true}, open, locked}},
        {"a score below the first star", "500,50,300", {{2, true}, locked, {2, true}, open, locked}},
        {"the first level below its first star", "50", {locked, open, locked}},
        {"scores on the thresholds", "100,250,600,599", {{1, true}, {2, true}, {3, true}, {2, true}, open}},
        {"zeros from the settings screen", "0,0,0", {open, locked, locked, locked}},
        {"an empty list", "", {open, locked}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenLevelSelect(6, c.stored);
        // Only the tiles a row lists are compared; the rest of the six levels go unchecked.
        for (std::size_t i = 0; i < c.tiles.size(); ++i)
            EXPECT_EQ(Look(static_cast<int>(i) + 1), c.tiles[i]) << "level " << i + 1;
        // Closes this case's game before the next Launch. GoogleTest calls TearDown again after
        // the test body, so it has to bear running twice.
        TearDown();
    }
}

TEST_F(LevelSelectTest, EachTileCarriesItsLevelAndTheStoredScoreIntoTheSharedRecord) {
    OpenLevelSelect(4, "500,40");
    const std::vector<LevelDetails>& records = Controller().Levels.levelDetails;
    // Levels beyond the end of the stored list are expected to read as 0.
    const int scores[] = {500, 40, 0, 0};
    for (int i = 0; i < 4; ++i) {
        // The record counts from 0 while the tile's text counts from 1, so the first record holds
        // 0 and its tile shows "1".
        EXPECT_EQ(records[i].LevelNumber, i);
        EXPECT_EQ(records[i].HighScore, scores[i]);
        EXPECT_EQ(Tile(i + 1).LevelDetail(), &records[i]) << "the record itself, not a copy";
        EXPECT_EQ(Tile(i + 1).LevelText->text, std::to_string(i + 1));
    }
    bool visited = false;
    const json state = State();
    // Other events may stand in the list too, so the flag gathers over all of them instead of
    // expecting a position.
    for (const auto& e : state["events"])
        visited |= e["name"] == "ScreenVisit" && e["values"]["screen"] == "LevelSelect";
    EXPECT_TRUE(visited);
}

TEST_F(LevelSelectTest, DamagedStoredScoresReadAsNoScoreAndNeverReachPastTheLevels) {
    struct Case {
        const char* name;
        std::string stored;
        int levels;
        std::vector<TileLook> tiles;
        // Needs as many entries as `tiles`, because one loop indexes both.
        std::vector<int> recorded;  // the high scores the records take
    };
    const TileLook locked{0, false}, open{0, true};
    // A bad entry reads as 0 but keeps its place: in "abc,-40,300,x" the 300 still belongs to
    // level 3. Level 1 is then the first at 0 and opens, while level 2 stays locked.
    const Case cases[] = {
        {"words and negative numbers",
         "abc,-40,300,x",
         5,
         {open, locked, {2, true}, locked, locked},
         {0, 0, 300, 0, 0}},
        {"a negative first entry", "-500", 3, {open, locked, locked}, {0, 0, 0}},
        {"too big for a score", "99999999999,300", 3, {open, {2, true}, locked}, {0, 300, 0}},
        {"more entries than levels", "700,300,120,90,500,600", 3, {{3, true}, {2, true}, {1, true}}, {700, 300, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenLevelSelect(c.levels, c.stored);
        for (std::size_t i = 0; i < c.tiles.size(); ++i) {
            EXPECT_EQ(Look(static_cast<int>(i) + 1), c.tiles[i]) << "level " << i + 1;
            EXPECT_EQ(Controller().Levels.levelDetails[i].HighScore, c.recorded[i]) << "level " << i + 1;
        }
        // Six stored scores for three levels must not create a tile "Level4".
        EXPECT_EQ(world->SceneRoot().FindDescendant("Level" + std::to_string(c.levels + 1)), nullptr);
        EXPECT_EQ(State()["store"]["HighScores"], c.stored) << "reading repairs nothing behind the player's back";
        TearDown();
    }
}

TEST_F(LevelSelectTest, TheListScrollsNoFurtherThanItsLastTileNorAboveItsFirst) {
    OpenLevelSelect(40, std::nullopt);
    // 150 is one tile's step, and 35 is five fewer than the 40 levels, giving the 5250 that the
    // tests use as the end of the list.
    EXPECT_EQ(Clamp().MaxScrollSize, 150 * 35);
    EXPECT_EQ(List().offsetMax.y, 0.0f);

    // A long drag up, far past the end: the list stops at its last tile and stays there.
    Drag(1500, -12000);
    // Checked with the finger still down and again a second after it lifts, so neither the drag
    // itself nor the coasting may carry the list past its end.
    EXPECT_EQ(List().offsetMax, (engine::Vec2{0, 5250}));
    Release(-12000);
    Advance(1.0);
    EXPECT_EQ(List().offsetMax, (engine::Vec2{0, 5250}));
    EXPECT_EQ(List().offsetMin, (engine::Vec2{0, 0}));
    EXPECT_TRUE(Object("Level40/LockIcon").is_object());

    // And back past the top.
    Drag(300, 14000);
    Release(14000);
    Advance(1.0);
    EXPECT_EQ(List().offsetMax, (engine::Vec2{0, 0}));
    EXPECT_EQ(List().offsetMin, (engine::Vec2{0, 0}));

    // Offsets that something else carried out of the limits are put back on the next frame.
    for (float outside : {5400.0f, -80.0f}) {
        // Written straight into the offsets, with no pointer involved: 5400 is one tile past the
        // end, and -80 lies above the top. A single frame must bring offsetMax to the nearer limit
        // and offsetMin to 0.
        List().offsetMin = {0, outside};
        List().offsetMax = {0, outside};
        Advance(1.0 / 60);
        EXPECT_EQ(List().offsetMax.y, outside > 0 ? 5250.0f : 0.0f) << outside;
        EXPECT_EQ(List().offsetMin.y, 0.0f) << outside;
    }
}

TEST_F(LevelSelectTest, AShortListDoesNotScroll) {
    OpenLevelSelect(2, std::nullopt);
    // Five fewer than two tiles would be -3, or -450 units, so the limit has to stop at 0.
    EXPECT_EQ(Clamp().MaxScrollSize, 0) << "never below 0, which would push the tiles down the screen";
    Drag(900, 500);
    Release(500);
    Advance(0.5);
    EXPECT_EQ(List().offsetMax.y, 0.0f);
    EXPECT_LT(TileObject(1).WorldPosition().y, 450.0f) << "the first tile sits at the top of the list";
}

TEST_F(LevelSelectTest, AFlungListCoastsToAStopWithinItsLimits) {
    OpenLevelSelect(40, std::nullopt);
    Send({{"cmd", "pointer"}, {"action", "down"}, {"point", {540, 1500}}});
    // Nine moves of 50 units, ending at 1050. `released` is read before the finger lifts, so
    // whatever the list gains after that is coasting.
    for (float y = 1450; y >= 1050; y -= 50) Send({{"cmd", "pointer"}, {"action", "move"}, {"point", {540, y}}});
    const float released = List().offsetMax.y;
    Release(1050);
    Advance(0.25);
    const float coasting = List().offsetMax.y;
    EXPECT_GT(coasting, released + 50) << "it goes on after the finger lifts";
    Advance(3.0);
    const float stopped = List().offsetMax.y;
    // Further movement after the first reading shows that the list was still coasting at 0.25
    // seconds, and the later equality shows that it has really come to rest.
    EXPECT_GT(stopped, coasting);
    EXPECT_LE(stopped, 5250.0f);
    EXPECT_FALSE(List().Moving());
    Advance(0.5);
    EXPECT_EQ(List().offsetMax.y, stopped);

    // A press holds a coasting list where it is.
    Drag(1500, 1000);
    Release(1000);
    Advance(0.1);
    // Pressed only 0.1 seconds after the release, while the list should still be moving; the
    // finger then stays still, so any change would be leftover coasting.
    Send({{"cmd", "pointer"}, {"action", "down"}, {"point", {540, 1200}}});
    const float held = List().offsetMax.y;
    Advance(0.5);
    EXPECT_EQ(List().offsetMax.y, held);
    Release(1200);
}

TEST_F(LevelSelectTest, TheWheelAndTheKeysGlideTheListSmoothlyToItsEnds) {
    OpenLevelSelect(40, std::nullopt);
    // Two notches towards the player: 400 canvas pixels, which the list shows at 1.8 times its size.
    ASSERT_EQ(Send({{"cmd", "wheel"}, {"point", {540, 900}}, {"notches", -2}})["ok"], true);
    // Read without an Advance, so the first step of the glide must already have happened within
    // Send. The target is 400 / 1.8, about 222 list units, and the first step must stay under half
    // of that, about 111.
    const float firstFrame = List().offsetMax.y;
    EXPECT_GT(firstFrame, 0.0f);
    EXPECT_LT(firstFrame, 400 / 1.8f * 0.5f) << "it glides there rather than jumping";
    Advance(1.0);
    EXPECT_NEAR(List().offsetMax.y, 400 / 1.8f, 0.01f);

    ASSERT_EQ(Send({{"cmd", "key"}, {"key", "End"}})["ok"], true);
    float previous = List().offsetMax.y;
    // Sixty frames make one second. The offset may neither turn back nor pass 5250 on the way, and
    // must then stand exactly on it.
    for (int frame = 0; frame < 60; ++frame) {
        Advance(1.0 / 60);
        EXPECT_GE(List().offsetMax.y, previous) << "frame " << frame;
        EXPECT_LE(List().offsetMax.y, 5250.0f) << "frame " << frame;
        previous = List().offsetMax.y;
    }
    EXPECT_EQ(List().offsetMax.y, 5250.0f);
    Send({{"cmd", "wheel"}, {"point", {540, 900}}, {"notches", -3}});
    Advance(0.5);
    EXPECT_EQ(List().offsetMax.y, 5250.0f) << "nothing beyond the end";

    Send({{"cmd", "key"}, {"key", "Up"}});
    // Each glide is given time to finish, because the next expected value is counted from where
    // the list rests: 5250, then 5100 after Up, then 4500 after PageUp, which moves four tiles.
    Advance(1.0);
    EXPECT_NEAR(List().offsetMax.y, 5250.0f - 150, 0.01f) << "one tile a press";
    Send({{"cmd", "key"}, {"key", "PageUp"}});
    Advance(1.0);
    EXPECT_NEAR(List().offsetMax.y, 5250.0f - 150 - 600, 0.01f);
    Send({{"cmd", "key"}, {"key", "Home"}});
    Advance(1.0);
    EXPECT_EQ(List().offsetMax.y, 0.0f);

    // The wheel turns only what is under the pointer: the title is not part of the list.
    Send({{"cmd", "wheel"}, {"point", {540, 150}}, {"notches", -2}});
    Advance(0.5);
    EXPECT_EQ(List().offsetMax.y, 0.0f);
}

TEST_F(LevelSelectTest, PlayingAChosenLevelMakesItTheCurrentLevelForTheMenuToo) {
    services.store.SetString("AskedForReview", "01/02/2026");  // level 7 would ask for a rating first
    // Six scores make level 7 the first without one, which is what gives it a play button.
    OpenLevelSelect(10, "500,500,500,500,500,500");
    // Read and discarded before the tap, so that the sounds checked below are those the tap leads
    // to.
    State();
    Tap(Object("Level7/PlayButton"));
    // CurrentLevel counts from 0, so level 7 is 6. It is checked before time advances, as the
    // choice must be recorded by the tap itself.
    EXPECT_EQ(Game().progress.CurrentLevel, 6);
    Advance(0.3);
    json state = State();
    EXPECT_EQ(Scene(), "Game");
    EXPECT_EQ(state["sounds"], json({"SFX_Success"})) << "no click of its own; the transition plays its sound";
    EXPECT_EQ(Object("LevelText")["text"], "Level 7");

    Click("ReturnToMenu");
    Advance(0.3);
    ASSERT_EQ(Scene(), "MainMenu");
    // The menu's own start button names no level, so showing level 7 again proves that the choice
    // outlived the return to the menu.
    Click("StartGame");
    Advance(0.3);
    EXPECT_EQ(Scene(), "Game");
    EXPECT_EQ(Object("LevelText")["text"], "Level 7");
}

TEST_F(LevelSelectTest, TheBackButtonClicksAndReturnsToTheMenu) {
    OpenLevelSelect(3, std::nullopt);
    State();
    Click("ReturnToMenu");
    Advance(0.2);
    EXPECT_EQ(Scene(), "MainMenu");
    EXPECT_EQ(State()["sounds"], json({"SFX_ButtonClick"}));
}

// The whole road with the game's own content: from the menu to a level far down the list.
TEST_F(LevelSelectTest, FromTheMenuThroughTheListToALaterLevel) {
    std::string passed;
    // Twenty scores leave level 21 as the first without one.
    for (int i = 0; i < 20; ++i) passed += i ? ",400" : "400";
    services.store.SetString("HighScores", passed);
    // Launches directly because OpenLevelSelect would put the small test levels in place of the
    // built-in content.
    Launch(LoadContent(BuiltInContent{}));
    Advance(1.1);
    Click("GoToLevelSelect");
    Advance(0.2);
    ASSERT_EQ(Scene(), "LevelSelect");
    // The list opens on the first level not yet passed.
    EXPECT_GT(Object("Level21/PlayButton")["rect"][3].get<float>(), 0.0f);
    EXPECT_EQ(Object("Level22/LockIcon")["name"], "LockIcon");

    // Back to the top with a key, then down with the wheel until level 21's button shows.
    Send({{"cmd", "key"}, {"key", "Home"}});
    Advance(1.0);
    EXPECT_EQ(Object("Level21/PlayButton")["rect"][3].get<float>(), 0.0f);
    // Stops once at least 100 units of the button's height show. The button is looked up afresh on
    // each turn because its visible rect changes with the scrolling, and the limit of 40 turns
    // ends the loop if the button never appears.
    for (int turn = 0; turn < 40 && Object("Level21/PlayButton")["rect"][3].get<float>() < 100; ++turn) {
        Send({{"cmd", "wheel"}, {"point", {540, 960}}, {"notches", -1}});
        Advance(0.3);
    }
    // Read again after the last glide, so the tap goes to where the button is now.
    json play = Object("Level21/PlayButton");
    Tap(play);
    Advance(0.3);
    EXPECT_EQ(Scene(), "Game");
    EXPECT_EQ(Game().progress.CurrentLevel, 20);
    EXPECT_EQ(Object("LevelText")["text"], "Level 21");
}

}  // namespace
}  // namespace wordwyrm::testing
