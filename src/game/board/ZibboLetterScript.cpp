/*
 * Shows one letter on a mascot segment by giving its child object the picture at the letter's
 * place in A to Z.
 */
#include "ZibboLetterScript.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace wordwyrm {

ZibboLetterScript::ZibboLetterScript() {
    for (char c = 'A'; c <= 'Z'; ++c) letterPos.emplace_back(1, c);
    letterPos.emplace_back("#");
}

void ZibboLetterScript::SetLetter(const std::string& l) {
    Letter = l;
    engine::GameObject* child = Object().FindChild("Letter");
    if (!child) return;
    if (Letter == "#") {
        child->SetActive(false);
        return;
    }
    // An unknown letter gets index 27, so with 27 pictures or fewer the present picture stays.
    auto index = static_cast<std::size_t>(std::find(letterPos.begin(), letterPos.end(), Letter) - letterPos.begin());
    if (auto* image = child->GetComponent<engine::Image>(); image && index < LetterSprites.size())
        image->image = LetterSprites[index];
}

}  // namespace wordwyrm
