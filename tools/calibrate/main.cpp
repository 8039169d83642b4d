// calibrate: plays every numbered level with the simulated player's skill profiles and sets the
// star thresholds from the scores, plays the challenge's levels and sets their gem targets, and
// reports how the endless levels' fixed stars sit with the same players, and makes and checks a run of
// daily boards and sets their stars. See content/calibration.md, content/challenge-calibration.md,
// content/endless-calibration.md and content/daily-calibration.md for how to run it.

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "CalibrationReport.h"
#include "ChallengeReport.h"
#include "DailyReport.h"
#include "EndlessReport.h"
#include "ScoreSampler.h"
#include "core/GameContent.h"
#include "core/WordSolver.h"
#include "daily/DailyBoard.h"
#include "sim/SkillProfile.h"

namespace {

// Closes the stream before testing it, because buffered text may reach the disk only at the close;
// a failed open, write or flush then all show up in the one test. Binary mode keeps line endings
// the same on every platform. An existing file is emptied on opening, so a failed write does not
// leave the old text in place.
bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (out) return true;
    std::fprintf(stderr, "calibrate: could not write %s\n", path.string().c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace wordwyrm;
    CLI::App app{
        "Plays every numbered level and every challenge level with the simulated player and sets the star "
        "thresholds and the gem targets; plays the first endless levels and reports their stars; makes, plays and "
        "checks a year of daily boards and sets their stars."};
    std::string folder = WORDWYRM_CONTENT_DIR;
    // With 100 rounds, NearestRank takes the 10th percentile from rank ceil(0.10 * 100) = 10, the
    // tenth lowest score; fewer rounds make the percentiles coarser.
    int rounds = 100;
    // Levels are shared out by index modulo jobs: with 4, job 0 plays levels 0, 4, 8 and so on.
    // Seeds do not depend on the job, so this number changes the speed and not the scores.
    int jobs = 4;
    int endlessLevels = 100;
    bool write = false;
    std::string part = "all";
    std::string dailyFrom = "2027-01-01";
    int dailyDays = 365;
    app.add_option("--content", folder, "content folder to read (and write with --write)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--rounds", rounds, "rounds per level and profile")->check(CLI::Range(1, 100000));
    app.add_option("--jobs", jobs, "worker processes")->check(CLI::Range(1, 64));
    app.add_option("--part", part,
                   "what to calibrate: all, levels (the star thresholds), challenge (the gem targets) or endless "
                   "(a report on the endless levels' stars) or daily (the daily boards and their stars)")
        ->check(CLI::IsMember({"all", "levels", "challenge", "endless", "daily"}));
    app.add_option("--daily-from", dailyFrom, "the first daily board's date")
        ->option_text("YYYY-MM-DD")
        ->check(CLI::Validator(
            [](const std::string& value) {
                // CLI11 takes an empty string as success and any other text as the error to show.
                return daily::ParseIsoDate(value) ? std::string() : std::string("must be a date as YYYY-MM-DD");
            },
            "YYYY-MM-DD"));
    app.add_option("--daily-days", dailyDays, "daily boards to make and play")->check(CLI::Range(1, 100000));
    app.add_option("--endless-levels", endlessLevels, "endless levels to play, from level 0")
        ->check(CLI::Range(1, 100000));
    // WORDWYRM_DAILY_HEADER is joined to its neighbours here, so the build must define it as a
    // string literal.
    app.add_flag("--write", write,
                 "write Levels.json and calibration.md, Challenges.json and challenge-calibration.md, "
                 "endless-calibration.md and daily-calibration.md into the content folder, and the daily stars "
                 "into the game's source (" WORDWYRM_DAILY_HEADER ")");
    // Returns from main on bad options or --help, so nothing is loaded or played in those cases.
    CLI11_PARSE(app, argc, argv);

    try {
        auto content = LoadContent(DirectoryContent(folder));
        const std::vector<SkillProfile>& profiles = SkillProfile::BuiltIn();
        const std::filesystem::path dir(folder);
        // Each write below calls WriteFile before "&& ok"; the other way round, one failure would
        // skip the writes after it.
        bool ok = true;
        // The dereference relies on the option's validator for a date that was passed in; the
        // default above must parse too.
        const std::int64_t firstDay = daily::DayNumber(*daily::ParseIsoDate(dailyFrom));
        // Plays one part's rounds and reports the speed. The defaults select the numbered levels;
        // a caller sets at most one of endless, challenge and days. The sampler has to be fully
        // set up before Run, which works from those settings.
        auto sample = [&](const std::shared_ptr<const GameContent>& levels, const char* what,
                          std::vector<std::vector<std::string>> watch, int endless = 0, bool challenge = false,
                          int days = 0) {
            const auto started = std::chrono::steady_clock::now();
            calibrate::ScoreSampler sampler(levels, profiles, rounds);
            sampler.Watch(std::move(watch));
            sampler.Endless(endless);
            if (challenge) sampler.Challenge();
            if (days > 0) sampler.Daily(firstDay, days);
            calibrate::OutcomeTable outcomes = sampler.Run(jobs);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            // Levels times profiles times rounds: 365 daily boards at 100 rounds give 36,500
            // rounds for each profile. The cast comes before the last factor, so that product is
            // made in floating point.
            const double played = static_cast<double>(outcomes.size() * profiles.size()) * rounds;
            // Progress goes to stderr so that stdout carries only the Markdown reports and can be
            // redirected to a file.
            std::fprintf(stderr, "calibrate: %s: %.0f rounds in %.1f s with %d jobs: %.0f rounds per second\n", what,
                         played, seconds, jobs, played / seconds);
            return outcomes;
        };
        // With "all" the four parts run in this order. The content is not loaded again after a
        // write, so later parts still play what was read at the start.
        if (part == "all" || part == "levels") {
            calibrate::CalibrationReport report(content->levels.levelDetails, profiles,
                                                calibrate::Scores(sample(content, "levels", {})), rounds);
            if (write) {
                ok = WriteFile(dir / "Levels.json", report.LevelsJson()) && ok;
                ok = WriteFile(dir / "calibration.md", report.Markdown()) && ok;
            } else {
                std::fputs(report.Markdown().c_str(), stdout);
            }
        }
        if (part == "all" || part == "challenge") {
            // The rounds are played on the content ChallengeWithoutTargets returns, while the
            // report receives the challenges as loaded. The last two arguments mean no endless
            // levels and challenge mode on.
            calibrate::ChallengeReport report(content->challenges, profiles,
                                              sample(calibrate::ChallengeWithoutTargets(*content), "challenge",
                                                     calibrate::ChallengeWatchLists(content->challenges), 0, true),
                                              rounds);
            if (write) {
                ok = WriteFile(dir / "Challenges.json", report.ChallengesJson()) && ok;
                ok = WriteFile(dir / "challenge-calibration.md", report.Markdown()) && ok;
            } else {
                std::fputs(report.Markdown().c_str(), stdout);
            }
        }
        if (part == "all" || part == "endless") {
            calibrate::EndlessReport report(profiles, sample(content, "endless", {}, endlessLevels), rounds);
            if (write)
                ok = WriteFile(dir / "endless-calibration.md", report.Markdown()) && ok;
            else
                std::fputs(report.Markdown().c_str(), stdout);
        }
        if (part == "all" || part == "daily") {
            const WordSolver solver(*content->dictionary);
            // The report and the sampler must get the same first day, since outcome i belongs to
            // day firstDay + i. By default that runs from 2027-01-01 to 2027-12-31.
            calibrate::DailyReport report(*content, solver, profiles, firstDay,
                                          sample(content, "daily", {}, 0, false, dailyDays), rounds);
            if (write) {
                ok = WriteFile(dir / "daily-calibration.md", report.Markdown()) && ok;
                // This path comes from the build and not from --content, so another content folder
                // still updates the same header.
                ok = WriteFile(WORDWYRM_DAILY_HEADER, report.Header()) && ok;
            } else {
                std::fputs(report.Markdown().c_str(), stdout);
            }
            if (!report.Passes()) std::fprintf(stderr, "calibrate: not every daily board is fair\n");
            // An unfair board makes the exit status 1 even without --write; the files above are
            // written before this verdict, so the report is there to read.
            ok = report.Passes() && ok;
        }
        return ok ? 0 : 1;
    } catch (const std::exception& e) {
        // An exception ends the run at once: the remaining parts are skipped, and files already
        // written stay.
        std::fprintf(stderr, "calibrate: %s\n", e.what());
        return 1;
    }
}
