#include "SceneKit.h"

#include "art/Palette.h"
#include "engine/World.h"

namespace wordwyrm::kit {

using engine::Vec2;

engine::GameObject& AddBackground(engine::World& world) {
    engine::GameObject& bg = world.CreateObject("Background");
    bg.position = {engine::kCanvasWidth * 0.5f, engine::kCanvasHeight * 0.5f, 0};
    bg.AddComponent<engine::Image>(&pictures::Background(), Vec2{engine::kCanvasWidth, engine::kCanvasHeight});
    return bg;
}

engine::Label& AddLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                        float fontSize, Vec2 position, Vec2 box, engine::Color colour, engine::TextAlign align) {
    engine::GameObject& object = parent.CreateChild(name);
    object.position = {position.x, position.y, 0};
    return object.AddComponent<engine::Label>(text, fontSize, colour, box, align);
}

engine::Button& AddButton(engine::GameObject& parent, const std::string& name, const std::string& handler,
                          const std::string& caption, std::function<void()> action, Vec2 position, Vec2 size,
                          pictures::ButtonStyle style) {
    engine::GameObject& object = parent.CreateChild(name);
    object.position = {position.x, position.y, 0};
    object.AddComponent<engine::Image>(&pictures::Button(style), size);
    engine::Button& button = object.AddComponent<engine::Button>(handler, std::move(action), size);
    AddLabel(object, "Text", caption, size.y * 0.36f, {0, -size.y * 0.04f}, {size.x * 0.9f, size.y * 0.8f},
             palette::kLightText);
    return button;
}

engine::GameObject& AddPanel(engine::GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    engine::GameObject& object = parent.CreateChild(name);
    object.position = {position.x, position.y, 0};
    object.AddComponent<engine::Panel>(&pictures::Panel(), size);
    return object;
}

}  // namespace wordwyrm::kit
