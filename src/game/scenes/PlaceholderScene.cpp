#include "SceneKit.h"
#include "Scenes.h"
#include "art/Palette.h"
#include "engine/World.h"
#include "screens/PlaceholderController.h"

namespace wordwyrm {

void BuildPlaceholderScene(engine::World& world, const char* sceneName) {
    kit::AddBackground(world);
    // The given name serves both as the root object's name and as the visible heading, so it has
    // to be fit for players to read.
    engine::GameObject& root = world.CreateObject(sceneName);
    root.position = {engine::kCanvasWidth * 0.5f, 0, 0};
    PlaceholderController& controller = root.AddComponent<PlaceholderController>();
    kit::AddPanel(root, "Panel", {0, 860}, {880, 640});
    kit::AddLabel(root, "SceneName", sceneName, 96, {0, 700}, {820, 160}, palette::kInk);
    kit::AddLabel(root, "Message", "This screen is on its way.", 52, {0, 860}, {820, 140}, palette::kInk);
    kit::AddButton(root, "BackButton", "ReturnToMenu", "Back to menu", [&controller] { controller.ReturnToMenu(); },
                   {0, 1040}, {600, 150});
}

}  // namespace wordwyrm
