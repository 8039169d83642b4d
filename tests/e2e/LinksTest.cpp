// A build that sets its pages (tests/test-links-settings.cmake) opens exactly those, as the
// protocol's `links` shows.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "support/RunGame.h"

namespace wordwyrm::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Plays one headless session from a script written in advance and checks which pages each click
// opened. The script goes to the settings, takes one state there, then sends a click and a state
// for each button, so answers and buttons are matched purely by position.
TEST(LinksTest, EachButtonOpensTheOnePageItsBuildSets) {
    const std::pair<const char*, const char*> buttons[] = {
        {"OpenFeedbackSurvey", "https://forms.test/survey"},
        {"OpenFacebook", "https://social.test/facebook"},
        {"OpenTwitter", "https://social.test/twitter"},
        {"OpenInstagram", "https://social.test/instagram"},
        {"OpenLicences", WORDWYRM_BUILD_NOTICES},  // a program run from its build shows the build's own file
    };
    std::string input;
    auto send = [&input](const json& command) { input += command.dump() + "\n"; };
    send({{"cmd", "advance"}, {"seconds", 1.5}});
    send({{"cmd", "click"}, {"handler", "GoToSettings"}});
    send({{"cmd", "advance"}, {"seconds", 0.5}});
    send({{"cmd", "state"}});
    for (const auto& [handler, page] : buttons) {
        send({{"cmd", "click"}, {"handler", handler}});
        send({{"cmd", "state"}});
    }
    const fs::path dir = fs::temp_directory_path() / ("wordwyrm-links-" + std::to_string(::getpid()));
    ProcessResult r = RunGame({"--headless", "--data-dir", (dir / "data").string()}, input, dir);
    fs::remove_all(dir);
    ASSERT_EQ(r.exitCode, 0) << r.err;

    std::vector<json> answers;
    std::istringstream out(r.out);
    for (std::string line; std::getline(out, line);) answers.push_back(json::parse(line));
    // Four commands come before the buttons and two belong to each, so five buttons make 14
    // answers; the count is asserted first because the indexes below rely on it.
    ASSERT_EQ(answers.size(), 4u + 2 * std::size(buttons)) << r.out;
    EXPECT_EQ(answers[3]["scene"], "Settings");
    EXPECT_EQ(answers[3]["links"], json::array());
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        SCOPED_TRACE(buttons[i].first);
        EXPECT_EQ(answers[4 + 2 * i]["ok"], true);
        // Button 2, for example, has its click at answer 8 and its state at 9. The whole array is
        // compared, so a page left over from an earlier button would fail too.
        EXPECT_EQ(answers[5 + 2 * i]["links"], json::array({buttons[i].second}));
    }
}

}  // namespace
}  // namespace wordwyrm::testing
