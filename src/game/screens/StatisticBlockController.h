#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class Label;
}

namespace wordwyrm {

// One label-and-value block of the statistics screen. Its creator sets the two texts right after
// creating it; the block shows them when it starts.
class StatisticBlockController : public engine::Component {
public:
    engine::Label* StatisticLabel = nullptr;
    engine::Label* StatisticValue = nullptr;
    std::string StatisticLabelText;
    std::string StatisticValueText;

    void Start() override;
};

}  // namespace wordwyrm
