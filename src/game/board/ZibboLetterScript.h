#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/VectorImage.h"

namespace wordwyrm {

// One body segment of the mascot, showing one letter.
class ZibboLetterScript : public engine::Component {
public:
    ZibboLetterScript();

    std::vector<std::string> letterPos;
    std::string Letter;
    std::vector<const engine::VectorImage*> LetterSprites;

    void SetLetter(const std::string& l);
};

}  // namespace wordwyrm
