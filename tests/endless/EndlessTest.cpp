// The endless mode: levels derived from their number, played in the real "EndlessMode" scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>

#include "board/LetterTile.h"
#include "board/TimerScript.h"
#include "core/PlayerProgress.h"
#include "core/StoredLists.h"
#include "endless/RandomModeController.h"
#include "engine/ui/Label.h"
#include "results/EndlessResultsObjectScript.h"
#include "support/GameFixture.h"

namespace wordwyrm::testing {
namespace {

using nlohmann::json;

// Eight numbered levels, so that levels 6 and 7 of the content are still numbered ones.
std::shared_ptr<const GameContent> EightLevels() {
    // Levels count from 0 here, so the eight entries are levels 0 to 7 and 8 is the first number
    // past the content. Their star scores of 10, 20 and 30 differ from the endless mode's 300, 500
    // and 750, so a test would notice if the two were mixed up.
    std::string levels = R"({"levelDetails":[)";
    for (int i = 0; i < 8; ++i) {
        if (i) levels += ",";
        levels +=
            R"({"LevelNumber":)" + std::to_string(i) +
            R"(,"BaseLetters":"CATS","BaseVowels":"A","BaseConsonants":"T","StarOne":10,"StarTwo":20,"StarThree":30})";
    }
    // The words use no letters but A, B, E, P and S, the letters of endless level 0, so that its
    // board can hold some of them.
    return SmallContent(levels + "]}", "sap,spa,asp,spas,sass,abbe,babe,babes,bap,baps,sab,ape,apes,pea,peas,bee,bees");
}

// Drives the real scene: Enter launches the game and opens the mode, and the other helpers then
// read the live board through Mode(). Mode() dereferences the game's controller pointer, so Enter,
// or another way into the scene, has to come first.
class EndlessTest : public GameFixture {
protected:
    // Opens the endless mode from the main menu at `level`.
    void Enter(std::int32_t level = 0, std::shared_ptr<const GameContent> content = EightLevels()) {
        Launch(std::move(content));
        Advance(1.1);
        // Set before the click, because the scene takes the level to play from here when it opens.
        Game().progress.CurrentLevel = level;
        Click("PlayEndlessMode");
        Advance(0.2);
        // A fatal assertion leaves just this helper, not the test that called it, so a failed
        // entry is reported while the test runs on.
        ASSERT_EQ(Scene(), "EndlessMode");
    }
    RandomModeController& Mode() { return *Game().randomModeController; }
    BoardController& Board() { return Mode().Board(); }
    // Steps frames until the board is dealt and no tile is moving, so that cells can be read and
    // dragged. The cap of 600 frames, ten seconds of game time, ends the loop if the board never
    // comes to rest.
    void Settle() {
        for (int i = 0; i < 600 && (Board().MovingTiles.size() || Board().BoardTiles.empty()); ++i) Advance(1.0 / 60);
    }
    // True if at least one active object bears the name; several objects may share it.
    bool Shown(const std::string& name) {
        bool shown = false;
        world->VisitActive([&](const engine::GameObject& o) { shown |= o.Name() == name; });
        return shown;
    }
    // Takes the first object of that name, which must have a text: a lookup in a const json does
    // not add a missing key. Use it for names that are unique on the screen.
    std::string Text(const json& state, const std::string& name) {
        for (const auto& o : state["objects"])
            if (o["name"] == name) return o["text"];
        return "(not shown)";
    }
    // The first board's letters in cell order, and how many of each.
    std::string Arrangement() {
        std::string letters;
        // The outer index is the x of FindPath, so the letters run along y first: on a full board
        // of four by four, cell (1, 0) gives the fifth letter. Each cell must hold a tile, as the
        // pointers are followed unchecked.
        for (const auto& line : Board().BoardTiles)
            for (const LetterTile* tile : line) letters += tile->Letter;
        return letters;
    }
    // Drops the order of the letters, so two shuffles of one supply compare equal here while their
    // Arrangement() differs.
    static std::map<char, int> Counts(const std::string& letters) {
        std::map<char, int> counts;
        for (char c : letters) ++counts[c];
        return counts;
    }
    // A path of resting cells spelling one of `words`, or empty.
    std::vector<std::pair<int, int>> FindPath(const std::vector<std::string>& words) {
        // A depth-first search. `path` is shared by all the calls and holds the cells matched so
        // far; a call that fails leaves it as it found it, so it is empty again before the next
        // start cell is tried.
        std::vector<std::pair<int, int>> path;
        std::function<bool(const std::string&, int, int, std::size_t)> go = [&](const std::string& word, int x, int y,
                                                                                std::size_t i) {
            if (x < 0 || y < 0 || x > 3 || y > 3) return false;
            // A tile serves once in a word: the two Bs of ABBE have to be two different cells.
            if (std::find(path.begin(), path.end(), std::make_pair(x, y)) != path.end()) return false;
            if (Board().BoardTiles[x][y]->Letter != std::string(1, word[i])) return false;
            path.emplace_back(x, y);
            // The word is complete. Without this return the search would look for a letter after
            // the last one, and no word would ever be found.
            if (i + 1 == word.size()) return true;
            // Tries the eight neighbours, diagonals included; the step (0, 0) is left out because
            // it would stay on the same cell.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if ((dx || dy) && go(word, x + dx, y + dy, i + 1)) return true;
            // No neighbour carries the word on, so this cell is given back before the caller tries
            // another way.
            path.pop_back();
            return false;
        };
        // Words are tried in the order given, each from all sixteen cells, so a caller puts the
        // ones it prefers first.
        for (const std::string& word : words)
            for (int x = 0; x < 4; ++x)
                for (int y = 0; y < 4; ++y)
                    if (go(word, x, y, 0)) return path;
        return {};
    }
    // Plays the path as a player would: down on the first cell, a move to each later one, up on
    // the last. The path must not be empty.
    void Drag(const std::vector<std::pair<int, int>>& path) {
        Send({{"cmd", "pointer"}, {"action", "down"}, {"cell", {path[0].first, path[0].second}}});
        for (std::size_t i = 1; i < path.size(); ++i)
            Send({{"cmd", "pointer"}, {"action", "move"}, {"cell", {path[i].first, path[i].second}}});
        Send({{"cmd", "pointer"}, {"action", "up"}, {"cell", {path.back().first, path.back().second}}});
    }
};

TEST_F(EndlessTest, EachLevelNumberGivesItsOwnFixedLetters) {
    Enter();
    struct Case {
        std::int32_t level;
        const char* consonants;
        const char* vowels;
        const char* letters;
    };
    // Each row's letters come from its two supplies in one pattern: consonants 1 and 4, vowel 1,
    // consonant 3, vowel 2, consonant 2. For level 0, BPBS and AE give B, S, A, B, E, P.
    const Case cases[] = {
        {0, "BPBS", "AE", "BSABEP"},   {1, "TRTL", "EI", "TLETIR"},  {6, "WXWB", "EO", "WBEWOX"},
        {13, "YGDS", "EA", "YSEDAG"},  {66, "WXBL", "OU", "WLOBUX"}, {156, "WSDS", "IE", "WSIDES"},
        {250, "NTLN", "AE", "NNALET"},
    };
    // Reading the state also empties the log, so the next read holds just the lines that the loop
    // below writes.
    State();
    for (const Case& c : cases) {
        // The second pass shows that a level depends on its number alone and not on how often or
        // in what order levels were generated.
        for (int twice = 0; twice < 2; ++twice) {
            LevelDetails level = Mode().GenerateLevel(c.level);
            EXPECT_EQ(level.LevelNumber, c.level);
            EXPECT_EQ(level.BaseConsonants, c.consonants) << c.level;
            EXPECT_EQ(level.BaseVowels, c.vowels) << c.level;
            EXPECT_EQ(level.BaseLetters, c.letters) << c.level;
            EXPECT_EQ(level.StarOne, 300);
            EXPECT_EQ(level.StarTwo, 500);
            EXPECT_EQ(level.StarThree, 750);
            EXPECT_EQ(level.GemRange, "");
            EXPECT_EQ(level.GemRangeMin(), 0);
            EXPECT_EQ(level.GemRangeMax(), 0);
            EXPECT_FALSE(level.HasTutorial());
        }
    }
    json log = State()["log"];
    // Seven cases generated twice make fourteen lines; the first belongs to level 0 and the last
    // to the second pass of level 250.
    ASSERT_EQ(log.size(), 14u);
    EXPECT_EQ(log[0], "GenerateLevel => seed:0 BaseLetters:BSABEP");
    EXPECT_EQ(log[13], "GenerateLevel => seed:250 BaseLetters:NNALET");

    // The ends of the number range stay inside the tables.
    EXPECT_EQ(Mode().GenerateLevel(-5).BaseLetters, "BSABEP");
    // The largest number has no expected letters of its own; it is enough that all six places are
    // filled and no '#' is among them.
    LevelDetails last = Mode().GenerateLevel(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(last.BaseLetters.size(), 6u);
    EXPECT_EQ(last.BaseLetters.find('#'), std::string::npos);
}

TEST_F(EndlessTest, TheFirstBoardHoldsTheSupplyAndAReplayReshufflesIt) {
    Enter(0);
    json state = State();
    EXPECT_EQ(Text(state, "LevelText"), "Endless 1");
    EXPECT_EQ(Text(state, "StarTargetText"), "Target: 300");
    const std::string first = Arrangement();
    // Sixteen letters, one for each cell, as if BSABEP were repeated until the board is full: two
    // whole rounds and then BSAB, which makes B 2 + 2 + 2 = 6 and leaves E and P at 2.
    EXPECT_EQ(Counts(first), (std::map<char, int>{{'A', 3}, {'B', 6}, {'E', 2}, {'P', 2}, {'S', 3}}));
    EXPECT_FALSE(Shown("TutorialPanel"));
    Settle();

    Board().model.score = 0;
    Advance(60);  // time up, results, buttons
    ASSERT_TRUE(Shown("UIButtons"));
    Click("ReplayEndlessLevel");
    Advance(0.2);
    ASSERT_EQ(Scene(), "EndlessMode");
    // A replay stays on the same level; only the way on to the next one raises the number.
    EXPECT_EQ(Game().progress.CurrentLevel, 0);
    // The same counts in another order show that the supply was shuffled again, not replaced.
    EXPECT_EQ(Counts(Arrangement()), Counts(first));
    EXPECT_NE(Arrangement(), first);
}

TEST_F(EndlessTest, StarsFollowTheFixedThresholdsAndShareTheHighScoreList) {
    struct Case {
        std::int32_t score;
        int stars;
        bool nextShown;
        const char* storedAfter;  // level 1's entry was 320 before
    };
    // Each threshold is tried one point below and exactly on it. The stored 320 adds a second
    // limit: 300 earns a star but leaves the higher old score in place, while 499 replaces it.
    const Case cases[] = {{299, 0, false, "100,320"}, {300, 1, true, "100,320"}, {499, 1, true, "100,499"},
                          {500, 2, true, "100,500"},  {749, 2, true, "100,749"}, {750, 3, true, "100,750"}};
    for (const Case& c : cases) {
        // Every case needs a fresh game, and Enter launches one, so the game before it is taken
        // down by hand; gtest itself calls TearDown just once, after the whole test.
        TearDown();
        // Stored before the launch, so that the game starts out with these scores. The entries go
        // by level number from 0, which makes 320 the score of level 1.
        services.store.SetString("HighScores", "100,320");
        Enter(1);
        EXPECT_EQ(Mode().LevelDetails.HighScore, 320);
        EXPECT_EQ(Mode().View().StarTargetText.text, "Highscore:320");
        Settle();
        Board().model.score = c.score;
        // The two steps are called directly instead of letting the clock run out. No word was
        // played, so no bonus is added and the rating sees exactly the score set above. The result
        // is recorded first and then rated.
        Mode().RecordLevelResult();
        Mode().ProcessLevelScore();
        EXPECT_EQ(Mode().stars, c.stars) << c.score;
        EXPECT_EQ(Mode().View().PlayNextButton.ActiveSelf(), c.nextShown) << c.score;
        EXPECT_EQ(services.store.GetString("HighScores", ""), c.storedAfter) << c.score;
        json events = State()["events"];
        EXPECT_EQ(events.back()["name"], c.stars ? "LevelComplete" : "LevelFail") << c.score;
        EXPECT_EQ(events.back()["values"]["level"], 1);
    }
}

TEST_F(EndlessTest, ARoundPlaysCountsAndLeadsOnToTheNextLevel) {
    // Set before Enter, so that the round has earlier totals to add to.
    services.store.SetString("lettersFound", "1,0,0,0,0,0");
    services.store.SetInt("gemsFound", 4);
    Enter(0);
    Settle();
    // The longest words come first, so the round plays a five-letter word if the board has one.
    // All have three to five letters, which keeps `length - 3` below within 0 to 2.
    auto path = FindPath({"BABES", "BABE", "ABBE", "SAP", "SPA", "ASP", "BAP", "SAB", "APE", "PEA", "BEE"});
    // The shuffle decides which words can be traced; if there is none, the test stops here and
    // prints the board, as Drag needs at least one cell.
    ASSERT_FALSE(path.empty()) << Arrangement();
    // The stars' fixed scores, on the track while playing and under the stars of the results.
    const auto texts = [](const json& state, const std::string& name) {
        // Collects every match in order, since the three goals share the name "Number" and Text()
        // would give just the first.
        std::vector<std::string> found;
        for (const auto& o : state["objects"])
            if (o["name"] == name) found.push_back(o["text"]);
        return found;
    };
    const std::vector<std::string> goals = {"300", "500", "750"};
    EXPECT_EQ(texts(State(), "Number"), goals);
    Drag(path);
    json state = State();
    // A string in braces makes a json array of one entry, so another sound can be pushed onto it.
    json heard = {"SFX_Success"};
    if (path.size() == 5) heard.push_back("SFX_Praise_0");  // a five-letter word is praised too
    EXPECT_EQ(state["sounds"], heard);
    EXPECT_GT(state["score"].get<int>(), 0);

    while (Board().GamePlaying) Advance(1.0 / 60);
    state = State();
    // The ticks of the last seconds come first.
    json sounds = state["sounds"];
    sounds.erase(std::remove(sounds.begin(), sounds.end(), "SFX_TimerTick"), sounds.end());
    EXPECT_EQ(sounds[0], "SFX_ZibboTimesUp");
    EXPECT_FALSE(Shown("Board"));
    EXPECT_EQ(texts(state, "Goal1"), std::vector<std::string>{"300"});
    EXPECT_EQ(texts(state, "Goal3"), std::vector<std::string>{"750"});
    const std::size_t length = path.size();
    std::vector<std::string> lines = {"Time's up!\n\nYou played...."};
    // Indexed by word length less three, as are the multipliers further down.
    const char* names[] = {"THREE", "FOUR", "FIVE"};
    lines.push_back("1\n" + std::string(names[length - 3]) + " letter word.");
    lines.push_back("You made\n1\nunique words");
    EXPECT_EQ(Mode().View().ResultsText.DisplayText, lines);  // never the gem line
    std::string letters = "1,0,0,0,0,0";
    // Each entry is one digit and a comma, so entry k stands at character 2k. A three-letter word
    // raises the first entry from 1 to 2; a four-letter word changes character 2 and gives
    // "1,1,0,0,0,0".
    letters[2 * (length - 3)] = length == 3 ? '2' : '1';
    EXPECT_EQ(state["store"]["lettersFound"], letters);
    EXPECT_EQ(state["store"]["gemsFound"], 4);

    // The sequence counts the bonuses into the endless score, then rates it.
    const std::int32_t played = Board().model.score;
    // Two seconds for each line of the results and a little more for the buttons: three lines make
    // 6.6 seconds.
    Advance(2.0 * static_cast<double>(lines.size()) + 0.6);
    state = State();
    ASSERT_TRUE(Shown("UIButtons"));
    const int multipliers[] = {2, 5, 10};
    // The one word brings 2, 5 or 10 points by its length and 5 more for being unique, so a
    // five-letter word ends 15 points above the played score.
    EXPECT_EQ(Board().ShownScore(), played + multipliers[length - 3] + 5);
    EXPECT_EQ(state["score"], Board().ShownScore());
    EXPECT_EQ(Text(state, "FinalScore"), "SCORE: " + std::to_string(Board().ShownScore()));
    // The results show the result stored at the end of the round; they do not make it.
    EXPECT_EQ(Board().model.score, played);
    EXPECT_EQ(Mode().finalScore, Board().ShownScore());
    sounds = state["sounds"];
    EXPECT_EQ(sounds.size(), 3u);  // two congratulations, then the result
    EXPECT_EQ(sounds.back(), "SFX_GameOver");

    // Under 300 points the way on is hidden; the replay and the menu remain.
    EXPECT_FALSE(Shown("PlayNextButton"));
    Mode().View().PlayNextButton.SetActive(true);  // as after a starred round
    // The level goes up by one, from 0 to 1, while the label counts from 1 and reads "Endless 2".
    Click("NextEndlessLevel");
    Advance(0.2);
    EXPECT_EQ(Scene(), "EndlessMode");
    EXPECT_EQ(Game().progress.CurrentLevel, 1);
    EXPECT_EQ(Text(State(), "LevelText"), "Endless 2");
    Click("ReturnToMenu");
    Advance(0.2);
    EXPECT_EQ(Scene(), "MainMenu");
}

TEST_F(EndlessTest, TheResultScreenGoesBackToTheMenuWithTheEndlessLevel) {
    Enter(3);
    Settle();
    Advance(60);
    ASSERT_TRUE(Shown("UIButtons"));
    // Throws away the sounds and events of the round, so that the checks below see only what the
    // click on the menu button causes.
    State();
    Click("ReturnToMenuFromEndlessScreen");
    Advance(0.2);
    json state = State();
    EXPECT_EQ(Scene(), "MainMenu");
    EXPECT_EQ(state["sounds"], json({"SFX_ButtonClick"}));
    EXPECT_EQ(state["events"][0]["name"], "GameOver");
    EXPECT_EQ(state["events"][0]["values"]["level"], 3);
}

TEST_F(EndlessTest, TheLevelsPastTheContentCarryOnTheNumbering) {
    Launch(EightLevels());
    Advance(1.1);
    // The content ends at level 7, so the ordinary start button has to lead into the endless mode,
    // which keeps the number 8 instead of starting again at 0.
    Game().progress.CurrentLevel = 8;
    Click("StartGame");
    Advance(0.3);
    ASSERT_EQ(Scene(), "EndlessMode");
    EXPECT_EQ(Mode().Level, 8);
    // The same number gives the same letters each time, so a freshly generated level 8 can serve
    // as the expected value.
    EXPECT_EQ(Mode().LevelDetails.BaseLetters, Mode().GenerateLevel(8).BaseLetters);
    EXPECT_EQ(Text(State(), "LevelText"), "Endless 9");
}

TEST_F(EndlessTest, TheRatingPromptGateOpensOnLevelSix) {
    Enter(6);
    json state = State();
    EXPECT_TRUE(Shown("AndroidRatingPanel"));
    // The prompt holds the round back: nothing is dealt and play does not start until it is
    // answered.
    EXPECT_FALSE(Board().GamePlaying);
    EXPECT_TRUE(Board().BoardTiles.empty());
    EXPECT_EQ(state["store"]["AskedForReview"], "22/12/2026");
    bool requested = false;
    // The request may stand anywhere among the events, so the whole list is searched.
    for (const auto& e : state["events"]) requested |= e["name"] == "AndroidRatingRequest";
    EXPECT_TRUE(requested);
    // Through the prompt: its thank-you button starts play.
    for (const char* answer : {"ShowPositivePanel", "PositivePanelNegative", "StartGame"})
        ASSERT_EQ(Click(answer)["ok"], true) << answer;
    Advance(0.1);
    EXPECT_FALSE(Shown("AndroidRatingPanel"));
    EXPECT_TRUE(Board().GamePlaying);
    // WBEWOX repeated over sixteen cells: two whole rounds and then WBEW, which makes W 4 + 2 = 6.
    EXPECT_EQ(Counts(Arrangement()), (std::map<char, int>{{'B', 3}, {'E', 3}, {'O', 2}, {'W', 6}, {'X', 2}}));
    EXPECT_EQ(Text(State(), "LevelText"), "Endless 7");

    // Asked once: the next visit plays at once.
    Click("ReturnToMenu");
    Advance(0.2);
    Game().progress.CurrentLevel = 66;
    Click("PlayEndlessMode");
    Advance(0.3);
    EXPECT_FALSE(Shown("AndroidRatingPanel"));
    EXPECT_TRUE(Board().GamePlaying);
}

TEST_F(EndlessTest, AnEndlessHighScoreOpensNoOtherNumberedLevel) {
    // Four numbered levels passed, then the list erased or given its testers' 249 empty entries;
    // the current level stays the fifth, and its endless level is passed with 350 points.
    struct Case {
        const char* name;
        std::function<void()> erase;
        std::size_t entries;
    };
    // `entries` is the length of the list after the round. The reset leaves it to be filled up to
    // entry 4, so it has 5; the testers' list keeps its 249.
    const Case cases[] = {
        {"after the reset", [this] { Game().progress.ResetAllHighScores(); }, 5},
        {"after the testers' list", [this] { Game().progress.SetMaxLevel(249); }, 249},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        services.store.SetString("HighScores", "500,300,400,200");
        Launch(EightLevels());
        Advance(1.1);
        // Erased after the launch, when the four scores have already set the current level to 4;
        // the check below makes sure that erasing them does not move it.
        c.erase();
        ASSERT_EQ(Game().progress.CurrentLevel, 4);
        Click("PlayEndlessMode");
        Advance(0.2);
        ASSERT_EQ(Text(State(), "LevelText"), "Endless 5");
        Settle();
        // 350 is above the first star's 300, so the round counts as passed and its score is
        // stored.
        Board().model.score = 350;
        Advance(60);
        ASSERT_TRUE(Shown("UIButtons"));
        const std::vector<std::string> entries = Split(services.store.GetString("HighScores", ""), ',');
        ASSERT_EQ(entries.size(), c.entries);
        EXPECT_EQ(entries[4], "350");
        // All the other entries must be "0": four of them after the reset, 248 in the testers'
        // list.
        EXPECT_EQ(std::count(entries.begin(), entries.end(), "0"), static_cast<long>(c.entries) - 1);

        Click("ReturnToMenuFromEndlessScreen");
        Advance(0.2);
        Click("GoToLevelSelect");
        Advance(0.1);
        ASSERT_EQ(Scene(), "LevelSelect");
        // A level can be played if its tile has an active play button; a missing tile or button
        // counts as closed. Tiles are numbered from 1, so "Level5" belongs to entry 4.
        auto playable = [&](int number) {
            const engine::GameObject* tile = world->SceneRoot().FindDescendant("Level" + std::to_string(number));
            return tile && tile->FindChild("PlayButton") && tile->FindChild("PlayButton")->ActiveInHierarchy();
        };
        EXPECT_TRUE(playable(1)) << "the first level not yet passed";
        for (int number : {2, 3, 4}) EXPECT_FALSE(playable(number)) << "level " << number << " was never played";
        EXPECT_TRUE(playable(5)) << "the level whose score the endless round set";
    }
}

TEST_F(EndlessTest, OddLevelNumbersReadSafely) {
    // A negative number plays level 0; the last number the counter holds is shown and replayed.
    Enter(-3);
    EXPECT_EQ(Mode().Level, 0);
    EXPECT_EQ(Mode().LevelDetails.BaseLetters, "BSABEP");
    TearDown();
    constexpr std::int32_t kLast = std::numeric_limits<std::int32_t>::max();
    Enter(kLast);
    // One more than the largest 32-bit number, so the label's sum has to be made in a wider type,
    // or it would overflow.
    EXPECT_EQ(Text(State(), "LevelText"), "Endless 2147483648");
    Settle();
    // Enough for all three stars, so the way on is offered even on the last level.
    Board().model.score = 800;
    Advance(60);
    ASSERT_TRUE(Shown("PlayNextButton"));
    EXPECT_EQ(services.store.GetString("HighScores", "none"), "none") << "far past what the list keeps";
    Click("NextEndlessLevel");
    Advance(0.2);
    // There is no next number, so the counter stays at its end instead of wrapping round to a
    // negative level.
    EXPECT_EQ(Game().progress.CurrentLevel, kLast);
    EXPECT_EQ(Mode().Level, kLast);
}

}  // namespace
}  // namespace wordwyrm::testing
