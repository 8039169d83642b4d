/*
 * Ties scene names to the functions that build them, so that a scene can be asked for by name; a
 * name here must match the one used to load it.
 */
#include "Scenes.h"

#include "engine/World.h"

namespace wordwyrm {

void RegisterScenes(engine::World& world, ContentLoader content) {
    // Only the splash needs the content loader, so the lambda owns it and lends it to the builder
    // by reference.
    world.RegisterScene(kFirstScene,
                        [content = std::move(content)](engine::World& w) { BuildSplashScene(w, content); });
    world.RegisterScene("MainMenu", BuildMainMenuScene);
    world.RegisterScene("LevelSelect", BuildLevelSelectScene);
    world.RegisterScene("Advert", BuildAdvertScene);
    world.RegisterScene("Game", BuildGameScene);
    world.RegisterScene("EndlessMode", BuildEndlessScene);
    world.RegisterScene("DailyMode", BuildDailyScene);
    world.RegisterScene("ChallengeMenu", BuildChallengeMenuScene);
    world.RegisterScene("Challenge", BuildChallengeScene);
    world.RegisterScene("Settings", BuildSettingsScene);
    world.RegisterScene("Statistics", BuildStatisticsScene);
}

}  // namespace wordwyrm
