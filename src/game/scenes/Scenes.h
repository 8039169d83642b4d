#pragma once

#include "Launch.h"

namespace engine {
class World;
}

namespace wordwyrm {

// The name under which the first scene (the splash screen) is registered.
inline constexpr const char* kFirstScene = "Splash";

// Registers every scene of the game with the world.
void RegisterScenes(engine::World& world, ContentLoader content);

// Scene builders, one per file.
void BuildSplashScene(engine::World& world, const ContentLoader& content);
void BuildMainMenuScene(engine::World& world);
void BuildLevelSelectScene(engine::World& world);
void BuildAdvertScene(engine::World& world);
void BuildGameScene(engine::World& world);
void BuildEndlessScene(engine::World& world);
void BuildDailyScene(engine::World& world);
void BuildChallengeMenuScene(engine::World& world);
void BuildChallengeScene(engine::World& world);
void BuildSettingsScene(engine::World& world);
void BuildStatisticsScene(engine::World& world);

}  // namespace wordwyrm
