/*
 * Spells a word as a row of segments between a head and a tail. DisplayWord rebuilds the row from
 * its resting state on each call, and Start must come first, since it sets the letter width that
 * spaces the row.
 */
#include "ZibbolineScript.h"

#include "ZibboLetterScript.h"
#include "engine/GameObject.h"
#include "engine/ui/ParticleEffect.h"

namespace wordwyrm {

void ZibbolineScript::Start() {
    letterWidth = Letter.imageWidth + letterOffset;
    ResetZibbo();
}

void ZibbolineScript::ResetZibbo() {
    if (ZibboHead) ZibboHead->position = {ZibboHead_DefaultX, ZibboHead_DefaultY, 0};
    if (ZibboTail) ZibboTail->position = {ZibboTail_DefaultX, ZibboTail_DefaultY, 0};
    numberOfSegments = 0;
    if (ZibboSegments)
        for (const auto& child : ZibboSegments->Children()) child->Destroy();
    WordBeingDisplayed.clear();
}

void ZibbolineScript::AddLetterToDisplay(const std::string& l) {
    WordBeingDisplayed += l;
    // Head and tail each give way by half a width, so the gap grows by one whole width per letter.
    if (ZibboHead) ZibboHead->position = {ZibboHead->position.x - letterWidth * 0.5f, ZibboHead_DefaultY, 0};
    if (ZibboTail) ZibboTail->position = {ZibboTail->position.x + letterWidth * 0.5f, ZibboTail_DefaultY, 0};
    if (ZibboSegments && Letter.create) {
        ZibboLetterScript& segment = Letter.create(*ZibboSegments);
        segment.Object().position = {letterWidth * static_cast<float>(numberOfSegments), 0, 0};
        segment.SetLetter(l);
    }
    ++numberOfSegments;
}

void ZibbolineScript::DisplayWord(const std::string& word) {
    ResetZibbo();
    for (char c : word) AddLetterToDisplay(std::string(1, c));
    // The holder shifts to centre the row: at width 0.4, three segments sit at 0, 0.4 and 0.8, and
    // the holder at -0.4.
    if (ZibboSegments)
        ZibboSegments->position = {letterWidth * 0.5f - letterWidth * static_cast<float>(numberOfSegments) * 0.5f,
                                   ZibboSegment_DefaultY, 0};
}

void ZibbolineScript::PlayParticle() {
    if (!SuccessParticle) return;
    SuccessParticle->Object().SetActive(true);
    SuccessParticle->Play();
}

}  // namespace wordwyrm
