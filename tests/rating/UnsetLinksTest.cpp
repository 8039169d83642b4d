// A build that sets none of its pages (linked with tests/no-links-settings.cmake): no control offers
// a page, and the rating prompt still thanks the player and keeps the date, opening nothing.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/World.h"
#include "scenes/RatingPromptKit.h"
#include "scenes/SceneKit.h"
#include "scenes/SocialLinksKit.h"
#include "screens/ExternalPages.h"
#include "support/GameFixture.h"

namespace wordwyrm::testing {
namespace {

class UnsetLinksTest : public GameFixture {
protected:
    // Unlike the tests with links, this uses the game's ordinary launch, and opened pages are
    // looked for in the recorder that belongs to the services.
    void SetUp() override {
        services.clock.today = {2027, 3, 5};
        Launch();
        Advance(1.1);
    }
    // The buttons of the current screen that would open a page.
    std::vector<std::string> PageButtons() {
        std::vector<std::string> found;
        const nlohmann::json state = State();
        // Objects without a handler read as an empty name and match none of the four, so labels
        // and pictures are passed over.
        for (const auto& o : state["objects"]) {
            const std::string handler = o.value("handler", "");
            if (handler == "OpenFeedbackSurvey" || handler == "OpenFacebook" || handler == "OpenTwitter" ||
                handler == "OpenInstagram")
                found.push_back(handler);
        }
        return found;
    }
};

TEST_F(UnsetLinksTest, TheSettingsScreenOffersNoSurveyAndNoSocialPages) {
    // The condition the other checks rest on: if this build had a page after all, finding no
    // buttons below would mean nothing.
    EXPECT_TRUE(pages::All().empty());
    ASSERT_EQ(Click("GoToSettings")["ok"], true);
    Advance(0.5);
    ASSERT_EQ(Scene(), "Settings");
    EXPECT_TRUE(PageButtons().empty());
    EXPECT_EQ(world->SceneRoot().FindDescendant("Feedback"), nullptr);
}

TEST_F(UnsetLinksTest, EveryWayThroughThePromptThanksAndKeepsTheDateButOpensNothing) {
    // Only the second answers that would open a page are tried. The declining ones open nothing in
    // any build.
    const std::pair<const char*, const char*> ways[] = {{"ShowPositivePanel", "PositivePanelPositive"},
                                                        {"ShowNegativePanel", "NegativePanelPositive"}};
    for (const auto& [first, second] : ways) {
        SCOPED_TRACE(second);
        // The first way stores the date, and a prompt that finds one shows no panel, so the second
        // way needs it cleared.
        services.store.SetString("AskedForReview", "");
        world->RegisterScene("PromptTest", [](engine::World& w) {
            engine::GameObject& root = w.CreateObject("PromptTest");
            root.position = {engine::kCanvasWidth * 0.5f, 0, 0};
            kit::AddRatingPrompt(root.CreateChild("Holder"), {0, 900});
            kit::AddSocialLinks(root.CreateChild("SocialLinks"), {0, 1650});
        });
        // Loading the scene again builds a new prompt, back on its first question.
        world->LoadScene("PromptTest");
        Advance(0.1);
        EXPECT_TRUE(PageButtons().empty());
        ASSERT_EQ(Click(first)["ok"], true);
        ASSERT_EQ(Click(second)["ok"], true);
        EXPECT_TRUE(world->SceneRoot().FindDescendant("ThankYouPanel")->ActiveInHierarchy());
        EXPECT_EQ(services.store.GetString("AskedForReview", ""), "05/03/2027");
        EXPECT_TRUE(services.links.opened.empty());
        // The store page has its own log line starting with "s="; it must be left out too, not
        // just the opening.
        EXPECT_TRUE(std::none_of(services.log.lines.begin(), services.log.lines.end(),
                                 [](const std::string& line) { return line.rfind("s=", 0) == 0; }));
    }
}

}  // namespace
}  // namespace wordwyrm::testing
