/*
 * Runs whole builds on tiny lists in a temporary folder and compares the resulting sets with ones
 * worked out by hand. WriteScowl lays out files that differ in category, kind and size, so the
 * expected words depend on file selection as well as on word filtering. A second fixture reuses
 * the same paths for inputs that must throw, and checks the message of each.
 */
#include <gtest/gtest.h>

#include "DictionaryBuilder.h"
#include "ToolFixture.h"

namespace {

using dictionary::DictionaryBuilder;

class DictionaryBuilderTest : public ToolFixture {
protected:
    // Only names the paths. The files must be written before Build is called, since it throws when
    // one of them is missing.
    DictionaryBuilder::Options Options(int maxSize = 60) const {
        return {folder_ / "scowl", maxSize, folder_ / "block.txt", folder_ / "always.txt"};
    }

    void WriteScowl() const {
        // cat, cats, dog and abcdefgh (8 letters) pass. cat's and café hold characters outside
        // a-z, ox has 2 letters and abcdefghi has 9. The CRLF after shits must be stripped, or the
        // word would be missing from the blocked set.
        WriteFile("scowl/english-words.10", "cat\ncats\ncat's\ndog\ncafé\nox\nabcdefgh\nabcdefghi\nshit\nshits\r\n");
        WriteFile("scowl/american-words.50", "color\ncolors\n");
        WriteFile("scowl/british-words.60", "colour\n");
        WriteFile("scowl/variant_1-words.35", "yoghurt\n");
        // Size 70 exceeds the limit of 60, canadian is not a default category, and the four files
        // after it lack "-words." in their names.
        WriteFile("scowl/english-words.70", "zymurgy\n");
        WriteFile("scowl/canadian-words.10", "toque\n");
        WriteFile("scowl/english-upper.10", "London\nlondon\n");
        WriteFile("scowl/english-proper-names.10", "fred\n");
        WriteFile("scowl/english-abbreviations.10", "asap\n");
        WriteFile("scowl/english-contractions.10", "cant\n");
        WriteFile("block.txt", "shit\n");
        WriteFile("always.txt", "shlong\ncat\n");
    }
};

TEST_F(DictionaryBuilderTest, KeepsPlayableWordsOfTheChosenListsOnly) {
    WriteScowl();
    const auto result = DictionaryBuilder(Options()).Build();
    EXPECT_EQ(result.words, (std::set<std::string>{"abcdefgh", "cat", "cats", "color", "colors", "colour", "dog",
                                                   "shlong", "yoghurt"}));
    EXPECT_EQ(result.blocked, (std::set<std::string>{"shit", "shits"}));
    EXPECT_EQ(result.added, (std::set<std::string>{"shlong"}));
}

TEST_F(DictionaryBuilderTest, SizeCutOffIsInclusive) {
    WriteScowl();
    // At a limit of 50 the american list of size 50 is still read, while the british one of size
    // 60 is not.
    const auto words = DictionaryBuilder(Options(50)).Build().words;
    EXPECT_TRUE(words.contains("color"));
    EXPECT_FALSE(words.contains("colour"));
}

TEST_F(DictionaryBuilderTest, FormatIsSortedCommasWithNothingElse) {
    EXPECT_EQ(DictionaryBuilder::Format({"dog", "ant", "cat"}), "ant,cat,dog");
    EXPECT_EQ(DictionaryBuilder::Format({"cat"}), "cat");
    EXPECT_EQ(DictionaryBuilder::Format({}), "");

    const auto path = folder_ / "Dictionary.txt";
    DictionaryBuilder::Write("ant,cat", path);
    // 3 letters, a comma and 3 letters make 7 bytes; a trailing newline would make it 8.
    EXPECT_EQ(std::filesystem::file_size(path), 7u);
}

struct BadInput {
    const char* scowlFile;
    const char* blocklist;
    const char* alwaysInclude;
    const char* message;
};

void PrintTo(const BadInput& input, std::ostream* out) { *out << input.message; }

// The base fixture is already a GoogleTest class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DictionaryBuilderBadInput : public DictionaryBuilderTest, public testing::WithParamInterface<BadInput> {};

TEST_P(DictionaryBuilderBadInput, IsAnErrorThatSaysWhatIsWrong) {
    const BadInput& input = GetParam();
    // WriteFile creates the scowl folder as a side effect, so an empty file name leaves it absent,
    // as the "not a folder" case needs.
    if (*input.scowlFile) WriteFile(std::string("scowl/") + input.scowlFile, "cat\n");
    WriteFile("block.txt", input.blocklist);
    WriteFile("always.txt", input.alwaysInclude);
    try {
        DictionaryBuilder(Options()).Build();
        FAIL() << "expected: " << input.message;
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(input.message), std::string::npos) << error.what();
    }
}

// The size 95 list exists but lies above the default limit of 60. In the last case the blocked
// stem fart also covers farts, so a clash is found even when the two lists do not hold the same
// spelling.
INSTANTIATE_TEST_SUITE_P(
    Cases, DictionaryBuilderBadInput,
    testing::Values(BadInput{"", "", "", "is not a folder of SCOWL word lists"},
                    BadInput{"english-words.95", "", "", "no SCOWL word lists up to size 60"},
                    BadInput{"english-words.10", "", "cat\nFo\n", "always.txt:2: \"Fo\" is not a lower-case word"},
                    BadInput{"english-words.10", "", "toolongword\n", "\"toolongword\" is not a lower-case word"},
                    BadInput{"english-words.10", "fart\n", "farts\n",
                             "\"farts\" is both always included and blocked"}));

}  // namespace
