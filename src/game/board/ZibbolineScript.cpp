/*
 * Lays out a word as a row of segments between a head and a tail, and runs the idle blinks and
 * tail poses. Showing a word clears the row, adds a segment per character while head and tail move
 * apart, and then shifts the segments' parent to centre them. The idle compares the world's clock
 * with due times first set in Start, sets the pictures and asks the world to wake for the next
 * change.
 */
#include "ZibbolineScript.h"

#include <algorithm>
#include <array>

#include "ZibboLetterScript.h"
#include "core/ComfortSettings.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"

namespace wordwyrm {
namespace {

constexpr double kSwayStep = 1.0;
// A pose is due a little before its whole second, so that the timer's tick, which may come a
// moment early, shows it.
constexpr double kEarly = 0.05;
// How long a change may wait for a frame that comes anyway: longer than the timer's second.
constexpr double kPatience = 1.1;
constexpr double kBlinkLength = 0.15;
// Seconds between blinks, round a loop, so that they do not come like a clock.
constexpr std::array<double, 5> kBlinkGaps{3.2, 4.6, 2.4, 5.1, 3.8};

}  // namespace

void ZibbolineScript::Start() {
    // With the defaults this is 0.6 - 0.2 = 0.4, so neighbouring segments overlap by 0.2. The
    // width starts at 0, so it has to be worked out before a word is laid out.
    letterWidth = Letter.imageWidth + letterOffset;
    ResetZibbo();
    const double now = GetWorld().Time();
    nextSway_ = now + kSwayStep - kEarly;
    blinkAt_ = now + kBlinkGaps[0];
}

void ZibbolineScript::Update(float /*dt*/) {
    engine::World& world = GetWorld();
    if (!Idle.head || !Idle.blink || Idle.tail.empty()) return;
    if (ComfortSettings::ReduceMotion(world)) {
        // Returning here also skips WakeAt, so a still wyrm asks for no frames.
        ShowIdle(false, 0);
        return;
    }
    const double now = world.Time();
    if (now >= nextSway_) {
        tailPose_ = (tailPose_ + 1) % Idle.tail.size();
        // Counted from now and not from the missed moment, so after a long sleep the tail moves on
        // by one pose instead of racing to catch up.
        nextSway_ = now + kSwayStep - kEarly;
    }
    Blink(now);
    ShowIdle(openAt_ >= 0.0, tailPose_);
    // Shut eyes must open on time, so that moment is asked for exactly. Other changes only get a
    // late fallback: a sway due at 10.95 asks for a frame at 12.05, in case none comes sooner.
    world.WakeAt(openAt_ >= 0.0 ? openAt_ : std::min(nextSway_, blinkAt_) + kPatience);
}

void ZibbolineScript::Blink(double now) {
    // A negative openAt_ means the eyes are open. Start uses the first gap, so the increment comes
    // before the lookup: the first blink is followed by 4.6 seconds, and after the fifth gap the
    // loop returns to 3.2.
    if (openAt_ >= 0.0 && now >= openAt_) {
        openAt_ = -1.0;
        blinkAt_ = now + kBlinkGaps[++blinks_ % kBlinkGaps.size()];
    } else if (openAt_ < 0.0 && now >= blinkAt_) {
        openAt_ = now + kBlinkLength;
    }
}

void ZibbolineScript::ShowIdle(bool blinking, std::size_t tailPose) {
    if (auto* head = ZibboHead ? ZibboHead->GetComponent<engine::Image>() : nullptr)
        head->image = blinking ? Idle.blink : Idle.head;
    if (auto* tail = ZibboTail ? ZibboTail->GetComponent<engine::Image>() : nullptr) tail->image = Idle.tail[tailPose];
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
    // Head and tail move on from where they stand, so the shifts add up until ResetZibbo. At a
    // width of 0.4, three letters take the head from -0.68 to -1.28 and the tail from 0.66 to
    // 1.26.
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
    // Segments sit at 0, 0.4 and 0.8 for three letters of width 0.4; the parent then goes to 0.2 -
    // 0.6 = -0.4, which puts them at -0.4, 0 and 0.4. AddLetterToDisplay alone does not do this
    // centring.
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
