#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/World.h"
#include "engine/services/MemoryServices.h"

namespace enginetest {

inline constexpr float kFrame = 1.0f / 60.0f;

// A world on recording services, stepped with a fixed frame time.
class WorldTest : public ::testing::Test {
protected:
    void RunFrames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) world.Frame(dt);
    }

    engine::MemoryServices services;
    engine::World world{services.Get()};
};

// A component that only owns sequences.
class Host : public engine::Component {};

// Runs an action from its Update on one chosen frame.
class OnFrame : public engine::Component {
public:
    OnFrame(std::uint64_t frame, std::function<void()> action) : frame_(frame), action_(std::move(action)) {}
    void Update(float) override {
        if (GetWorld().FrameCount() == frame_) action_();
    }

private:
    std::uint64_t frame_;
    std::function<void()> action_;
};

// Counts the frames on which it resumes, for ever.
inline engine::Sequence CountFrames(int* count) {
    for (;;) {
        co_await engine::NextFrame();
        ++*count;
    }
}

}  // namespace enginetest
