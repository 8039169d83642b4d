// The game's executable killed at any moment of play that writes the player's store: whatever it
// leaves behind is a sound store in which each value is one the game held before the kill or the
// one it was writing, no key is lost, and the game starts again cleanly on it.
//
// Each round of the test rehearses a stretch of play from the store the last kill left (rounds
// played to their end, settings switched, challenge levels), recording every command with the store
// the game reports after it; then it replays the same commands with the same seed on a copy of that
// store and kills the game during one of them, most often one that writes. The kills are bounded:
// WORDWYRM_CRASH_KILLS (default 200) or WORDWYRM_CRASH_SECONDS (default 60), whichever comes first.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/ProcessPlayer.h"
#include "support/RunGame.h"
#include "support/StoreFile.h"

namespace wordwyrm {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Clock = std::chrono::steady_clock;
using testing::GameProcess;
using testing::ProcessPlayer;
using Step = ProcessPlayer::Step;

int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

// Whether a stored value is in the form its writer gives it; every key the game writes is listed.
bool WellFormed(const std::string& key, const json& value) {
    static const std::regex numbers("\\d+(,\\d+)*"), six("\\d+(,\\d+){5}"), words("([a-z]+(,[a-z]+)*)?"),
        rude("([a-z]+:\\d+(,[a-z]+:\\d+)*)?"), date("(\\d\\d/\\d\\d/\\d{4})?"), ones("(1(,1)*)?"), badges("(WW1)?");
    static const std::map<std::string, const std::regex*> texts = {
        {"HighScores", &numbers},     {"lettersFound", &six}, {"naughtyFound", &rude}, {"AskedForReview", &date},
        {"badgesCollected", &badges}, {"WW1", &ones},         {"WW1CWF", &words}};
    if (key == "PlaySounds" || key == "gemsFound") return value.is_number_integer();
    auto it = texts.find(key);
    return it != texts.end() && value.is_string() && std::regex_match(value.get<std::string>(), *it->second);
}

// What is wrong with the store `actual` that a kill left during a step that turns the store
// `before` into `after`; "" when nothing is. A step whose answer came before the kill is done: all
// it wrote is there. Otherwise each key holds its old or its new value, and a key that existed
// stays (the game never removes one).
std::string Mismatch(const json& before, const json& after, const json& actual, bool answered) {
    std::set<std::string> keys;
    for (const json* store : {&before, &after, &actual})
        for (const auto& [key, value] : store->items()) keys.insert(key);
    std::string problems;
    for (const std::string& key : keys) {
        const json none;
        const json& now = actual.contains(key) ? actual[key] : none;
        const json& old = before.contains(key) ? before[key] : none;
        const json& made = after.contains(key) ? after[key] : none;
        if (now == made || (!answered && now == old)) {
            if (!now.is_null() && !WellFormed(key, now)) problems += key + " is malformed: " + now.dump() + "; ";
            continue;
        }
        problems += key + " is " + (now.is_null() ? "gone" : now.dump()) + ", not " + made.dump() +
                    (answered ? "" : " or " + old.dump()) + "; ";
    }
    return problems;
}

std::string Printable(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

class CrashSafetyTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("wordwyrm-crash-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "start");
    }
    void TearDown() override {
        // A failing run keeps its folders, so the store and the commands can be looked at.
        if (!HasFailure()) fs::remove_all(root);
    }

    // A copy of the store the last kill left, for one run.
    fs::path Copy(const std::string& name) {
        fs::path to = root / name;
        fs::remove_all(to);
        fs::copy(root / "start", to, fs::copy_options::recursive);
        return to;
    }

    static std::vector<std::string> Args(const fs::path& data, int seed) {
        return {"--headless", "--data-dir", (data / "data").string(), "--seed", std::to_string(seed)};
    }

    fs::path root;
    std::shared_ptr<const GameContent> content = LoadContent(BuiltInContent{});
    WordSolver solver{*content->dictionary};
};

TEST_F(CrashSafetyTest, AKilledGameLeavesOnlyOldOrNewValuesAndStartsAgainCleanly) {
    const int maxKills = Setting("WORDWYRM_CRASH_KILLS", 200);
    const auto timeLimit = std::chrono::seconds(Setting("WORDWYRM_CRASH_SECONDS", 60));
    const Clock::time_point begun = Clock::now();
    int kills = 0, duringWrites = 0, answered = 0, torn = 0;
    json start = json::object();  // the store as the last kill left it
    for (int round = 0; kills < maxKills && Clock::now() - begun < timeLimit; ++round) {
        const int seed = 1000 + round;
        std::mt19937 rng(static_cast<std::uint32_t>(seed));
        SCOPED_TRACE("round " + std::to_string(round) + ", game seed " + std::to_string(seed) + ", folder " +
                     root.string());

        // The rehearsal, which also shows that the game starts cleanly on what the last kill left.
        std::vector<Step> steps;
        {
            const fs::path dir = Copy("rehearsal");
            GameProcess game(Args(dir, seed), dir);
            ProcessPlayer rehearsal(game, solver, *content, rng);
            rehearsal.ToMainMenu();
            ASSERT_EQ(Printable(rehearsal.State()["store"]), Printable(start)) << "the store read at start-up";
            switch (rng() % 4) {
                case 0:
                    rehearsal.ChangeSettings();
                    break;
                case 1:
                    rehearsal.PlayRound(false);
                    break;
                case 2:
                    rehearsal.PlayRound(true);
                    break;
                default:
                    rehearsal.PlayChallengeLevel();
                    break;
            }
            ASSERT_EQ(game.Quit(), 0) << game.Log();
            steps = std::move(rehearsal.steps);
        }

        // The step to kill in: most often one that writes the store.
        auto storeBefore = [&](std::size_t i) -> const json& { return i == 0 ? start : steps[i - 1].storeAfter; };
        std::vector<std::size_t> writing;
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (steps[i].storeAfter != storeBefore(i)) writing.push_back(i);
        const std::size_t victim =
            !writing.empty() && rng() % 4 != 0 ? writing[rng() % writing.size()] : rng() % steps.size();
        const auto delay = std::chrono::nanoseconds(std::uniform_int_distribution<long long>(
            0, 3 * std::chrono::nanoseconds(steps[victim].took).count() / 2)(rng));

        const fs::path dir = Copy("killed");
        bool done = false;
        {
            GameProcess game(Args(dir, seed), dir);
            for (std::size_t i = 0; i < victim; ++i)
                ASSERT_EQ(game.Send(steps[i].command), steps[i].answer) << "the replay went another way at step " << i;
            ASSERT_TRUE(game.Write(steps[victim].command));
            for (const Clock::time_point until = Clock::now() + delay; Clock::now() < until;) {
            }
            game.Kill();
            done = game.Read(std::chrono::milliseconds(0)).has_value();
        }
        ++kills;
        duringWrites += steps[victim].storeAfter != storeBefore(victim);
        answered += done;

        const fs::path file = dir / "data" / "progress.sqlite3";
        if (!fs::exists(file)) {
            // Killed before the first start made the file: there was nothing to keep.
            ASSERT_EQ(Printable(start), "{}");
            fs::remove_all(root / "start");
            fs::rename(dir, root / "start");
            continue;
        }
        testing::StoreContents left = testing::ReadStoreFile(file);
        ASSERT_EQ(left.integrity, "ok") << "killed in step " << victim << ": " << steps[victim].command.dump();
        const std::string wrong = Mismatch(storeBefore(victim), steps[victim].storeAfter, left.values, done);
        ASSERT_EQ(wrong, "") << "killed " << std::chrono::nanoseconds(delay).count() << " ns into step " << victim
                             << " (" << steps[victim].command.dump() << ", answered: " << done << ")";
        torn += left.values != storeBefore(victim) && left.values != steps[victim].storeAfter;
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);

        start = left.values;
        fs::remove_all(root / "start");
        fs::rename(dir, root / "start");
    }

    // The last kill's store opens cleanly too.
    const fs::path dir = Copy("final");
    GameProcess game(Args(dir, 1), dir);
    std::mt19937 rng(1);
    ProcessPlayer last(game, solver, *content, rng);
    last.ToMainMenu();
    EXPECT_EQ(Printable(last.State()["store"]), Printable(start));
    EXPECT_EQ(game.Quit(), 0);

    const double seconds = std::chrono::duration<double>(Clock::now() - begun).count();
    std::cout << "[ crash ] " << kills << " kills in " << seconds << " s: " << duringWrites
              << " during a step that writes, " << answered << " after the step's answer, " << torn
              << " left a step half-written; every store sound\n";
    RecordProperty("kills", kills);
    EXPECT_GE(kills, std::min(maxKills, 5));
}

}  // namespace
}  // namespace wordwyrm
