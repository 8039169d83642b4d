#include "SceneKit.h"
#include "Scenes.h"
#include "art/Palette.h"
#include "core/GameController.h"
#include "engine/Sequence.h"
#include "engine/World.h"
#include "screens/ScreenColumn.h"
#include "screens/SplashScreen.h"

namespace wordwyrm {

namespace {

// Makes the game controller once the splash's first frame is on the screen. The controller reads
// the content and the player's progress as it is made, and the first picture need not wait for
// either: in the browser, opening the store the first time takes a while.
class ControllerMaker : public engine::Component {
public:
    explicit ControllerMaker(ContentLoader content) : content_(std::move(content)) {}
    void Start() override { StartSequence(MakeOnNextFrame()); }

private:
    engine::Sequence MakeOnNextFrame() {
        co_await engine::NextFrame();
        // The controller is made here, once, and stays for the whole run.
        if (std::shared_ptr<const GameContent> content = content_())
            GetWorld().CreateObject("GameController").AddComponent<GameController>(std::move(content));
    }

    ContentLoader content_;
};

}  // namespace

void BuildSplashScene(engine::World& world, const ContentLoader& content) {
    kit::AddBackground(world);
    engine::GameObject& root = world.CreateObject("SplashScreen");
    root.position = {engine::kCanvasWidth * 0.5f, 0, 0};
    root.AddComponent<ScreenColumn>();
    root.AddComponent<SplashScreen>();
    root.AddComponent<ControllerMaker>(content);
    kit::AddWyrm(root, "Wyrm", {0, 870}, 190, 8);
    kit::AddLabel(root, "Title", "Wordwyrm", 170, {0, 600}, {1000, 220}, palette::kGold);
    kit::AddLabel(root, "Tagline", "Spell it. Grow it.", 64, {0, 1120}, {1000, 100}, palette::kLightText);
}

}  // namespace wordwyrm
