// calibrate: plays every numbered level with the simulated player's skill profiles and sets the
// star thresholds from the scores. See content/calibration.md for how to run it.

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "CalibrationReport.h"
#include "ScoreSampler.h"
#include "core/GameContent.h"
#include "sim/SkillProfile.h"

namespace {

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
    CLI::App app{"Plays every numbered level with the simulated player and sets its star thresholds."};
    std::string folder = WORDWYRM_CONTENT_DIR;
    int rounds = 100;
    int jobs = 4;
    bool write = false;
    app.add_option("--content", folder, "content folder to read (and write with --write)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--rounds", rounds, "rounds per level and profile")->check(CLI::Range(1, 100000));
    app.add_option("--jobs", jobs, "worker processes")->check(CLI::Range(1, 64));
    app.add_flag("--write", write, "write Levels.json and calibration.md into the content folder");
    CLI11_PARSE(app, argc, argv);

    try {
        auto content = LoadContent(DirectoryContent(folder));
        const std::vector<SkillProfile>& profiles = SkillProfile::BuiltIn();
        const auto started = std::chrono::steady_clock::now();
        calibrate::ScoreTable scores = calibrate::ScoreSampler(content, profiles, rounds).Run(jobs);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const double played = static_cast<double>(content->levels.levelDetails.size() * profiles.size()) * rounds;
        std::fprintf(stderr, "calibrate: %.0f rounds in %.1f s with %d jobs: %.0f rounds per second\n", played, seconds,
                     jobs, played / seconds);

        calibrate::CalibrationReport report(content->levels.levelDetails, profiles, scores, rounds);
        if (!write) {
            std::fputs(report.Markdown().c_str(), stdout);
            return 0;
        }
        const std::filesystem::path dir(folder);
        bool ok = WriteFile(dir / "Levels.json", report.LevelsJson());
        ok = WriteFile(dir / "calibration.md", report.Markdown()) && ok;
        return ok ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "calibrate: %s\n", e.what());
        return 1;
    }
}
