// "Large text" on the screens beyond the captions: the board's HUD, a tutorial, the rating prompt and
// the statistics, read through the automation state.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/ComfortSettings.h"
#include "core/PlayerProgress.h"
#include "support/GameFixture.h"

namespace wordwyrm::testing {
namespace {

using nlohmann::json;

// Eight numbered levels: the second tells a tutorial, the seventh opens the rating prompt.
std::shared_ptr<const GameContent> Levels() {
    std::string levels = R"({"levelDetails":[)";
    for (int i = 0; i < 8; ++i) {
        if (i) levels += ",";
        levels += R"({"LevelNumber":)" + std::to_string(i) +
                  R"(,"BaseLetters":"CATS","BaseVowels":"A","BaseConsonants":"T","StarOne":10,"StarTwo":20,)" +
                  R"("StarThree":30)" + (i == 1 ? R"(,"TutorialText":"Drag across the tiles+to spell a word")" : "") +
                  "}";
    }
    // Without a language pack, the rating prompt keeps its own texts.
    auto content = std::make_shared<GameContent>(*SmallContent(levels + "]}"));
    content->allTranslations.packs.clear();
    return content;
}

struct Rect {
    double x, y, w, h;
};
Rect RectOf(const json& r) { return {r[0], r[1], r[2], r[3]}; }

class LargeTextTest : public GameFixture {
protected:
    // The state of a screen reached from the main menu, with "Large text" on or off.
    json Screen(bool large, const std::string& handler, int level = 0) {
        TearDown();
        services = {};
        services.store.SetInt(keys::kLargeText, large ? 1 : 0);
        services.store.SetString("lettersFound", "4,3,2,1,0,0");
        services.store.SetInt("gemsFound", 12);
        services.store.SetString("naughtyFound", "bum:3");
        Launch(Levels());
        Advance(1.1);
        Game().progress.CurrentLevel = level;
        EXPECT_EQ(Click(handler)["ok"], true) << handler;
        Advance(0.3);
        return State();
    }
};

// The labels called by one of `names`, in drawing order.
std::vector<json> Labels(const json& state, const std::vector<std::string>& names) {
    std::vector<json> found;
    for (const auto& o : state["objects"])
        if (o.contains("text") && !o["text"].get<std::string>().empty() &&
            std::find(names.begin(), names.end(), o["name"]) != names.end())
            found.push_back(o);
    return found;
}

// What `label` is drawn on: the picture of its nearest ancestor that has one, else the canvas's width
// (a scrolling list runs on below the screen).
Rect Enclosing(const json& state, const json& label) {
    const json& objects = state["objects"];
    const std::string path = label["path"];
    auto at = std::find(objects.begin(), objects.end(), label);
    while (at != objects.begin()) {
        --at;
        const std::string ancestor = (*at)["path"].get<std::string>() + "/";
        if (path.rfind(ancestor, 0) == 0 && at->contains("bounds")) return RectOf((*at)["bounds"]);
    }
    return {0, -1e6, engine::kCanvasWidth, 2e6};
}

TEST_F(LargeTextTest, TheHudTutorialPromptAndStatisticsGrowAndStayOnTheirPanels) {
    struct Case {
        const char* screen;
        const char* handler;
        int level;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"the HUD", "StartGame", 0, {"LevelText", "StarTargetText", "ScoreText"}},
        {"a tutorial", "StartGame", 1, {"ZibboSaysText"}},
        {"the rating prompt", "StartGame", 6, {"QuestionText"}},
        {"the statistics", "OpenStatistics", 0, {"Title", "Heading", "StatisticLabel", "StatisticValue", "Detail"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const std::vector<json> off = Labels(Screen(false, c.handler, c.level), c.names);
        const json state = Screen(true, c.handler, c.level);
        const std::vector<json> on = Labels(state, c.names);
        ASSERT_EQ(on.size(), off.size());
        std::set<std::string> seen;
        for (std::size_t i = 0; i < on.size(); ++i) {
            const json& label = on[i];
            SCOPED_TRACE(label["path"].get<std::string>() + ": " + label["text"].get<std::string>());
            ASSERT_EQ(label["path"], off[i]["path"]);
            seen.insert(label["name"]);
            const double size = label["fontSize"];
            EXPECT_FLOAT_EQ(size, off[i]["fontSize"].get<double>() * ComfortSettings::kLargeTextScale);
            // The text's lines, centred in its box, stay inside the box's width and the picture under it.
            const std::string text = label["text"];
            const double height = size * static_cast<double>(1 + std::count(text.begin(), text.end(), '\n'));
            const Rect box = RectOf(label["box"]), panel = Enclosing(state, label);
            const double middle = box.y + box.h / 2;
            EXPECT_LE(height, box.h);
            EXPECT_GE(box.x, panel.x);
            EXPECT_LE(box.x + box.w, panel.x + panel.w);
            EXPECT_GE(middle - height / 2, panel.y);
            EXPECT_LE(middle + height / 2, panel.y + panel.h);
        }
        EXPECT_EQ(seen.size(), c.names.size()) << "each kind of text is on the screen";
    }
}

}  // namespace
}  // namespace wordwyrm::testing
