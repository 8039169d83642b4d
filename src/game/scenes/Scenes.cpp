#include "Scenes.h"

#include "engine/World.h"

namespace wordwyrm {

void RegisterScenes(engine::World& world, GameSession& session, std::shared_ptr<const GameContent> content) {
    world.RegisterScene(kFirstScene, [content](engine::World& w) { BuildSplashScene(w, content); });
    world.RegisterScene("MainMenu", BuildMainMenuScene);
    world.RegisterScene("LevelSelect", BuildLevelSelectScene);
    world.RegisterScene("Advert", BuildAdvertScene);
    world.RegisterScene("Game", [&session](engine::World& w) { BuildGameScene(w, session); });
    world.RegisterScene("EndlessMode", [&session](engine::World& w) { BuildEndlessScene(w, session); });
    world.RegisterScene("ChallengeMenu", BuildChallengeMenuScene);
    world.RegisterScene("Challenge", BuildChallengeScene);
    world.RegisterScene("Settings", BuildSettingsScene);
    world.RegisterScene("Statistics", BuildStatisticsScene);
}

}  // namespace wordwyrm
