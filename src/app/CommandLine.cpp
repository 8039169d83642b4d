/*
 * Turns the arguments into Options with CLI11 and finds the default data folder from the
 * environment. Validators refuse bad values while the parser runs. Options that must tell "not
 * given" from a value are first read into locals, and copied over only once parsing has succeeded
 * and their count shows that they were given.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "BuildConfig.h"
#include "daily/DailyBoard.h"

namespace wordwyrm {

namespace {
// A folder given on the command line must name something: an empty value would silently mean the
// built-in content or the default data folder.
const CLI::Validator kNotEmpty(
    [](const std::string& value) { return value.empty() ? std::string("must not be empty") : std::string(); }, "DIR");
// A frame count: a whole number of at least 1.
const CLI::Validator kAtLeastOne(
    [](const std::string& value) {
        long n = 0;
        std::size_t used = 0;
        try {
            n = std::stol(value, &used);
        } catch (const std::exception&) {
            // stol throws both when there is no number to read and when it does not fit a long.
            return std::string("must be a whole number of at least 1");
        }
        // stol stops at the first character it cannot use, so the whole text must have been read:
        // "12x" gives 12 with 2 of 3 characters used and is refused.
        return used == value.size() && n >= 1 ? std::string() : std::string("must be a whole number of at least 1");
    },
    "N");
// A day of the calendar, as yyyy-mm-dd.
const CLI::Validator kIsoDate(
    [](const std::string& value) {
        return daily::ParseIsoDate(value) ? std::string() : std::string("must be a date of the calendar as YYYY-MM-DD");
    },
    "YYYY-MM-DD");
// What --check-content holds when it is given without a folder: no command-line argument can hold a NUL.
const std::string kNoFolder(1, '\0');
}  // namespace

// On success `exitCode` is left as the caller set it; it is written only where nothing is
// returned.
std::optional<Options> ParseCommandLine(int argc, char** argv, int& exitCode) {
    Options options;
    CLI::App app{"Wordwyrm: drag across the letter tiles to spell words before the time runs out.", "wordwyrm"};
    app.set_version_flag("--version", std::string("wordwyrm ") + build::kVersionLine);
    app.add_flag("--headless", options.headless,
                 "Run without a window, driven by JSON commands on stdin (see docs/automation.md)");
    app.add_option("--content", options.contentDir,
                   "Read Levels.json, Dictionary.txt, translations.json and Challenges.json from DIR")
        ->option_text("DIR")
        ->check(kNotEmpty);
    app.add_option("--data-dir", options.dataDir, "Keep the player's progress in DIR (default $XDG_DATA_HOME/wordwyrm)")
        ->option_text("DIR")
        ->check(kNotEmpty);
    std::string checkDir;
    CLI::Option* checkOption = app.add_option("--check-content", checkDir,
                                              "Check the content in DIR (none: the built-in content), print one line "
                                              "per problem and exit: 0 when it is clean, 1 when there are problems, "
                                              "2 when DIR is not a folder")
                                   ->option_text("[DIR]")
                                   ->expected(0, 1)
                                   ->default_str(kNoFolder);
    std::uint64_t seed = 0;
    CLI::Option* seedOption =
        app.add_option("--seed", seed, "Fix the random source for a reproducible run")->option_text("N");
    std::string today;
    CLI::Option* todayOption =
        app.add_option("--today", today, "Take this day, in universal time, for today (the daily board; for tests)")
            ->option_text("YYYY-MM-DD")
            ->check(kIsoDate);
    // The check lets no value below 1 through, so the initial -1 in Options still means that no
    // limit was given.
    app.add_option("--max-frames", options.maxFrames,
                   "Quit after N frames, which then come 60 a second even at rest (benchmarks, screenshots)")
        ->option_text("N")
        ->check(kAtLeastOne);
    // The requests for help and version are ParseErrors too in CLI11, so they must be caught
    // before the general handler, or they would end as mistakes with code 2.
    try {
        app.parse(argc, argv);
        // CLI11 runs no check on an empty value of an option whose value may be left out.
        if (checkOption->count() > 0 && checkDir.empty())
            throw CLI::ValidationError(checkOption->get_name(), "must not be empty");
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        exitCode = 0;
        return std::nullopt;
    } catch (const CLI::CallForVersion&) {
        std::cout << app.version() << '\n';
        exitCode = 0;
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        std::cerr << "wordwyrm: " << e.what() << "\n\n" << app.help();
        exitCode = 2;
        return std::nullopt;
    }
    // The count decides, not the value, as 0 is a seed like others.
    if (seedOption->count() > 0) options.seed = seed;
    // kIsoDate has already parsed this text once, so a day comes out here.
    if (todayOption->count() > 0) options.today = daily::ParseIsoDate(today);
    // Three cases: without the option the field stays unset and the game plays; the option alone
    // leaves kNoFolder, which becomes an empty path; a named folder is passed on as its path.
    if (checkOption->count() > 0)
        options.checkContentDir = checkDir == kNoFolder ? std::filesystem::path() : std::filesystem::path(checkDir);
    return options;
}

std::filesystem::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An unset, empty or relative XDG_DATA_HOME is passed over for HOME, so "data" would not put
    // the store under the current folder.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "wordwyrm";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "wordwyrm";
    return {};
}

}  // namespace wordwyrm
