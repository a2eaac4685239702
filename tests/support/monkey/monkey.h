#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/device/visual_random.h"
#include "tests/support/world/world.h"

namespace Testing {

/// What the monkey found, with its seed and its last actions, so that the same run can be played again.
class MonkeyFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A careless player on one device: taps, drags and swipes, mostly on what can be touched but also anywhere, types and
/// pastes into text fields, sends the game to the background and back, loses its network for a while, restarts the
/// game, and lets frames come at uneven lengths. The odd seeds begin with the tutorial behind them. One seed always
/// gives the same run.
///
/// In an online match it also loses its network once in each phase, now and then: before the first turn, in its own
/// turn, in the rival's, and at the result.
///
/// It throws a `MonkeyFailure` on whatever the harness throws, on an error line that its own doings do not explain,
/// and on a screen that it cannot leave: nothing it can touch changes for `LongestStandstill` of game time with the
/// network up and settled, although it has touched every control that is shown. A match that goes on is not standing
/// still, and a restart that comes back to the same screen has not left it.
class Monkey {
public:
    using Seconds = World::Seconds;

    /// After this much standstill it taps each shown control that it has not tapped yet, before choosing again.
    static constexpr Seconds ExploreAfter{60};
    static constexpr Seconds LongestStandstill{300};
    /// Requests that were under way when the network came back may fail for this long after.
    static constexpr Seconds NetworkSettles{45};

    /// Boots a new client in the world.
    Monkey(World& world, std::uint32_t seed);
    ~Monkey();

    /// Plays until at least this many frames have passed since the monkey was made.
    void Play(long frames);

    long Frames() const { return _frames; }
    long FramesInMatch() const { return _framesInMatch; }
    TestClient& Client() { return _client; }
    /// The error lines that the monkey provoked and let pass.
    const std::vector<std::string>& ExpectedErrors() const { return _expectedErrors; }
    /// How often it chose each kind of action, by name.
    const std::map<std::string, int>& Choices() const { return _choices; }
    /// The last actions, one a line, each with its frame.
    std::string Trail() const;

private:
    void Act();
    void Note(std::string action);
    [[noreturn]] void Fail(std::string_view reason) const;

    // The actions; each takes at least one frame.
    void TapControl();
    void TapAnywhere();
    void DragControl();
    void SwipeAnywhere();
    void PlayMove();
    void SwipeCells();
    void FollowTheGame();
    void TypeText();
    void Paste();
    void PressKey();
    void TurnWheel();
    void Wait();
    void Minimise();
    void CutNetwork();
    void CutNetworkIn(std::string_view phase);
    void Restart();
    void ChangeFrameLength();
    void Hitch();

    std::vector<Platform::Engine::SceneObject*> TouchableControls();
    Platform::Engine::Vector2 AnyPoint();
    std::string RandomText();
    bool CanPlayMove();
    bool IsFingerCovered();
    /// Where in an online match the game is, if it is in one.
    std::optional<std::string_view> OnlinePhase();

    void RestoreNetworkWhenDue();
    void CheckErrors();
    void CheckStandstill();
    std::string Standing();
    bool IsNetworkTroubled() const;
    Seconds Now() const { return _world.Clock.Elapsed(); }

    World& _world;
    TestClient& _client;
    const std::uint32_t _seed;
    Platform::Engine::VisualRandom _chance;
    long _frames = 0;
    long _framesInMatch = 0;
    bool _isPatient = false;
    std::deque<std::string> _trail;
    std::vector<std::string> _expectedErrors;
    std::map<std::string, int> _choices;

    std::optional<Seconds> _networkBack;
    Seconds _lastTrouble{};
    bool _wasOnline = false;
    bool _hasSeenResult = false;
    bool _hasLeftAMatchUnfinished = false;
    std::set<std::string_view> _phasesCut;
    std::string _standing;
    /// Counted only while the network is up and settled.
    Seconds _standstill{};
    Seconds _lastCheck{};
    std::set<std::string> _tappedWhileStanding;
};

} // namespace Testing
