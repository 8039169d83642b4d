/*
 * Builds the main menu as a single column of buttons under the title and the wyrm, with presses
 * passed on to the MainMenuController on the same root object. The callbacks hold that controller
 * by reference, so it is created before the buttons.
 */
#include "SceneKit.h"
#include "Scenes.h"
#include "art/Palette.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/MainMenuController.h"
#include "screens/ScreenColumn.h"

namespace wordwyrm {

void BuildMainMenuScene(engine::World& world) {
    using pictures::ButtonStyle;
    kit::AddBackground(world);
    engine::GameObject& root = world.CreateObject("MainMenu");
    // The root stands at the middle of the canvas width, so an x of 0 in the children below means
    // centred.
    root.position = {engine::kCanvasWidth * 0.5f, 0, 0};
    root.AddComponent<ScreenColumn>();
    MainMenuController& menu = root.AddComponent<MainMenuController>();

    kit::AddLabel(root, "Title", "Wordwyrm", 160, {0, 270}, {1000, 220}, palette::kGold);
    kit::AddWyrm(root, "Wyrm", {0, 530}, 170, 8);

    kit::AddButton(root, "PlayButton", "StartGame", "Play", [&menu] { menu.StartGame(); }, {0, 830}, {760, 190});
    engine::Button& daily = kit::AddButton(
        root, "DailyButton", "PlayDaily", "Daily", [&menu] { menu.PlayDaily(); }, {0, 1025}, {760, 170},
        ButtonStyle::Orange);
    // The caption moves up for the day's line under it.
    daily.Object().FindChild("Text")->position.y = -30;
    // A child of the button, so it moves with it. It starts empty, and the controller keeps the
    // pointer to fill it in.
    menu.dailyStatus = &kit::AddLabel(daily.Object(), "DailyStatus", "", 44, {0, 42}, {700, 56}, palette::kLightText);
    kit::AddButton(
        root, "LevelSelectButton", "GoToLevelSelect", "Levels", [&menu] { menu.GoToLevelSelect(); }, {0, 1205},
        {760, 150}, ButtonStyle::Teal);
    kit::AddButton(
        root, "EndlessButton", "PlayEndlessMode", "Endless", [&menu] { menu.PlayEndlessMode(); }, {0, 1375}, {760, 150},
        ButtonStyle::Pink);
    kit::AddButton(
        root, "ChallengeButton", "OpenChallenge", "Challenge", [&menu] { menu.OpenChallenge(); }, {0, 1545}, {760, 150},
        ButtonStyle::Blue);
    // Two buttons share the last row: 370 wide and centred at -195 and 195, they span -380 to -10
    // and 10 to 380, matching the 760 of the buttons above.
    kit::AddButton(
        root, "StatisticsButton", "OpenStatistics", "Statistics", [&menu] { menu.OpenStatistics(); }, {-195, 1745},
        {370, 150}, ButtonStyle::Teal);
    kit::AddButton(
        root, "SettingsButton", "GoToSettings", "Settings", [&menu] { menu.GoToSettings(); }, {195, 1745}, {370, 150},
        ButtonStyle::Teal);
}

}  // namespace wordwyrm
