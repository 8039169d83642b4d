#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
class ParticleEffect;
}  // namespace engine

namespace wordwyrm {

class ZibboLetterScript;

// The mascot word display: a head on the left, a tail on the right and one
// body segment per letter of the chain, the row kept centred. Positions are
// local to the display object.
class ZibbolineScript : public engine::Component {
public:
    // The segment template: the width of its picture, and how to make one under a parent.
    struct SegmentTemplate {
        float imageWidth = 0.6f;
        std::function<ZibboLetterScript&(engine::GameObject& parent)> create;
    };

    engine::GameObject* ZibboHead = nullptr;
    engine::GameObject* ZibboTail = nullptr;
    engine::GameObject* ZibboSegments = nullptr;
    SegmentTemplate Letter;
    engine::ParticleEffect* SuccessParticle = nullptr;
    std::string WordBeingDisplayed;
    float ZibboHead_DefaultX = -0.68f;
    float ZibboHead_DefaultY = 0.5f;
    float ZibboTail_DefaultX = 0.66f;
    float ZibboTail_DefaultY = 0.0f;
    float ZibboSegment_DefaultY = -0.25f;
    float letterWidth = 0.0f;
    float letterOffset = -0.2f;
    int numberOfSegments = 0;

    void Start() override;
    void DisplayWord(const std::string& word);
    void AddLetterToDisplay(const std::string& l);
    void ResetZibbo();
    void PlayParticle();
};

}  // namespace wordwyrm
