// `wordwyrm --check-content DIR` as a content author uses it: lines on stdout and the exit code.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/RunGame.h"

namespace wordwyrm {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(WORDWYRM_TEST_DATA) / "checker";

using testing::ProcessResult;

ProcessResult RunGame(std::vector<std::string> args) {
    // The folder carries the process id, so test processes running at the same time do not share
    // one, and it is removed once the game has ended.
    fs::path dir = fs::temp_directory_path() / ("wordwyrm-check-" + std::to_string(::getpid()));
    ProcessResult result = testing::RunGame(std::move(args), "", dir);
    fs::remove_all(dir);
    return result;
}

TEST(CheckContent, CleanContentPrintsOneOkLine) {
    ProcessResult r = RunGame({"--check-content", (kFixtures / "clean").string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // that the output begins with this text. What follows the number of levels is left open.
    EXPECT_EQ(r.out.rfind("ok: " + (kFixtures / "clean").string() + ": 2 numbered levels, ", 0), 0u) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
}

TEST(CheckContent, EveryProblemIsOneLineAndTheExitCodeIsOne) {
    fs::path broken = kFixtures / "broken";
    ProcessResult r = RunGame({"--check-content", broken.string()});
    EXPECT_EQ(r.exitCode, 1);
    // The whole output is compared, so the order of the files and the wording of each problem are
    // fixed here. The five problems go to stdout, one line each, and their total goes to stderr.
    EXPECT_EQ(r.out,
              "translations.json: not found (" + (broken / "translations.json").string() + ")\n" +
                  "Levels.json: level 0, field \"GemRange\": gem levels run from 0 to 3, found \"0,4\"\n"
                  "Levels.json: level 1, field \"StarTwo\": expected a score above StarOne (50), found 40\n"
                  "Dictionary.txt: the word \"fart\" is missing; the game has a reaction for it, which it can "
                  "never show\n"
                  "Challenges.json, field \"totalchallengewords\": expected 3, the number of different challenge "
                  "words, found 5\n");
    EXPECT_NE(r.err.find("5 problems"), std::string::npos) << r.err;
}

TEST(CheckContent, WithoutAFolderTheBuiltInContentIsChecked) {
    // The second pass runs "--check-content --seed 7": an option that follows must not be taken
    // for the folder's name. The empty string stands for no further arguments.
    for (const char* after : {"", "--seed"}) {
        std::vector<std::string> args{"--check-content"};
        if (*after) args.insert(args.end(), {after, "7"});
        ProcessResult r = RunGame(args);
        EXPECT_EQ(r.exitCode, 0) << after << r.err;
        EXPECT_EQ(r.out.rfind("ok: built-in content: ", 0), 0u) << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    }
}

TEST(CheckContent, AMissingFolderExitsWithTwoAsTheHelpSays) {
    // Exit code 2 sets a folder that cannot be checked apart from content with problems, which
    // gives 1. The reason goes to stderr and stdout stays empty.
    ProcessResult missing = RunGame({"--check-content", (kFixtures / "no-such-folder").string()});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("does not exist"), std::string::npos) << missing.err;

    ProcessResult help = RunGame({"--help"});
    EXPECT_NE(help.out.find("0 when it is clean, 1 when there are problems, 2 when DIR is not a folder"),
              std::string::npos)
        << help.out;
}

}  // namespace
}  // namespace wordwyrm
