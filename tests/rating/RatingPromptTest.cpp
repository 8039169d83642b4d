// The rating prompt with its panels, answers and links, on a small scene of its own and on both
// boards that open it; and the social links.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "BuildConfig.h"
#include "board/GameBoardController.h"
#include "core/AnalyticsEvents.h"
#include "core/PlayerProgress.h"
#include "endless/RandomModeController.h"
#include "engine/services/RealServices.h"
#include "engine/ui/Label.h"
#include "scenes/RatingPromptKit.h"
#include "scenes/SceneKit.h"
#include "scenes/SocialLinksKit.h"
#include "screens/ExternalPages.h"
#include "screens/RateAppControl.h"
#include "support/GameFixture.h"

namespace wordwyrm::testing {
namespace {

using nlohmann::json;
using Params = engine::AnalyticsValues;

// Each caption of the prompt, the text of the language pack it shows, and that text's name.
struct Caption {
    // Pointers to members, so one table serves any prompt and any pack: the label is looked up in
    // the RateAppControl at hand and the text in the translations at hand.
    engine::Label* RateAppControl::*label;
    std::string translationstrings::*text;
    const char* name;
};
const Caption kCaptions[] = {
    {&RateAppControl::DefaultQuestionText, &translationstrings::review_default_question, "review_default_question"},
    {&RateAppControl::DefaultPositiveButton, &translationstrings::review_default_positive, "review_default_positive"},
    {&RateAppControl::DefaultNegativeButton, &translationstrings::review_default_negative, "review_default_negative"},
    {&RateAppControl::PositiveQuestionText, &translationstrings::review_positive_question, "review_positive_question"},
    {&RateAppControl::PositivePositiveButton, &translationstrings::review_positive_positive,
     "review_positive_positive"},
    {&RateAppControl::PositiveNegativeButton, &translationstrings::review_positive_negative,
     "review_positive_negative"},
    {&RateAppControl::NegativeQuestionText, &translationstrings::review_negative_question, "review_negative_question"},
    {&RateAppControl::NegativePositiveButton, &translationstrings::review_negative_positive,
     "review_negative_positive"},
    {&RateAppControl::NegativeNegativeButton, &translationstrings::review_negative_negative,
     "review_negative_negative"},
    {&RateAppControl::ThankYouText, &translationstrings::review_thankyou_message, "review_thankyou_message"},
    {&RateAppControl::ThankYouButton, &translationstrings::review_thankyou_button, "review_thankyou_button"},
};

// A pack for `language` whose every review text names its language and field.
translationpack Pack(const std::string& language) {
    // For "en" the first text becomes "en review_default_question". Since each text is different,
    // a caption shown on the wrong label or taken from the wrong language cannot pass for the
    // right one.
    translationpack pack;
    pack.language = language;
    for (const Caption& caption : kCaptions) pack.translations.*caption.text = language + " " + caption.name;
    return pack;
}

// Eight numbered levels without tutorials, so level 6 is a numbered rating level; a pack for
// each language given, in that order.
std::shared_ptr<const GameContent> Content(const std::vector<std::string>& languages = {"en", "fr"}) {
    // The level list is put together as JSON, with a comma before each entry but the first, and
    // read by SmallContent like any other level data.
    std::string levels = R"({"levelDetails":[)";
    for (int i = 0; i < 8; ++i) {
        if (i) levels += ",";
        levels +=
            R"({"LevelNumber":)" + std::to_string(i) +
            R"(,"BaseLetters":"CATS","BaseVowels":"A","BaseConsonants":"T","StarOne":10,"StarTwo":20,"StarThree":30})";
    }
    // Works on a copy of the content, whose packs are then replaced by the ones asked for. A
    // language given twice yields two packs, which the caption test relies on.
    auto content = std::make_shared<GameContent>(*SmallContent(levels + "]}"));
    content->allTranslations.packs.clear();
    for (const std::string& language : languages) content->allTranslations.packs.push_back(Pack(language));
    return content;
}

// Records each page opened, and lets a test look at the screen at that moment.
struct WatchedLinks : engine::LinkOpener {
    // The address is recorded before the callback runs, so the callback already finds it in the
    // list. The result is true for any address, as if the page had opened.
    bool Open(const std::string& url) override {
        opened.push_back(url);
        if (onOpen) onOpen(url);
        return true;
    }
    std::vector<std::string> opened;
    std::function<void(const std::string&)> onOpen;
};

// Each test launches the game itself through LaunchWith, because the content differs between tests
// and several of them launch more than once. SetUp only fixes the date, given as year, month, day;
// the game writes it as "05/03/2027", day first.
class RatingPromptTest : public GameFixture {
protected:
    void SetUp() override { services.clock.today = {2027, 3, 5}; }

    // The game on its main menu, its pages opened through `links`.
    void LaunchWith(std::shared_ptr<const GameContent> content = Content()) {
        // A copy of the recording services in which only the link opener is exchanged. It points
        // at the fixture's `links`, which must therefore outlive the world.
        engine::Services with = services.Get();
        with.links = &links;
        world = std::make_unique<engine::World>(with);
        LaunchGame(*world, std::move(content));
        // The session drives and reports on the world just launched, so a new world needs a new
        // session; keeping the old one would leave it tied to the world it was made with.
        session = std::make_unique<engine::headless::HeadlessSession>(
            *world, engine::headless::Recorders{&services.audio, &services.analytics, &services.log},
            ReportBoard(*world));
        Advance(1.1);
        ASSERT_EQ(Scene(), "MainMenu");
    }

    // A scene holding nothing but a shown prompt and the social links, as a screen would hold them.
    void OpenPromptScene() {
        // The builder runs when the scene is loaded, not here, and runs again on each load, which
        // is why it clears `builtIn` first.
        world->RegisterScene("PromptTest", [this](engine::World& w) {
            kit::AddBackground(w);
            engine::GameObject& root = w.CreateObject("PromptTest");
            root.position = {engine::kCanvasWidth * 0.5f, 0, 0};
            RateAppControl& made = kit::AddRatingPrompt(root.CreateChild("Holder"), {0, 900});
            builtIn.clear();
            // Read while the scene is still being built, before the frames below run, so these are
            // the captions the panels were made with and not those of a pack.
            for (const Caption& caption : kCaptions) builtIn.push_back((made.*caption.label)->text);
            kit::AddSocialLinks(root.CreateChild("SocialLinks"), {0, 1650});
        });
        world->LoadScene("PromptTest");
        Advance(0.1);
        ASSERT_EQ(Scene(), "PromptTest");
    }

    // Looked up on each call because loading the scene again makes a new prompt. A reference kept
    // across a load would refer to the old one. The current scene must hold an object named
    // RatingPrompt, as the result is used without a check.
    RateAppControl& Prompt() {
        return *world->SceneRoot().FindDescendant("RatingPrompt")->GetComponent<RateAppControl>();
    }
    // The panels shown, by name.
    std::vector<std::string> PanelsShown() {
        // The order is fixed by the list below and not by the order of showing, so the result can
        // be compared with a plain list of names.
        std::vector<std::string> shown;
        for (engine::GameObject* panel :
             {Prompt().DefaultPanel, Prompt().PositivePanel, Prompt().NegativePanel, Prompt().ThankYouPanel})
            if (panel->ActiveInHierarchy()) shown.push_back(panel->Name());
        return shown;
    }
    std::vector<std::string> Captions() {
        std::vector<std::string> texts;
        for (const Caption& caption : kCaptions) texts.push_back((Prompt().*caption.label)->text);
        return texts;
    }
    std::vector<std::string> PackCaptions(const std::string& language) {
        translationpack pack = Pack(language);
        std::vector<std::string> texts;
        for (const Caption& caption : kCaptions) texts.push_back(pack.translations.*caption.text);
        return texts;
    }
    // The pointers lead into the recorder's own events. Use them before anything more is recorded
    // or the list is cleared, and ask again afterwards.
    std::vector<const engine::RecordingAnalytics::Event*> Events(const std::string& name) {
        std::vector<const engine::RecordingAnalytics::Event*> found;
        for (const auto& e : services.analytics.events)
            if (e.name == name) found.push_back(&e);
        return found;
    }
    std::string Stored() { return services.store.GetString("AskedForReview", ""); }

    WatchedLinks links;
    std::vector<std::string> builtIn;  // the captions the panels were made with
};

TEST_F(RatingPromptTest, EachWayThroughThePromptRecordsItsAnswerOnce) {
    struct Case {
        const char* first;
        const char* second;
        Params params;
        std::optional<std::string> page;  // the page opened, if any
        bool thanksShownFirst;            // whether the thank-you panel was up when it opened
    };
    const std::string today = "05/03/2027";
    // The thank-you panel is already up when the store page opens, but not yet when the feedback
    // form does. Where no page is opened the last value is not looked at.
    const Case cases[] = {
        {"ShowPositivePanel",
         "PositivePanelPositive",
         {{"PositivePanel", "Shown"}, {"PositivePanelPositive", "Clicked"}, {"Date", today}},
         pages::StorePage(),
         true},
        {"ShowPositivePanel",
         "PositivePanelNegative",
         {{"PositivePanel", "Shown"}, {"PositivePanelNegative", "Clicked"}, {"Date", today}},
         std::nullopt,
         false},
        {"ShowNegativePanel",
         "NegativePanelPositive",
         {{"NegativePanel", "Shown"}, {"NegativePanelPositive", "Clicked"}, {"Date", today}},
         pages::RatingFeedbackForm(),
         false},
        {"ShowNegativePanel",
         "NegativePanelNegative",
         {{"NegativePanel", "Shown"}, {"NegativePanelNegative", "Clicked"}, {"Date", today}},
         std::nullopt,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        // Gives the case an empty store and empty recorders. This resets the clock too, so the
        // date has to be set again.
        services = {};
        services.clock.today = {2027, 3, 5};
        links.opened.clear();
        // The callback of the case before refers to that round's `thanksAtOpen`, which no longer
        // exists, so it is dropped before the game is launched again.
        links.onOpen = nullptr;
        LaunchWith();
        OpenPromptScene();
        EXPECT_EQ(PanelsShown(), std::vector<std::string>{"DefaultPanel"});
        EXPECT_EQ(Captions(), PackCaptions("en"));
        // Stays empty until a page opens, which keeps "no page was opened" apart from "opened
        // while the thank-you panel was hidden".
        std::optional<bool> thanksAtOpen;
        links.onOpen = [&](const std::string&) { thanksAtOpen = Prompt().ThankYouPanel->ActiveInHierarchy(); };

        ASSERT_EQ(Click(c.first)["ok"], true);
        // One side is made a string so that the characters are compared; two plain pointers would
        // compare addresses.
        EXPECT_EQ(PanelsShown(), std::vector<std::string>{
                                     c.first == std::string("ShowPositivePanel") ? "PositivePanel" : "NegativePanel"});
        // The first answer is kept back: the event is sent and the date stored only with the
        // second answer, so a player who stops here has not been recorded as asked.
        EXPECT_TRUE(Events("ReviewRequested").empty());
        EXPECT_EQ(Stored(), "");

        ASSERT_EQ(Click(c.second)["ok"], true);
        EXPECT_EQ(PanelsShown(), std::vector<std::string>{"ThankYouPanel"});
        EXPECT_EQ(Stored(), today);
        auto requested = Events("ReviewRequested");
        // Both answers and the date travel in a single event.
        ASSERT_EQ(requested.size(), 1u);
        EXPECT_EQ(requested[0]->values, c.params);
        if (c.page) {
            EXPECT_EQ(links.opened, std::vector<std::string>{*c.page});
            EXPECT_EQ(thanksAtOpen, c.thanksShownFirst);
        } else {
            EXPECT_TRUE(links.opened.empty());
        }
        // The line starting with "s=" is written for the store page alone. For the feedback form,
        // and where no page is opened, it must be missing.
        bool storeLine = std::find(services.log.lines.begin(), services.log.lines.end(), "s=" + pages::StorePage()) !=
                         services.log.lines.end();
        EXPECT_EQ(storeLine, c.page == pages::StorePage());

        ASSERT_EQ(Click("CloseAllPanels")["ok"], true);
        EXPECT_TRUE(PanelsShown().empty());
        // Ends this round's game so that the next round can launch. The test framework calls
        // TearDown once more after the test body, so it has to bear being called again.
        TearDown();
    }
}

// From the keyboard: Escape takes the way out that each panel offers, and none on the first question.
TEST_F(RatingPromptTest, EscapeDeclinesWhereAPanelCanBeDeclined) {
    struct Case {
        std::vector<std::string> keys;
        std::vector<std::string> shown;
    };
    // Tab reaches the positive answer first and Down moves on to the negative one. The first
    // question ignores Escape; on either second question it declines and leads to the thanks, and
    // there a further Escape closes the prompt.
    const Case cases[] = {
        {{"Escape"}, {"DefaultPanel"}},
        {{"Tab", "Enter"}, {"PositivePanel"}},
        {{"Tab", "Enter", "Escape"}, {"ThankYouPanel"}},
        {{"Tab", "Down", "Enter", "Escape"}, {"ThankYouPanel"}},
        {{"Tab", "Down", "Enter", "Escape", "Escape"}, {}},
    };
    LaunchWith();
    for (const Case& c : cases) {
        // The rounds share one game, and declining stores the date. Without this reset the next
        // prompt would find the player already asked and show no panel.
        services.store.SetString(keys::kAskedForReview, "");
        OpenPromptScene();
        for (const std::string& key : c.keys) Send({{"cmd", "key"}, {"key", key}});
        EXPECT_EQ(PanelsShown(), c.shown) << c.keys.size() << " keys, ending " << c.keys.back();
    }
}

TEST_F(RatingPromptTest, APlayerAskedBeforeSeesNothing) {
    LaunchWith();
    // Stored before the scene is loaded, since the prompt reads it as it opens. The earlier date
    // must also survive and not be replaced by today's.
    services.store.SetString("AskedForReview", "17/08/2026");
    OpenPromptScene();
    EXPECT_EQ(Prompt().AskForReview, "17/08/2026");
    EXPECT_TRUE(PanelsShown().empty());
    EXPECT_TRUE(Events("ReviewRequested").empty());
    EXPECT_EQ(Stored(), "17/08/2026");
}

TEST_F(RatingPromptTest, WithoutOnePackForTheLanguageThePanelsKeepTheirOwnCaptions) {
    struct Case {
        const char* what;
        std::vector<std::string> packs;
        std::string language;
    };
    // A pack is used only when exactly one matches the language. With none or with two the prompt
    // does not choose and leaves the panels as they were made.
    const Case cases[] = {
        {"no pack for the language", {"fr"}, "en"},
        {"two packs for the language", {"en", "fr", "en"}, "en"},
        {"a language chosen without a pack", {"en"}, "de"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LaunchWith(Content(c.packs));
        // Chosen before the scene is loaded, so the prompt finds the language when it opens.
        Controller().SetCurrentLanguage(c.language);
        OpenPromptScene();
        EXPECT_EQ(PanelsShown(), std::vector<std::string>{"DefaultPanel"});
        EXPECT_EQ(Captions(), builtIn);
        // Guards the comparison above, which would also hold if both sides had lost their texts.
        for (const std::string& caption : builtIn) EXPECT_FALSE(caption.empty());
        TearDown();
    }
    // The language the controller is switched to captions the next prompt.
    LaunchWith(Content());
    Controller().SetCurrentLanguage("fr");
    OpenPromptScene();
    EXPECT_EQ(Captions(), PackCaptions("fr"));
}

TEST_F(RatingPromptTest, AParameterNamedTwiceKeepsItsFirstValue) {
    LaunchWith();
    OpenPromptScene();
    RateAppControl& prompt = Prompt();
    prompt.ShowPositivePanel();
    // The parameters gather over the life of the prompt and an entry that exists is not
    // overwritten. Neither the second showing nor the value "Hidden" alters "Shown".
    prompt.ShowPositivePanel();
    prompt.AddParam("PositivePanel", "Hidden");
    prompt.PositivePanelPositive();
    // Answered again on a later day: the event carries the first date, the store the new one.
    services.clock.today = {2027, 3, 6};
    // The direct call reaches the handler although the thank-you panel is up by now. Answering
    // does not empty the parameters, so the second event repeats the first one, date included,
    // while the stored date is written anew.
    prompt.PositivePanelPositive();
    auto requested = Events("ReviewRequested");
    ASSERT_EQ(requested.size(), 2u);
    const Params once{{"PositivePanel", "Shown"}, {"PositivePanelPositive", "Clicked"}, {"Date", "05/03/2027"}};
    EXPECT_EQ(requested[0]->values, once);
    EXPECT_EQ(requested[1]->values, once);
    EXPECT_EQ(Stored(), "06/03/2027");
}

TEST_F(RatingPromptTest, BothBoardsOpenThePromptOnLevelSixAndItsThanksStartsPlay) {
    struct Case {
        const char* scene;
        const char* enter;  // the main menu's handler
    };
    for (const Case& c : {Case{"Game", "StartGame"}, Case{"EndlessMode", "PlayEndlessMode"}}) {
        SCOPED_TRACE(c.scene);
        services = {};
        services.clock.today = {2027, 3, 5};
        links.opened.clear();
        links.onOpen = nullptr;
        LaunchWith();
        // Set on the main menu, before the mode is entered, so the board is built for a level that
        // asks for a rating.
        Game().progress.CurrentLevel = 6;
        ASSERT_EQ(Click(c.enter)["ok"], true);
        Advance(0.3);
        ASSERT_EQ(Scene(), c.scene);
        // Both modes are handled through their common base from here on, so the same checks serve
        // both.
        GameBoardController& mode = c.scene == std::string("Game")
                                        ? *Game().gameBoardController
                                        : static_cast<GameBoardController&>(*Game().randomModeController);
        BoardController& board = mode.Board();

        // The board stored its date as it opened the prompt, yet the prompt still asks.
        EXPECT_EQ(Stored(), "05/03/2027");
        EXPECT_EQ(Events("AndroidRatingRequest").size(), 1u);
        EXPECT_EQ(PanelsShown(), std::vector<std::string>{"DefaultPanel"});
        EXPECT_EQ(Captions(), PackCaptions("en"));
        // The round waits behind the prompt: nothing is being played and no tile has been dealt
        // yet.
        EXPECT_FALSE(board.GamePlaying);
        EXPECT_TRUE(board.BoardTiles.empty());

        ASSERT_EQ(Click("ShowNegativePanel")["ok"], true);
        ASSERT_EQ(Click("NegativePanelPositive")["ok"], true);
        EXPECT_EQ(links.opened, std::vector<std::string>{pages::RatingFeedbackForm()});
        EXPECT_EQ(PanelsShown(), std::vector<std::string>{"ThankYouPanel"});
        // Answering alone does not start the round; the player still has to leave the thank-you
        // panel.
        EXPECT_FALSE(board.GamePlaying);
        ASSERT_EQ(Events("ReviewRequested").size(), 1u);
        EXPECT_EQ(Events("ReviewRequested")[0]->values,
                  (Params{{"NegativePanel", "Shown"}, {"NegativePanelPositive", "Clicked"}, {"Date", "05/03/2027"}}));

        // On the board this handler belongs to the button of the thank-you panel. It has the same
        // name as the main menu's handler, so the scene must have changed before this click.
        ASSERT_EQ(Click("StartGame")["ok"], true);
        Advance(0.1);
        EXPECT_TRUE(PanelsShown().empty());
        EXPECT_FALSE(mode.View().AndroidRatingPanel.ActiveInHierarchy());
        EXPECT_TRUE(board.GamePlaying);
        EXPECT_FALSE(board.BoardTiles.empty());
        // The level starts once, although the scene was entered earlier with the prompt in front
        // of it.
        EXPECT_EQ(Events(events::kLevelStart).size(), 1u);
        TearDown();
    }
}

TEST_F(RatingPromptTest, EachSocialLinkReportsItsEventThenOpensItsPage) {
    LaunchWith();
    OpenPromptScene();
    // The number is the page's index in SocialPages, so the order there has to match these
    // handlers.
    const std::pair<const char*, int> handlers[] = {{"OpenFacebook", 0}, {"OpenTwitter", 1}, {"OpenInstagram", 2}};
    for (const auto& [handler, page] : handlers) {
        SCOPED_TRACE(handler);
        // Cleared for each link so that the counts below refer to one click.
        services.analytics.events.clear();
        links.opened.clear();
        bool reportedFirst = false;
        // Runs at the moment the page opens and looks at what has been recorded by then. If the
        // page were opened before the event was sent, the list would still be empty and the flag
        // would stay false.
        links.onOpen = [&, name = std::string(handler)](const std::string&) {
            reportedFirst = services.analytics.events.size() == 1 && services.analytics.events[0].name == name;
        };
        json state = State();
        bool underSocialLinks = false;
        // Objects without a handler count as having an empty one. The path must begin with the
        // holder's path, so a button of the same handler elsewhere does not count.
        for (const auto& o : state["objects"])
            underSocialLinks |= o.value("handler", "") == handler &&
                                o["path"].get<std::string>().rfind("PromptTest/SocialLinks/", 0) == 0;
        EXPECT_TRUE(underSocialLinks);

        ASSERT_EQ(Click(handler)["ok"], true);
        ASSERT_EQ(services.analytics.events.size(), 1u);
        EXPECT_EQ(services.analytics.events[0].name, handler);
        EXPECT_TRUE(services.analytics.events[0].values.empty());
        EXPECT_EQ(links.opened, std::vector<std::string>{pages::SocialPages()[page]});
        EXPECT_TRUE(reportedFirst);
    }
}

TEST(ExternalPagesTest, EveryPageIsAnHttpsAddressTheOpenerAccepts) {
    // The store page is tied to this build: its address contains the package id.
    EXPECT_NE(pages::StorePage().find(build::kPackageId), std::string::npos);
    std::set<std::string> all = pages::All();
    EXPECT_TRUE(all.count(pages::StorePage()));
    EXPECT_TRUE(all.count(pages::RatingFeedbackForm()));
    for (const std::string& page : pages::SocialPages()) EXPECT_TRUE(all.count(page)) << page;
    // Each address is put to the check of the link opener itself, so a page added to All in a form
    // the opener would refuse is noticed here and not when a player clicks it.
    for (const std::string& page : all) EXPECT_TRUE(engine::XdgLinkOpener::IsSafeAddress(page)) << page;
}

}  // namespace
}  // namespace wordwyrm::testing
