#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace enginetest
