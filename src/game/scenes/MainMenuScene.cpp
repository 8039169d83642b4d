#include "SceneKit.h"
#include "Scenes.h"
#include "art/Palette.h"
#include "engine/World.h"
#include "screens/MainMenuController.h"
#include "screens/ScreenColumn.h"

namespace wordwyrm {

void BuildMainMenuScene(engine::World& world) {
    using pictures::ButtonStyle;
    kit::AddBackground(world);
    engine::GameObject& root = world.CreateObject("MainMenu");
    root.position = {engine::kCanvasWidth * 0.5f, 0, 0};
    root.AddComponent<ScreenColumn>();
    MainMenuController& menu = root.AddComponent<MainMenuController>();

    kit::AddLabel(root, "Title", "Wordwyrm", 160, {0, 270}, {1000, 220}, palette::kGold);
    kit::AddWyrm(root, "Wyrm", {0, 530}, 170, 8);

    kit::AddButton(root, "PlayButton", "StartGame", "Play", [&menu] { menu.StartGame(); }, {0, 860}, {760, 190});
    kit::AddButton(root, "LevelSelectButton", "GoToLevelSelect", "Levels", [&menu] { menu.GoToLevelSelect(); },
                   {0, 1085}, {760, 150}, ButtonStyle::Teal);
    kit::AddButton(root, "EndlessButton", "PlayEndlessMode", "Endless", [&menu] { menu.PlayEndlessMode(); },
                   {0, 1265}, {760, 150}, ButtonStyle::Pink);
    kit::AddButton(root, "ChallengeButton", "OpenChallenge", "Challenge", [&menu] { menu.OpenChallenge(); },
                   {0, 1445}, {760, 150}, ButtonStyle::Blue);
    kit::AddButton(root, "StatisticsButton", "OpenStatistics", "Statistics", [&menu] { menu.OpenStatistics(); },
                   {-195, 1640}, {370, 150}, ButtonStyle::Teal);
    kit::AddButton(root, "SettingsButton", "GoToSettings", "Settings", [&menu] { menu.GoToSettings(); },
                   {195, 1640}, {370, 150}, ButtonStyle::Teal);
}

}  // namespace wordwyrm
