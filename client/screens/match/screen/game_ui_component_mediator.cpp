#include "client/screens/match/screen/game_ui_component_mediator.h"

#include <cmath>

namespace Game::Screens {

Delay DisplayDelay(float seconds) {
    // In float, 2.15 s are 2150 ms; in double they would round up to 2151.
    constexpr float MillisecondsPerSecond = 1000;
    return Delay(std::ceil(seconds * MillisecondsPerSecond) / MillisecondsPerSecond);
}

Task GameUiComponentMediator::WaitForStartAnimation() {
    do {
        co_await NextFrame();
    } while (!_isStartAnimationCompleted);
}

} // namespace Game::Screens
