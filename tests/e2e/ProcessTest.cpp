// The game's executable as a user meets it: options, bad content, data folders.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunGame.h"

namespace wordwyrm {
namespace {

namespace fs = std::filesystem;

using testing::ProcessResult;
using Result = ProcessResult;

class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("wordwyrm-process-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }

    // Runs the game with `args`, feeding `input` on stdin; no display, so a window cannot open.
    Result Run(std::vector<std::string> args, const std::string& input = "") {
        return testing::RunGame(std::move(args), input, dir);
    }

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
    for (const char* option : {"--headless", "--content", "--data-dir", "--seed", "--version"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;

    Result version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("wordwyrm ", 0), 0u) << version.out;

    const std::pair<std::vector<std::string>, const char*> bad[] = {
        {{"--bogus"}, "bogus"},
        {{"--seed", "abc"}, "--seed"},
        {{"stray"}, "stray"},
        {{"--max-frames", "-5"}, "--max-frames: must be a whole number of at least 1"},
        {{"--max-frames", "0"}, "--max-frames: must be a whole number of at least 1"},
        {{"--content", ""}, "--content: must not be empty"},
        {{"--data-dir", ""}, "--data-dir: must not be empty"},
        {{"--check-content", ""}, "--check-content: must not be empty"},
    };
    for (const auto& [args, message] : bad) {
        Result r = Run(args);
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("Usage"), std::string::npos) << r.err;
    }
    // Without a display the window cannot open: the game says so rather than running unseen.
    Result unseen = Run({"--data-dir", (dir / "data").string(), "--max-frames", "5"});
    EXPECT_EQ(unseen.exitCode, 2);
    EXPECT_NE(unseen.err.find("display"), std::string::npos) << unseen.err;
}

TEST_F(ProcessTest, BadContentStopsStartUpWithOneMessage) {
    struct Case {
        const char* file;
        std::string text;  // empty: the file is removed
        const char* expected;
    };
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
        fs::remove_all(dir / "content");
        fs::path content = CopyContent();
        if (c.text.empty())
            fs::remove(content / c.file);
        else
            std::ofstream(content / c.file) << c.text;
        Result r = Run({"--content", content.string(), "--data-dir", (dir / "data").string()});
        EXPECT_EQ(r.exitCode, 2) << c.expected;
        EXPECT_EQ(r.err.rfind(std::string("wordwyrm: ") + c.expected, 0), 0u) << r.err;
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
}

TEST_F(ProcessTest, AnUnusableDataFolderIsReported) {
    std::ofstream(dir / "a-file") << "x";
    fs::create_directories(dir / "locked");
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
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
    fs::path data = dir / "data";
    const mode_t saved = ::umask(0);  // whatever the player's umask, the data folder and its files are theirs
    Result r = Run({"--headless", "--content", CopyContent().string(), "--data-dir", data.string(), "--seed", "7"},
                   "{\"cmd\":\"advance\",\"seconds\":1.5}\n{\"cmd\":\"state\"}\nbroken\n"
                   "{\"cmd\":\"advance\",\"seconds\":1e400}\n{\"cmd\":\"quit\"}\n{\"cmd\":\"state\"}\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> lines;
    std::istringstream out(r.out);
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 5u) << r.out;
    EXPECT_EQ(lines[3], R"({"error":"the line is not valid JSON","ok":false})");
    auto first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["ok"], true);
    EXPECT_NEAR(first["time"].get<double>(), 1.5, 1e-4);
    EXPECT_NE(lines[1].find(R"("scene":"MainMenu")"), std::string::npos);
    EXPECT_NE(lines[2].find(R"("ok":false)"), std::string::npos);
    ::umask(saved);
    const std::pair<fs::path, unsigned> modes[] = {
        {data, 0700u}, {data / "progress.sqlite3", 0600u}, {data / "analytics.jsonl", 0600u}};
    for (const auto& [path, mode] : modes) {
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0) << path;
        EXPECT_EQ(info.st_mode & 0777, mode) << path;
    }
}

TEST_F(ProcessTest, TheDataFolderFollowsXdgDataHome) {
    Result r = Run({"--headless"}, R"({"cmd":"quit"})");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir / "home" / ".local" / "share" / "wordwyrm" / "progress.sqlite3"));
}

TEST_F(ProcessTest, ADamagedStoreIsReportedSafelyOrRefused) {
    fs::path data = dir / "data";
    ASSERT_EQ(Run({"--headless", "--data-dir", data.string()}, R"({"cmd":"quit"})").exitCode, 0);
    auto sql = [&](const std::string& statement) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((data / "progress.sqlite3").c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << statement;
        sqlite3_close(db);
    };
    // Bytes that are not UTF-8, a row with no key, a number past 32 bits.
    sql("INSERT INTO store VALUES ('HighScores', NULL, CAST(x'3132ff' AS TEXT)), (NULL, 1, NULL), "
        "('gemsFound', 99999999999, NULL)");
    Result r = Run({"--headless", "--data-dir", data.string()},
                   "{\"cmd\":\"advance\",\"seconds\":1.5}\n{\"cmd\":\"state\"}\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::istringstream out(r.out);
    std::string line;
    std::getline(out, line);
    std::getline(out, line);
    nlohmann::json state = nlohmann::json::parse(line);
    EXPECT_EQ(state["scene"], "MainMenu");
    EXPECT_EQ(state["store"]["HighScores"], "12\xEF\xBF\xBD");
    EXPECT_EQ(state["store"]["gemsFound"], "99999999999");
    // A table of another shape is refused before play, with the file left as it is.
    sql("DROP TABLE store");
    sql("CREATE TABLE store (key TEXT, value BLOB)");
    Result refused = Run({"--headless", "--data-dir", data.string()}, R"({"cmd":"quit"})");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("is not this game's"), std::string::npos) << refused.err;
}

}  // namespace
}  // namespace wordwyrm
