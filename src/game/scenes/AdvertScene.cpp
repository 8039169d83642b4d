/*
 * Builds the advert scene: a background and one horizontally centred root that carries the column
 * layout, the advert controller and the "Get ready!" label.
 */
#include "SceneKit.h"
#include "Scenes.h"
#include "art/Palette.h"
#include "core/AdvertController.h"
#include "engine/World.h"
#include "screens/ScreenColumn.h"

namespace wordwyrm {

void BuildAdvertScene(engine::World& world) {
    kit::AddBackground(world);
    engine::GameObject& root = world.CreateObject("Advert");
    root.position = {engine::kCanvasWidth * 0.5f, 0, 0};
    root.AddComponent<ScreenColumn>();
    root.AddComponent<AdvertController>();
    kit::AddLabel(root, "GetReady", "Get ready!", 110, {0, 900}, {1000, 200}, palette::kGold);
}

}  // namespace wordwyrm
