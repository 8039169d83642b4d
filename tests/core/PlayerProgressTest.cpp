/*
 * Checks the high-score list, kept in the store as one comma-separated string with an entry per
 * level from level 0, and the base controller that takes its switches and score from the store.
 * Most checks put raw text in the store, act through the progress object and compare the raw text
 * again, which shows padding and damage exactly. The progress object sees text written straight to
 * the store on its next call, so the tests can change the list under it.
 */
#include "core/PlayerProgress.h"

#include <gtest/gtest.h>

#include "core/BaseController.h"
#include "engine/World.h"
#include "engine/services/MemoryServices.h"

namespace wordwyrm {
namespace {

class PlayerProgressTest : public ::testing::Test {
protected:
    // The fallback differs from the "0" that an unset list reads as, so a key that was never
    // written shows up.
    std::string List() { return store.GetString("HighScores", "(none)"); }
    engine::MemoryStore store;
    engine::RecordingLog log;
    // Holds pointers to the store and the log, so both are declared before it and destroyed after
    // it.
    PlayerProgress progress{&store, &log};
};

TEST_F(PlayerProgressTest, AFreshStoreHasPassedNothing) {
    EXPECT_EQ(progress.GetAllHighScores(), "0");
    // The list reads as one entry, yet no level is passed: a first entry without a score makes the
    // maximum 0.
    EXPECT_EQ(progress.GetMaxLevel(), 0);
    EXPECT_EQ(progress.GetLevelHighScore(0), 0);
    EXPECT_EQ(progress.GetLevelHighScore(5), 0);
}

TEST_F(PlayerProgressTest, AHighScoreLandsAtItsOwnLevel) {
    progress.SaveHighScore(500, 0);
    EXPECT_EQ(List(), "500");
    progress.SaveHighScore(300, 1);
    EXPECT_EQ(List(), "500,300");
    progress.SaveHighScore(650, 0);
    EXPECT_EQ(List(), "650,300");
    EXPECT_EQ(progress.GetMaxLevel(), 2);

    // Past the end of the list the levels between are padded with no score.
    const std::string zeros249 = [] {
        std::string list = "0";
        // Adds 248 zeros to the first, so the list covers levels 0 to 248.
        for (int i = 1; i < 249; ++i) list += ",0";
        return list;
    }();
    struct Case {
        std::string before;
        std::int32_t level;
        std::string after;
    };
    // Level 4 is the fifth entry, and "0,0,0,0,0" is 9 characters, so substr(9) is the untouched
    // rest with its leading comma. Level 250 on 249 entries needs one padding zero, for level 249,
    // before the 90.
    const Case cases[] = {
        {"650,300", 7, "650,300,0,0,0,0,0,90"},
        {"0", 4, "0,0,0,0,90"},
        {zeros249, 4, "0,0,0,0,90" + zeros249.substr(9)},
        {zeros249, 250, zeros249 + ",0,90"},
        {"650", PlayerProgress::kMostLevels, "650"},  // past what the list keeps: not stored
        {"650", -1, "650"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " on " + c.before.substr(0, 20));
        store.SetString("HighScores", c.before);
        progress.SaveHighScore(90, c.level);
        EXPECT_EQ(List(), c.after);
        // For a refused level the text stays as it was, and there is no 90 to read back.
        if (c.after != c.before) {
            EXPECT_EQ(progress.GetLevelHighScore(c.level), 90);
            EXPECT_EQ(progress.GetLevelHighScore(c.level - 1), 0) << "the level before has no score";
        }
    }
    // Rests on the order of the cases: level -1 is the last, so the last log line is its own.
    EXPECT_EQ(log.lines.back(), "SaveHighScore: level -1 is outside the 100000 levels the list keeps; not stored");
}

TEST_F(PlayerProgressTest, SetMaxLevelAndReset) {
    // Writes that many zeros but at least one, so 0 and -4 give the same list as 1. As the first
    // entry is zero, the maximum reads 0 even after asking for 3.
    const std::pair<int, const char*> cases[] = {{3, "0,0,0"}, {1, "0"}, {0, "0"}, {-4, "0"}};
    for (auto [max, list] : cases) {
        progress.SetMaxLevel(max);
        EXPECT_EQ(List(), list);
        EXPECT_EQ(progress.GetMaxLevel(), 0);
        EXPECT_EQ(log.lines.back(), std::string("SetMaxLevel s=") + list);
    }
    progress.SaveHighScore(10, 0);
    progress.ResetAllHighScores();
    EXPECT_EQ(List(), "0");
}

TEST_F(PlayerProgressTest, DamagedListsReadAsZeroWhereUnreadable) {
    store.SetString("HighScores", "abc,,7");
    EXPECT_EQ(progress.GetLevelHighScore(0), 0);
    EXPECT_EQ(progress.GetLevelHighScore(1), 0);
    EXPECT_EQ(progress.GetLevelHighScore(2), 7);
    EXPECT_EQ(progress.GetMaxLevel(), 0);  // the damaged first entry reads as no score, as "0" does
    progress.SaveHighScore(40, 1);
    EXPECT_EQ(List(), "abc,40,7");  // the other entries are kept as they were
    // Each list opens with an entry that gives no positive score, so the maximum is 0 whatever
    // follows.
    for (const char* garbage : {"abc,,-,x", ",5", "-3,4", "+,1"}) {
        store.SetString("HighScores", garbage);
        EXPECT_EQ(progress.GetMaxLevel(), 0) << garbage;
    }
    store.SetString("HighScores", "12,x,-,4");
    // With a readable first score the maximum is the number of entries, and the two damaged ones
    // in the middle still count.
    EXPECT_EQ(progress.GetMaxLevel(), 4);
    EXPECT_EQ(progress.GetLevelHighScore(1), 0);
    EXPECT_EQ(progress.GetLevelHighScore(2), 0);
    // Too large for 32 bits: it reads as 0, not as the largest value.
    store.SetString("HighScores", "99999999999999");
    EXPECT_EQ(progress.GetLevelHighScore(0), 0);
    store.SetString("HighScores", "-40,12");
    EXPECT_EQ(progress.GetLevelHighScore(0), 0) << "no score the game stores is negative";
    EXPECT_EQ(progress.GetLevelHighScore(1), 12);
}

TEST(BaseControllerTest, ReadsTheStoredSwitches) {
    struct Case {
        int playSounds;
        bool on;
    };
    for (Case c : {Case{1, true}, Case{0, false}, Case{7, true}, Case{-1, true}}) {
        engine::MemoryServices services;
        // Stored before the component is added, because the checks read its fields straight after.
        // Any value but 0 means on, -1 included. Nothing is stored for music, so that switch shows
        // its default.
        services.store.SetInt("PlaySounds", c.playSounds);
        services.store.SetInt("HighScore", 420);
        engine::World world(services.Get());
        auto& base = world.CreateObject("Base").AddComponent<BaseController>();
        EXPECT_EQ(base.PlaySounds, c.on) << c.playSounds;
        EXPECT_TRUE(base.PlayMusic);
        EXPECT_EQ(base.HighScore, 420);
    }
}

}  // namespace
}  // namespace wordwyrm
