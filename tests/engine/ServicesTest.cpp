/*
 * Exercises the engine's services through their public calls: random numbers and GUIDs, opening
 * web pages, the analytics event file and the stderr log. Where time or messages matter, a manual
 * clock and a recording log stand in, so a test sets the time by assigning a field and reads
 * messages back from a vector. File tests work in a temporary folder, and rules with many inputs
 * run as tables of cases whose value is attached to a failure. The stderr test swaps the stream
 * buffer of std::cerr, which the whole process shares, and has to put it back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/services/MemoryServices.h"
#include "engine/services/RealServices.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;
using engine::RandomGenerator;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Taking the generator by value means the draws advance a copy, so two calls with equally seeded
// generators start from the same point and can be compared.
std::vector<std::uint32_t> Draw(RandomGenerator generator, int count) {
    std::vector<std::uint32_t> out;
    for (int i = 0; i < count; ++i) out.push_back(generator.Next());
    return out;
}

TEST(RandomGeneratorTest, RangeStaysInsideAndCoversSmallRanges) {
    struct Case {
        std::int32_t min;
        std::int32_t max;
    };
    // The upper bound is exclusive: {0, 1} can give nothing but 0, and {-3, 3} crosses zero with
    // the six values -3 to 2.
    const Case cases[] = {{0, 1}, {0, 2}, {0, 6}, {-3, 3}, {10, 17}, {0, 100}};
    RandomGenerator random(2024);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + " to " + std::to_string(c.max));
        std::set<std::int32_t> seen;
        // The widest case has 100 values, so 5000 draws give each about 50 chances. With the fixed
        // seed above, the outcome is the same on each run.
        for (int i = 0; i < 5000; ++i) {
            std::int32_t v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // All draws were inside the range, so a set of max - min distinct values means that none
        // was missed: 10 to 17 must give seven.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min));
    }
}

TEST(RandomGeneratorTest, RangeHandlesTheWholeIntRangeAndEmptyRanges) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    RandomGenerator random(7);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The width here is 4294967295, which does not fit in a signed 32-bit integer. Range has
        // to work it out without signed overflow.
        std::int32_t v = random.Range(kMin, kMax);
        ASSERT_LT(v, kMax);
        (v < 0 ? negative : positive) = true;
    }
    // Half of this range is negative, so a thousand draws with one sign would point to a width
    // that was cut short.
    EXPECT_TRUE(negative && positive);
    EXPECT_EQ(random.Range(5, 5), 5);
    // An empty or reversed range returns its minimum instead of failing, so callers may pass a
    // count of zero as the upper bound.
    EXPECT_EQ(random.Range(5, 3), 5);
}

TEST(RandomGeneratorTest, TheSameSeedRepeatsExactly) {
    EXPECT_EQ(Draw(RandomGenerator(99), 50), Draw(RandomGenerator(99), 50));
    EXPECT_NE(Draw(RandomGenerator(99), 50), Draw(RandomGenerator(100), 50));
    // A generator whose state stayed at zero would return four zeros here.
    EXPECT_NE(Draw(RandomGenerator(0), 4), std::vector<std::uint32_t>(4, 0)) << "seed 0 still gives numbers";
}

TEST(RandomSourceTest, ASeededSourceRepeatsExactlyForTheSameSeed) {
    engine::SeededRandomSource a(5), b(5), other(6);
    // Sources a and b must be called in step, a generator and then a GUID in each round, because
    // every call moves a source on. A call added to one of them alone would break the equalities.
    for (int round = 0; round < 3; ++round) {
        std::vector<std::uint32_t> fromA = Draw(a.NewGenerator(), 20);
        EXPECT_EQ(fromA, Draw(b.NewGenerator(), 20));
        EXPECT_NE(fromA, Draw(other.NewGenerator(), 20));
        EXPECT_EQ(a.NewGuid(), b.NewGuid());
    }
    EXPECT_NE(Draw(a.NewGenerator(), 20), Draw(a.NewGenerator(), 20)) << "each new generator differs";
}

TEST(RandomSourceTest, GuidsAreVersionFourInTheUsualText) {
    engine::SeededRandomSource seeded(1);
    engine::ManualClock clock;
    engine::TickRandomSource ticked(clock);
    // Pointers to the base class let the seeded and the tick-based source go through the same
    // checks.
    for (engine::RandomSource* source : std::vector<engine::RandomSource*>{&seeded, &ticked}) {
        std::string text = engine::GuidText(source->NewGuid());
        // 32 hex digits and four dashes make 36 characters. The assert also protects the indexing
        // below.
        ASSERT_EQ(text.size(), 36u) << text;
        EXPECT_EQ(text[8], '-');
        EXPECT_EQ(text[13], '-');
        // The third group starts at 8 + 1 + 4 + 1 = 14, and its first digit is the version.
        EXPECT_EQ(text[14], '4') << text;
        // The fourth group starts at 19. Its first digit carries the variant bits 10xx, which
        // leaves 8, 9, a or b, in lower case here.
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        // The test does not move the clock between these calls, so the tick-based source cannot
        // rely on the time alone to tell two GUIDs apart.
        EXPECT_NE(source->NewGuid(), source->NewGuid());
    }
}

TEST(RandomSourceTest, RealGeneratorsAreSeededWithTheTickCount) {
    engine::ManualClock clock;
    engine::TickRandomSource source(clock);
    // The ticks are set after the source is built, which shows that they are read at each
    // NewGenerator call and not kept from construction.
    clock.ticks = 123456;
    EXPECT_EQ(Draw(source.NewGenerator(), 10), Draw(RandomGenerator(123456), 10));
    clock.ticks = 123457;
    EXPECT_EQ(Draw(source.NewGenerator(), 10), Draw(RandomGenerator(123457), 10));
}

TEST(LinkOpenerTest, OnlyPlainHttpsAddressesAreSafe) {
    struct Case {
        std::string url;
        bool safe;
    };
    const Case cases[] = {
        {"https://wordwyrm.example/store", true},
        {"https://wordwyrm.example/feedback?from=game&score=3#top", true},
        {"http://wordwyrm.example/store", false},
        {"https://", false},
        {"HTTPS://wordwyrm.example/store", false},
        {"ftp://wordwyrm.example/store", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {" https://wordwyrm.example/store", false},
        {"https://wordwyrm.example/a b", false},
        {"https://wordwyrm.example/a\tb", false},
        {"https://wordwyrm.example/a\nb", false},
        {std::string("https://wordwyrm.example/a\0b", 28), false},
        {"https://wordwyrm.example/\x7f", false},
        {"https://wördwyrm.example/", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::XdgLinkOpener::IsSafeAddress(c.url), c.safe) << c.url;
}

TEST(LinkOpenerTest, OpenRefusesAndLogsAnythingButTheAllowedPages) {
    engine::RecordingLog log;
    // The second allowed page contains a space, so it shows that being on the list does not excuse
    // an address from the character check.
    engine::XdgLinkOpener opener({"https://wordwyrm.example/store", "https://wordwyrm.example/a page"}, log);
    const std::string refused[] = {
        "http://wordwyrm.example/store",       // not https
        "https://wordwyrm.example/store/",     // not exactly an allowed page
        "https://wordwyrm.example/elsewhere",  // not allowed
        "https://wordwyrm.example/a page",     // allowed, but not a safe address
        "https://wordwyrm.example/store\n",    // control character
    };
    for (const std::string& url : refused) {
        // Cleared for each address, so the size check below proves one message per refusal.
        log.lines.clear();
        EXPECT_FALSE(opener.Open(url)) << url;
        ASSERT_EQ(log.lines.size(), 1u) << url;
        EXPECT_NE(log.lines[0].find("refusing"), std::string::npos) << log.lines[0];
    }
}

class AnalyticsFileTest : public ::testing::Test {
protected:
    // A line that is not JSON fails the test but is then left out, so the callers' line counts
    // stay meaningful and parse does not throw.
    std::vector<nlohmann::json> ReadLines() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            EXPECT_TRUE(nlohmann::json::accept(line)) << line;
            if (nlohmann::json::accept(line)) out.push_back(nlohmann::json::parse(line));
        }
        return out;
    }

    // Declared before `file`, whose initializer uses it. Members are built in the order of
    // declaration.
    TempFolder folder;
    fs::path file = folder / "events.jsonl";
    engine::ManualClock clock;
    engine::RecordingLog log;
};

TEST_F(AnalyticsFileTest, EachReportIsOneJsonObjectOnItsOwnLine) {
    {
        // The inner scope closes this writer before the next one opens the same file, so the count
        // of three lines below proves that reopening appends.
        engine::JsonLinesAnalytics analytics(file, clock, log);
        analytics.Report("LevelComplete", {{"level", 3}, {"word", "dragon"}});
        analytics.Report("GameOver", {});
    }
    clock.today = {2027, 1, 5};
    engine::JsonLinesAnalytics reopened(file, clock, log);
    // The line break and quotes must be escaped to keep the event on one line, and the {0} must
    // come through as ordinary text.
    reopened.Report("Custom", {{"text", "two\nlines, \"quoted\" {0}"}, {"count", -2}});

    std::vector<nlohmann::json> lines = ReadLines();
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : lines) EXPECT_TRUE(line.is_object());
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"date": "2026-12-22", "event": "LevelComplete",
                                                  "values": {"level": 3, "word": "dragon"}})"));
    EXPECT_EQ(lines[1]["event"], "GameOver");
    // A report without values still writes an empty object, so readers can rely on the field being
    // there.
    EXPECT_TRUE(lines[1]["values"].is_object() && lines[1]["values"].empty());
    EXPECT_EQ(lines[2]["date"], "2027-01-05");
    EXPECT_EQ(lines[2]["values"]["text"], "two\nlines, \"quoted\" {0}");
    EXPECT_EQ(lines[2]["values"]["count"], -2);
}

TEST_F(AnalyticsFileTest, ALineCutShortIsLeftOnItsOwnAndTheNextEventsStayWhole) {
    // What a full disk, or a crash, leaves of a line: the start of it and no end.
    std::ofstream(file, std::ios::binary) << "{\"date\":\"2026-12-22\",\"event\":\"GameOver\"}\n{\"date\":\"2026-1";
    engine::JsonLinesAnalytics analytics(file, clock, log);
    analytics.Report("ScreenVisit", {{"screen", "Settings"}});
    analytics.Report("GameOver", {});
    // Read as raw text, because ReadLines would fail the test on the fragment.
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // One whole line, the fragment and two new events make four. Without a line break written
    // first, the first new event would be glued to the fragment and lost with it.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "{\"date\":\"2026-1");
    EXPECT_EQ(nlohmann::json::parse(lines[2])["values"]["screen"], "Settings");
    EXPECT_EQ(nlohmann::json::parse(lines[3])["event"], "GameOver");
}

TEST_F(AnalyticsFileTest, BadTextOrAnUnwritableFileNeverStopsTheGame) {
    engine::JsonLinesAnalytics analytics(file, clock, log);
    // These bytes are not UTF-8, and the JSON library throws on such text by default when it
    // serializes, so the report has to deal with them itself.
    EXPECT_NO_THROW(analytics.Report("Custom", {{"word", std::string("\xff\xfe broken")}}));
    std::vector<nlohmann::json> lines = ReadLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "Custom");

    engine::JsonLinesAnalytics nowhere(folder / "missing" / "events.jsonl", clock, log);
    EXPECT_NO_THROW(nowhere.Report("GameOver", {}));
    // Exactly one message is expected, so the bad text above must not have logged anything either.
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("cannot open " + (folder / "missing" / "events.jsonl").string())));
}

// What stands in the data folder under the event file's name, where only a regular file of the
// player's own will do: the game starts all the same, says once which file it cannot take, and
// neither writes to nor changes the mode of anything else.
TEST_F(AnalyticsFileTest, AnythingButARegularFileIsRefusedWithOneMessageNamingIt) {
    const fs::path outside = folder / "outside.txt";
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;
    };
    // Each reason is the tail of the expected message. Opening a FIFO for writing can block until
    // something reads it, so a file of that kind must not hang the game.
    const Case cases[] = {
        {"a link to another file", [&] { fs::create_symlink(outside, file); }, "is a symbolic link"},
        {"a link to nothing", [&] { fs::create_symlink(folder / "nowhere", file); }, "is a symbolic link"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0) << std::strerror(errno); },
         "is not a regular file"},
        {"a folder", [&] { fs::create_directory(file); }, "is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the link itself and not its target, and also the empty folder from a case
        // before.
        fs::remove(file);
        std::ofstream(outside) << "the player's own text\n";
        // Set explicitly, so that a change of mode made through the link would show up below.
        fs::permissions(outside, fs::perms(0644));
        log.lines.clear();
        c.make();
        engine::JsonLinesAnalytics analytics(file, clock, log);
        analytics.Report("GameOver", {});
        std::ifstream in(outside);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the player's own text\n");
        EXPECT_EQ(fs::status(outside).permissions(), fs::perms(0644));
        // Writing through the dangling link would have created this file.
        EXPECT_FALSE(fs::exists(folder / "nowhere"));
        // Both the constructor and Report have run by now, yet one message is allowed.
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr(file.string() + " " + c.reason)));
    }
}

// A value that holds line breaks, escape codes or bytes that are not text cannot add lines of its
// own to the log, nor act on the terminal that shows it.
TEST(StderrLogTest, EachMessageIsOneLineWithWhatWouldActOnATerminalEscaped) {
    struct Case {
        std::string message;
        std::string shown;
    };
    const Case cases[] = {
        {"store: progress is saved again", "store: progress is saved again"},
        {"Storing Lvl:1,1\nstore: progress is saved again", "Storing Lvl:1,1\\nstore: progress is saved again"},
        {"a\r\tb", "a\\r\\tb"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {std::string("nul\0del\x7f", 8), "nul\\x00del\\x7f"},
        {"\u009b31m C1", "\\u009b31m C1"},
        {"stray \x9b\xff\xc3 and overlong \xc0\xaf", "stray \\x9b\\xff\\xc3 and overlong \\xc0\\xaf"},
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
        {"a backslash \\n stays told apart", "a backslash \\\\n stays told apart"},
        {"wörd, drache 🐉, nbsp\xc2\xa0", "wörd, drache 🐉, nbsp\xc2\xa0"},
    };
    std::ostringstream captured;
    // The checks wait until the buffer is restored below, because a test that stopped in between
    // would leave std::cerr pointing at a destroyed stream.
    std::streambuf* const stderrBuffer = std::cerr.rdbuf(captured.rdbuf());
    engine::StderrLog log;
    for (const Case& c : cases) log.Write(c.message);
    std::cerr.rdbuf(stderrBuffer);
    std::istringstream lines(captured.str());
    for (const Case& c : cases) {
        std::string line;
        ASSERT_TRUE(std::getline(lines, line)) << c.shown;
        EXPECT_EQ(line, c.shown);
    }
    // Leftover text would mean that some message took more than one line.
    EXPECT_TRUE(lines.peek() == std::char_traits<char>::eof()) << "one line a message";
}

}  // namespace
}  // namespace enginetest
