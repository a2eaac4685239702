/*
 * Moves the engine's tweens forward once a frame, then lets go of those that have ended. Start may
 * append at any moment, even from a callback in mid-pass, while KillAll leaves what it kills in
 * the list until the next DropEnded.
 */
#include "platform/engine/tween/tweener.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/tween/playback.h"

namespace Platform::Engine {

Tweener::Tweener(Engine& engine) : Owner(engine) {
    engine.EachFrame(Phase::Tweens, *this, [this] { Advance(); });
}

Tween Tweener::Start(const Owner& owner, std::shared_ptr<Playback> playback) {
    return Tween(owner.GetEngine().Use<Tweener>()._tweens.emplace_back(std::move(playback)));
}

void Tweener::KillAll(const Test& test) {
    for (std::size_t index = 0, count = _tweens.size(); index < count; ++index) {
        Playback& tween = *_tweens.at(index);
        if (tween.IsActive() && test(tween)) tween.Kill();
    }
}

bool Tweener::IsAnyPlaying(const Test& test) const {
    return std::ranges::any_of(_tweens, [&](const auto& tween) { return tween->IsPlaying() && test(*tween); });
}

void Tweener::Advance() {
    const FrameTime& time = GetEngine().Time();
    // The count is taken before the pass, so a tween added by a callback first moves in the next
    // frame.
    for (std::size_t index = 0, count = _tweens.size(); index < count; ++index) _tweens.at(index)->Advance(time);
    DropEnded();
}

void Tweener::DropEnded() {
    auto kept = _tweens.begin();
    // Swapping keeps the live tweens in their order and gathers the ended ones at the back: with A
    // and C ended, A B C D becomes B D C A.
    for (auto& tween : _tweens) {
        if (!tween->HasEnded()) std::swap(*kept++, tween);
    }
    // A tween may be the last holder of its owner, whose destructor may use the tweener: the list must be whole then.
    while (!_tweens.empty() && _tweens.back()->HasEnded()) {
        const auto dropped = std::move(_tweens.back());
        _tweens.pop_back();
    }
}

} // namespace Platform::Engine
