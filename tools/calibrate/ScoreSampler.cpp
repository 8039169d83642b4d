#include "ScoreSampler.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "core/WordSolver.h"
#include "sim/SimulatedPlayer.h"

namespace wordwyrm::calibrate {

ScoreSampler::ScoreSampler(std::shared_ptr<const GameContent> content, std::vector<SkillProfile> profiles, int rounds)
    : content_(std::move(content)), profiles_(std::move(profiles)), rounds_(rounds) {}

std::uint64_t ScoreSampler::Seed(int level, int profile, int round) {
    return 1000003ull * static_cast<std::uint64_t>(level + 1) + 7919ull * static_cast<std::uint64_t>(profile) +
           static_cast<std::uint64_t>(round);
}

ScoreTable ScoreSampler::RunShare(int job, int jobs) const {
    const WordSolver solver(*content_->dictionary);
    const auto levels = static_cast<int>(content_->levels.levelDetails.size());
    ScoreTable table(static_cast<std::size_t>(levels));
    for (int level = job; level < levels; level += jobs) {
        auto& row = table[static_cast<std::size_t>(level)];
        for (std::size_t p = 0; p < profiles_.size(); ++p) {
            const SimulatedPlayer player(content_, solver, profiles_[p]);
            std::vector<std::int32_t> scores;
            for (int round = 0; round < rounds_; ++round)
                scores.push_back(player.Play(level, Seed(level, static_cast<int>(p), round)).score);
            row.push_back(std::move(scores));
        }
    }
    return table;
}

namespace {
// A child's share goes through a file of lines "level profile score score ...".
void WriteShare(const ScoreTable& table, const std::string& path) {
    std::ofstream out(path);
    for (std::size_t level = 0; level < table.size(); ++level)
        for (std::size_t p = 0; p < table[level].size(); ++p) {
            out << level << ' ' << p;
            for (std::int32_t score : table[level][p]) out << ' ' << score;
            out << '\n';
        }
}

void ReadShare(ScoreTable& table, const std::string& path, std::size_t profiles, int rounds) {
    std::ifstream in(path);
    std::size_t level = 0, p = 0;
    while (in >> level >> p) {
        if (level >= table.size() || p >= profiles) throw std::runtime_error("a worker wrote a bad line to " + path);
        auto& scores = table[level];
        scores.resize(profiles);
        scores[p].resize(static_cast<std::size_t>(rounds));
        for (std::int32_t& score : scores[p]) in >> score;
    }
}
}  // namespace

ScoreTable ScoreSampler::Run(int jobs) const {
    if (jobs <= 1) return RunShare(0, 1);
    const std::string stem = "/tmp/wordwyrm-calibrate-" + std::to_string(getpid()) + "-";
    std::vector<pid_t> children;
    for (int job = 0; job < jobs; ++job) {
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("could not start a worker process");
        if (child == 0) {
            int status = 0;
            try {
                WriteShare(RunShare(job, jobs), stem + std::to_string(job));
            } catch (const std::exception& e) {
                std::fprintf(stderr, "calibrate worker %d: %s\n", job, e.what());
                status = 1;
            }
            std::fflush(nullptr);
            _exit(status);
        }
        children.push_back(child);
    }
    bool failed = false;
    for (std::size_t job = 0; job < children.size(); ++job) {
        int status = 0;
        waitpid(children[job], &status, 0);
        if (WIFSIGNALED(status))
            std::fprintf(stderr, "calibrate worker %zu: ended by signal %d\n", job, WTERMSIG(status));
        failed |= !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    ScoreTable table(content_->levels.levelDetails.size());
    for (int job = 0; job < jobs; ++job) {
        const std::string path = stem + std::to_string(job);
        if (!failed) ReadShare(table, path, profiles_.size(), rounds_);
        std::remove(path.c_str());
    }
    if (failed) throw std::runtime_error("a worker process failed");
    return table;
}

}  // namespace wordwyrm::calibrate
