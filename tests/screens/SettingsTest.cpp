// The settings screen, driven through the automation protocol as a player would.

#include <gtest/gtest.h>

#include "BuildConfig.h"
#include "SideScreenFixture.h"
#include "art/ScreenPictures.h"
#include "core/ComfortSettings.h"
#include "core/PlayerProgress.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/ExternalPages.h"
#include "screens/SettingsController.h"

namespace wordwyrm::testing {
namespace {

using nlohmann::json;

// Drives the settings screen by handler name and checks what each press leaves in the store, in
// the reported state and in the scene. Open launches the game on the store as it stands, so a test
// writes its stored values first, and calls TearDown before launching again. ClickAndRead presses
// and then refreshes `state`; IsShown and Texts look only at that snapshot, while SwitchPicture
// and FontSize read the live scene. Reading the state also uses up the reported sounds and events,
// so each list covers what happened since the previous read.
class SettingsTest : public SideScreenFixture {
protected:
    void OpenSettings() { Open("GoToSettings"); }
    // Returns the picture's address, which tests compare with the address of the expected drawing,
    // so identity is checked rather than looks. The button must exist in the scene, as nothing
    // here tests for null.
    const engine::VectorImage* SwitchPicture(const char* button = "SFXButton") {
        return world->SceneRoot().FindDescendant(button)->GetComponent<engine::Image>()->image;
    }
    // Without `child` the label sits on the named object itself, as with a row title; with it, on
    // the child of that name, as with a button's caption in "Text". Both must exist.
    float FontSize(const char* name, const char* child = nullptr) {
        const engine::GameObject* object = world->SceneRoot().FindDescendant(name);
        if (child) object = object->FindChild(child);
        return object->GetComponent<engine::Label>()->fontSize;
    }
    // Clicks a handler and reads the state after it.
    json ClickAndRead(const std::string& handler) {
        // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a
        // value. After a refused click the state is still read and the test goes on.
        EXPECT_EQ(Click(handler)["ok"], true) << handler;
        state = State();
        return state;
    }
};

TEST_F(SettingsTest, TheSwitchIsStoredAndAppliedAtOnceAndClicksOnlyWhenSoundsComeOn) {
    struct Case {
        std::int32_t stored;  // "PlaySounds" before the screen opens
        bool shownOn;         // the switch's picture when the screen opens
        std::int32_t storedAfter;
        bool playsAfter;
        std::vector<std::string> sounds;
    };
    // The third row shows that the old number is not kept: 7 opens as on, so the click stores 0
    // and plays nothing.
    const Case cases[] = {
        {1, true, 0, false, {}},
        {0, false, 1, true, {"SFX_ButtonClick"}},
        {7, true, 0, false, {}},  // anything but 0 reads as on
    };
    for (const Case& c : cases) {
        // The running game must end before the next value is stored, because OpenSettings launches
        // a new one that starts from the store.
        TearDown();
        services.store.SetInt("PlaySounds", c.stored);
        OpenSettings();
        EXPECT_EQ(SwitchPicture(), c.shownOn ? &pictures::SoundsOnSwitch() : &pictures::SoundsOffSwitch());
        json after = ClickAndRead("ChangeSFXSetting");
        EXPECT_EQ(after["store"]["PlaySounds"], c.storedAfter) << c.stored;
        EXPECT_EQ(after["sounds"], json(c.sounds)) << c.stored;
        EXPECT_EQ(Controller().PlaySounds, c.playsAfter) << c.stored;
        EXPECT_EQ(SwitchPicture(), c.playsAfter ? &pictures::SoundsOnSwitch() : &pictures::SoundsOffSwitch());
    }
}

TEST_F(SettingsTest, WithSoundsSwitchedOffNoButtonClicksAnywhere) {
    OpenSettings();
    ClickAndRead("ChangeSFXSetting");
    ASSERT_EQ(Click("ReturnToMenu")["ok"], true);
    Advance(0.1);
    ASSERT_EQ(Scene(), "MainMenu");
    for (const char* handler : {"GoToLevelSelect", "OpenStatistics", "GoToSettings"}) {
        Click(handler);
        Advance(0.1);
        // Statistics has its own name for the way back. The std::string makes this a comparison of
        // text, not of pointers.
        const char* back = std::string(handler) == "OpenStatistics" ? "ReturnToMainMenu" : "ReturnToMenu";
        EXPECT_EQ(Click(back)["ok"], true) << handler;
        Advance(0.1);
    }
    Click("StartGame");  // the transition to the board plays a sound of its own when sounds are on
    Advance(0.2);
    EXPECT_EQ(Scene(), "Game");
    // The state was last read when the sounds were switched off, so this one list covers the whole
    // tour: the way back, the three screens and the start of the game.
    EXPECT_TRUE(State()["sounds"].empty());

    // Switched on again, the next click is heard.
    TearDown();
    OpenSettings();
    // TearDown leaves the store alone, so the second launch finds the sounds still switched off.
    EXPECT_FALSE(Controller().PlaySounds);
    EXPECT_EQ(ClickAndRead("ChangeSFXSetting")["sounds"], json({"SFX_ButtonClick"}));
    ASSERT_EQ(Click("ReturnToMenu")["ok"], true);
    Advance(0.1);
    Click("GoToLevelSelect");
    // Two clicks, one for ReturnToMenu and one for GoToLevelSelect; the switch's own click was
    // already taken by the read inside ClickAndRead.
    EXPECT_EQ(State()["sounds"], json({"SFX_ButtonClick", "SFX_ButtonClick"}));
}

TEST_F(SettingsTest, TheMotionAndTextSwitchesAreStoredAtOnceAndOnlyAStoredOneIsOn) {
    struct Switch {
        const char* button;
        const char* handler;
        const char* key;
        // The ComfortSettings getter for this switch, asked beside the store and the picture so
        // that all three must agree.
        bool (*read)(const engine::World&);
    };
    const Switch switches[] = {
        {"ReduceMotionButton", "ChangeReduceMotion", keys::kReduceMotion, &ComfortSettings::ReduceMotion},
        {"LargeTextButton", "ChangeLargeText", keys::kLargeText, &ComfortSettings::LargeText},
    };
    struct Stored {
        const char* name;
        // Writes the case's value under the key in its own type; the "missing" case writes
        // nothing.
        void (*put)(engine::MemoryStore&, const char* key);
        bool on;
    };
    // Stricter than PlaySounds, where 7 reads as on: here only the integer 1 does, and even the
    // text "1" reads as off.
    const Stored stored[] = {
        {"missing", [](engine::MemoryStore&, const char*) {}, false},
        {"0", [](engine::MemoryStore& s, const char* key) { s.SetInt(key, 0); }, false},
        {"1", [](engine::MemoryStore& s, const char* key) { s.SetInt(key, 1); }, true},
        {"7", [](engine::MemoryStore& s, const char* key) { s.SetInt(key, 7); }, false},
        {"-1", [](engine::MemoryStore& s, const char* key) { s.SetInt(key, -1); }, false},
        {"a text", [](engine::MemoryStore& s, const char* key) { s.SetString(key, "1"); }, false},
    };
    auto picture = [](bool on) { return on ? &pictures::SwitchOn() : &pictures::SwitchOff(); };
    for (const Switch& s : switches) {
        for (const Stored& c : stored) {
            SCOPED_TRACE(std::string(s.key) + " stored as " + c.name);
            TearDown();
            // Empties the whole store, as the clicks of the previous case have stored a value that
            // would spoil "missing". It also leaves PlaySounds unset, which the checks for the
            // click and the sound switch below count on as on.
            services.store = {};
            c.put(services.store, s.key);
            OpenSettings();
            EXPECT_EQ(s.read(*world), c.on);
            EXPECT_EQ(SwitchPicture(s.button), picture(c.on));
            // Two clicks, to the opposite setting and back. Stored as 7 the switch opens off, so
            // the first click stores 1 and the second 0; the 7 does not return.
            for (bool on : {!c.on, c.on}) {
                json after = ClickAndRead(s.handler);
                EXPECT_EQ(after["store"][s.key], on ? 1 : 0);
                EXPECT_EQ(s.read(*world), on);
                EXPECT_EQ(SwitchPicture(s.button), picture(on));
                EXPECT_EQ(after["sounds"], json({"SFX_ButtonClick"}));
            }
            EXPECT_EQ(SwitchPicture(), &pictures::SoundsOnSwitch()) << "the sound switch is its own";
        }
    }
}

TEST_F(SettingsTest, LargeTextGrowsTheCaptionsHereAtOnceAndOnTheScreensBuiltAfter) {
    // Launched by hand instead of through Open, because the menu's caption has to be measured
    // before the setting changes.
    Launch();
    Advance(1.1);
    const float menuCaption = FontSize("PlayButton", "Text");
    ASSERT_EQ(Click("GoToSettings")["ok"], true);
    Advance(0.1);
    const float backCaption = FontSize("BackButton", "Text"), rowTitle = FontSize("SoundTitle");
    const float large = ComfortSettings::kLargeTextScale;

    ClickAndRead("ChangeLargeText");
    EXPECT_FLOAT_EQ(FontSize("BackButton", "Text"), backCaption * large);
    EXPECT_EQ(FontSize("SoundTitle"), rowTitle) << "only captions grow here";
    ClickAndRead("ChangeLargeText");
    // Compared exactly, unlike the scaled size above: switching off must restore the very same
    // number, with no rounding left over from the scale.
    EXPECT_EQ(FontSize("BackButton", "Text"), backCaption) << "switched off, back to the scene's size";

    // The third click leaves large text on, so the menu is built with it on the way back.
    ClickAndRead("ChangeLargeText");
    ASSERT_EQ(Click("ReturnToMenu")["ok"], true);
    Advance(0.1);
    ASSERT_EQ(Scene(), "MainMenu");
    EXPECT_FLOAT_EQ(FontSize("PlayButton", "Text"), menuCaption * large);
}

TEST_F(SettingsTest, TheResetErasesTheHighScoresOnlyWhenConfirmed) {
    // Two scores make the level to play 2, checked below. The letter counts are there to show that
    // the reset leaves other records alone.
    services.store.SetString("HighScores", "500,300");
    services.store.SetString("lettersFound", "4,3,2,1,0,0");
    OpenSettings();
    ASSERT_EQ(Game().progress.CurrentLevel, 2);

    // A single tap only asks; the confirm button is not there to be hit before the question.
    EXPECT_EQ(Click("ResetHighscore")["ok"], false);
    ClickAndRead("AskResetHighscore");
    EXPECT_TRUE(IsShown("ConfirmResetPanel"));
    EXPECT_EQ(state["sounds"], json({"SFX_ButtonClick"}));
    EXPECT_EQ(state["store"]["HighScores"], "500,300");
    // The question says all that the reset does: the scores go, and the levels they opened lock.
    EXPECT_EQ(Texts("Question", "ConfirmResetPanel"), std::vector<std::string>{"Erase all high scores?"});
    const std::vector<std::string> warning = Texts("Warning", "ConfirmResetPanel");
    ASSERT_EQ(warning.size(), 1u);
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // opening sentence and leaves the rest of the warning free.
    EXPECT_EQ(warning[0].rfind("This also locks every level but the first again. ", 0), 0u) << warning[0];

    // While the question is up, the screen behind it cannot be pressed.
    Send({{"cmd", "pointer"}, {"action", "down"}, {"point", {540, 1750}}});
    Send({{"cmd", "pointer"}, {"action", "up"}, {"point", {540, 1750}}});
    // Gives a change of scene time to happen; without it the check below could pass too early.
    Advance(0.1);
    EXPECT_EQ(Scene(), "Settings");

    ClickAndRead("CancelResetHighscore");
    EXPECT_FALSE(IsShown("ConfirmResetPanel"));
    EXPECT_FALSE(IsShown("HighscoresErasedNote"));
    EXPECT_EQ(state["sounds"], json({"SFX_ButtonClick"}));
    EXPECT_EQ(state["store"]["HighScores"], "500,300");

    ClickAndRead("AskResetHighscore");
    ClickAndRead("ResetHighscore");
    EXPECT_FALSE(IsShown("ConfirmResetPanel"));
    EXPECT_TRUE(IsShown("HighscoresErasedNote"));
    EXPECT_EQ(state["sounds"], json({"SFX_ButtonClick"}));
    // The reset list is a single "0", not an empty text, and the highest level reached falls to 0.
    EXPECT_EQ(state["store"]["HighScores"], "0");
    EXPECT_EQ(state["store"]["lettersFound"], "4,3,2,1,0,0");
    EXPECT_EQ(Game().progress.GetMaxLevel(), 0);
    // The level to play stays as it was until the game starts again.
    EXPECT_EQ(Game().progress.CurrentLevel, 2);
    ASSERT_EQ(Click("ReturnToMenu")["ok"], true);
    Advance(0.1);
    EXPECT_EQ(Game().progress.CurrentLevel, 2);
}

TEST_F(SettingsTest, TheVersionLabelKeepsItsTextAroundTheVersion) {
    OpenSettings();
    EXPECT_EQ(Texts("BuildVersionText", ""), std::vector<std::string>{std::string("Version ") + build::kVersionLine});
    ASSERT_FALSE(std::string(build::kVersion).empty());
    EXPECT_EQ(state["events"], json::parse(R"([{"name":"ScreenVisit","values":{"screen":"Settings"}}])"));
}

TEST_F(SettingsTest, TheSurveyIsReportedAndOpensItsOwnAddressWithoutAClick) {
    OpenSettings();
    ClickAndRead("OpenFeedbackSurvey");
    // The visit reported on opening is not in this list, as Open has already read it.
    EXPECT_EQ(state["events"], json::parse(R"([{"name":"FeebackSurvey","values":{}}])"));
    EXPECT_TRUE(state["sounds"].empty());
    // Must hold before the lines below index the first entry.
    ASSERT_EQ(services.links.opened, std::vector<std::string>{pages::SurveyForm()});
    EXPECT_EQ(services.links.opened[0].rfind("https://", 0), 0u);
    EXPECT_NE(services.links.opened[0], pages::RatingFeedbackForm());
}

TEST_F(SettingsTest, TheLicencesRowShowsTheBuildsOwnFileAndOnlyWhereThereIsOne) {
    OpenSettings();
    ClickAndRead("OpenLicences");
    EXPECT_EQ(state["sounds"], json({"SFX_ButtonClick"}));
    EXPECT_EQ(services.links.opened, std::vector<std::string>{"/usr/share/doc/wordwyrm/copyright"});

    TearDown();
    // The services outlive TearDown, so the notices are emptied by hand; the next launch then
    // builds the screen without the row's button and title.
    services.links.notices.clear();
    services.links.opened.clear();
    OpenSettings();
    EXPECT_EQ(world->SceneRoot().FindDescendant("LicencesButton"), nullptr);
    EXPECT_EQ(world->SceneRoot().FindDescendant("LicencesTitle"), nullptr);
    EXPECT_EQ(Click("OpenLicences")["ok"], false);
}

TEST_F(SettingsTest, FiveQuickTapsOnTheVersionAskBeforeTheyGiveTheTestersLevelList) {
    services.store.SetString("HighScores", "500");
    OpenSettings();
    // Each tap goes through ClickAndRead, so afterwards `state` holds the sounds of the last tap
    // only.
    auto tap = [&](int times) {
        for (int i = 0; i < times; ++i) ClickAndRead("TapVersionLabel");
    };
    // Taps too far apart start the count again.
    tap(4);
    Advance(2.0);
    // Eight taps in all, but four on each side of the pause. Had the count run on, the first of
    // these would have been the fifth and asked.
    tap(4);
    EXPECT_FALSE(IsShown("ConfirmFillPanel"));
    EXPECT_TRUE(state["sounds"].empty());

    // The fifth asks, and No leaves everything as it was.
    tap(1);
    EXPECT_TRUE(IsShown("ConfirmFillPanel"));
    EXPECT_EQ(Texts("Question", "ConfirmFillPanel"), std::vector<std::string>{"Fill the high-score list for testing?"});
    EXPECT_EQ(Texts("Warning", "ConfirmFillPanel"), std::vector<std::string>{"This erases every high score."});
    EXPECT_EQ(state["sounds"], json({"SFX_ButtonClick"}));
    ClickAndRead("CancelSetMaxHighscore");
    EXPECT_FALSE(IsShown("ConfirmFillPanel"));
    EXPECT_FALSE(IsShown("HighscoresFilledNote"));
    EXPECT_EQ(state["store"]["HighScores"], "500");
    EXPECT_TRUE(state["log"].empty());

    // Yes fills the list, and a note in the high-score row says so.
    tap(5);
    ClickAndRead("SetMaxHighscore");
    // 249 zeros joined by commas: the first stands alone and the loop adds 248 more. The stored
    // 500 is gone, as the warning said.
    const std::string zeros = [] {
        std::string list = "0";
        for (int i = 1; i < 249; ++i) list += ",0";
        return list;
    }();
    EXPECT_EQ(state["store"]["HighScores"], zeros);
    EXPECT_EQ(state["log"], json({"SetMaxLevel s=" + zeros}));
    EXPECT_EQ(state["sounds"], json({"SFX_ButtonClick"}));
    EXPECT_FALSE(IsShown("ConfirmFillPanel"));
    // Texts reads shown objects only, so this also proves that the note is visible.
    EXPECT_EQ(Texts("Text", "HighscoresFilledNote"), std::vector<std::string>{"Filled for testing"});

    // Asking again, for either, takes the note away until the next answer.
    ClickAndRead("AskResetHighscore");
    EXPECT_FALSE(IsShown("HighscoresFilledNote"));
    ClickAndRead("ResetHighscore");
    EXPECT_FALSE(IsShown("HighscoresFilledNote"));
    EXPECT_TRUE(IsShown("HighscoresErasedNote"));
}

}  // namespace
}  // namespace wordwyrm::testing
