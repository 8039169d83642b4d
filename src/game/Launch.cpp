#include "Launch.h"

#include "GameSession.h"
#include "art/BoardPictures.h"
#include "art/FocusPictures.h"
#include "art/Palette.h"
#include "engine/World.h"
#include "engine/ui/KeyboardFocus.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "screens/SaveNotice.h"
#include "screens/ScreenColumn.h"

namespace wordwyrm {

void LaunchGame(engine::World& world, std::shared_ptr<const GameContent> content) {
    LaunchGame(world, [content = std::move(content)] { return content; });
}

void LaunchGame(engine::World& world, ContentLoader content) {
    GameSession::Begin(world);
    RegisterScenes(world, std::move(content));
    engine::KeyboardFocus::Of(world).ring = &pictures::FocusRing();
    world.StartWith(kFirstScene);
    // Over every screen: the notice that progress cannot be saved, hidden until then. It sits high,
    // where the wyrm shows the chain during a round, so that it never hides the board, and it lets
    // the pointer through to whatever lies under it.
    engine::GameObject& notice = world.CreateObject("SaveNotice");
    notice.position = {engine::kCanvasWidth * 0.5f, 0, 0};
    notice.AddComponent<ScreenColumn>().scrolls = false;
    notice.DontDestroyOnLoad();
    auto& script = notice.AddComponent<SaveNotice>();
    script.Panel = &kit::AddPanel(notice, "SaveNoticePanel", {0, 465}, {1000, 240});
    script.Panel->GetComponent<engine::Panel>()->raycastTarget = false;
    engine::GameObject& wyrm = script.Panel->CreateChild("Wyrm");
    wyrm.position = {-395, 0, 0};
    wyrm.AddComponent<engine::Image>(&pictures::WyrmHeadEmbarrassed(), engine::Vec2{160, 160});
    script.Message =
        &kit::AddLabel(*script.Panel, "Message", "", 42, {95, 0}, {760, 200}, palette::kInk, engine::TextAlign::Left);
    script.Panel->SetActive(false);
}

}  // namespace wordwyrm
