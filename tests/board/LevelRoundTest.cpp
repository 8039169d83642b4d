// The numbered-level round in the real "Game" scene, driven as a player would.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "board/GameBoardController.h"
#include "board/LetterTile.h"
#include "board/TimerScript.h"
#include "core/ComfortSettings.h"
#include "core/PlayerProgress.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "results/ResultsObjectScript.h"
#include "results/StarScript.h"
#include "support/GameFixture.h"

namespace wordwyrm::testing {
namespace {

using nlohmann::json;

class LevelRoundTest : public GameFixture {
protected:
    void StartLevel(std::shared_ptr<const GameContent> content = SmallContent(), int level = 0) {
        Launch(std::move(content));
        Advance(1.1);
        Game().progress.CurrentLevel = level;
        Click("StartGame");
        Advance(0.2);
    }
    // A fresh game with motion on or reduced, on the first level of `content`.
    void StartWithMotion(int reduceMotion, std::shared_ptr<const GameContent> content = SmallContent()) {
        TearDown();
        services.store = {};
        services.store.SetInt(keys::kReduceMotion, reduceMotion);
        StartLevel(std::move(content));
    }
    // A level whose every board is all A, and whose words are `words`: "aaa" scores 6.
    static std::shared_ptr<const GameContent> AllA(const std::string& words = "aaa", int one = 10, int two = 20,
                                                   int three = 30) {
        return SmallContent(R"({"levelDetails":[{"LevelNumber":0,"BaseLetters":"A","BaseVowels":"A",
            "BaseConsonants":"A","StarOne":)" + std::to_string(one) + R"(,"StarTwo":)" + std::to_string(two) +
                                R"(,"StarThree":)" + std::to_string(three) + "}]}",
                            words);
    }
    GameBoardController& Mode() { return *Game().gameBoardController; }
    BoardController& Board() { return Mode().Board(); }
    void Settle() {
        for (int i = 0; i < 600 && (Board().MovingTiles.size() || Board().BoardTiles.empty()); ++i) Advance(1.0 / 60);
    }
    bool Shown(const std::string& name) {
        bool shown = false;
        world->VisitActive([&](const engine::GameObject& o) { shown |= o.Name() == name; });
        return shown;
    }
    const json* Object(const json& state, const std::string& name) {
        for (const auto& o : state["objects"])
            if (o["name"] == name) return &o;
        return nullptr;
    }
    std::size_t Count(const json& state, const std::string& name) {
        return static_cast<std::size_t>(std::count_if(state["objects"].begin(), state["objects"].end(),
                                                      [&](const json& o) { return o["name"] == name; }));
    }

    // A path of resting cells spelling `word` on the board, or empty.
    std::vector<std::pair<int, int>> FindPath(const std::string& word) {
        std::vector<std::pair<int, int>> path;
        // Searches depth first over the eight neighbours and uses no cell twice. If C leads to an
        // A with no T beside it, that A is taken off the path and the next neighbour is tried.
        std::function<bool(int, int, std::size_t)> go = [&](int x, int y, std::size_t i) {
            if (x < 0 || y < 0 || x > 3 || y > 3) return false;
            if (std::find(path.begin(), path.end(), std::make_pair(x, y)) != path.end()) return false;
            // Indexes the column lists directly, so the board must be full; after Settle a list
            // index is also the tile's row.
            if (Board().BoardTiles[x][y]->Letter != std::string(1, word[i])) return false;
            path.emplace_back(x, y);
            // Stops at the last letter, so word[i + 1] is never read past the end.
            if (i + 1 == word.size()) return true;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if ((dx || dy) && go(x + dx, y + dy, i + 1)) return true;
            // Takes the cell off again on failure, so that another route may use it.
            path.pop_back();
            return false;
        };
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y)
                if (go(x, y, 0)) return path;
        return {};
    }
    // The path needs at least one cell. The moves start at the second one, because the press
    // already takes the first.
    void Drag(const std::vector<std::pair<int, int>>& path) {
        Send({{"cmd", "pointer"}, {"action", "down"}, {"cell", {path[0].first, path[0].second}}});
        for (std::size_t i = 1; i < path.size(); ++i)
            Send({{"cmd", "pointer"}, {"action", "move"}, {"cell", {path[i].first, path[i].second}}});
        Send({{"cmd", "pointer"}, {"action", "up"}, {"cell", {path.back().first, path.back().second}}});
    }
};

TEST_F(LevelRoundTest, AValidWordScoresAndRefillsAnInvalidOneChangesNothing) {
    StartLevel();
    Settle();
    State();
    std::string played;
    for (const char* word : {"CATS", "RATS", "BEND", "DOGS", "CAT", "RAT", "DOG", "TEA", "EAT"}) {
        auto path = FindPath(word);
        if (path.empty()) continue;
        Drag(path);
        played = word;
        break;
    }
    ASSERT_FALSE(played.empty()) << "no known word on the first board";
    json state = State();
    int points = played.size() == 4 ? 20 : 6;
    EXPECT_EQ(state["score"], points);
    EXPECT_EQ((*Object(state, "ScoreText"))["text"], "Score: " + std::to_string(points));
    ASSERT_TRUE(Object(state, "ScorePopup"));
    EXPECT_EQ((*Object(state, "ScorePopup"))["text"], "+" + std::to_string(points));
    EXPECT_EQ(state["sounds"], json({"SFX_Success"}));
    EXPECT_EQ(state["board"].size(), 16u);
    int falling = 0;
    for (const auto& tile : state["board"]) falling += tile["y"].get<float>() > 3.0f;
    EXPECT_EQ(falling, static_cast<int>(played.size()));

    Settle();
    std::vector<std::pair<int, int>> junk;
    for (int x = 0; x < 2; ++x) junk.emplace_back(x, 0);
    state = State();
    const std::string before = state["board"].dump();
    const std::size_t popups = Count(state, "ScorePopup");
    Drag(junk);  // two letters are never a word
    state = State();
    EXPECT_EQ(state["sounds"], json({"SFX_Failed"}));
    EXPECT_EQ(state["board"].dump(), before);
    EXPECT_EQ(state["score"], points);
    EXPECT_EQ((*Object(state, "MouseDrag"))["text"], "");
    EXPECT_EQ(Count(state, "ScorePopup"), popups) << "a refused word shows no points";
}

// A refused drag flashes its tiles and shakes them where they are drawn, with the failed sound;
// the board the protocol reports stays still. With reduce motion the tiles flash without the shake.
TEST_F(LevelRoundTest, ARefusedDragFlashesItsTilesAndShakesOnlyTheirDrawing) {
    for (const int reduceMotion : {0, 1}) {
        SCOPED_TRACE(reduceMotion ? "reduce motion" : "motion");
        StartWithMotion(reduceMotion);
        Settle();
        State();
        const std::vector<std::pair<int, int>> chain{{0, 0}, {1, 0}};  // two letters are never a word
        auto drawnX = [&](const LetterTile& tile) { return tile.face->CanvasBounds().x; };
        auto letterX = [&](const LetterTile& tile) {
            return tile.Object().FindChild("LetterSprite")->GetComponent<engine::Image>()->CanvasBounds().x;
        };
        std::vector<float> restX;
        for (auto [x, y] : chain) restX.push_back(drawnX(*Board().BoardTiles[x][y]));
        const std::string board = State()["board"].dump();

        Drag(chain);
        EXPECT_EQ(State()["sounds"], json({"SFX_Failed"}));
        float sway = 0.0f, reddest = 1.0f;
        for (int frame = 0; frame < 30; ++frame) {
            EXPECT_EQ(State()["board"].dump(), board) << "frame " << frame;
            for (std::size_t i = 0; i < chain.size(); ++i) {
                const LetterTile& tile = *Board().BoardTiles[chain[i].first][chain[i].second];
                sway = std::max(sway, std::fabs(drawnX(tile) - restX[i]));
                EXPECT_EQ(letterX(tile), drawnX(tile)) << "the letter shakes with its face";
                reddest = std::min(reddest, tile.face->colour.g);
            }
            Advance(1.0 / 60);
        }
        EXPECT_EQ(sway > 5.0f, !reduceMotion) << sway;
        EXPECT_LT(reddest, Board().Tile_Colour_Default.g - 0.3f) << "the tiles flash";
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const LetterTile& tile = *Board().BoardTiles[chain[i].first][chain[i].second];
            EXPECT_EQ(drawnX(tile), restX[i]);
            EXPECT_EQ(tile.face->colour, tile.Colour_Default);
        }
        // A pause in mid-shake hides the tiles; they come back at rest.
        Drag(chain);
        Send({{"cmd", "key"}, {"key", "Escape"}});
        Send({{"cmd", "key"}, {"key", "Escape"}});
        const LetterTile& tile = *Board().BoardTiles[0][0];
        EXPECT_EQ(drawnX(tile), restX[0]);
        EXPECT_EQ(tile.face->colour, tile.Colour_Default);
    }
}

TEST_F(LevelRoundTest, APlayedWordsPointsRiseToTheScoreOrStayStillAndFadeAway) {
    for (const int reduceMotion : {0, 1}) {
        SCOPED_TRACE(reduceMotion ? "reduce motion" : "motion");
        // Every board is all A, and "AAA" is a word.
        StartWithMotion(reduceMotion, AllA());
        Settle();
        Drag({{0, 0}, {1, 0}, {2, 0}});
        engine::GameObject* popup = world->SceneRoot().FindDescendant("ScorePopup");
        ASSERT_TRUE(popup);
        const float startY = popup->position.y;
        // It appears over the word's tiles, below the score label.
        EXPECT_GT(startY, Board().View().ScoreText.Object().position.y + 600.0f);
        Advance(0.5);
        EXPECT_EQ(popup->position.y < startY - 100.0f, !reduceMotion);
        EXPECT_EQ(popup->position.y == startY, static_cast<bool>(reduceMotion));
        Advance(0.3);
        EXPECT_LT(popup->GetComponent<engine::Label>()->Opacity(), 1.0f);
        Advance(0.3);
        EXPECT_FALSE(Shown("ScorePopup"));
    }
}

TEST_F(LevelRoundTest, TheHudShowsTheThreeStarGoalsAndTheResultsRepeatThem) {
    // Every board is all A, and "AAA" scores 6: two words reach the second star, not the third.
    StartLevel(AllA("aaa", 6, 12, 30));
    Settle();
    const std::string track = "GameUI/GameScoresPanel/GoalTrack/";
    const auto shown = [&](const json& state, const std::string& path) {
        for (const auto& o : state["objects"])
            if (o["path"] == path) return o.contains("text") ? o["text"].get<std::string>() : "shown";
        return std::string();
    };
    const engine::GameObject* goals = world->SceneRoot().FindDescendant("GoalTrack");
    ASSERT_TRUE(goals);
    const auto fill = [&] { return goals->FindChild("Fill")->scale.x; };
    json state = State();
    const std::vector<std::string> numbers = {"6", "12", "30"};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string mark = track + "Goal" + std::to_string(i + 1);
        EXPECT_EQ(shown(state, mark + "/Number"), numbers[i]);
        EXPECT_EQ(shown(state, mark + "/Full"), "") << mark;
    }
    EXPECT_EQ(fill(), 0.0f);
    Drag({{0, 0}, {1, 0}, {2, 0}});
    state = State();
    EXPECT_EQ(shown(state, track + "Goal1/Full"), "shown");
    EXPECT_EQ(shown(state, track + "Goal2/Full"), "");
    EXPECT_FLOAT_EQ(fill(), 1.0f / 3);
    Settle();
    Drag({{0, 1}, {1, 1}, {2, 1}});
    state = State();
    EXPECT_EQ(shown(state, track + "Goal2/Full"), "shown");
    EXPECT_EQ(shown(state, track + "Goal3/Full"), "");
    EXPECT_FLOAT_EQ(fill(), 2.0f / 3);

    while (Board().GamePlaying) Advance(1.0 / 60);
    state = State();
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(shown(state, "GameUI/gameOverPanel/StarRatings/Goal" + std::to_string(i + 1)), numbers[i]);
}

TEST_F(LevelRoundTest, TheFirstTutorialAloneSaysWhatStarsAreFor) {
    const std::string twoTutorials =
        std::string(kSmallLevels)
            .replace(std::string(kSmallLevels).find("]}"), 2,
                     R"(,{"LevelNumber":2,"BaseLetters":"ABC","BaseVowels":"AE","BaseConsonants":"BC",
             "StarOne":60,"StarTwo":120,"StarThree":240,"TutorialText":"Gems"}]})");
    for (const int level : {1, 2}) {
        TearDown();
        StartLevel(SmallContent(twoTutorials), level);
        ASSERT_TRUE(Shown("TutorialPanel")) << level;
        EXPECT_EQ(Shown("StarsTip"), level == 1) << level;
    }
}

// From five letters a word is praised over the board, more at each step, with its own chime beside
// the word's; with reduced motion the banner shows at its size, still.
TEST_F(LevelRoundTest, ALongWordIsPraisedByItsLengthWithAChimeOfItsOwn) {
    struct Case {
        std::size_t length;
        const char* praise;  // empty: none
        const char* chime;
    };
    const Case cases[] = {
        {3, "", ""},
        {5, "Nice!", "SFX_Praise_0"},
        {6, "Great!", "SFX_Praise_1"},
        {7, "Superb!", "SFX_Praise_2"},
        {8, "Wyrmtastic!", "SFX_Praise_3"},
    };
    // Down the first column and up the second: a chain of up to eight neighbours.
    const std::vector<std::pair<int, int>> snake = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {1, 2}, {1, 1}, {1, 0}};
    for (const int reduceMotion : {0, 1}) {
        SCOPED_TRACE(reduceMotion ? "reduce motion" : "motion");
        // Every board is all A, and each chain of three, five to eight of them is a word.
        StartWithMotion(reduceMotion, AllA("aaa,aaaaa,aaaaaa,aaaaaaa,aaaaaaaa"));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.length);
            Advance(1.5);
            Settle();
            State();
            Drag({snake.begin(), snake.begin() + static_cast<std::ptrdiff_t>(c.length)});
            const json state = State();
            json sounds = {"SFX_Success"};
            if (*c.chime) sounds.push_back(c.chime);
            EXPECT_EQ(state["sounds"], sounds);
            const json* banner = Object(state, "PraiseBanner");
            EXPECT_EQ(banner ? (*banner)["text"].get<std::string>() : "", c.praise);
            if (!banner) continue;
            const engine::GameObject& shown = *world->SceneRoot().FindDescendant("PraiseBanner");
            Advance(0.05);
            EXPECT_EQ(shown.scale.x == 1.0f, static_cast<bool>(reduceMotion)) << "it pops up, or shows still";
            Advance(1.3);
            EXPECT_FALSE(Shown("PraiseBanner"));
        }
    }
}

// A typed letter no tile takes shakes the chain label; with reduce motion the label flashes in
// place instead. Either way it ends as it was.
TEST_F(LevelRoundTest, ARefusedTypedLetterShakesTheChainOrFlashesItWithMotionReduced) {
    for (const int reduceMotion : {0, 1}) {
        SCOPED_TRACE(reduceMotion ? "reduce motion" : "motion");
        StartWithMotion(reduceMotion);
        Settle();
        char absent = 'A';
        while (!FindPath(std::string(1, absent)).empty()) ++absent;
        engine::Label& label = Board().View().MouseDrag;
        const float restX = label.Object().position.x;
        const engine::Color rest = label.colour;
        Send({{"cmd", "key"}, {"key", std::string(1, absent)}});
        Advance(1.0 / 60);  // mid-swing: at the third frame the sway crosses its rest
        EXPECT_EQ(label.Object().position.x != restX, !reduceMotion);
        EXPECT_EQ(!(label.colour == rest), static_cast<bool>(reduceMotion));
        Advance(1.0);
        EXPECT_EQ(label.Object().position.x, restX);
        EXPECT_TRUE(label.colour == rest);
    }
}

TEST_F(LevelRoundTest, TheDrawnScoreCountsUpWhileTheScoreTextHasTheNewScoreAtOnce) {
    for (const int reduceMotion : {0, 1}) {
        SCOPED_TRACE(reduceMotion ? "reduce motion" : "motion");
        StartWithMotion(reduceMotion, AllA());
        Settle();
        Drag({{0, 0}, {1, 0}, {2, 0}});
        const int first = State()["score"].get<int>();
        std::vector<int> drawn;  // the numbers drawn, frame by frame
        auto watch = [&](int frames, int score) {
            for (int i = 0; i < frames; ++i) {
                const json state = State();
                const json& label = *Object(state, "ScoreText");
                EXPECT_EQ(label["text"], "Score: " + std::to_string(score)) << "the text has the score at once";
                if (label.contains("drawn")) drawn.push_back(std::stoi(label["drawn"].get<std::string>().substr(7)));
                Advance(1.0 / 60);
            }
        };
        watch(12, first);
        Drag({{3, 0}, {3, 1}, {3, 2}});  // a second word while the first still counts
        const int second = State()["score"].get<int>();
        watch(45, second);
        EXPECT_EQ((*Object(State(), "ScoreText")).contains("drawn"), false) << "the count has ended";
        if (reduceMotion) {
            EXPECT_TRUE(drawn.empty());
            continue;
        }
        ASSERT_GT(drawn.size(), 30u);
        EXPECT_LT(drawn.front(), first);
        EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end())) << "it never counts down";
        EXPECT_GT(std::count_if(drawn.begin(), drawn.end(), [&](int n) { return n > first && n < second; }), 0);
        EXPECT_LT(drawn.back(), second);
    }
}

TEST_F(LevelRoundTest, ATypedChainPlaysExactlyAsADraggedOne) {
    StartLevel();
    Settle();
    State();
    auto type = [&](const std::string& keys) {
        for (char key : keys) Send({{"cmd", "key"}, {"key", std::string(1, key)}});
    };
    auto press = [&](const char* key) { Send({{"cmd", "key"}, {"key", key}}); };
    std::string played;
    for (const char* word : {"CATS", "RATS", "BEND", "DOGS", "CAT", "RAT", "DOG", "TEA", "EAT"})
        if (!FindPath(word).empty()) {
            played = word;
            break;
        }
    ASSERT_FALSE(played.empty()) << "no known word on the first board";
    type(played);
    json state = State();
    EXPECT_EQ((*Object(state, "MouseDrag"))["text"], played);
    EXPECT_EQ(Board().model.Chain().size(), played.size());
    EXPECT_EQ(state["sounds"], json::array());
    press("Enter");
    state = State();
    EXPECT_EQ(state["score"], played.size() == 4 ? 20 : 6);
    EXPECT_EQ(state["sounds"], json({"SFX_Success"}));
    EXPECT_EQ((*Object(state, "MouseDrag"))["text"], "");
    int falling = 0;
    for (const auto& tile : state["board"]) falling += tile["y"].get<float>() > 3.0f;
    EXPECT_EQ(falling, static_cast<int>(played.size()));

    Settle();
    const std::int32_t score = Board().model.score;
    const std::string board = State()["board"].dump();
    // A letter no tile holds is refused, without a sound; Escape clears a chain, silently too.
    char absent = 'A';
    while (!FindPath(std::string(1, absent)).empty()) ++absent;
    type(std::string(1, absent));
    EXPECT_EQ((*Object(State(), "MouseDrag"))["text"], "");
    type(Board().BoardTiles[0][0]->Letter);
    press("Escape");
    state = State();
    EXPECT_EQ((*Object(state, "MouseDrag"))["text"], "");
    EXPECT_TRUE(Board().model.Chain().empty());
    EXPECT_EQ(state["sounds"], json::array());
    // Enter on a chain too short for a word fails as a release would; with no chain it does nothing.
    type(Board().BoardTiles[0][0]->Letter + Board().BoardTiles[1][0]->Letter);
    press("Enter");
    EXPECT_EQ(State()["sounds"], json({"SFX_Failed"}));
    press("Enter");
    state = State();
    EXPECT_EQ(state["sounds"], json::array());
    EXPECT_EQ(state["board"].dump(), board);
    EXPECT_EQ(Board().model.score, score);
}

// Every way to pause (the button, Escape with no chain, P where no tile takes it, turning away from the
// window) stops the timer and hides the tiles under the pause panel until resumed; then play goes on.
TEST_F(LevelRoundTest, PausingFreezesTheTimerAndHidesTheLettersUntilResumed) {
    StartLevel();
    Settle();
    const bool pTaken = !FindPath("P").empty();
    std::vector<json> pauses = {
        {{"cmd", "click"}, {"handler", "Pause"}}, {{"cmd", "key"}, {"key", "Escape"}}, {{"cmd", "away"}}};
    if (!pTaken) pauses.push_back({{"cmd", "key"}, {"key", "P"}});
    for (const json& pause : pauses) {
        SCOPED_TRACE(pause.dump());
        Send(pause);
        json state = State();
        EXPECT_EQ(state["paused"], true);
        EXPECT_FALSE(Shown("Tile"));
        EXPECT_TRUE(Shown("PausePanel"));
        const float frozen = state["xScale"];
        Advance(3.0);
        EXPECT_EQ(State()["xScale"], frozen);
        // A key resumes as it paused; the panel's button resumes the rest.
        pause["cmd"] == "key" ? Send(pause) : Click("Resume");
        state = State();
        EXPECT_EQ(state["paused"], false);
        EXPECT_TRUE(Shown("Tile"));
        EXPECT_FALSE(Shown("PausePanel"));
        Advance(3.0);
        EXPECT_LT(State()["xScale"].get<float>(), frozen);
    }
    // A chain in hand is let go, unplayed, and the keys resume as they paused.
    const std::int32_t score = Board().model.score;
    Send({{"cmd", "pointer"}, {"action", "down"}, {"cell", {0, 0}}});
    Send({{"cmd", "away"}});
    EXPECT_TRUE(Board().model.Chain().empty());
    Send({{"cmd", "key"}, {"key", "Escape"}});
    EXPECT_EQ(State()["paused"], false);
    Send({{"cmd", "pointer"}, {"action", "up"}, {"cell", {0, 0}}});
    EXPECT_EQ(Board().model.score, score);
}

// Turning a phone or resizing the window in the middle of a drag lays the screen out anew and takes
// nothing from the round: the chain in hand, the score and the timer go on, and the tiles are where
// the pointer finds them.
TEST_F(LevelRoundTest, AResizeInTheMiddleOfARoundKeepsTheChainTheScoreAndTheTimer) {
    StartLevel();
    Settle();
    Send({{"cmd", "pointer"}, {"action", "down"}, {"cell", {0, 0}}});
    Send({{"cmd", "pointer"}, {"action", "move"}, {"cell", {1, 0}}});
    const json before = State();
    std::string chain = (*Object(before, "MouseDrag"))["text"];
    ASSERT_EQ(chain.size(), 2u);
    // Portrait and landscape, desktop and phones on their side: after each, the next cell along the
    // bottom row and up the side, found where the state says the board now stands, carries the
    // chain on.
    struct Step {
        json size;
        json insets;
        json cell;
    };
    const Step steps[] = {{{1920, 1080}, {0, 0, 0, 0}, {2, 0}},
                          {{844, 390}, {0, 44, 21, 44}, {3, 0}},
                          {{390, 844}, {47, 0, 34, 0}, {3, 1}},
                          {{1080, 1920}, {0, 0, 0, 0}, {2, 1}}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.size.dump());
        Send({{"cmd", "resize"}, {"size", step.size}, {"insets", step.insets}});
        const json state = State();
        EXPECT_FLOAT_EQ(state["screen"]["size"][0].get<float>() / state["screen"]["size"][1].get<float>(),
                        step.size[0].get<float>() / step.size[1].get<float>());
        EXPECT_EQ((*Object(state, "MouseDrag"))["text"], chain);
        EXPECT_EQ(Board().model.score, 0);
        EXPECT_LT(state["xScale"].get<float>(), before["xScale"].get<float>() + 1e-6f);
        EXPECT_GT(state["xScale"].get<float>(), 0.0f);
        // A finger goes where the state says the cell's centre is.
        const json& cells = state["cells"];
        const auto along = [&](int axis) {
            const float at = cells[axis].get<float>(), next = cells[axis + 2].get<float>();
            return at + step.cell[axis].get<float>() * (next - at);
        };
        Send({{"cmd", "pointer"}, {"action", "move"}, {"point", {along(0), along(1)}}});
        const std::string longer = (*Object(State(), "MouseDrag"))["text"];
        EXPECT_EQ(longer.size(), chain.size() + 1);
        chain = longer;
    }
    Send({{"cmd", "pointer"}, {"action", "up"}, {"cell", {2, 1}}});
}

// The word list is split and indexed by the first word checked, not at start-up: nothing on the
// way from the splash to a board reads it, and the first word is judged right all the same.
TEST_F(LevelRoundTest, TheFirstWordPlayedMakesTheWordListAndIsJudgedByIt) {
    std::shared_ptr<const GameContent> content = SmallContent();
    StartLevel(content);
    Settle();
    EXPECT_FALSE(content->dictionary->Indexed());
    std::vector<std::pair<int, int>> path;
    for (const char* word : {"CAT", "RAT", "DOG", "TEA", "EAT"})
        if (path = FindPath(word); !path.empty()) break;
    ASSERT_FALSE(path.empty()) << "no known word on the first board";
    State();
    Drag(path);
    EXPECT_TRUE(content->dictionary->Indexed());
    EXPECT_EQ(State()["sounds"], json({"SFX_Success"}));
    EXPECT_EQ(Board().model.score, 6);
}

TEST_F(LevelRoundTest, WordsOutsideThreeToEightLettersAreRejected) {
    StartLevel(SmallContent(R"({"levelDetails":[{"LevelNumber":0,"BaseLetters":"A","BaseVowels":"A",
        "BaseConsonants":"B","StarOne":10,"StarTwo":20,"StarThree":30}]})",
                            "aa,aaaaaaaaa,aaa"));
    Settle();
    State();
    Drag({{0, 0}, {0, 1}});
    EXPECT_EQ(State()["sounds"], json({"SFX_Failed"}));
    Drag({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {1, 2}, {1, 1}, {1, 0}, {2, 0}});
    EXPECT_EQ(State()["sounds"], json({"SFX_Failed"}));
    EXPECT_EQ(Board().model.score, 0);
    Drag({{0, 0}, {0, 1}, {0, 2}});
    EXPECT_EQ(Board().model.score, 6);
}

TEST_F(LevelRoundTest, GemsOnTheFirstBoardAreCollectedAtTheFirstRest) {
    StartLevel(SmallContent(R"({"levelDetails":[{"LevelNumber":0,"BaseLetters":"#","BaseVowels":"A",
        "BaseConsonants":"TS","StarOne":10,"StarTwo":20,"StarThree":30,"GemRange":"3,3"}]})"));
    State();
    Settle();
    json state = State();
    EXPECT_EQ(state["score"], 1600);  // sixteen gems of level 3
    EXPECT_EQ(Mode().gemCounter, 16);
    EXPECT_EQ(state["sounds"], json({"SFX_GemSubmit"}));
    for (const auto& tile : state["board"]) EXPECT_NE(tile["letter"], "#");
}

TEST_F(LevelRoundTest, TheComfortSwitchesChangeHowTheRoundLooksButNotHowItPlays) {
    struct Case {
        const char* name;
        std::int32_t reduceMotion, largeText;  // as stored
        bool calm, large;
    };
    const Case cases[] = {
        {"both off", 0, 0, false, false},
        {"reduce motion", 1, 0, true, false},
        {"large text", 0, 1, false, true},
        {"both damaged", 7, 2, false, false},
    };
    struct Seen {
        bool burstsInPlay = false, burstsInResults = false;
        float biggestStar = 0.0f;
        std::vector<float> textSizes;  // the chain label and the results' line, which grow; the points, which do not
        std::int32_t score = 0;
        std::vector<std::string> lines;
    };
    Seen off;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        services.store = {};
        services.store.SetInt(keys::kReduceMotion, c.reduceMotion);
        services.store.SetInt(keys::kLargeText, c.largeText);
        StartLevel(SmallContent(R"({"levelDetails":[{"LevelNumber":0,"BaseLetters":"#","BaseVowels":"A",
            "BaseConsonants":"TS","StarOne":10,"StarTwo":20,"StarThree":30,"GemRange":"3,3"}]})"));
        Seen seen;
        engine::GameObject& bubble = *world->SceneRoot().FindDescendant("SpeachBubble");
        for (const engine::Label* label :
             {&Board().View().MouseDrag, bubble.FindChild("Title")->GetComponent<engine::Label>(),
              bubble.FindChild("Points")->GetComponent<engine::Label>()})
            seen.textSizes.push_back(label->fontSize);
        // The sixteen gems of the first board are collected at its first rest; the round then runs out.
        while (Board().GamePlaying) {
            Advance(1.0 / 60);
            seen.burstsInPlay |= ParticlesFlying();
        }
        for (int i = 0; i < 60 * 8 && !Shown("UIButtons"); ++i) {
            Advance(1.0 / 60);
            seen.burstsInResults |= ParticlesFlying();
            for (const engine::GameObject* star : {Mode().View().StarRatings.Star1, Mode().View().StarRatings.Star3})
                seen.biggestStar = std::max(seen.biggestStar, star->scale.x);
        }
        ASSERT_TRUE(Shown("UIButtons"));
        seen.score = Board().ShownScore();
        seen.lines = Mode().View().ResultsText.DisplayText;
        if (&c == &cases[0]) off = seen;

        EXPECT_EQ(seen.burstsInPlay, !c.calm) << "the gems' bursts";
        EXPECT_EQ(seen.burstsInResults, !c.calm) << "the bonus bursts";
        EXPECT_EQ(seen.biggestStar > 1.2f, !c.calm) << "the stars' pulse";
        const float grown = c.large ? ComfortSettings::kLargeTextScale : 1.0f;
        EXPECT_FLOAT_EQ(seen.textSizes[0], off.textSizes[0] * grown) << "the chain";
        EXPECT_FLOAT_EQ(seen.textSizes[1], off.textSizes[1] * grown) << "the results' line";
        EXPECT_EQ(seen.textSizes[2], off.textSizes[2]) << "the points";
        EXPECT_EQ(seen.score, off.score);
        EXPECT_EQ(seen.score, 1600 + 16 * 10);  // the gems, and the results' gem line
        EXPECT_EQ(seen.lines, off.lines);
    }
}

TEST_F(LevelRoundTest, TheRoundRunsOutAndTheResultsCountIn) {
    StartLevel();
    Settle();
    auto path = FindPath("CAT").empty() ? FindPath("TEA") : FindPath("CAT");
    if (!path.empty()) Drag(path);
    const int played = path.empty() ? 0 : 1;
    State();
    double start = world->Time();
    while (Board().GamePlaying && world->Time() < start + 60) Advance(1.0 / 60);
    EXPECT_GT(world->Time() - start, 39.0);  // 41 s of play in all, a word adds a little
    json state = State();
    EXPECT_TRUE(Shown("gameOverPanel"));
    EXPECT_FALSE(Shown("Board"));
    // The ticks of the last seconds come first.
    json sounds = state["sounds"];
    sounds.erase(std::remove(sounds.begin(), sounds.end(), "SFX_TimerTick"), sounds.end());
    EXPECT_EQ(sounds[0], "SFX_ZibboTimesUp");
    ResultsObjectScript& results = Mode().View().ResultsText;
    std::vector<std::string> expected = {"Time's up!\n\nYou played...."};
    if (played) {
        expected.push_back("1\nTHREE letter word.");
        expected.push_back("You made\n1\nunique words");
    } else {
        expected.push_back("No words were played.\n\nAh boo!");
    }
    EXPECT_EQ(results.DisplayText, expected);
    EXPECT_EQ(state["store"]["lettersFound"], played ? "1,0,0,0,0,0" : "0,0,0,0,0,0");
    EXPECT_EQ(state["store"]["gemsFound"], 0);

    // Each line stays 2 s; the rating follows 0.5 s after the last.
    double rated = 2.0 * static_cast<double>(expected.size()) + 0.5;
    Advance(rated - 0.6);
    EXPECT_FALSE(Shown("UIButtons"));
    Advance(0.7);
    state = State();
    EXPECT_TRUE(Shown("UIButtons"));
    EXPECT_EQ(Board().ShownScore(), played ? 6 + 2 + 5 : 0);
    EXPECT_EQ((*Object(state, "FinalScore"))["text"], "SCORE: " + std::to_string(Board().ShownScore()));
}

// The drawn bar glides to each new width and rests; in the last fifth it is red, pulses and ticks;
// "Time's up!" shows as the results begin. Reduced motion keeps the red and the banner, still.
TEST_F(LevelRoundTest, TheTimerBarGlidesTurnsRedAndTicksAndTheTimeRunsOutUnderABanner) {
    for (const int reduceMotion : {0, 1}) {
        SCOPED_TRACE(reduceMotion ? "reduce motion" : "motion");
        StartWithMotion(reduceMotion, AllA());
        Settle();
        Advance(20.0);
        // Just after a tick, so that none comes during the word's glide.
        const float ticked = Board().View().timerScript.xScale;
        while (Board().View().timerScript.xScale == ticked) Advance(1.0 / 60);
        Advance(0.28);
        json state = State();
        const json xScale = state["xScale"];
        const float before = state["timer"];
        EXPECT_EQ(state["timerBar"]["shown"], before);
        Drag({{0, 0}, {1, 0}, {2, 0}});
        state = State();
        const float topped = state["timer"];
        EXPECT_GT(topped, before);
        EXPECT_EQ(state["xScale"], xScale) << "the top-up waits for the next tick";
        Advance(0.1);
        const float midway = State()["timerBar"]["shown"];
        if (reduceMotion) {
            EXPECT_EQ(midway, topped);
        } else {
            EXPECT_GT(midway, before);
            EXPECT_LT(midway, topped);
        }
        Advance(0.25);
        EXPECT_EQ(State()["timerBar"]["shown"], topped) << "the glide has come to rest";

        const engine::Image& fill = *Board().View().timerScript.bar->GetComponent<engine::Image>();
        std::set<float> glows;
        int ticks = 0;
        while (Board().GamePlaying) {
            Advance(0.1);
            state = State();
            for (const auto& sound : state["sounds"]) {
                if (sound != "SFX_TimerTick") continue;
                ++ticks;
                EXPECT_LT(state["timer"].get<float>(), 0.2f);
            }
            if (!Board().GamePlaying) break;
            EXPECT_EQ(state["timerBar"]["red"], state["timer"].get<float>() < 0.2f) << state["timer"];
            if (state["timerBar"]["red"] == true) glows.insert(fill.colour.r);
        }
        EXPECT_GE(ticks, 4) << "one each second of the last fifth";
        EXPECT_EQ(glows.size() > 3, !reduceMotion) << "the red bar pulses";
        // The same frame as the results' first line.
        EXPECT_TRUE(Shown("gameOverPanel"));
        ASSERT_TRUE(Object(state, "TimeUpBanner"));
        EXPECT_EQ((*Object(state, "TimeUpBanner"))["text"], "Time's up!");
        Advance(3.0);
        EXPECT_FALSE(Shown("TimeUpBanner"));
    }
}

TEST_F(LevelRoundTest, OnceTheBubbleGoesTheSummaryNamesTheLongestWordAndTheBestOneMissed) {
    // A board of nothing but A: every chain spells a word of its length, the best being the longest.
    StartLevel(SmallContent(R"({"levelDetails":[{"LevelNumber":0,"BaseLetters":"AAAAAAAAAAAAAAAA",
                                "BaseVowels":"A","BaseConsonants":"A","StarOne":50,"StarTwo":100,"StarThree":200}]})",
                            "aaa,aaaa,aaaaa,aaaaaa,aaaaaaaaa"));
    for (const std::string word : {"AAA", "AAAAA", "AAA"}) {
        Settle();
        Drag(FindPath(word));
    }
    while (Board().GamePlaying) Advance(1.0 / 60);
    const auto summary = [&] {
        const json state = State();
        const json* label = Object(state, "Summary");
        return label ? (*label)["text"].get<std::string>() : "";
    };
    EXPECT_EQ(summary(), "");  // the bubble speaks first
    const std::vector<std::string> lines = {"Time's up!\n\nYou played....", "2\nTHREE letter words.",
                                            "1\nFIVE letter word.", "You made\n2\nunique words"};
    EXPECT_EQ(Mode().View().ResultsText.DisplayText, lines);
    Advance(2.0 * 4 + 0.6);
    ASSERT_TRUE(Shown("UIButtons"));
    EXPECT_FALSE(Shown("SpeachBubble"));
    // Nine letters score nothing on a numbered level: the six are the best missed.
    EXPECT_EQ(summary(),
              "Words played: 3\nAAA, AAAAA\nLongest: AAAAA\nBest: AAAAA, 50 points\nA word you missed: AAAAAA");
}

TEST_F(LevelRoundTest, TheLevelResultDecidesStarsAndHighScore) {
    struct Case {
        const char* stored;
        int score;
        const char* sound;
        const char* event;
        bool newHigh;
        const char* message;  // empty: the message stays hidden
        const char* storedAfter;
        bool nextShown;
    };
    const Case cases[] = {
        {"0", 30, "SFX_GameOver", "LevelFail", false, "So close! Have another go.", "0", false},
        {"80", 80, "SFX_GameOver", "LevelComplete", false, "Well done", "80", true},
        {"300", 200, "SFX_GameOver", "LevelComplete", false, "Well done", "300", true},
        {"0", 120, "SFX_Highscore", "LevelComplete", true, "", "120", true},
    };
    for (const Case& c : cases) {
        TearDown();
        services.store.SetString("HighScores", c.stored);
        StartLevel();
        Settle();
        GameBoardController& mode = Mode();
        mode.Board().model.score = c.score;
        State();
        mode.RecordLevelResult();
        mode.ProcessLevelScore();
        Advance(1.0 / 60);
        json state = State();
        EXPECT_EQ(state["sounds"], json({c.sound})) << c.score;
        ASSERT_FALSE(state["events"].empty());
        EXPECT_EQ(state["events"].back()["name"], c.event) << c.score;
        EXPECT_EQ(state["events"].back()["values"].contains("highscore"), c.newHigh) << c.score;
        EXPECT_EQ(state["store"]["HighScores"], c.storedAfter) << c.score;
        EXPECT_EQ(mode.View().NewHighScorePanel.ActiveSelf(), c.newHigh);
        EXPECT_EQ(mode.View().PlayNextButton.ActiveSelf(), c.nextShown);
        if (*c.message) {
            EXPECT_EQ(mode.View().UIButtons_BadLuckMessage.text, c.message);
        }
        EXPECT_EQ(mode.View().HighScore.text, std::string("HIGH SCORE: ") + (c.newHigh ? "120" : c.stored));
    }
}

TEST_F(LevelRoundTest, ANewHighScoreLeadsOnToTheNextLevel) {
    StartLevel();
    Settle();
    Board().model.score = 500;
    Advance(42.0 + 3 * 2.0 + 1.0);
    ASSERT_TRUE(Shown("UIButtons"));
    EXPECT_EQ(services.store.GetString("HighScores", ""), "500");
    Click("PlayNextLevel");
    Advance(0.3);
    EXPECT_EQ(Scene(), "Game");
    EXPECT_EQ(Game().progress.CurrentLevel, 1);
    EXPECT_EQ(Mode().Level, 1);
    EXPECT_TRUE(Shown("TutorialPanel"));  // level 2 has a tutorial
    EXPECT_TRUE(Board().BoardTiles.empty());
    EXPECT_EQ(Mode().View().ZibboSaysText.text, "Drag\nto spell");
    Click("CompleteTutorial");
    Advance(0.1);
    EXPECT_FALSE(Board().BoardTiles.empty());
    EXPECT_FALSE(Shown("TutorialPanel"));
}

TEST_F(LevelRoundTest, BeyondTheLastLevelTheEndlessModeTakesOver) {
    // The small content has levels 0 and 1, so index 2 is one past the end.
    StartLevel(SmallContent(), 2);
    EXPECT_EQ(Scene(), "EndlessMode");
}

TEST_F(LevelRoundTest, TheRatingPromptGateShowsOnceOnItsLevels) {
    std::string levels = R"({"levelDetails":[)";
    for (int i = 0; i < 8; ++i) {
        if (i) levels += ",";
        levels +=
            R"({"LevelNumber":)" + std::to_string(i) +
            R"(,"BaseLetters":"CATS","BaseVowels":"A","BaseConsonants":"T","StarOne":10,"StarTwo":20,"StarThree":30})";
    }
    levels += "]}";
    StartLevel(SmallContent(levels), 6);
    json state = State();
    EXPECT_TRUE(Shown("AndroidRatingPanel"));
    EXPECT_TRUE(Board().BoardTiles.empty());
    EXPECT_EQ(state["store"]["AskedForReview"], "22/12/2026");
    bool requested = false;
    for (const auto& e : state["events"]) requested |= e["name"] == "AndroidRatingRequest";
    EXPECT_TRUE(requested);
    // Through the prompt: its thank-you button starts play.
    for (const char* answer : {"ShowPositivePanel", "PositivePanelNegative", "StartGame"})
        ASSERT_EQ(Click(answer)["ok"], true) << answer;
    Advance(0.1);
    EXPECT_FALSE(Board().BoardTiles.empty());
    Click("ReturnToMenu");
    Advance(0.2);
    Game().progress.CurrentLevel = 6;
    Click("StartGame");
    Advance(0.3);
    EXPECT_FALSE(Shown("AndroidRatingPanel"));
    EXPECT_FALSE(Board().BoardTiles.empty());
}

}  // namespace
}  // namespace wordwyrm::testing
