// The statistics screen on fresh, filled and damaged stores, and after a level played through the
// automation protocol.

#include <gtest/gtest.h>

#include <functional>

#include "SideScreenFixture.h"
#include "art/ChallengePictures.h"
#include "art/ScreenPictures.h"
#include "challenge/ChallengeWidgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollContainer.h"
#include "screens/ScrollScript.h"

namespace wordwyrm::testing {
namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;

class StatisticsTest : public SideScreenFixture {
protected:
    // Opens the screen on a store holding `stored` and lets its blocks show their texts.
    void OpenWith(const std::vector<std::pair<std::string, std::string>>& stored, std::int32_t gems = -1) {
        TearDown();
        for (const auto& [key, value] : stored) services.store.SetString(key, value);
        if (gems >= 0) services.store.SetInt("gemsFound", gems);
        Open("OpenStatistics");
    }
    Strings WordValues() const { return Texts("StatisticValue", "StatisticsContainer"); }
    Strings NaughtyWords() const { return Texts("StatisticLabel", "NaughtyWordsContainer"); }
    Strings NaughtyCounts() const { return Texts("StatisticValue", "NaughtyWordsContainer"); }
    ScrollScript& Scroll() const {
        return *world->SceneRoot().FindDescendant("ScrollContainer")->GetComponent<ScrollScript>();
    }
    engine::ScrollContainer& Container() const {
        return *world->SceneRoot().FindDescendant("ScrollContainer")->GetComponent<engine::ScrollContainer>();
    }
    std::vector<const engine::VectorImage*> BadgePictures() const {
        std::vector<const engine::VectorImage*> pictures;
        world->VisitActive([&](const engine::GameObject& o) {
            if (auto* badge = o.GetComponent<BadgeController>()) pictures.push_back(badge->BadgeSprite());
        });
        return pictures;
    }
    // A drag from one height of the screen to another, let go once the finger rests.
    void Drag(float fromY, float toY) {
        Send({{"cmd", "pointer"}, {"action", "down"}, {"point", {540, fromY}}});
        Send({{"cmd", "pointer"}, {"action", "move"}, {"point", {540, toY}}});
        Advance(0.2);  // the finger comes to rest, so the list does not coast on
        Send({{"cmd", "pointer"}, {"action", "up"}, {"point", {540, toY}}});
    }
    // How far above the bottom of the scrolling area the lowest picture of the list ends, in canvas pixels.
    float RoomBelowTheList() const {
        float lowest = 0;
        std::function<void(const engine::GameObject&)> visit = [&](const engine::GameObject& o) {
            if (!o.ActiveSelf()) return;
            if (auto* image = o.GetComponent<engine::Image>()) {
                const engine::Rect r = image->CanvasBounds();
                lowest = std::max(lowest, r.y + r.h);
            }
            for (const auto& child : o.Children()) visit(*child);
        };
        visit(Container().Content());
        const engine::Rect view = Container().CanvasBounds();
        return view.y + view.h - lowest;
    }
    // The scroll limit of a store holding `stored`.
    std::int32_t ScrollLimitWith(const std::vector<std::pair<std::string, std::string>>& stored) {
        OpenWith(stored);
        return Scroll().MaxScrollSize;
    }
};

TEST_F(StatisticsTest, AFreshStoreShowsZerosAndHidesTheBadgesAndRudeWords) {
    OpenWith({});
    EXPECT_FALSE(IsShown("BadgeFullBlock"));
    EXPECT_FALSE(IsShown("NaughtyWordsFullBlock"));
    // The rows run from three to six letters, and the values are compared in the same order.
    EXPECT_EQ(Texts("StatisticLabel", "StatisticsContainer"),
              (Strings{"3 letter words", "4 letter words", "5 letter words", "6 letter words"}));
    EXPECT_EQ(WordValues(), (Strings{"0", "0", "0", "0"}));
    EXPECT_EQ(Texts("StatisticLabel", "GemContainer"), Strings{"GEMS"});
    EXPECT_EQ(Texts("StatisticValue", "GemContainer"), Strings{"0"});
    EXPECT_EQ(state["events"], json::parse(R"([{"name":"ScreenVisit","values":{"screen":"Statistics"}}])"));
    EXPECT_TRUE(BadgePictures().empty());
}

TEST_F(StatisticsTest, WordTotalsShowTheFirstFourStoredEntriesAndZeroForWhatCannotBeRead) {
    struct Case {
        const char* stored;
        Strings shown;
    };
    // Each entry is read by itself and keeps its place: "x,2,,-4" gives 0 for the text, 2, 0 for
    // the gap and -4 as it stands. A number too big for 32 bits shows as 0 and does not disturb
    // its neighbours. Entries after the fourth are ignored.
    const Case cases[] = {
        {"5,3,2,1,0,0", {"5", "3", "2", "1"}},
        {"1,2,3,4,5,6,7", {"1", "2", "3", "4"}},
        {"9", {"9", "0", "0", "0"}},         // too few entries
        {"", {"0", "0", "0", "0"}},          // none at all
        {"x,2,,-4", {"0", "2", "0", "-4"}},  // not numbers, or empty
        {"99999999999,1,2,3", {"0", "1", "2", "3"}},
    };
    for (const Case& c : cases) {
        // The gem count is stored beside each damaged list to show that the list does not spoil
        // it.
        OpenWith({{"lettersFound", c.stored}}, 12);
        EXPECT_EQ(WordValues(), c.shown) << c.stored;
        EXPECT_EQ(Texts("StatisticValue", "GemContainer"), Strings{"12"}) << c.stored;
        EXPECT_EQ(state["store"]["lettersFound"], c.stored) << "the screen changes nothing stored";
    }
}

// The daily streak as it stands today (broken once a day is missed), the best streak and the days
// played; damaged values show as 0. Today is the test clock's, 22 December 2026.
TEST_F(StatisticsTest, TheDailyBoardsStreaksAndDaysShowAsTheyStandToday) {
    struct Case {
        const char* lastDate;
        std::int32_t streak, best, days;
        Strings shown;
    };
    const Case cases[] = {
        {"2026-12-22", 4, 9, 30, {"4", "9", "30"}},     // played today
        {"2026-12-21", 4, 9, 30, {"4", "9", "30"}},     // yesterday: today may go on with it
        {"2026-12-20", 4, 9, 30, {"0", "9", "30"}},     // a day missed
        {"22/12/2026", 4, 9, 30, {"0", "9", "30"}},     // a date in another form is damaged
        {"2026-12-22", -3, 2, -1, {"0", "2", "0"}},     // negative counts are damaged
        {"2026-12-22", 12, 5, 12, {"12", "12", "12"}},  // the best is never below the streak
    };
    for (const Case& c : cases) {
        TearDown();
        services.store.SetInt("DailyStreak", c.streak);
        services.store.SetInt("DailyBestStreak", c.best);
        services.store.SetInt("DailyDaysPlayed", c.days);
        OpenWith({{"DailyLastDate", c.lastDate}});
        EXPECT_EQ(Texts("StatisticLabel", "DailyContainer"), (Strings{"Daily streak", "Best streak", "Days played"}));
        EXPECT_EQ(Texts("StatisticValue", "DailyContainer"), c.shown) << c.lastDate << " " << c.streak;
    }
}

TEST_F(StatisticsTest, RudeWordsShowInStoredOrderAndLetTheScreenScrollFurther) {
    OpenWith({{"naughtyFound", "bum:3,poo:1"}});
    EXPECT_TRUE(IsShown("NaughtyWordsFullBlock"));
    EXPECT_EQ(NaughtyWords(), (Strings{"bum", "poo"}));
    EXPECT_EQ(NaughtyCounts(), (Strings{"3", "1"}));
    // Once the list is taller than the screen, two more words scroll it 150 further.
    const std::int32_t oneWord = ScrollLimitWith({{"badgesCollected", "WW1"}, {"naughtyFound", "bum:3"}});
    EXPECT_GT(oneWord, 0);
    EXPECT_EQ(ScrollLimitWith({{"badgesCollected", "WW1"}, {"naughtyFound", "bum:3,poo:1,wee:1"}}), oneWord + 150);

    // An entry without a count, from a damaged store, shows its word with 0.
    OpenWith({{"naughtyFound", "bum:2,poo"}});
    EXPECT_EQ(NaughtyWords(), (Strings{"bum", "poo"}));
    EXPECT_EQ(NaughtyCounts(), (Strings{"2", "0"}));
}

TEST_F(StatisticsTest, BadgesShowThePicturesByPositionUpToThePicturesThereAre) {
    struct Case {
        const char* stored;
        std::size_t shown;
    };
    const Case cases[] = {
        {"ZZ", 1},  // a challenge the content does not hold still shows the first picture
        {"WW1,ZZ", 2},
        {"A,B,C,D,E,F,G", static_cast<std::size_t>(pictures::kStatisticsBadgeCount)},
    };
    // One badge already makes the list taller than the screen.
    const std::int32_t oneBadge = ScrollLimitWith({{"badgesCollected", "WW1"}});
    EXPECT_GT(oneBadge, 0);
    for (const Case& c : cases) {
        OpenWith({{"badgesCollected", c.stored}});
        EXPECT_TRUE(IsShown("BadgeFullBlock")) << c.stored;
        std::vector<const engine::VectorImage*> expected;
        // The challenge's own badge first, then the further medals.
        for (std::size_t i = 0; i < c.shown; ++i)
            expected.push_back(i == 0 ? &pictures::ChallengeBadge() : &pictures::StatisticsBadge(static_cast<int>(i)));
        EXPECT_EQ(BadgePictures(), expected) << c.stored;
        EXPECT_EQ(Scroll().MaxScrollSize, oneBadge + 300 * (static_cast<std::int32_t>(c.shown) - 1)) << c.stored;
    }
}

TEST_F(StatisticsTest, DraggingPastEitherEndIsUndoneOnTheNextFrame) {
    OpenWith({{"naughtyFound", "bum:3,poo:1,fart:2,wee:1"}, {"badgesCollected", "WW1"}});
    const auto limit = static_cast<float>(Scroll().MaxScrollSize);
    Drag(1500, 1200);  // within the range: left as it is
    Advance(1.0 / 60);
    EXPECT_FLOAT_EQ(Container().offsetMax.y, 300);
    Drag(1600, 300);
    Advance(1.0 / 60);
    EXPECT_FLOAT_EQ(Container().offsetMax.y, limit);
    EXPECT_FLOAT_EQ(Container().offsetMin.y, 0);
    Drag(300, 1650);
    Drag(300, 1650);
    Advance(1.0 / 60);
    EXPECT_FLOAT_EQ(Container().offsetMax.y, 0);
    EXPECT_FLOAT_EQ(Container().offsetMin.y, 0);
}

// Dragged up as far as it goes, the list stops with its last row just above the bottom of the
// scrolling area, whichever of the badges and rude words show; a list that fits (on a taller window,
// which gives the list its height) does not move.
TEST_F(StatisticsTest, TheListScrollsToTheEndOfWhatItShowsAndNoFurther) {
    struct Case {
        const char* badges;
        const char* naughty;
        bool fits;
        int height = 1920;  // the window's, at 1080 wide
    };
    const Case cases[] = {
        {"", "", false},           {"", "", true, 2300},
        {"WW1,ZZ", "", false},     {"", "bum:1,poo:1,fart:1,wee:1,pants:1,willy:1", false},
        {"", "bum:1", true, 2300}, {"WW1,ZZ", "bum:1,poo:1", false},
    };
    for (const Case& c : cases) {
        OpenWith({{"badgesCollected", c.badges}, {"naughtyFound", c.naughty}});
        if (c.height != 1920) {  // the screen opened anew on the window's shape
            Click("ReturnToMainMenu");
            Advance(0.2);
            Send({{"cmd", "resize"}, {"size", {1080, c.height}}});
            Click("OpenStatistics");
            Advance(0.1);
        }
        for (int i = 0; i < 2; ++i) Drag(1600, 300);
        Advance(1.0 / 60);
        const std::string which =
            std::string("badges \"") + c.badges + "\", rude words \"" + c.naughty + "\" at " + std::to_string(c.height);
        if (c.fits) {
            EXPECT_FLOAT_EQ(Container().offsetMax.y, 0) << which;
            EXPECT_GT(RoomBelowTheList(), 0) << which;
        } else {
            // The room below is the list's margin and what its last row leaves below its plate.
            EXPECT_GE(RoomBelowTheList(), 0) << which;
            EXPECT_LE(RoomBelowTheList(), 50) << which;
        }
    }
}

TEST_F(StatisticsTest, OfManyRudeWordsTheMostFrequentShowAndALineCountsTheRest) {
    // 60 words: 11 made once (w0, every sixth and the last), the rest twice. The 49 made twice show,
    // and of those made once the earliest, all in stored order.
    std::string stored;
    Strings shown;
    for (int i = 0; i < 60; ++i) {
        const bool once = i % 6 == 0 || i == 59;
        const std::string word = std::string("w").append(std::to_string(i));
        if (i > 0) stored += ',';
        stored += word + (once ? ":1" : ":2");
        if (!once || i == 0) shown.push_back(word);
    }
    OpenWith({{"naughtyFound", stored}});
    EXPECT_EQ(NaughtyWords(), shown);
    EXPECT_EQ(NaughtyCounts().size(), 50u);
    EXPECT_EQ(Texts("Text", "MoreNaughtyWords"), Strings{"and 10 more"});

    // Up to 50 all show, with no such line.
    stored = "bum:1";
    for (int i = 1; i < 50; ++i) stored += ",w" + std::to_string(i) + ":2";
    OpenWith({{"naughtyFound", stored}});
    EXPECT_EQ(NaughtyWords().size(), 50u);
    EXPECT_EQ(NaughtyWords().front(), "bum");
    EXPECT_FALSE(IsShown("MoreNaughtyWords"));
}

TEST_F(StatisticsTest, TheBackButtonLeadsToTheMenuWithoutAClick) {
    OpenWith({});
    ASSERT_EQ(Click("ReturnToMainMenu")["ok"], true);
    Advance(0.1);
    EXPECT_EQ(Scene(), "MainMenu");
    EXPECT_TRUE(State()["sounds"].empty());
}

// A played level, end to end: the screen shows the word the player made and the board reported.
class PlayedLevelTest : public SideScreenFixture {
protected:
    // A resting board as the automation state reports it, by cell.
    std::map<std::pair<int, int>, std::string> RestingBoard() {
        std::map<std::pair<int, int>, std::string> cells;
        // Waits up to 600 frames, ten seconds of game time, for the tiles to settle.
        for (int frame = 0; frame < 600; ++frame) {
            json board = State()["board"];
            // The state may not hold a board yet; anything but an array counts as not resting, and
            // the loop goes on.
            bool resting = board.is_array();
            // One moving tile is enough to make the whole board count as moving.
            for (const auto& tile : board.is_array() ? board : json::array()) resting &= !tile["moving"].get<bool>();
            if (resting) {
                for (const auto& tile : board) cells[{tile["x"].get<int>(), tile["y"].get<int>()}] = tile["letter"];
                return cells;
            }
            Advance(1.0 / 60);
        }
        // The board did not settle in time. The empty map then fails the caller's check of the
        // number of cells.
        return cells;
    }
    // A path of neighbouring cells spelling `word`, or empty.
    static std::vector<std::pair<int, int>> PathFor(const std::map<std::pair<int, int>, std::string>& cells,
                                                    const std::string& word) {
        // A depth-first search with backtracking: go adds a cell, tries its neighbours for the
        // next letter and takes the cell off again when none of them leads to the end.
        std::vector<std::pair<int, int>> path;
        // A std::function, because the lambda has to call itself by name.
        std::function<bool(int, int, std::size_t)> go = [&](int x, int y, std::size_t i) {
            auto cell = cells.find({x, y});
            // A cell missing from the map lies off the board, so the edges need no check of their
            // own.
            if (cell == cells.end() || cell->second != std::string(1, word[i])) return false;
            // A tile may be used only once in a word.
            if (std::find(path.begin(), path.end(), std::make_pair(x, y)) != path.end()) return false;
            path.emplace_back(x, y);
            if (i + 1 == word.size()) return true;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if ((dx || dy) && go(x + dx, y + dy, i + 1)) return true;
            path.pop_back();
            return false;
        };
        // Any cell may be the start. A failed attempt leaves path empty again, so the next one
        // begins clean.
        for (const auto& [at, letter] : cells)
            if (go(at.first, at.second, 0)) return path;
        return {};
    }
};

TEST_F(PlayedLevelTest, StatisticsAfterAPlayedLevelShowItsWord) {
    Open("StartGame");
    const auto cells = RestingBoard();
    // The words are searched for on a full board of 16 cells.
    ASSERT_EQ(cells.size(), 16u);
    std::string played;
    std::vector<std::pair<int, int>> path;
    // The first word that lies on the board is played, so the choice depends on the letters dealt.
    // The four-letter words are tried first.
    for (const char* word : {"CATS", "RATS", "BEND", "DOGS", "CAT", "RAT", "DOG", "TEA", "EAT"}) {
        path = PathFor(cells, word);
        if (!path.empty()) {
            played = word;
            break;
        }
    }
    ASSERT_FALSE(played.empty()) << "no word of the dictionary lies on the first board";
    // Addressed by cell instead of by point, so the test needs no knowledge of where the board is
    // drawn.
    Send({{"cmd", "pointer"}, {"action", "down"}, {"cell", {path[0].first, path[0].second}}});
    for (std::size_t i = 1; i < path.size(); ++i)
        Send({{"cmd", "pointer"}, {"action", "move"}, {"cell", {path[i].first, path[i].second}}});
    Send({{"cmd", "pointer"}, {"action", "up"}, {"cell", {path.back().first, path.back().second}}});
    // RestingBoard's readings have already emptied the list of sounds, so this one belongs to the
    // word and shows that it was accepted.
    ASSERT_EQ(State()["sounds"], json({"SFX_Success"}));

    // The round runs out and the results count in; then back to the menu and on to the statistics.
    for (int second = 0; second < 90 && Click("ReturnToMenuFromGameCompleteScreen")["ok"] != true; ++second)
        Advance(1.0);
    Advance(0.1);
    ASSERT_EQ(Scene(), "MainMenu");
    ASSERT_EQ(Click("OpenStatistics")["ok"], true);
    Advance(0.1);
    // The snapshot still dates from the start of the level, and Texts would read that one.
    state = State();
    Strings expected = {"0", "0", "0", "0"};
    // The first row is for three letters, so CATS goes to index 1 and CAT to index 0. The other
    // rows must stay at 0.
    expected[played.size() - 3] = "1";
    EXPECT_EQ(Texts("StatisticValue", "StatisticsContainer"), expected) << played;
}

}  // namespace
}  // namespace wordwyrm::testing
