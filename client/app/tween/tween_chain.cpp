#include "client/app/tween/tween_chain.h"

#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/task/waits.h"

namespace Game::Common {

void TweenChain::AddAndPlay(const Tween& tween) {
    // Whatever an idle chain still holds was left when its owner went back to a pool.
    if (!IsRunning()) Destroy();

    _sequenceQueue.push_back({tween.Pause(), Frame()});
    if (!IsRunning()) _player = PlayInTurn();
}

void TweenChain::Destroy() {
    _player.Stop();
    for (const Link& link : std::exchange(_sequenceQueue, {})) link.Motion.Kill();
}

Task TweenChain::PlayInTurn() {
    while (!_sequenceQueue.empty()) {
        const Link link = _sequenceQueue.front();
        if (link.FrameAdded == Frame()) co_await NextFrame();
        co_await link.Motion.Play();
        _sequenceQueue.pop_front();
    }
}

std::int64_t TweenChain::Frame() const {
    return _owner.GetEngine().Time().Frame();
}

} // namespace Game::Common
