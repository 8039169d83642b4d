// build_dictionary: builds the game's Dictionary resource from the SCOWL word lists, and checks
// the challenge words of the Challenges resource against it.

#include <CLI/CLI.hpp>
#include <iostream>
#include <stdexcept>

#include "ChallengeWordCheck.h"
#include "DictionaryBuilder.h"

namespace {

// The count comes before the words, so an empty set still prints a readable line such as "blocked
// (0):".
void PrintWords(const char* title, const std::set<std::string>& words) {
    std::cout << title << " (" << words.size() << "):";
    for (const std::string& word : words) std::cout << ' ' << word;
    std::cout << '\n';
}

// Writes the file before printing anything, so a failed write throws past the "wrote" line. The
// byte count is that of the joined text: cat and dog give 2 words and 7 bytes.
int BuildDictionary(const dictionary::DictionaryBuilder::Options& options, const std::string& out, bool report) {
    const auto result = dictionary::DictionaryBuilder(options).Build();
    const std::string text = dictionary::DictionaryBuilder::Format(result.words);
    dictionary::DictionaryBuilder::Write(text, out);
    if (report) {
        PrintWords("blocked", result.blocked);
        PrintWords("always included, missing from SCOWL", result.added);
    }
    std::cout << "wrote " << result.words.size() << " words (" << text.size() << " bytes) to " << out << '\n';
    return 0;
}

// Problems go to the error stream and make the exit code 1, so a script can stop on them; the
// summary of a good run goes to standard output.
int CheckWords(const std::string& challenges, const std::string& dictionaryPath) {
    const dictionary::ChallengeWordCheck check(dictionary::ChallengeWordCheck::ReadDictionary(dictionaryPath));
    const auto report = check.CheckFile(challenges);
    for (const std::string& problem : report.problems) std::cerr << problem << '\n';
    if (!report.problems.empty()) {
        std::cerr << report.problems.size() << " problem(s) in " << challenges << '\n';
        return 1;
    }
    std::cout << "ok: " << report.distinctWords << " challenge words in " << report.levels << " levels, all in "
              << dictionaryPath << " and spellable from their level's letters\n";
    return 0;
}

}  // namespace

// Returns 0 on success, 1 when challenge words have problems or an exception is caught, and 2 when
// neither mode was asked for. Arguments that CLI11 rejects, and --help, leave through CLI11_PARSE
// with the library's own code.
int main(int argc, char** argv) {
    CLI::App app{"Builds the Wordwyrm dictionary from SCOWL and checks challenge words against it"};
    dictionary::DictionaryBuilder::Options options;
    // The macro has to expand to a string literal, because the file name is attached by literal
    // concatenation at compile time.
    options.blocklist = WORDWYRM_DICTIONARY_LISTS "/blocklist.txt";
    options.alwaysInclude = WORDWYRM_DICTIONARY_LISTS "/always_include.txt";
    std::string scowl;
    std::string out;
    // CLI11 holds references to these variables and fills them during the parse.
    // capture_default_str takes the value present when it is called, so the defaults must be set
    // before the options are added.
    std::string blocklist = options.blocklist.string();
    std::string alwaysInclude = options.alwaysInclude.string();
    std::string challenges;
    std::string dictionaryPath = "content/Dictionary.txt";
    bool report = false;

    auto* scowlOption = app.add_option("--scowl", scowl, "Folder of SCOWL word lists, e.g. /usr/share/dict/scowl");
    auto* outOption = app.add_option("--out", out, "Dictionary file to write");
    app.add_option("--max-size", options.maxSize, "Largest SCOWL size to take words from")
        ->capture_default_str()
        ->check(CLI::Range(10, 95));
    app.add_option("--blocklist", blocklist, "Words never accepted")->capture_default_str();
    app.add_option("--always-include", alwaysInclude, "Words always accepted")->capture_default_str();
    app.add_flag("--report", report, "List the words the blocklist removed and the words added");
    auto* checkOption = app.add_option("--check-words", challenges, "Challenges file whose words to check");
    app.add_option("--dictionary", dictionaryPath, "Dictionary the challenge words must be in")->capture_default_str();
    // --scowl and --out each require the other, and --scowl cannot be combined with --check-words.
    // Since --out cannot appear without --scowl, that exclusion covers it as well.
    scowlOption->needs(outOption)->excludes(checkOption);
    outOption->needs(scowlOption);
    CLI11_PARSE(app, argc, argv);

    try {
        // A non-empty challenges path is what selects check mode; the build settings are not used
        // in that case.
        if (!challenges.empty()) return CheckWords(challenges, dictionaryPath);
        if (scowl.empty()) {
            std::cerr << "build_dictionary: give --scowl DIR --out FILE, or --check-words FILE\n" << app.help();
            return 2;
        }
        // Copies the parsed strings back into the options. A list path not given on the command
        // line still holds its default, so the copy leaves it unchanged.
        options.scowlFolder = scowl;
        options.blocklist = blocklist;
        options.alwaysInclude = alwaysInclude;
        return BuildDictionary(options, out, report);
    } catch (const std::exception& error) {
        std::cerr << "build_dictionary: error: " << error.what() << '\n';
        return 1;
    }
}
