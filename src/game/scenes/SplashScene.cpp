#include "SceneKit.h"
#include "Scenes.h"
#include "art/Palette.h"
#include "core/GameController.h"
#include "engine/World.h"
#include "screens/SplashScreen.h"

namespace wordwyrm {

void BuildSplashScene(engine::World& world, std::shared_ptr<const GameContent> content) {
    // The game controller is made here, once, and stays for the whole run.
    world.CreateObject("GameController").AddComponent<GameController>(std::move(content));
    kit::AddBackground(world);
    engine::GameObject& root = world.CreateObject("SplashScreen");
    root.position = {engine::kCanvasWidth * 0.5f, 0, 0};
    root.AddComponent<SplashScreen>();
    kit::AddWyrm(root, "Wyrm", {0, 870}, 190, 8);
    kit::AddLabel(root, "Title", "Wordwyrm", 170, {0, 600}, {1000, 220}, palette::kGold);
    kit::AddLabel(root, "Tagline", "Spell it. Grow it.", 64, {0, 1120}, {1000, 100}, palette::kLightText);
}

}  // namespace wordwyrm
