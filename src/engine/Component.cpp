/*
 * Passes a component's sequence calls to its world's scheduler, adding the owning object and the
 * world's current time and frame.
 */
#include "Component.h"

#include "GameObject.h"
#include "World.h"

namespace engine {

World& Component::GetWorld() const { return object_->GetWorld(); }

SequenceId Component::StartSequence(Sequence sequence) {
    World& world = GetWorld();
    // An object inactive in the tree starts nothing and returns 0.
    if (!object_->ActiveInHierarchy()) return 0;
    return world.Sequences().Start(std::move(sequence), object_, world.Time(), world.FrameCount());
}

void Component::StopSequence(SequenceId id) { GetWorld().Sequences().Stop(id); }

void Component::WakeSequence(SequenceId id) {
    World& world = GetWorld();
    world.Sequences().Wake(id, world.Time(), world.FrameCount());
}

}  // namespace engine
