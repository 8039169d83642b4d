// The game's executable as a user meets it: options, bad content, data folders.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameContent.h"
#include "core/WordSolver.h"
#include "support/ProcessPlayer.h"
#include "support/RunGame.h"
#include "support/StoreFile.h"

namespace wordwyrm {
namespace {

namespace fs = std::filesystem;

using nlohmann::json;
using testing::GameProcess;
using testing::ProcessPlayer;
using testing::ProcessResult;
using Result = ProcessResult;

// Starts the real executable in a folder made for each test and judges it by its exit code, its
// two output streams and the files it leaves. Most tests hand a complete script to one run and
// look at the result afterwards. The damaged store test instead keeps a game running and plays it
// step by step, while the two helper classes lock the store file or make it read-only from
// outside. Those helpers undo their work when they go out of scope, so where they are declared
// decides how long the disturbance lasts.
class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart, and the test's name does
        // the same for tests within one program. The folder is removed first because an id can
        // come round again and find old files.
        dir = fs::temp_directory_path() / ("wordwyrm-process-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The overloads that take an error code do not throw, so a folder that cannot be cleaned
        // up does not turn a passed test into a failed one.
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }

    // Runs the game with `args`, feeding `input` on stdin; no display, so a window cannot open.
    Result Run(std::vector<std::string> args, const std::string& input = "") {
        return testing::RunGame(std::move(args), input, dir);
    }

    // The target must not hold the files yet: fs::copy without options throws on a file that
    // already exists. It also copies only the files directly in the folder and does not go down
    // into subfolders.
    fs::path CopyContent() {
        fs::path content = dir / "content";
        fs::copy(fs::path(WORDWYRM_TEST_DATA) / "content", content);
        return content;
    }

    fs::path dir;
};

TEST_F(ProcessTest, HelpVersionAndUnknownOptions) {
    Result help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--headless", "--content", "--data-dir", "--seed", "--today", "--version"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;

    Result version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // A search with rfind that may only start at position 0 finds the text there or not at all, so
    // this asks whether the output begins with it. The same form is used for the error messages
    // further down.
    EXPECT_EQ(version.out.rfind("wordwyrm ", 0), 0u) << version.out;

    // Each command line is paired with a part of the message it must cause. The two dates fail
    // differently: 2027 is not a leap year, so its 29 February has the right form but does not
    // exist, while 3 January exists but is written in another form.
    const std::pair<std::vector<std::string>, const char*> bad[] = {
        {{"--bogus"}, "bogus"},
        {{"--seed", "abc"}, "--seed"},
        {{"stray"}, "stray"},
        {{"--max-frames", "-5"}, "--max-frames: must be a whole number of at least 1"},
        {{"--max-frames", "0"}, "--max-frames: must be a whole number of at least 1"},
        {{"--content", ""}, "--content: must not be empty"},
        {{"--data-dir", ""}, "--data-dir: must not be empty"},
        {{"--check-content", ""}, "--check-content: must not be empty"},
        {{"--today", "2027-02-29"}, "--today: must be a date of the calendar as YYYY-MM-DD"},
        {{"--today", "3 Jan 2027"}, "--today: must be a date of the calendar as YYYY-MM-DD"},
    };
    for (const auto& [args, message] : bad) {
        Result r = Run(args);
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("Usage"), std::string::npos) << r.err;
    }
    // Without a display the window cannot open: the game says so rather than running unseen.
    Result unseen = Run({"--data-dir", (dir / "data").string(), "--max-frames", "5"});
    // The same exit code as for a bad option, so the message is what tells the two apart.
    EXPECT_EQ(unseen.exitCode, 2);
    EXPECT_NE(unseen.err.find("display"), std::string::npos) << unseen.err;
}

TEST_F(ProcessTest, BadContentStopsStartUpWithOneMessage) {
    struct Case {
        const char* file;
        std::string text;  // empty: the file is removed
        const char* expected;
    };
    // Each text replaces one file in an otherwise good copy, so the message can only come from
    // that file. Positions in the messages count differently: levels from 0, characters from 1,
    // which makes the 'b' of "AbC" character 2.
    const Case cases[] = {
        {"Levels.json", "", "Levels.json: not found"},
        {"Levels.json", "{\"levelDetails\": [", "Levels.json: malformed JSON"},
        {"Levels.json",
         R"({"levelDetails":[{"BaseLetters":"AB","BaseVowels":"A","BaseConsonants":"B","StarOne":"x"}]})",
         "Levels.json: level 0, field \"StarOne\": expected an integer"},
        {"Levels.json", R"({"levelDetails":[{"BaseLetters":"AB","BaseVowels":"","BaseConsonants":"B"}]})",
         "Levels.json: level 0, field \"BaseVowels\": the letter supply is empty"},
        {"Levels.json", R"({"levelDetails":[{"BaseLetters":"AbC","BaseVowels":"A","BaseConsonants":"B"}]})",
         "Levels.json: level 0, field \"BaseLetters\": character 2 is 'b'"},
        {"Levels.json",
         R"({"levelDetails":[{"BaseLetters":"A","BaseVowels":"A","BaseConsonants":"B","GemRange":"1,5"}]})",
         "Levels.json: level 0, field \"GemRange\""},
        {"Dictionary.txt", "", "Dictionary.txt: not found"},
        {"Dictionary.txt", std::string("\x01\xfe\x7f,ab,Cat,abcdefghi"),
         "Dictionary.txt: no entry is a playable word"},
        {"translations.json", R"({"packs":[]})", "translations.json: field \"packs\": expected exactly one pack"},
        {"Challenges.json", "[]", "Challenges.json: expected an object"},
        // Numbers too large for the reader are content errors like any other malformed text.
        {"Levels.json", R"({"levelDetails":[{"StarOne":1e400}]})", "Levels.json: malformed JSON: number overflow"},
        {"Challenges.json", R"({"totalchallengewords":-1e400})", "Challenges.json: malformed JSON: number overflow"},
        {"translations.json", R"({"packs":[1e999]})", "translations.json: malformed JSON: number overflow"},
    };
    for (const Case& c : cases) {
        // The copy of the round before must go first, both because copying over existing files
        // throws and because its broken file would otherwise spoil this case.
        fs::remove_all(dir / "content");
        fs::path content = CopyContent();
        if (c.text.empty())
            fs::remove(content / c.file);
        else
            std::ofstream(content / c.file) << c.text;
        Result r = Run({"--content", content.string(), "--data-dir", (dir / "data").string()});
        EXPECT_EQ(r.exitCode, 2) << c.expected;
        EXPECT_EQ(r.err.rfind(std::string("wordwyrm: ") + c.expected, 0), 0u) << r.err;
        // Counting line breaks proves that nothing follows the message, such as a usage text or a
        // second error from the same file.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // Something in a file's place that cannot be read is named as such, not as missing.
    fs::remove_all(dir / "content");
    fs::path content = CopyContent();
    fs::remove(content / "Levels.json");
    fs::create_directory(content / "Levels.json");
    Result folder = Run({"--content", content.string(), "--data-dir", (dir / "data").string()});
    EXPECT_EQ(folder.exitCode, 2);
    EXPECT_NE(folder.err.find("Levels.json in " + content.string() + " cannot be read: it is not a file"),
              std::string::npos)
        << folder.err;
    Result missing = Run({"--content", (dir / "nowhere").string()});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("does not exist"), std::string::npos);
    // A name that holds a line break or an escape code stays on the one line of the message.
    Result odd = Run({"--content", (dir / "no\nwhere\x1b[2J").string()});
    EXPECT_EQ(odd.exitCode, 2);
    // The whole error output is compared. The line break must arrive as a backslash and an n, and
    // the escape code as the four characters \x1b, so the name can neither split the message nor
    // steer a terminal.
    EXPECT_EQ(odd.err, "wordwyrm: the content folder " + (dir / "no\\nwhere\\x1b[2J").string() + " does not exist\n");
}

TEST_F(ProcessTest, AnUnusableDataFolderIsReported) {
    std::ofstream(dir / "a-file") << "x";
    fs::create_directories(dir / "locked");
    // Read and execute without write: the folder exists and can be entered, but no file can be
    // made in it. The failure therefore shows up at the store and not at the folder.
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    // The first path would need a folder below a plain file, so creating it fails. The second is
    // the plain file itself, which exists already but is of the wrong kind.
    const std::pair<fs::path, const char*> cases[] = {
        {dir / "a-file" / "sub", "cannot create the data folder"},
        {dir / "a-file", "is not a folder"},
    };
    for (const auto& [path, expected] : cases) {
        Result r = Run({"--headless", "--data-dir", path.string()}, R"({"cmd":"quit"})");
        EXPECT_EQ(r.exitCode, 2) << path;
        EXPECT_NE(r.err.find(expected), std::string::npos) << r.err;
    }
    if (::geteuid() != 0) {  // root may write anywhere
        Result r = Run({"--headless", "--data-dir", (dir / "locked").string()}, R"({"cmd":"quit"})");
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("cannot open the store"), std::string::npos) << r.err;
    }
}

TEST_F(ProcessTest, AHeadlessSessionAnswersEachLineAndKeepsItsStorePrivate) {
    fs::path parent = dir / "parent", data = parent / "data";
    // Whatever the player's umask, the data folder, the folders made above it and its files are theirs.
    const mode_t saved = ::umask(0);
    // A child process inherits the umask, here 0, which takes no permission away. The modes
    // checked at the end are therefore the game's own choice and not the mask's doing.
    Result r = Run({"--headless", "--content", CopyContent().string(), "--data-dir", data.string(), "--seed", "7"},
                   "{\"cmd\":\"advance\",\"seconds\":1.5}\n{\"cmd\":\"state\"}\nbroken\n"
                   "{\"cmd\":\"advance\",\"seconds\":1e400}\n{\"cmd\":\"quit\"}\n{\"cmd\":\"state\"}\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> lines;
    std::istringstream out(r.out);
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    // Six lines go in and five answers come out: the state asked for after the quit gets none. The
    // two bad lines are answered like the others and do not end the session.
    ASSERT_EQ(lines.size(), 5u) << r.out;
    // 1e400 is beyond the range of a double, so the parser rejects the line as a whole before any
    // command is looked at.
    EXPECT_EQ(lines[3], R"({"error":"the line is not valid JSON","ok":false})");
    auto first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["ok"], true);
    EXPECT_NEAR(first["time"].get<double>(), 1.5, 1e-4);
    EXPECT_NE(lines[1].find(R"("scene":"MainMenu")"), std::string::npos);
    EXPECT_NE(lines[2].find(R"("ok":false)"), std::string::npos);
    ::umask(saved);
    const std::pair<fs::path, unsigned> modes[] = {
        {parent, 0700u}, {data, 0700u}, {data / "progress.sqlite3", 0600u}, {data / "analytics.jsonl", 0600u}};
    for (const auto& [path, mode] : modes) {
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0) << path;
        // The mask leaves only the permission bits, since st_mode also holds the kind of file.
        // Comparing for equality catches permissions that are missing as well as those that are
        // too wide.
        EXPECT_EQ(info.st_mode & 0777, mode) << path;
    }
}

// --today sets the day: the daily board is the day's under any --seed, and the day's result is
// stored under it.
TEST_F(ProcessTest, TodayIsTheDayTheCommandLineGives) {
    const std::string play =
        "{\"cmd\":\"advance\",\"seconds\":1.5}\n{\"cmd\":\"click\",\"handler\":\"PlayDaily\"}\n"
        "{\"cmd\":\"advance\",\"seconds\":3}\n{\"cmd\":\"state\"}\n";
    auto board = [&](const char* today, const char* seed) {
        // A folder for each pair of day and seed gives every run an empty store, so no result of
        // an earlier run can influence the board or the stored date.
        const fs::path data = dir / (std::string(today) + "-" + seed);
        Result r = Run({"--headless", "--data-dir", data.string(), "--seed", seed, "--today", today}, play);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // The state is the last answer, and its object begins with the key "board". Searching from
        // the end finds where it starts, and the rest of the output is then one JSON value.
        const nlohmann::json state = nlohmann::json::parse(r.out.substr(r.out.rfind("{\"board\"")));
        EXPECT_EQ(state["scene"], "DailyMode");
        EXPECT_EQ(state["store"]["DailyLastDate"], today);
        std::string letters;
        for (const auto& tile : state["board"]) letters += tile["letter"].get<std::string>();
        EXPECT_EQ(letters.size(), 16u);
        return letters;
    };
    // The second run changes only the seed and must give the same 16 letters; the third keeps seed
    // 1 and changes only the day, and must give others.
    const std::string first = board("2027-01-03", "1");
    EXPECT_EQ(board("2027-01-03", "2"), first);
    EXPECT_NE(board("2031-08-17", "1"), first);
}

TEST_F(ProcessTest, TheDataFolderFollowsXdgDataHome) {
    Result r = Run({"--headless"}, R"({"cmd":"quit"})");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // With no folder given and XDG_DATA_HOME not set, the XDG rule is .local/share below the home
    // folder, which for these runs lies inside the test's own folder.
    EXPECT_TRUE(fs::exists(dir / "home" / ".local" / "share" / "wordwyrm" / "progress.sqlite3"));
}

// A window that cannot open names the display it was to open on, and leaves no data folder behind.
TEST_F(ProcessTest, AFailedStartNamesTheDisplayAndLeavesNothingBehind) {
    const fs::path data = dir / "xdg";
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"DISPLAY=:55"}, R"(wordwyrm: the display ":55" (DISPLAY) could not be opened)"},
        {{"WAYLAND_DISPLAY=nowhere", "XDG_RUNTIME_DIR=" + dir.string()},
         R"(wordwyrm: the display "nowhere" (WAYLAND_DISPLAY) could not be opened)"},
        {{}, "wordwyrm: there is no display to open the game window on: set DISPLAY or WAYLAND_DISPLAY"},
    };
    // The pair is taken by value because the loop adds a variable to env while the cases are
    // const. The addition also means that env[0] exists for the last case, whose list starts out
    // empty.
    for (auto [env, message] : cases) {
        env.push_back("XDG_DATA_HOME=" + data.string());
        Result r = testing::RunGame({}, "", dir, env);
        EXPECT_EQ(r.exitCode, 2) << env[0];
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        // Both places where a data folder could appear are checked: the one named by XDG_DATA_HOME
        // and the fallback in the home folder.
        EXPECT_FALSE(fs::exists(data)) << env[0];
        EXPECT_FALSE(fs::exists(dir / "home")) << env[0];
    }
}

// Another program's connection holding the store's write lock while it lives.
class WriteLock {
public:
    explicit WriteLock(const fs::path& file) {
        // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the
        // first write. A constructor cannot use the ASSERT macros, which return a value-less
        // result, so a failure is only recorded and the test runs on.
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK ||
            sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            ADD_FAILURE() << "cannot lock " << file << ": " << sqlite3_errmsg(db_);
    }
    ~WriteLock() {
        // The transaction wrote nothing, so rolling it back changes no data and simply gives up
        // the lock.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    sqlite3* db_ = nullptr;
};

// The store file made read-only while it lives: by its mode for a player, and for root, whom no
// mode stops, by mounting the file read-only over itself.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const fs::path& file) : file_(file) {
        // A bind mount ignores the read-only flag when it is first made, so root needs two steps:
        // bind the file over itself, then remount that with the flag. mounted_ is set between the
        // two, so the destructor also takes away a mount whose second step failed.
        if (::geteuid() != 0) {
            fs::permissions(file_, fs::perms::owner_read);
        } else if (::mount(file_.c_str(), file_.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            problem_ = std::string("cannot bind the store file: ") + std::strerror(errno);
        } else if (mounted_ = true;
                   ::mount(nullptr, file_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            problem_ = std::string("cannot make the store file read-only: ") + std::strerror(errno);
        }
    }
    ~ReadOnlyFile() {
        // The unmount has to come first: while the read-only mount covers the file, its
        // permissions cannot be changed through this path.
        if (mounted_) ::umount2(file_.c_str(), MNT_DETACH);
        std::error_code ec;
        fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write, ec);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    const std::string& Problem() const { return problem_; }

private:
    fs::path file_;
    bool mounted_ = false;
    std::string problem_;
};

// Damaged stores, one case each: the game refuses a file it cannot use as its store with one
// message at start-up and leaves it as it is; otherwise it shows what the file holds, reads each
// damaged value as its default, and keeps on writing. A store that fails during play (another
// program holding its lock past the busy timeout) keeps the value in memory, tells the player once
// and saves it with the next write that goes through; a table dropped during play is made anew.
TEST_F(ProcessTest, ADamagedStoreIsRefusedOrReadSafelyAndFailuresDuringPlayKeepTheValues) {
    // Rows, NotSqlite and ReadOnly take effect before the game under test starts. The other two
    // wait until it has read the store and is back at the main menu.
    enum class Damage { Rows, NotSqlite, ReadOnly, LockDuringPlay, DropDuringPlay };
    struct Case {
        const char* name;
        Damage damage;
        std::string sql;                // for Rows: run on an intact store before the game starts
        const char* refusal = nullptr;  // the game refuses to start, saying this
        json shown = json::object();    // otherwise: the store the state shows at the main menu,
        const char* gems = "7";         // the gems the statistics show,
        bool levelTwoOpen = true;       // whether the level select opens the second level
    };
    const json intact = {{"HighScores", "480"}, {"gemsFound", 7}, {"lettersFound", "3,1,0,0,0,0"}};
    // Gives the intact store with one value replaced, so a case states only what its damage
    // changes and the other keys are still compared.
    auto with = [&](const char* key, json value) {
        json store = intact;
        store[key] = std::move(value);
        return store;
    };
    // Hex 343830ff is "480" and a byte that is never valid in UTF-8; it is shown as the
    // replacement character EF BF BD, and the score no longer opens level two. The integers lie
    // outside -2147483648 to 2147483647, the second by just one; they are shown as text and count
    // as 0 gems.
    const Case cases[] = {
        {"an intact store", Damage::Rows, "", nullptr, intact},
        {"a file that is not SQLite", Damage::NotSqlite, "", "file is not a database"},
        {"a table of another shape", Damage::Rows,
         "DROP TABLE store; CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT)",
         "is not this game's: its table has the columns (key,value)"},
        {"a read-only file", Damage::ReadOnly, "", "cannot open the store "},
        {"a row without a key", Damage::Rows, "INSERT INTO store VALUES (NULL, 3, NULL), (NULL, NULL, 'x')", nullptr,
         intact},
        {"text that is not UTF-8", Damage::Rows,
         "UPDATE store SET text_value = CAST(x'343830ff' AS TEXT) WHERE key = 'HighScores'", nullptr,
         with("HighScores", "480\xEF\xBF\xBD"), "7", false},
        {"an integer past 32 bits", Damage::Rows, "UPDATE store SET int_value = 99999999999 WHERE key = 'gemsFound'",
         nullptr, with("gemsFound", "99999999999"), "0"},
        {"a negative integer past 32 bits", Damage::Rows,
         "UPDATE store SET int_value = -2147483649 WHERE key = 'gemsFound'", nullptr, with("gemsFound", "-2147483649"),
         "0"},
        {"a write lock held past the busy timeout", Damage::LockDuringPlay, "", nullptr, intact},
        {"the table dropped during play", Damage::DropDuringPlay, "", nullptr, intact},
    };
    const std::shared_ptr<const GameContent> content = LoadContent(BuiltInContent{});
    const WordSolver solver(*content->dictionary);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = dir / "data", file = data / "progress.sqlite3";
        fs::remove_all(data);
        // A first run lets the game create the store itself, so the rows below go into its real
        // table and the test needs no copy of the layout.
        ASSERT_EQ(Run({"--headless", "--data-dir", data.string()}, R"({"cmd":"quit"})").exitCode, 0);
        // The case's own statement comes after the three inserts, so its UPDATE or DROP meets a
        // table that is already filled.
        ASSERT_EQ(testing::Sql(file,
                               "INSERT INTO store VALUES ('HighScores', NULL, '480'), ('gemsFound', 7, NULL), "
                               "('lettersFound', NULL, '3,1,0,0,0,0');" +
                                   c.sql),
                  "");
        if (c.damage == Damage::NotSqlite) std::ofstream(file) << std::string(4096, '#');
        // Declared inside the loop so that the file is released at the end of each round, on the
        // continue paths too. The next round deletes the folder, which a file still mounted would
        // prevent.
        std::optional<ReadOnlyFile> readOnly;
        if (c.damage == Damage::ReadOnly) {
            readOnly.emplace(file);
            if (!readOnly->Problem().empty()) {
                ADD_FAILURE() << readOnly->Problem();
                continue;
            }
        }

        if (c.refusal) {
            // The bytes are compared, not the rows, because a file that is not a database has no
            // rows to read.
            const std::string before = testing::ReadFile(file);
            Result r = Run({"--headless", "--data-dir", data.string()}, R"({"cmd":"quit"})");
            EXPECT_EQ(r.exitCode, 2);
            EXPECT_EQ(r.err.rfind("wordwyrm: ", 0), 0u) << r.err;
            EXPECT_NE(r.err.find(file.string()), std::string::npos) << r.err;
            EXPECT_NE(r.err.find(c.refusal), std::string::npos) << r.err;
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
            EXPECT_EQ(testing::ReadFile(file), before) << "the file is left as it is";
            continue;
        }

        // Read from the file and not taken from c.shown, since the two differ for damaged values:
        // the integer past 32 bits is a number here and text in the game's state.
        const json onFile = testing::ReadStoreFile(file).values;
        GameProcess game({"--headless", "--data-dir", data.string(), "--seed", "3"}, dir / "run");
        std::mt19937 rng(3);
        ProcessPlayer player(game, solver, *content, rng);
        testing::SaveTrouble trouble;
        player.onState = [&](const json& state) { trouble.See(state); };
        player.ToMainMenu();
        EXPECT_EQ(player.State()["store"], c.shown);
        player.Click("OpenStatistics");
        player.WaitForScene("Statistics");
        // The state shows the raw value, the statistics what the game makes of it. For gemsFound
        // 99999999999 the first still shows all the digits while the second shows 0.
        EXPECT_EQ(testing::TextAt(player.State(),
                                  "Statistics/ScrollContainer/Content/Gems/GemContainer/StatisticBlock/StatisticValue"),
                  c.gems);
        player.Click("ReturnToMainMenu");
        player.WaitForScene("MainMenu");
        player.Click("GoToLevelSelect");
        player.WaitForScene("LevelSelect");
        // The second level depends on the stored high score, so its play button tells whether the
        // text in HighScores was understood.
        EXPECT_EQ(testing::HasObjectAt(player.State(), "LevelSelect/ScrollContainer/Content/Level2/PlayButton"),
                  c.levelTwoOpen);
        player.Click("ReturnToMenu");
        player.WaitForScene("MainMenu");

        const bool locked = c.damage == Damage::LockDuringPlay;
        json saved = onFile;  // what the file holds at the end
        {
            // Lives only to the end of this block, so the lock is gone before the sound is
            // switched for the second time and that write can succeed.
            std::optional<WriteLock> lock;
            if (c.damage == Damage::LockDuringPlay) lock.emplace(file);
            if (c.damage == Damage::DropDuringPlay) {
                ASSERT_EQ(testing::Sql(file, "DROP TABLE store"), "");
                // The three rows went with the table, so from here on only what the game writes
                // afterwards can be in the file.
                saved = json::object();
            }
            player.SwitchSound();  // off
            EXPECT_EQ(player.State()["store"]["PlaySounds"], 0);
            // What the store held went with its table.
            if (c.damage == Damage::DropDuringPlay) {
                EXPECT_EQ(player.State()["store"], json({{"PlaySounds", 0}}));
            }
            // Only the lock counts as trouble for the player. The dropped table is replaced within
            // the same write, without a notice or a log line.
            EXPECT_EQ(trouble.notices, locked ? 1 : 0);
            if (locked) {
                // The lock stops writers but not readers, so the file can be looked into while it
                // is held. The new value must be in the game's state and not yet here.
                EXPECT_FALSE(testing::ReadStoreFile(file).values.contains("PlaySounds"));
                ASSERT_EQ(trouble.storeLog.size(), 1u);
                EXPECT_NE(trouble.storeLog[0].find("progress cannot be saved for now, kept in memory: "),
                          std::string::npos);
                EXPECT_NE(trouble.storeLog[0].find("database is locked"), std::string::npos) << trouble.storeLog[0];
            }
        }
        player.SwitchSound();  // on again, with nothing in the way
        EXPECT_EQ(trouble.notices, locked ? 1 : 0);
        // The locked case has exactly two lines, one when saving failed and one when it worked
        // again. The notice count stays at 1, because the recovery is logged but not announced.
        EXPECT_EQ(trouble.storeLog.size(), locked ? 2u : 0u);
        if (locked) {
            EXPECT_EQ(trouble.storeLog.back(), "store: progress is saved again");
        }
        EXPECT_EQ(game.Quit(), 0) << game.Log();
        // Everything else must be as it was read before play, damaged values included, so a write
        // for one key may not tidy up the others. After the drop, PlaySounds is the only key left.
        saved["PlaySounds"] = 1;
        EXPECT_EQ(testing::ReadStoreFile(file).values, saved);
    }
}

}  // namespace
}  // namespace wordwyrm
