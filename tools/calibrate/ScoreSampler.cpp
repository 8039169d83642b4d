/*
 * Plays every level with each skill profile for a set number of seeded rounds and gathers the
 * outcomes by level, profile and round. Run either plays everything in this process or forks
 * workers, each of which plays its own share of the levels and hands it back through a temporary
 * file that the parent merges into one table. A round's seed depends only on its place in that
 * table, so the split between workers doesn't change what is played.
 */
#include "ScoreSampler.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "core/WordSolver.h"
#include "daily/DailyBoard.h"
#include "sim/SimulatedPlayer.h"

namespace wordwyrm::calibrate {

ScoreSampler::ScoreSampler(std::shared_ptr<const GameContent> content, std::vector<SkillProfile> profiles, int rounds)
    : content_(std::move(content)), profiles_(std::move(profiles)), rounds_(rounds) {}

// Gives each round a fixed seed from its indices: level 0, profile 1, round 2 gets 1000003 + 7919
// + 2 = 1007924. Within a level, profiles keep separate seeds for up to 7919 rounds; round 7919
// would repeat round 0 of the next profile.
std::uint64_t ScoreSampler::Seed(int level, int profile, int round) {
    return 1000003ull * static_cast<std::uint64_t>(level + 1) + 7919ull * static_cast<std::uint64_t>(profile) +
           static_cast<std::uint64_t>(round);
}

// Keeps the scores alone, in the same level, profile and round order; a level without outcomes
// stays as an empty row.
ScoreTable Scores(const OutcomeTable& outcomes) {
    ScoreTable scores(outcomes.size());
    for (std::size_t level = 0; level < outcomes.size(); ++level)
        for (const auto& rounds : outcomes[level]) {
            std::vector<std::int32_t>& row = scores[level].emplace_back();
            for (const RoundOutcome& round : rounds) row.push_back(round.score);
        }
    return scores;
}

// The order of these tests must match the choice of play call in RunShare, or the level numbers
// would run over another mode's range.
int ScoreSampler::LevelCount() const {
    if (challenge_) return static_cast<int>(content_->challenges.challengelevels.size());
    if (dailyDays_ > 0) return dailyDays_;
    return endlessLevels_ > 0 ? endlessLevels_ : static_cast<int>(content_->levels.levelDetails.size());
}

// Takes every jobs-th level starting at job, so job 1 of 4 plays levels 1, 5, 9 and so on. The
// table still has a row for every level, and the rows of other jobs stay empty.
OutcomeTable ScoreSampler::RunShare(int job, int jobs) const {
    const WordSolver solver(*content_->dictionary);
    const int levels = LevelCount();
    OutcomeTable table(static_cast<std::size_t>(levels));
    for (int level = job; level < levels; level += jobs) {
        auto& row = table[static_cast<std::size_t>(level)];
        for (std::size_t p = 0; p < profiles_.size(); ++p) {
            SimulatedPlayer player(content_, solver, profiles_[p]);
            // Levels past the end of the watch lists are played without watched words.
            if (static_cast<std::size_t>(level) < watch_.size()) player.Watch(watch_[static_cast<std::size_t>(level)]);
            std::vector<RoundOutcome>& outcomes = row.emplace_back();
            for (int round = 0; round < rounds_; ++round) {
                const std::uint64_t seed = Seed(level, static_cast<int>(p), round);
                RoundResult result = challenge_           ? player.PlayChallenge(level, seed)
                                     : dailyDays_ > 0     ? player.PlayDaily(daily::DateOfDay(firstDay_ + level), seed)
                                     : endlessLevels_ > 0 ? player.PlayEndless(level, seed)
                                                          : player.Play(level, seed);
                // Whole microseconds, as the workers' files carry them, so --jobs never changes a result.
                for (double& at : result.gemSeconds) at = static_cast<double>(std::llround(at * 1e6)) / 1e6;
                outcomes.push_back({result.score, result.stars, std::move(result.baseLetters),
                                    std::move(result.gemSeconds), std::move(result.watchedOnBoard)});
            }
        }
    }
    return table;
}

namespace {
// A child's share goes through a file of lines, one a round:
// "level profile score stars letters gems seconds... watched words...", gem times in microseconds
// and "-" for no letters.
void WriteShare(const OutcomeTable& table, const std::string& path) {
    std::ofstream out(path);
    for (std::size_t level = 0; level < table.size(); ++level)
        for (std::size_t p = 0; p < table[level].size(); ++p)
            for (const RoundOutcome& round : table[level][p]) {
                // For example, level 3, profile 1, score 250, two stars, no letters, one gem at
                // 1.5 seconds and the watched word "cat" give "3 1 250 2 - 1 1500000 1 cat".
                out << level << ' ' << p << ' ' << round.score << ' ' << round.stars << ' '
                    << (round.baseLetters.empty() ? "-" : round.baseLetters) << ' ' << round.gemSeconds.size();
                for (double at : round.gemSeconds) out << ' ' << std::llround(at * 1e6);
                out << ' ' << round.watchedOnBoard.size();
                for (const std::string& word : round.watchedOnBoard) out << ' ' << word;
                out << '\n';
            }
}

// Adds one worker's rounds to the table. Each level belongs to one worker, so its rounds keep the
// order in which they were played.
void ReadShare(OutcomeTable& table, const std::string& path, std::size_t profiles) {
    std::ifstream in(path);
    std::size_t level = 0, p = 0, count = 0;
    while (in >> level >> p) {
        // Checked before the indexing below, since both numbers come from the file.
        if (level >= table.size() || p >= profiles) throw std::runtime_error("a worker wrote a bad line to " + path);
        table[level].resize(profiles);
        RoundOutcome& round = table[level][p].emplace_back();
        in >> round.score >> round.stars >> round.baseLetters >> count;
        // The dash holds the field's place: with nothing there, the gem count would be read as the
        // letters.
        if (round.baseLetters == "-") round.baseLetters.clear();
        for (std::size_t i = 0; i < count; ++i) {
            long long micros = 0;
            in >> micros;
            round.gemSeconds.push_back(static_cast<double>(micros) / 1e6);
        }
        in >> count;
        round.watchedOnBoard.resize(count);
        for (std::string& word : round.watchedOnBoard) in >> word;
        // Catches a file that ends in the middle of a round.
        if (!in) throw std::runtime_error("a worker wrote a bad line to " + path);
    }
}
}  // namespace

OutcomeTable ScoreSampler::Run(int jobs) const {
    if (jobs <= 1) return RunShare(0, 1);
    // Built before the fork, so parent and children agree on the file names; getpid in a child
    // would give another number.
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
            // _exit skips the stdio flush and the exit handlers inherited from the parent, so
            // buffered output is flushed here first.
            std::fflush(nullptr);
            _exit(status);
        }
        children.push_back(child);
    }
    bool failed = false;
    // Every child is waited for before any file is read, so the files are finished by then.
    for (std::size_t job = 0; job < children.size(); ++job) {
        int status = 0;
        waitpid(children[job], &status, 0);
        if (WIFSIGNALED(status))
            std::fprintf(stderr, "calibrate worker %zu: ended by signal %d\n", job, WTERMSIG(status));
        failed |= !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    OutcomeTable table(static_cast<std::size_t>(LevelCount()));
    // With more jobs than levels, the extra workers' files are empty and add nothing. After a
    // failure the files are not read, only removed.
    for (int job = 0; job < jobs; ++job) {
        const std::string path = stem + std::to_string(job);
        if (!failed) ReadShare(table, path, profiles_.size());
        std::remove(path.c_str());
    }
    if (failed) throw std::runtime_error("a worker process failed");
    return table;
}

}  // namespace wordwyrm::calibrate
