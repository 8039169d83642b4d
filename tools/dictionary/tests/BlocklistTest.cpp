/*
 * Pins down by example which forms of a blocked stem are refused and how protected words limit
 * that. A table of words runs against one fixed list, a separate test covers a word that is both
 * listed and protected, and the last test goes through files to cover the list syntax and its
 * errors.
 */
#include <gtest/gtest.h>

#include "Blocklist.h"
#include "ToolFixture.h"

namespace {

using dictionary::Blocklist;

struct BlockCase {
    const char* word;
    bool blocked;
};

// GoogleTest finds this by argument-dependent lookup and prints the word for a case instead of the
// raw bytes of the struct.
void PrintTo(const BlockCase& c, std::ostream* out) { *out << c.word; }

// Blocked stems: shit, gyp, titty, dago, bitch; "spice" is protected from the stem "spic".
class BlocklistInflections : public testing::TestWithParam<BlockCase> {};

TEST_P(BlocklistInflections, BlocksStemsAndTheirFormsOnly) {
    const Blocklist list = Blocklist::FromEntries({"shit", "gyp", "titty", "dago", "bitch", "spic"}, {"spice"});
    EXPECT_EQ(list.Blocks(GetParam().word), GetParam().blocked) << GetParam().word;
}

// The blocked forms include a doubled consonant (gypped), y turned into ies (titties) and an added
// es (dagoes). Among the others, gypsum merely begins like a stem, tit is shorter than its stem,
// and spiced belongs to the protected spice.
INSTANTIATE_TEST_SUITE_P(Words, BlocklistInflections,
                         testing::Values(BlockCase{"shit", true}, BlockCase{"shits", true}, BlockCase{"shitting", true},
                                         BlockCase{"shitted", true}, BlockCase{"gypped", true},
                                         BlockCase{"gypping", true}, BlockCase{"titties", true},
                                         BlockCase{"dagoes", true}, BlockCase{"bitches", true},
                                         BlockCase{"bitched", true}, BlockCase{"spics", true},
                                         BlockCase{"spices", false}, BlockCase{"spiced", false},
                                         BlockCase{"spicing", false}, BlockCase{"shift", false},
                                         BlockCase{"gypsum", false}, BlockCase{"tit", false}, BlockCase{"bit", false}));

// The entry wop is both listed and protected: the word itself stays blocked, while the protection
// lets its form wops through.
TEST(BlocklistTest, ProtectionNeverOverridesAListedWord) {
    const Blocklist list = Blocklist::FromEntries({"wop", "wopper"}, {"wop"});
    EXPECT_TRUE(list.Blocks("wop"));
    EXPECT_TRUE(list.Blocks("wopper"));
    EXPECT_FALSE(list.Blocks("wops"));
}

class BlocklistFile : public ToolFixture {};

TEST_F(BlocklistFile, ReadsNotesExceptionsAndRejectsOddEntries) {
    // One text mixes a note, a blank line, surrounding spaces and a CRLF ending; the leading "!"
    // marks spice as protected.
    const Blocklist list = Blocklist::Load(WriteFile("ok.txt", "# note\n\n  spic \n!spice\r\n"));
    EXPECT_TRUE(list.Blocks("spics"));
    EXPECT_FALSE(list.Blocks("spiced"));

    try {
        Blocklist::Load(WriteFile("bad.txt", "fine\nNot Fine\n"));
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("bad.txt:2: \"Not Fine\""), std::string::npos) << error.what();
    }
    EXPECT_THROW(Blocklist::Load(folder_ / "missing.txt"), std::runtime_error);
}

}  // namespace
