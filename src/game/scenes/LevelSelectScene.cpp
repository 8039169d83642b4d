#include "SceneKit.h"
#include "Scenes.h"
#include "art/LevelSelectPictures.h"
#include "art/Palette.h"
#include "engine/World.h"
#include "engine/ui/ScrollContainer.h"
#include "screens/LevelSelectController.h"
#include "screens/LevelSelectTile.h"
#include "screens/ScreenColumn.h"
#include "screens/ScrollBarScript.h"
#include "screens/ScrollScript.h"

namespace wordwyrm {

using engine::Vec2;

namespace {

// The list is drawn at this scale: five tiles of 150 units fill 1350 canvas pixels.
constexpr float kListScale = 1.8f;
constexpr float kListWidth = 580.0f;
// How much shorter than on the box the list may grow on a low window, in canvas pixels.
constexpr float kListGive = 850.0f;

// One level's tile, centred on its object: the number on a badge, the stars, and the play
// button, or a padlock in its place.
LevelSelectTile& MakeLevelTile(engine::GameObject& parent) {
    // The tile is left at its parent's origin with no number, since it is not yet tied to a level.
    engine::GameObject& object = parent.CreateChild("LevelTile");
    auto& tile = object.AddComponent<LevelSelectTile>();
    auto& card = object.CreateChild("Card").AddComponent<engine::Image>(&pictures::LevelCard(), Vec2{546, 136});

    engine::GameObject& badge = object.CreateChild("Badge");
    badge.position = {-190, -5, 0};
    auto& badgeImage = badge.AddComponent<engine::Image>(&pictures::LevelNumberBadge(), Vec2{104, 104});
    tile.LevelText = &kit::AddLabel(badge, "LevelText", "", 52, {0, -3}, {96, 70}, palette::kLightText);

    tile.StarRatings = &kit::AddStars(object, {-12, 2}, 62, 70);

    // The button and the padlock below share x = 172, so one of them should be visible at a time.
    // Both are stored as objects for the tile to switch.
    tile.PlayButton = &kit::AddButton(object, "PlayButton", "PlayThisLevel", "Play", [&tile] { tile.PlayThisLevel(); },
                                      {172, -4}, {156, 92})
                           .Object();
    tile.LockIcon = &object.CreateChild("LockIcon");
    tile.LockIcon->position = {172, -7, 0};
    tile.LockIcon->AddComponent<engine::Image>(&pictures::LockedLevelPadlock(), Vec2{52, 65});

    // Each row holds an image, its open picture and its locked picture, in that order. A further
    // part that changes with the lock needs another row here.
    tile.LockLooks = {{&card, &pictures::LevelCard(), &pictures::LevelCardLocked()},
                      {&badgeImage, &pictures::LevelNumberBadge(), &pictures::LevelNumberBadgeLocked()}};
    return tile;
}

// A thin bar at the list's right edge, `length` canvas pixels tall.
ScrollBarScript& AddScrollBar(engine::GameObject& parent, engine::ScrollContainer& container, ScrollScript& clamp,
                              Vec2 position, float length) {
    engine::GameObject& bar = parent.CreateChild("ScrollBar");
    bar.position = {position.x, position.y, 0};
    auto& script = bar.AddComponent<ScrollBarScript>();
    engine::GameObject& track = bar.CreateChild("Track");
    track.AddComponent<engine::Image>(&pictures::ScrollTrack(), Vec2{12, length});
    script.Thumb = &track.CreateChild("Thumb").AddComponent<engine::Image>(&pictures::ScrollThumb(), Vec2{12, length});
    script.cont = &container;
    script.clamp = &clamp;
    script.Track = &track;
    script.TrackLength = length;
    return script;
}

}  // namespace

void BuildLevelSelectScene(engine::World& world) {
    kit::AddBackground(world);
    engine::GameObject& root = world.CreateObject("LevelSelect");
    root.position = {engine::kCanvasWidth * 0.5f, 0, 0};
    ScreenColumn& column = root.AddComponent<ScreenColumn>();
    auto& controller = root.AddComponent<LevelSelectController>();

    engine::Label& title = kit::AddLabel(root, "Title", "Levels", 130, {0, 160}, {1000, 180}, palette::kGold);

    engine::GameObject& list = root.CreateChild("ScrollContainer");
    list.position = {0, 960, 0};
    list.scale = {kListScale, kListScale, 1};
    const float visible = static_cast<float>(controller.TileHeight * controller.MinNumberToShow);
    auto& container = list.AddComponent<engine::ScrollContainer>(Vec2{kListWidth, visible});
    auto& clamp = list.AddComponent<ScrollScript>();
    clamp.cont = &container;

    ScrollBarScript& bar = AddScrollBar(root, container, clamp, {511, 960}, visible * kListScale - 40);

    controller.LevelTile = MakeLevelTile;
    controller.ScrollContainer = &list;
    controller.scrollScript = &clamp;

    engine::Button& back = kit::AddButton(
        root, "BackButton", "ReturnToMenu", "Back to menu", [&controller] { controller.ReturnToMenu(); }, {0, 1775},
        {600, 150}, pictures::ButtonStyle::Teal);
    back.goesBack = true;

    // The list takes the height a taller window gives, and gives some back on a low one.
    column.Follow(title.Object(), 0.0f);
    column.Follow(list, 0.5f);
    column.Follow(bar.Object(), 0.5f);
    column.Follow(back.Object(), 1.0f);
    column.Grow(kListGive, [&container, &controller, &bar, visible](float gained) {
        container.size.y = visible + gained / kListScale;
        bar.SetTrackLength(visible * kListScale - 40 + gained);
        controller.FitScroll();
    });
}

}  // namespace wordwyrm
