#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/tween/tween.h"

namespace Platform::Engine {

/// Holds an engine's tweens, and moves them once a frame in the order in which they were made.
class Tweener final : public Owner {
public:
    using Test = std::function<bool(const Playback&)>;

    explicit Tweener(Engine& engine);

    /// Gives a new tween to the tweener of the owner's engine.
    static Tween Start(const Owner& owner, std::shared_ptr<Playback> playback);

    void KillAll(const Test& test);
    bool IsAnyPlaying(const Test& test) const;

private:
    void Advance();
    void DropEnded();

    /// A callback may add to it, so it is walked by index; it shrinks only in `DropEnded`.
    std::vector<std::shared_ptr<Playback>> _tweens;
};

} // namespace Platform::Engine
