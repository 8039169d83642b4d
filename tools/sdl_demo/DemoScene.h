#pragma once

#include <array>
#include <string>

#include "engine/VectorImage.h"
#include "engine/World.h"

// A scene that shows what the desktop backend can draw: gradients, rounded
// tiles with outlines, ellipses, polygons, text in pictures and labels,
// clipped scrolling, buttons and particles.
class DemoScene {
public:
    DemoScene();
    void Build(engine::World& world);

private:
    void BuildBoard(engine::World& world);
    void BuildList(engine::World& world);
    void BuildButtons(engine::World& world);

    engine::VectorImage background_;
    engine::VectorImage tile_;
    std::array<engine::VectorImage, 16> letters_;
    engine::VectorImage pill_;
    engine::VectorImage star_;
    engine::VectorImage gem_;
    engine::VectorImage row_;
    engine::VectorImage spark_;
    engine::VectorImage badge_;
};
