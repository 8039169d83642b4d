#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
class Image;
class ScrollContainer;
}  // namespace engine

namespace wordwyrm {

class ScrollScript;

// A thin bar beside a scrolling list: its thumb shows how much of the list is in view and how
// far down it is. Hidden while the list has nowhere to scroll.
class ScrollBarScript : public engine::Component {
public:
    engine::ScrollContainer* cont = nullptr;
    ScrollScript* clamp = nullptr;
    engine::GameObject* Track = nullptr;
    engine::Image* Thumb = nullptr;
    float TrackLength = 0.0f;  // in the bar's own units

    void Update(float dt) override;
    // Makes the track `length` long, for a list that has grown or shrunk.
    void SetTrackLength(float length);
};

}  // namespace wordwyrm
