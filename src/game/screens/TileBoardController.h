#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace wordwyrm {

// Board settings kept for a board layout: the component only holds them, and does nothing
// when its scene starts or on any frame.
class TileBoardController : public engine::Component {
public:
    std::vector<engine::GameObject*> Tiles;
    std::int32_t columns = 4;
    std::int32_t rows = 4;
    std::int32_t vowelLevel = 5;
    std::int32_t easyCLevel = 10;
    std::int32_t midCLevel = 13;
    std::int32_t hardCLevel = 14;
    std::vector<std::string> letterPos = Alphabet();
    engine::GameObject* boardHolder = nullptr;

private:
    static std::vector<std::string> Alphabet() {
        std::vector<std::string> letters;
        for (char c = 'A'; c <= 'Z'; ++c) letters.emplace_back(1, c);
        return letters;
    }
};

}  // namespace wordwyrm
