#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/VectorImage.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

// The small parts of the challenge screens: a level button, a word entry and a badge.
namespace wordwyrm {

// One level button of the challenge menu. The menu makes a button playable by setting its level
// and `IsActive`; a locked button writes its diagnostic line and starts nothing.
class ChallengeButton : public engine::Component {
public:
    std::int32_t LevelNumber = 0;  // index of the level the button starts, from 0
    bool IsActive = false;

    // Shown on the button beside the menu's colours, so that the states read without colour:
    // a padlock while locked, a tick once the level is completed.
    engine::GameObject* LockMark = nullptr;
    engine::GameObject* DoneMark = nullptr;

    void StartLevel();
    void ShowState(bool completed);
};

// One challenge word with its found mark.
class ChallengeWordScript : public engine::Component {
public:
    engine::Label* ChallengeWordText = nullptr;
    engine::GameObject* ChallengeWordFoundImage = nullptr;

    std::string ChallengeWord() const;
    void SetChallengeWord(const std::string& word);
    void SetHasBeenFound(bool found);
};

// A badge on the statistics screen: the picture its image shows.
class BadgeController : public engine::Component {
public:
    const engine::VectorImage* BadgeSprite() const;
    void SetBadgeSprite(const engine::VectorImage* picture);
};

}  // namespace wordwyrm
