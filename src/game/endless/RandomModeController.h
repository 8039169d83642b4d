#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/GameBoardController.h"

namespace wordwyrm {

// The endless mode (scene "EndlessMode"): the numbered-level mode with another level source.
// Its level record is derived from the level number by two fixed letter tables, so the same
// number always gives the same letters; the numbering carries on from the numbered levels and
// shares their high-score list.
class RandomModeController : public GameBoardController {
public:
    ~RandomModeController() override;

    std::vector<std::string> _constants{"B", "T", "D", "F", "G", "H", "W", "S", "L", "M",
                                        "N", "P", "R", "Y", "K", "C", "V", "X", "J", "Z"};
    std::vector<std::string> _vowels{"A", "E", "I", "E", "U", "A", "E", "O", "A", "E", "O", "U", "A", "E"};

    bool Claim() override;
    // The record of endless level `seed` (the level number; a negative one counts as 0).
    wordwyrm::LevelDetails GenerateLevel(std::int32_t seed) const;

protected:
    bool PickLevel() override;
};

}  // namespace wordwyrm
