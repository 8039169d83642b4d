// The game's executable with its data folder on a small disk of its own that fills up: play goes
// on, what could not be saved is kept for the run, the player is told once, the log says why once,
// and once there is room again the next write saves everything that waited.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "support/ProcessPlayer.h"
#include "support/RunGame.h"
#include "support/StoreFile.h"

namespace wordwyrm {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::GameProcess;
using testing::ProcessPlayer;

// A file system of `bytes` in memory, mounted for the test and unmounted whatever happens. Making
// one needs root; `Problem()` says why there is none.
class SmallDisk {
public:
    SmallDisk(fs::path at, std::size_t bytes) : at_(std::move(at)) {
        fs::create_directories(at_);
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
        if (::geteuid() != 0)
            problem_ = "mounting a small disk needs root";
        else if (::mount("wordwyrm-test", at_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
            problem_ = std::string("cannot mount a tmpfs at ") + at_.string() + ": " + std::strerror(errno);
    }
    ~SmallDisk() {
        if (problem_.empty()) ::umount2(at_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    const std::string& Problem() const { return problem_; }
    fs::path operator/(const std::string& name) const { return at_ / name; }

    // Takes every byte that is left with a file of its own.
    void Fill() {
        const int fd = ::open((at_ / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        // A last part of a block may still fit.
        while (::write(fd, block.data(), 1) > 0) {
        }
        EXPECT_EQ(errno, ENOSPC);
        ::close(fd);
    }
    void Free() { fs::remove(at_ / "filler"); }

private:
    fs::path at_;
    std::string problem_;
};

class FullDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("wordwyrm-fulldisk-" + std::to_string(::getpid()));
        fs::remove_all(root);
        disk = std::make_unique<SmallDisk>(root / "disk", 1 << 20);
        if (!disk->Problem().empty()) GTEST_SKIP() << "no small disk to fill: " << disk->Problem();
        data = *disk / "data";
    }
    void TearDown() override {
        disk.reset();
        fs::remove_all(root);
    }

    std::vector<std::string> Args() const { return {"--headless", "--data-dir", data.string(), "--seed", "5"}; }

    void Watch(ProcessPlayer& player) {
        player.onState = [this](const json& state) { trouble.See(state); };
    }

    json StoreOnDisk() {
        testing::StoreContents contents = testing::ReadStoreFile(data / "progress.sqlite3");
        EXPECT_EQ(contents.integrity, "ok");
        return contents.values;
    }

    fs::path root, data;
    std::unique_ptr<SmallDisk> disk;
    std::shared_ptr<const GameContent> content = LoadContent(BuiltInContent{});
    WordSolver solver{*content->dictionary};
    std::mt19937 rng{5};
    testing::SaveTrouble trouble;
};

TEST_F(FullDiskTest, PlayGoesOnWhileTheDiskIsFullAndTheNextWriteWithRoomSavesWhatWaited) {
    GameProcess game(Args(), root / "run");
    ProcessPlayer player(game, solver, *content, rng);
    Watch(player);
    player.ToMainMenu();
    player.SwitchSound();  // the store holds something before the disk fills
    ASSERT_EQ(StoreOnDisk(), json({{"PlaySounds", 0}}));

    player.StartRound(false);
    ASSERT_TRUE(player.SpellAWord(6));  // a word long enough for the level's first star
    disk->Fill();
    player.FinishRound(0);
    player.SwitchSound();
    const json kept = player.State()["store"];
    EXPECT_EQ(kept["PlaySounds"], 1);
    // The round's results: a first high score, the word counted, the gems (none) added.
    EXPECT_NE(kept.value("HighScores", "0"), "0") << kept;
    EXPECT_NE(kept.value("lettersFound", "0,0,0,0,0,0"), "0,0,0,0,0,0") << kept;
    EXPECT_EQ(kept.value("gemsFound", -1), 0) << kept;
    EXPECT_EQ(StoreOnDisk(), json({{"PlaySounds", 0}})) << "nothing of the full time reached the disk";
    EXPECT_EQ(trouble.notices, 1);
    ASSERT_EQ(trouble.storeLog.size(), 1u);
    EXPECT_EQ(trouble.storeLog[0].rfind("store: progress cannot be saved for now, kept in memory: ", 0), 0u)
        << trouble.storeLog[0];
    EXPECT_NE(trouble.storeLog[0].find("database or disk is full"), std::string::npos) << trouble.storeLog[0];

    disk->Free();
    player.SwitchSound();
    EXPECT_EQ(trouble.storeLog.back(), "store: progress is saved again");
    EXPECT_EQ(trouble.notices, 1);
    ASSERT_EQ(game.Quit(), 0) << game.Log();
    json saved = kept;
    saved["PlaySounds"] = 0;
    EXPECT_EQ(StoreOnDisk(), saved);
}

// Whether the store was left in WAL mode by the game or in another journal mode by another tool
// (switching it to WAL needs room), the game starts on it.
TEST_F(FullDiskTest, AGameStartedOnAFullDiskReadsTheProgressAndSavesOnceThereIsRoom) {
    for (const char* mode : {"WAL", "DELETE", "TRUNCATE"}) {
        SCOPED_TRACE(mode);
        fs::remove_all(data);
        fs::create_directories(data);
        ASSERT_EQ(testing::Sql(data / "progress.sqlite3",
                               std::string("PRAGMA journal_mode=") + mode +
                                   "; CREATE TABLE store (key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT); "
                                   "INSERT INTO store VALUES ('HighScores', NULL, '480,310'), ('gemsFound', 12, NULL)"),
                  "");
        disk->Fill();
        trouble = {};
        GameProcess game(Args(), root / "run");
        ProcessPlayer player(game, solver, *content, rng);
        Watch(player);
        player.ToMainMenu();
        EXPECT_EQ(player.State()["store"], json({{"HighScores", "480,310"}, {"gemsFound", 12}})) << game.Log();
        player.SwitchSound();
        EXPECT_EQ(player.State()["store"]["PlaySounds"], 0);
        EXPECT_EQ(trouble.notices, 1);
        ASSERT_EQ(trouble.storeLog.size(), 1u);

        disk->Free();
        player.SwitchSound();
        EXPECT_EQ(trouble.storeLog.back(), "store: progress is saved again");
        ASSERT_EQ(game.Quit(), 0) << game.Log();
        EXPECT_EQ(StoreOnDisk(), json({{"HighScores", "480,310"}, {"PlaySounds", 1}, {"gemsFound", 12}}));
        // With room again, the next start switches it to WAL.
        ASSERT_EQ(
            testing::RunGame({"--headless", "--data-dir", data.string()}, R"({"cmd":"quit"})", root / "run").exitCode,
            0);
        EXPECT_EQ(testing::JournalMode(data / "progress.sqlite3"), "wal");
    }
}

}  // namespace
}  // namespace wordwyrm
