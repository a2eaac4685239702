#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/view/base_mediator.h"
#include "platform/engine/task/waits.h"

namespace Game::Screens {

/// `co_await DisplayDelay(2.15f)`: waits in whole milliseconds, rounded up.
Delay DisplayDelay(float seconds);

/// The base of the mediators around the board, which may have a part in the animation that begins a match.
class GameUiComponentMediator : public BaseMediator {
public:
    /// Returns at once; the animation follows after the delay, in seconds.
    virtual void PlayStartAnimation(float /*startDelay*/) {}
    bool IsStartAnimationCompleted() const { return _isStartAnimationCompleted; }

protected:
    void MarkStartAnimationCompleted() { _isStartAnimationCompleted = true; }
    /// Never ends in the frame in which it began, so what follows comes after every listener of the same event.
    Task WaitForStartAnimation();

private:
    RECORD(GameUiComponentMediator, BaseMediator);

    bool _isStartAnimationCompleted = false;
};

} // namespace Game::Screens
