#pragma once

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace wordwyrm::testing {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game's command line and its bare environment, whose HOME is `dir`/home and where no display
// is set, so a window cannot open; `env` adds to it ("NAME=value"). The texts live here; the
// pointer lists point into them.
class GameCommand {
public:
    GameCommand(std::vector<std::string> args, const std::filesystem::path& dir, std::vector<std::string> env = {})
        : args_(std::move(args)), env_(std::move(env)) {
        env_.insert(env_.end(),
                    {"HOME=" + (dir / "home").string(), "PATH=/usr/bin:/bin", "ASAN_OPTIONS=detect_leaks=0"});
        args_.insert(args_.begin(), WORDWYRM_BINARY);
        for (auto& a : args_) argv_.push_back(a.data());
        argv_.push_back(nullptr);
        for (auto& e : env_) envp_.push_back(e.data());
        envp_.push_back(nullptr);
    }
    GameCommand(const GameCommand&) = delete;
    GameCommand& operator=(const GameCommand&) = delete;

    char* const* Argv() const { return argv_.data(); }
    char* const* Envp() const { return envp_.data(); }

private:
    std::vector<std::string> args_, env_;
    std::vector<char*> argv_, envp_;
};

inline int ExitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

// Runs the game's executable with `args` and `input` on stdin (see GameCommand for its
// environment and `env`). `dir` holds the caught output.
inline ProcessResult RunGame(std::vector<std::string> args, const std::string& input, const std::filesystem::path& dir,
                             std::vector<std::string> env = {}) {
    namespace fs = std::filesystem;
    fs::create_directories(dir);
    fs::path in = dir / "stdin", out = dir / "stdout", err = dir / "stderr";
    std::ofstream(in) << input;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    GameCommand command(std::move(args), dir, std::move(env));
    ProcessResult result;
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, command.Argv()[0], &actions, nullptr, command.Argv(), command.Envp());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return result;
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = ExitCodeOf(status);
    result.out = ReadFile(out);
    result.err = ReadFile(err);
    return result;
}

// The game's executable kept running and driven one line at a time through pipes, as a tool would
// drive `--headless`, in the environment of GameCommand. Its log goes to `dir`/stderr. With
// `user`, the game runs as that user and group (the test must be root to start it so).
class GameProcess {
public:
    struct User {
        uid_t uid;
        gid_t gid;
    };
    static constexpr std::chrono::milliseconds kAnswerTimeout{30000};

    GameProcess(std::vector<std::string> args, const std::filesystem::path& dir, std::optional<User> user = {}) {
        std::signal(SIGPIPE, SIG_IGN);  // a game that died must not take the test with it
        std::filesystem::create_directories(dir);
        errFile_ = dir / "stderr";
        GameCommand command(std::move(args), dir);
        int toGame[2], fromGame[2];
        if (pipe2(toGame, O_CLOEXEC) != 0 || pipe2(fromGame, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make pipes");
        const int err = ::open(errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        pid_ = fork();
        if (pid_ == 0) {
            // Only calls that are safe between fork and exec.
            if (dup2(toGame[0], 0) < 0 || dup2(fromGame[1], 1) < 0 || dup2(err, 2) < 0) _exit(127);
            if (user && (setgroups(0, nullptr) != 0 || setgid(user->gid) != 0 || setuid(user->uid) != 0)) _exit(126);
            execve(command.Argv()[0], command.Argv(), command.Envp());
            _exit(127);
        }
        ::close(toGame[0]);
        ::close(fromGame[1]);
        ::close(err);
        in_ = toGame[1];
        out_ = fromGame[0];
        if (pid_ < 0) throw std::runtime_error("cannot start the game");
    }
    ~GameProcess() {
        if (pid_ > 0 && !reaped_) Kill();
        ::close(in_);
        ::close(out_);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Writes one command line without waiting for its answer; false when the game has gone.
    bool Write(const nlohmann::json& command) {
        std::string line = command.dump() + "\n";
        for (std::size_t done = 0; done < line.size();) {
            ssize_t n = ::write(in_, line.data() + done, line.size() - done);
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

    // The next answer, or nothing when the game ended (or was silent for `timeout`) before one came.
    std::optional<nlohmann::json> Read(std::chrono::milliseconds timeout = kAnswerTimeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            if (std::size_t end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return nlohmann::json::parse(line);
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd p{out_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(std::max<long long>(0, left.count()))) <= 0) return std::nullopt;
            char chunk[65536];
            ssize_t n = ::read(out_, chunk, sizeof chunk);
            if (n <= 0) return std::nullopt;
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    // Writes a command and waits for its answer; throws when none comes.
    nlohmann::json Send(const nlohmann::json& command) {
        std::optional<nlohmann::json> answer;
        if (Write(command)) answer = Read();
        if (!answer) {
            int status = 0;
            const bool ended = !reaped_ && waitpid(pid_, &status, WNOHANG) == pid_;
            if (ended) exitCode_ = ExitCodeOf(status), reaped_ = true;
            throw std::runtime_error("the game gave no answer to " + command.dump() +
                                     (ended ? "; it ended with " + std::to_string(exitCode_) : "") +
                                     "; its log: " + Log());
        }
        return *answer;
    }
    nlohmann::json State() { return Send({{"cmd", "state"}}); }
    nlohmann::json Advance(double seconds) { return Send({{"cmd", "advance"}, {"seconds", seconds}}); }
    nlohmann::json Click(const std::string& handler) { return Send({{"cmd", "click"}, {"handler", handler}}); }

    // Ends the game at once, as a power cut or the system would, and waits for it to be gone.
    void Kill() {
        ::kill(pid_, SIGKILL);
        Wait();
    }
    // Waits for the game to end: its exit code, or 128 + the signal that ended it.
    int Wait() {
        if (!reaped_) {
            int status = 0;
            waitpid(pid_, &status, 0);
            exitCode_ = ExitCodeOf(status);
            reaped_ = true;
        }
        return exitCode_;
    }
    // Sends "quit" and waits for the end.
    int Quit() {
        if (Write({{"cmd", "quit"}})) Read();
        return Wait();
    }

    std::string Log() const { return ReadFile(errFile_); }

private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    bool reaped_ = false;
    int exitCode_ = -1;
    std::string buffer_;
    std::filesystem::path errFile_;
};

}  // namespace wordwyrm::testing
