#include "Launch.h"

#include "art/Palette.h"
#include "challenge/ChallengeMenuController.h"
#include "core/PlayerProgress.h"
#include "engine/World.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "screens/SaveNotice.h"

namespace wordwyrm {

void LaunchGame(engine::World& world, std::shared_ptr<const GameContent> content) {
    PlayerProgress::Use(world.GetServices().store, world.GetServices().log);
    ChallengeMenuController::instance.reset();  // a challenge controller belongs to the world it was made in
    RegisterScenes(world, std::move(content));
    world.StartWith(kFirstScene);
    // Over every screen: the notice that progress cannot be saved, hidden until then.
    engine::GameObject& notice = world.CreateObject("SaveNotice");
    notice.position = {engine::kCanvasWidth * 0.5f, 0, 0};
    notice.DontDestroyOnLoad();
    auto& script = notice.AddComponent<SaveNotice>();
    script.Panel = &kit::AddPanel(notice, "SaveNoticePanel", {0, 1500}, {960, 250});
    script.Message = &kit::AddLabel(*script.Panel, "Message", "", 46, {0, 0}, {880, 200}, palette::kInk);
    script.Panel->SetActive(false);
}

}  // namespace wordwyrm
