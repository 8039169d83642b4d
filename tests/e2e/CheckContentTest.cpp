// `wordwyrm --check-content DIR` as a content author uses it: lines on stdout and the exit code.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Result {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const fs::path kFixtures = fs::path(WORDWYRM_TEST_DATA) / "checker";

// Runs the game with `args`, stdout and stderr caught in files beside each other.
Result RunGame(std::vector<std::string> args) {
    fs::path dir = fs::temp_directory_path() / ("wordwyrm-check-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path out = dir / "stdout", err = dir / "stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    args.insert(args.begin(), WORDWYRM_BINARY);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::string home = "HOME=" + (dir / "home").string(), path = "PATH=/usr/bin:/bin",
                asan = "ASAN_OPTIONS=detect_leaks=0";
    char* env[] = {home.data(), path.data(), asan.data(), nullptr};
    Result result;
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        result.out = ReadFile(out);
        result.err = ReadFile(err);
    }
    fs::remove_all(dir);
    return result;
}

TEST(CheckContent, CleanContentPrintsOneOkLine) {
    Result r = RunGame({"--check-content", (kFixtures / "clean").string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.rfind("ok: " + (kFixtures / "clean").string() + ": 2 numbered levels, ", 0), 0u) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
}

TEST(CheckContent, EveryProblemIsOneLineAndTheExitCodeIsOne) {
    fs::path broken = kFixtures / "broken";
    Result r = RunGame({"--check-content", broken.string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "translations: resource not found (" + (broken / "translations.json").string() + ")\n" +
                         "Levels: level 0, field \"GemRange\": gem levels run from 0 to 3, found \"0,4\"\n"
                         "Levels: level 1, field \"StarTwo\": expected a score above StarOne (50), found 40\n"
                         "Dictionary: the word \"fart\" is missing; the game has a reaction for it, which it can "
                         "never show\n"
                         "Challenges, field \"totalchallengewords\": expected 3, the number of different challenge "
                         "words, found 5\n");
    EXPECT_NE(r.err.find("5 problems"), std::string::npos) << r.err;
}

TEST(CheckContent, AMissingFolderOrArgumentIsAUsageError) {
    Result missing = RunGame({"--check-content", (kFixtures / "no-such-folder").string()});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("does not exist"), std::string::npos) << missing.err;

    Result noFolder = RunGame({"--check-content"});
    EXPECT_EQ(noFolder.exitCode, 2);
    EXPECT_NE(noFolder.err.find("Usage"), std::string::npos) << noFolder.err;
}

}  // namespace
