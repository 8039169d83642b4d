#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
class ParticleEffect;
struct VectorImage;
}  // namespace engine

namespace wordwyrm {

class ZibboLetterScript;

// The mascot word display: a head on the left, a tail on the right and one
// body segment per letter of the chain, the row kept centred. Positions are
// local to the display object.
//
// Between words the wyrm idles: now and then it blinks, and its tail sways a pose a second. A pose
// may change from its moment on but need not change before about a second later, so at rest it
// changes on the frames the round's timer brings each second anyway: only a blink's end wakes the
// board. With motion reduced it keeps still.
class ZibbolineScript : public engine::Component {
public:
    // The pictures of the idle: the head with its eyes open and shut, and the tail's poses round
    // their loop, the first at rest. Without them the wyrm keeps still.
    struct IdlePictures {
        const engine::VectorImage* head = nullptr;
        const engine::VectorImage* blink = nullptr;
        std::vector<const engine::VectorImage*> tail;
    };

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
    IdlePictures Idle;

    void Start() override;
    void Update(float dt) override;
    void DisplayWord(const std::string& word);
    void AddLetterToDisplay(const std::string& l);
    void ResetZibbo();
    void PlayParticle();

private:
    void Blink(double now);
    void ShowIdle(bool blinking, std::size_t tailPose);

    double nextSway_ = 0.0;
    std::size_t tailPose_ = 0;
    double blinkAt_ = 0.0;
    double openAt_ = -1.0;  // while the eyes are shut, when they open
    std::size_t blinks_ = 0;
};

}  // namespace wordwyrm
