/*
 * Plays the client as a beginner would, one act at a time, while the shared world moves on.
 * `FollowUntil` repeats `Act` and a frame until its condition holds. `Act` plays a running match,
 * and on other screens follows the finger or, without one, the known ways onwards. Each act looks
 * at the screen afresh and carries no plan over from the last one. Only the public tallies outlast
 * an act, for a test to check afterwards.
 */
#include "tests/support/world/newcomer.h"

#include "client/match/definition/i_game_definition_service.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/engine/ui/controls/button.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

// Counted on the world's clock, so waiting costs frames and no real time.
constexpr auto ReadingTime = 1500ms;
constexpr auto SlideTime = 1100ms;
constexpr std::string_view Finger = "FingerTip";
/// On the logical screen.
constexpr Platform::Engine::Vector2 StrayPoints[] = {{540, 1000}, {120, 1650}, {960, 420}, {540, 120}};
/// A popup first: it covers the rest. Its main button where that leads on, else its close.
constexpr std::string_view WaysOnwards[] = {"RevealClose",
                                            "FacebookAdvice/Panel/CloseButton",
                                            "ChangeName/Panel/CloseButton",
                                            "NotificationRequest/Panel/Content/Approve",
                                            "ContinueButton",
                                            "NewGameButton",
                                            "CardPlayButton",
                                            "Thunder",
                                            "LadderClose",
                                            "PlayButton"};

} // namespace

// The limit is 30 minutes of game time, looked at only between acts, so the last act may run past
// it.
void Newcomer::FollowUntil(const std::function<bool()>& isReached) {
    const auto end = _world.Clock.UtcNow() + 30min;
    while (!isReached()) {
        if (_world.Clock.UtcNow() > end)
            throw std::runtime_error("The newcomer is stuck on the screen " + _client.ActiveScreen());
        Act();
        // Gives every round at least one frame. `PlayMatch` may return without stepping, and with
        // the clock standing still neither the condition nor the limit would come any nearer.
        _world.Step();
    }
}

bool Newcomer::IsInOnlineMatch() {
    return _client.Match().IsInMatch() &&
           !_client.GetService<Game::Gameplay::IGameDefinitionService>().IsSinglePlayerGame();
}

void Newcomer::Act() {
    // A match that is over counts as a screen like the others, so that its result can be tapped
    // away.
    if (_client.Match().IsInMatch() && !_client.Match().IsOver()) return PlayMatch();
    if (TapsElsewhere) TapElsewhere();

    const std::string screen = _client.ActiveScreen();
    _world.StepFor(ReadingTime);
    // The screen changed while it was being read, so a choice made for the old one no longer
    // counts. The next act reads the new one.
    if (_client.ActiveScreen() != screen) return;
    _client.IsShown(Finger) ? TapAtFinger() : TakeWayOnwards();
}

void Newcomer::PlayMatch() {
    MatchPlayer& match = _client.Match();
    // Returns without waiting. `FollowUntil` steps one frame and asks again.
    if (!match.CanMove() || _client.IsShown("BriefShade")) return;

    // In the first game they wait to be shown every move. After that they know how.
    if (_client.GetService<Game::Tutorial::IGameTutorialService>().IsStageComplete(Game::Tutorial::Stages::FirstGame)) {
        const MatchPlayer::Move move = match.FindMove(Game::PieceColor::Blue);
        match.Swipe(move.SourceIndex, move.DestinationIndex);
        _world.StepFor(ReadingTime);
    } else if (_client.IsShown(Finger)) {
        SwipeAlongFinger();
    }
}

// Reads the swipe off the finger's own movement: where it is now, and where it is 1.1 seconds
// later. If it has gone by then there is no second point, and the hint is counted neither as good
// nor as bad.
void Newcomer::SwipeAlongFinger() {
    const auto from = FingerTip();
    _world.StepFor(SlideTime);
    if (!_client.IsShown(Finger)) return;

    _client.Touch().Drag(from, FingerTip());
    // 300 ms, for the game to take the swap and hide the finger before the hint is judged.
    _world.StepFor(ReadingTime / 5);
    // Only a swap that stands uses up a move, and so sends the finger away.
    ++(_client.IsShown(Finger) ? BadHints : GoodHints);
}

// The object under the finger may be a label or picture within a button, so the button is sought
// among its parents. A finger that leads to no button ends the journey with an error.
void Newcomer::TapAtFinger() {
    const auto* hit = _client.Touch().HitAt(FingerTip());
    const auto* button = hit ? hit->FindInParents<Platform::Engine::Button>() : nullptr;
    if (!button) throw std::runtime_error("The finger points at no button on the screen " + _client.ActiveScreen());

    // Noted before the tap, which may close the screen and take the button with it.
    PointedButtons.push_back(button->Object().Name());
    _client.Touch().Tap(FingerTip());
}

// Taps the first entry that is both shown and within reach, so the list's order decides when
// several are. With none, nothing happens, and the next act tries again.
void Newcomer::TakeWayOnwards() {
    for (const std::string_view button : WaysOnwards) {
        if (_client.IsShown(button) && _client.Touch().CanTouch(_client.Find(button))) return _client.Tap(button);
    }
}

void Newcomer::TapElsewhere() {
    for (const auto point : StrayPoints) {
        // Asked anew for each point, since the tap before may have changed what lies there. A
        // point that hits nothing is tapped too; only buttons are spared.
        const auto* hit = _client.Touch().HitAt(point);
        if (hit && hit->FindInParents<Platform::Engine::Button>()) continue;
        _client.Touch().Tap(point);
        ++StrayTaps;
    }
}

Platform::Engine::Vector2 Newcomer::FingerTip() {
    return _client.Touch().PointOf(_client.Find(Finger));
}

} // namespace Testing
