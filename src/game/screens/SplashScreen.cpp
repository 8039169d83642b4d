/*
 * Starts a sequence that waits and then loads the next scene, so frames keep running meanwhile.
 */
#include "SplashScreen.h"

#include "engine/World.h"

namespace wordwyrm {

void SplashScreen::Start() { StartSequence(WaitThenContinue()); }

engine::Sequence SplashScreen::WaitThenContinue() {
    co_await engine::WaitSeconds(delay);
    GetWorld().LoadScene(NewLevel);
}

}  // namespace wordwyrm
