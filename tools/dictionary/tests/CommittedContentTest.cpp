// The committed content must be what the tool makes from SCOWL, and its challenge words must pass.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ChallengeWordCheck.h"
#include "DictionaryBuilder.h"

namespace {

using dictionary::ChallengeWordCheck;
using dictionary::DictionaryBuilder;

const std::filesystem::path kContent = WORDWYRM_CONTENT_DIR;

// Binary mode keeps line endings untranslated, which a byte comparison needs. A file that cannot
// be opened yields an empty string, not an error.
std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CommittedContentTest, DictionaryIsRebuiltByteForByte) {
    // Without the SCOWL lists there is nothing to rebuild from, so the test is skipped and the
    // byte comparison takes place only where they are installed.
    if (!std::filesystem::is_directory(WORDWYRM_SCOWL_DIR))
        GTEST_SKIP() << "SCOWL is not installed (apt-get install scowl)";
    // The values follow the member order of Options. Swapping the two list paths there would still
    // compile, but each list would then be read as the other.
    const DictionaryBuilder::Options options{WORDWYRM_SCOWL_DIR, 60, WORDWYRM_DICTIONARY_LISTS "/blocklist.txt",
                                             WORDWYRM_DICTIONARY_LISTS "/always_include.txt"};
    const std::string rebuilt = DictionaryBuilder::Format(DictionaryBuilder(options).Build().words);
    // Compare sizes first: a mismatch of the whole 300 kB text would flood the log.
    const std::string committed = ReadWhole(kContent / "Dictionary.txt");
    ASSERT_EQ(rebuilt.size(), committed.size()) << "rebuild content/Dictionary.txt, see docs/dictionary.md";
    // Comparing inside EXPECT_TRUE leaves both texts out of the failure message, where EXPECT_EQ
    // would print them.
    EXPECT_TRUE(rebuilt == committed) << "rebuild content/Dictionary.txt, see docs/dictionary.md";
}

TEST(CommittedContentTest, MascotWordsAreAcceptedAndSlursAreNot) {
    const auto words = ChallengeWordCheck::ReadDictionary(kContent / "Dictionary.txt");
    // Words such as grape and drape contain an offensive word but must stay playable, so blocking
    // by a match anywhere inside a word would be too broad.
    for (const char* word :
         {"pants", "bottom", "bum", "boobs",  "willy", "shlong", "poo",  "wee",   "poop",  "boob",
          "wang",  "fart",   "cat", "colour", "color", "quiz",   "jinx", "grape", "drape", "rapeseed"})
        EXPECT_TRUE(words.contains(word)) << word;
    for (const char* word :
         {"fuck", "fucking", "shits", "cunt", "nigger", "faggots", "wank", "spic", "rapist", "raping", "molester"})
        EXPECT_FALSE(words.contains(word)) << word;
}

TEST(CommittedContentTest, ChallengeWordsPassTheCheck) {
    const ChallengeWordCheck check(ChallengeWordCheck::ReadDictionary(kContent / "Dictionary.txt"));
    const auto report = check.CheckFile(kContent / "Challenges.json");
    // Each problem becomes a failure of its own, so one run shows them all.
    for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
}

}  // namespace
