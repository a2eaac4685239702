#pragma once

#include <cstdint>
#include <deque>

#include "client/app/game_namespace.h"
#include "platform/engine/tween/tween.h"

namespace Game::Common {

/// Plays tweens strictly one after another, whenever they are added. One that is killed counts as finished.
///
/// It is meant to be a member of its owner, `TweenChain _tweenChain{*this};`, and halts when that ends its work.
class TweenChain {
public:
    explicit TweenChain(const Owner& owner) : _owner(owner) {}
    TweenChain(const TweenChain&) = delete;
    TweenChain& operator=(const TweenChain&) = delete;
    ~TweenChain() { _player.Stop(); }

    /// Holds the tween until those before it have ended, and at least until the next frame.
    void AddAndPlay(const Tween& tween);
    bool IsRunning() const { return _player.IsRunning(); }
    /// Kills all that it holds, without completing any. The chain can be used again.
    void Destroy();

    const Owner& GetOwner() const { return _owner; }

private:
    struct Link {
        Tween Motion;
        std::int64_t FrameAdded;
    };

    Task PlayInTurn();
    std::int64_t Frame() const;

    const Owner& _owner;
    /// The first is the one that plays.
    std::deque<Link> _sequenceQueue;
    Task _player;
};

} // namespace Game::Common
