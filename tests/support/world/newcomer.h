#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/world/world.h"

namespace Testing {

/// A player who knows nothing of the game: taps and swipes where the finger shows, and else takes the way onwards.
class Newcomer {
public:
    Newcomer(World& world, TestClient& client) : _world(world), _client(client) {}

    /// Plays on until the condition holds. Throws when that takes longer than the whole tutorial should.
    void FollowUntil(const std::function<bool()>& isReached);
    bool IsInOnlineMatch();

    /// The buttons that the finger led to, in order.
    std::vector<std::string> PointedButtons;
    /// The finger's hints that proved to be moves, and those that did not.
    int GoodHints = 0;
    int BadHints = 0;
    /// Outside a match they also tap, before each step, where no button is: on the blocker or the background.
    bool TapsElsewhere = false;
    int StrayTaps = 0;

private:
    void Act();
    void PlayMatch();
    void SwipeAlongFinger();
    void TapAtFinger();
    void TakeWayOnwards();
    void TapElsewhere();
    Platform::Engine::Vector2 FingerTip();

    World& _world;
    TestClient& _client;
};

} // namespace Testing
