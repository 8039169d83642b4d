/*
 * Builds the pieces that screens have in common as objects with pictures, labels and buttons on
 * them, and hands back a reference where a caller may want to go on working with a piece.
 * Positions are relative to the parent and y grows downwards, so a negative y lifts a piece. The
 * larger helpers are put together from the smaller ones: a question uses the panel, label, button
 * and covering helpers, and the star goals need the stars made first. A private component keeps
 * covering pictures fitted to the window after the builder has returned.
 */
#include "SceneKit.h"

#include <cmath>
#include <utility>

#include "art/BoardPictures.h"
#include "art/Palette.h"
#include "art/ScreenPictures.h"
#include "core/LargeTextLabel.h"
#include "engine/World.h"
#include "results/StarScript.h"

namespace wordwyrm::kit {

using engine::Vec2;

namespace {

// Sizes the picture on its object to the window and centres it there. The sky is drawn anew for
// each shape, so that its dots stay round.
class ScreenCover : public engine::Component {
public:
    explicit ScreenCover(bool sky) : sky_(sky) {}
    void Awake() override { OnScreenChanged(); }
    void OnScreenChanged() override {
        // The sky is asked for again only here, when the screen changes; the work repeated each
        // frame is just the sizing and placing in Cover.
        if (sky_)
            if (auto* image = Object().GetComponent<engine::Image>())
                image->image = &pictures::Background(GetWorld().GetScreen().size);
        Cover();
    }
    // A parent that scrolls or scales moves the picture with it; it is put back every frame.
    void Update(float) override { Cover(); }

private:
    void Cover() {
        const engine::Screen& screen = GetWorld().GetScreen();
        auto* image = Object().GetComponent<engine::Image>();
        if (!image) return;
        const engine::Vec3 scale = Object().WorldScale();
        // The scale is a divisor below, so a parent shrunk to nothing leaves the picture as it was
        // until a later frame finds a usable scale.
        if (scale.x <= 0.0f || scale.y <= 0.0f) return;
        // Dividing by the world scale cancels what the parents do to the size: on a window 1000
        // wide under a scale of 0.5 the picture is made 2000 wide and shows as 1000.
        image->size = {screen.size.x / scale.x, screen.size.y / scale.y};
        // The world z is passed back unchanged, so that centring the picture does not alter its
        // depth.
        Object().SetWorldPosition({screen.size.x * 0.5f, screen.size.y * 0.5f, Object().WorldPosition().z});
    }

    bool sky_;
};

}  // namespace

engine::GameObject& AddBackground(engine::World& world) {
    engine::GameObject& bg = world.CreateObject("Background");
    bg.AddComponent<engine::Image>(&pictures::Background(), Vec2{engine::kCanvasWidth, engine::kCanvasHeight});
    // Goes on after the Image, which it looks up on the same object; without one it does nothing.
    // The canvas size given above holds only until the first fitting.
    bg.AddComponent<ScreenCover>(true);
    return bg;
}

void CoverScreen(engine::GameObject& object) { object.AddComponent<ScreenCover>(false); }

engine::Label& AddLabel(engine::GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                        Vec2 position, Vec2 box, engine::Color colour, engine::TextAlign align) {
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
    // The caption is sized from the button: one 150 high gets 54-pixel text, raised by 6, in a box
    // 120 high. It follows the large-text setting, unlike a plain AddLabel.
    LargeTextLabel::Follow(AddLabel(object, "Text", caption, size.y * 0.36f, {0, -size.y * 0.04f},
                                    {size.x * 0.9f, size.y * 0.8f}, palette::kLightText));
    return button;
}

engine::GameObject& AddWyrm(engine::GameObject& parent, const std::string& name, Vec2 position, float height,
                            int length) {
    engine::GameObject& wyrm = parent.CreateChild(name);
    wyrm.position = {position.x, position.y, 0};
    const float segment = height * 0.62f;
    const float step = segment * 0.72f;
    // The whole length is worked out first so that the wyrm lies about its object's centre. With
    // height 100 and length 6, a step is 44.64 and the span 357.84, so the left end is at -178.92,
    // the first segment at -123.92 and the tail at 143.92, one step past the last segment.
    const float span = step * static_cast<float>(length) + height * 0.9f;
    const float left = -span * 0.5f;
    engine::GameObject& tail = wyrm.CreateChild("Tail");
    float tailX = left + height * 0.55f + step * static_cast<float>(length);
    tail.position = {tailX, -height * 0.05f, 0};
    tail.AddComponent<engine::Image>(&pictures::WyrmTail(), Vec2{segment * 1.25f, segment * 0.95f});
    // Counts down so that the children run from the tail forward, with the head added last; the
    // pieces overlap, as a step is only 0.72 of a segment.
    for (int i = length - 1; i >= 0; --i) {
        engine::GameObject& piece = wyrm.CreateChild("Segment");
        // Runs from 0 behind the head to 1 at the tail. The lower bound of 1 keeps a wyrm of one
        // segment from dividing zero by zero.
        float t = static_cast<float>(i) / static_cast<float>(std::max(1, length - 1));
        // The angle goes up to 5.5 radians, a little short of a full turn, so the body bends one
        // way and then the other whatever its length.
        piece.position = {left + height * 0.55f + step * static_cast<float>(i), height * 0.12f * std::sin(t * 5.5f), 0};
        // Segments taper from full size behind the head to three quarters at the tail.
        float size = segment * (1.0f - 0.25f * t);
        piece.AddComponent<engine::Image>(&pictures::WyrmSegment(), Vec2{size, size});
    }
    engine::GameObject& head = wyrm.CreateChild("Head");
    head.position = {left + height * 0.4f, -height * 0.18f, 0};
    head.AddComponent<engine::Image>(&pictures::WyrmHead(), Vec2{height, height});
    return wyrm;
}

StarScript& AddStars(engine::GameObject& parent, Vec2 position, float size, float spacing) {
    engine::GameObject& root = parent.CreateChild("StarRatings");
    root.position = {position.x, position.y, 0};
    auto& stars = root.AddComponent<StarScript>();
    stars.StarSprites = {&pictures::StarEmpty(), &pictures::StarFull()};
    engine::GameObject* made[3];
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& star = root.CreateChild("Star" + std::to_string(i + 1));
        // Offsets are -spacing, 0 and +spacing, which puts the middle star on the root's own x.
        star.position = {(static_cast<float>(i) - 1.0f) * spacing, i == 1 ? -size * 0.18f : 0.0f, 0};
        star.AddComponent<engine::Image>(&pictures::StarEmpty(), Vec2{size, size});
        made[i] = &star;
    }
    stars.Star1 = made[0];
    stars.Star2 = made[1];
    stars.Star3 = made[2];
    return stars;
}

void AddStarGoals(StarScript& stars, float below, float fontSize, engine::Color colour) {
    // The stars must already be set, as AddStars leaves them, because their positions are read
    // through these pointers. Stars and goals share one parent, so a star's x can be used for its
    // label as it is.
    const engine::GameObject* made[3] = {stars.Star1, stars.Star2, stars.Star3};
    for (std::size_t i = 0; i < 3; ++i) {
        // Beside the stars, not under them, so that a star's pulse leaves its number still; all
        // three on one line.
        stars.Goals[i] =
            &LargeTextLabel::Follow(AddLabel(stars.Object(), "Goal" + std::to_string(i + 1), "", fontSize,
                                             {made[i]->position.x, below}, {fontSize * 4.0f, fontSize * 1.4f}, colour));
    }
}

engine::GameObject& AddPanel(engine::GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    engine::GameObject& object = parent.CreateChild(name);
    object.position = {position.x, position.y, 0};
    object.AddComponent<engine::Panel>(&pictures::Panel(), size);
    return object;
}

// Takes the question by value so that its two actions can be moved into the buttons. The shade's
// centre is half a canvas below `root`, so `root` has to stand at the top middle of the canvas for
// the two to line up.
engine::GameObject& BuildQuestionPanel(engine::GameObject& root, Question q) {
    using pictures::ButtonStyle;
    engine::GameObject& confirm = root.CreateChild("Confirm" + q.what + "Panel");
    engine::GameObject& shade = confirm.CreateChild("Shade");
    shade.position = {0, engine::kCanvasHeight * 0.5f, 0};
    shade.AddComponent<engine::Panel>(&pictures::Shade(), Vec2{engine::kCanvasWidth, engine::kCanvasHeight});
    CoverScreen(shade);
    engine::GameObject& panel = AddPanel(confirm, "Panel", {0, 990}, {900, 860});
    engine::GameObject& wyrm = panel.CreateChild("Wyrm");
    wyrm.position = {0, -420, 0};
    wyrm.AddComponent<engine::Image>(&pictures::WyrmHeadEmbarrassed(), Vec2{230, 230});
    AddLabel(panel, "Question", q.question, 60, {0, -240}, {820, 150}, palette::kInk);
    AddLabel(panel, "Warning", q.warning, 42, {0, -50}, {780, 220}, palette::kMutedInk);
    AddButton(panel, "Confirm" + q.what + "Button", q.confirmHandler, q.confirmCaption, std::move(q.confirm), {0, 150},
              {620, 150}, ButtonStyle::Pink);
    AddButton(panel, "Cancel" + q.what + "Button", q.cancelHandler, q.cancelCaption, std::move(q.cancel), {0, 320},
              {620, 150}, ButtonStyle::Teal)
        .goesBack = true;
    // Hidden last, once all its children are in place; the caller keeps the returned object to
    // show it.
    confirm.SetActive(false);
    return confirm;
}

}  // namespace wordwyrm::kit
