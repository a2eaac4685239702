/*
 * Plays the game at random through touches, keys, pauses and network cuts until a number of frames
 * has passed, and fails on an exception, an unexpected error in the log or a screen that stays
 * stuck. Play repeats the same round: restore the network if that is due, take one weighted
 * action, judge the logged errors, measure the standstill. The draws come from one generator,
 * seeded with the number that a failure prints along with the last actions. The times of the last
 * network trouble are shared state: they excuse network errors and hold the standstill clock.
 */
#include "tests/support/monkey/monkey.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <regex>

#include <fmt/format.h>

#include "client/app/names/screen_names.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/match/turns/turn_queries.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/scene_tree.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/controls/control.h"
#include "platform/engine/ui/controls/text_input.h"
#include "tests/support/play/shown.h"
#include "tests/support/world/newcomer.h"

// Present when the sanitizers are linked in: their report ends the process before any exception could tell the seed.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace Testing {

using namespace Platform::Engine;
using namespace std::chrono_literals;

namespace {

// Note drops the oldest entry beyond this number, so a long run does not make the trail grow.
constexpr std::size_t TrailLength = 30;
constexpr std::string_view FingerTip = "FingerTip";
/// Each action in a phase of an online match in which the network has not yet been lost loses it with this chance:
/// in a turn at any moment, in the short phases around the turns mostly at once.
constexpr float TurnCutChance = 0.1f;
constexpr float ShortPhaseCutChance = 0.3f;

/// What a sanitizer's report should be followed by.
const Monkey* RunningMonkey = nullptr;

// The callback takes no arguments, so it can reach the monkey only through the global pointer.
// While that is null, nothing is printed.
void PrintTrailOnDeath() {
    if (RunningMonkey) std::fprintf(stderr, "\nThe monkey's last actions:\n%s", RunningMonkey->Trail().c_str());
}

/// Lines that a lost network, or a request that it cut off, leaves in the log. The rules too give up waiting for the
/// server's word on a turn's end.
bool IsOfLostNetwork(const std::string& line) {
    // Static, so that the expression is built only once. It matches any part of a line in either
    // case: "Reconnecting" passes through "connect". Being this broad, it is applied by
    // CheckErrors only while the network is troubled.
    static const std::regex lost("network|connect|reach|Request Error|time[d ]?out|socket|refused|no reply|not "
                                 "sent|could not be sent|offline|cut|checkpoint duration expire",
                                 std::regex::icase);
    return std::regex_search(line, lost);
}

/// The rules refuse a swap or a booster that comes at the wrong time, as a careless player's do, and say so.
bool IsRefusalOfRules(const std::string& line) {
    static const std::regex refusal("tried to use|ignoring|Can't use");
    // Both must hold, the prefix and one of the phrases, and here upper and lower case do matter.
    return line.starts_with("Server-") && std::regex_search(line, refusal);
}

/// A search forfeits the match that the player left unfinished on the server, and that may spend the last of the
/// booster that the search asks for: the server then refuses the search.
bool IsOfAnUnfinishedMatch(const std::string& line) {
    return line.find("MatchMakingResultType is Error") != std::string::npos;
}

// RandomText draws from these for typing and pasting: empty and blank text, letters beyond ASCII,
// markup, format placeholders, emoji, right-to-left script, and long runs of a wide and of a
// narrow letter.
const std::array Texts = {
    std::string(),
    std::string("Ada"),
    std::string("ığüşöçİĞÜŞÖÇ"),
    std::string("Şöförün çağrısı: İyi günler!"),
    std::string("<b>bold</b><color=#ff0000>red</color>"),
    std::string("{0} {1} %s %d %n \\n \" ' ` $(x)"),
    std::string("   "),
    std::string("🙂👍🏽 中文 العربية"),
    std::string(300, 'W'),
    std::string("ğ") + std::string(200, 'i'),
};

constexpr std::array<std::pair<Key, std::string_view>, 11> Keys = {{{Key::Space, "Space"},
                                                                    {Key::Enter, "Enter"},
                                                                    {Key::Escape, "Escape"},
                                                                    {Key::Backspace, "Backspace"},
                                                                    {Key::Delete, "Delete"},
                                                                    {Key::Tab, "Tab"},
                                                                    {Key::Left, "Left"},
                                                                    {Key::Right, "Right"},
                                                                    {Key::Home, "Home"},
                                                                    {Key::End, "End"},
                                                                    {Key::F1, "F1"}}};

} // namespace

Monkey::Monkey(World& world, std::uint32_t seed)
    : _world(world), _client(world.AddClient()), _seed(seed), _chance(seed) {
    // Set before the client starts, so that the frames of the boot count too. It captures this, so
    // the destructor has to take it out again.
    _world.AfterFrame = [this] {
        ++_frames;
        if (_client.IsRunning() && _client.Match().IsInMatch()) ++_framesInMatch;
    };
    RunningMonkey = this;
    // A weak function that nothing defines has a null address, so a build without the sanitizers
    // skips the call.
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(PrintTrailOnDeath);
    std::fprintf(stderr, "The monkey plays with seed %u.\n", seed);
    // The odd seeds have the tutorial behind them, and so play online from the first match.
    const bool isVeteran = seed % 2 == 1;
    Note(isVeteran ? "boot, with the tutorial behind" : "boot");
    try {
        _client.Start();
        if (isVeteran) _client.GetService<Game::Tutorial::IGameTutorialService>().CompleteTutorial();
        _world.StepUntil([this] { return _client.HasBooted(); }, std::chrono::minutes(1));
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    CheckErrors();
    // The standstill is measured from here, so the time spent on booting is not charged to the
    // first screen.
    _lastCheck = Now();
}

Monkey::~Monkey() {
    // Another monkey may have taken the pointer over in the meantime, and its entry has to stay.
    if (RunningMonkey == this) RunningMonkey = nullptr;
    _world.AfterFrame = {};
}

// The limit is on all frames since the monkey was built, not on those of this call: a second
// Play(1000) returns at once. An action is not broken off at the limit, so a run may go somewhat
// beyond it.
void Monkey::Play(long frames) {
    while (_frames < frames) {
        try {
            RestoreNetworkWhenDue();
            Act();
        } catch (const MonkeyFailure&) {
            // Such a failure, which Restart can raise through CheckErrors, already carries the
            // seed and the trail. The handler below would wrap it a second time.
            throw;
        } catch (const std::exception& error) {
            Fail(error.what());
        }
        CheckErrors();
        CheckStandstill();
    }
}

std::string Monkey::Trail() const {
    std::string trail;
    for (const std::string& action : _trail) trail += "  " + action + "\n";
    return trail;
}

void Monkey::Act() {
    if (!_client.HasBooted() && _chance.Value() < 0.5f) return Wait();
    // OnlinePhase stands first because it also keeps the record of the current match, and so has
    // to run even while the network is cut. A phase that is in _phasesCut is not cut here again
    // until that set is cleared.
    if (const auto phase = OnlinePhase(); phase && !_networkBack && !_phasesCut.contains(*phase)) {
        // True for "its own turn" and "the rival's turn"; "the start" and "the result" get the
        // higher chance.
        const bool isTurn = phase->ends_with("turn");
        if (_chance.Value() < (isTurn ? TurnCutChance : ShortPhaseCutChance)) return CutNetworkIn(*phase);
    }

    const bool inMatch = _client.Match().IsInMatch() && !_client.Match().IsOver();
    const bool canMove = inMatch && CanPlayMove();
    // By turns restless and patient: a patient monkey gets into matches and plays them, a restless one breaks them up.
    if (_chance.Value() < 1.0f / 40) {
        _isPatient = !_isPatient;
        Note(_isPatient ? "grow patient" : "grow restless");
    }
    // The weights are relative to their sum, which changes with the mood and the match. A weight
    // of 0 takes an action out of the draw.
    struct Choice {
        float Restless;
        float Patient;
        void (Monkey::*Action)();
        std::string_view Name;
        float Weight(bool isPatient) const { return isPatient ? Patient : Restless; }
    };
    const std::array choices = {
        Choice{30, 2, &Monkey::TapControl, "TapControl"},
        Choice{8, 1, &Monkey::TapAnywhere, "TapAnywhere"},
        Choice{5, 0.5f, &Monkey::DragControl, "DragControl"},
        Choice{5, 0.5f, &Monkey::SwipeAnywhere, "SwipeAnywhere"},
        Choice{canMove ? 25.0f : 0.0f, canMove ? 25.0f : 0.0f, &Monkey::PlayMove, "PlayMove"},
        Choice{inMatch ? 5.0f : 0.0f, inMatch ? 1.0f : 0.0f, &Monkey::SwipeCells, "SwipeCells"},
        Choice{6, 20, &Monkey::FollowTheGame, "FollowTheGame"},
        Choice{6, 1, &Monkey::TypeText, "TypeText"},
        Choice{2, 0.2f, &Monkey::Paste, "Paste"},
        Choice{2, 0.2f, &Monkey::PressKey, "PressKey"},
        Choice{1, 0.1f, &Monkey::TurnWheel, "TurnWheel"},
        Choice{8, 10, &Monkey::Wait, "Wait"},
        Choice{1, 0.3f, &Monkey::Minimise, "Minimise"},
        Choice{1, 0.3f, &Monkey::CutNetwork, "CutNetwork"},
        Choice{0.3f, 0.05f, &Monkey::Restart, "Restart"},
        Choice{1, 0.5f, &Monkey::ChangeFrameLength, "ChangeFrameLength"},
        Choice{2, 2, &Monkey::Hitch, "Hitch"},
    };
    float total = 0;
    for (const Choice& choice : choices) total += choice.Weight(_isPatient);
    // The pick walks down the list until it falls below zero. For a restless monkey a pick of 33
    // becomes 3 after TapControl's 30 and -5 after TapAnywhere's 8, so TapAnywhere is taken.
    float pick = _chance.Range(0.0f, total);
    for (const Choice& choice : choices) {
        pick -= choice.Weight(_isPatient);
        if (pick < 0 && choice.Weight(_isPatient) > 0) {
            ++_choices[std::string(choice.Name)];
            return (this->*choice.Action)();
        }
    }
    // Reached when rounding leaves the pick at zero or above after the last weight.
    Wait();
}

void Monkey::Note(std::string action) {
    _trail.push_back(fmt::format("frame {} at {:.1f} s: {}", _frames, Now().count(), action));
    if (_trail.size() > TrailLength) _trail.pop_front();
}

// Always throws, so nothing after a call to it runs. CheckErrors relies on this to keep an
// unexpected error out of the expected ones.
void Monkey::Fail(std::string_view reason) const {
    throw MonkeyFailure(fmt::format("The monkey with seed {} failed at frame {}: {}\nIts last actions:\n{}", _seed,
                                    _frames, reason, Trail()));
}

void Monkey::TapControl() {
    std::vector<SceneObject*> controls = TouchableControls();
    if (controls.empty()) return TapAnywhere();

    // After a long standstill, the ones not tried yet come first.
    if (_standstill > ExploreAfter) {
        std::vector<SceneObject*> untried;
        for (SceneObject* control : controls) {
            if (!_tappedWhileStanding.contains(control->Path())) untried.push_back(control);
        }
        // Once every control has been tapped, the full list stays in use.
        if (!untried.empty()) controls = untried;
    }
    SceneObject& control = *_chance.Pick(controls);
    const std::string path = control.Path();
    // Kept by path and not by pointer, so a control that is built anew under the same path still
    // counts as tried. CheckStandstill empties the set when the screen changes.
    _tappedWhileStanding.insert(path);
    Note("tap " + path);
    _client.Touch().Tap(control);
}

void Monkey::TapAnywhere() {
    const Vector2 point = AnyPoint();
    Note(fmt::format("tap at ({:.0f}, {:.0f})", point.X, point.Y));
    _client.Touch().Tap(point);
}

void Monkey::DragControl() {
    const std::vector<SceneObject*> controls = TouchableControls();
    if (controls.empty()) return SwipeAnywhere();

    SceneObject& control = *_chance.Pick(controls);
    // The vector from the circle may be shorter than one, so the drawn length is an upper bound:
    // 1200 with a vector of length 0.1 moves by 120.
    const Vector2 movement = _chance.InsideUnitCircle() * _chance.Range(20.0f, 1200.0f);
    const int frames = _chance.Range(1, 40);
    Note(fmt::format("drag {} by ({:.0f}, {:.0f}) in {} frames", control.Path(), movement.X, movement.Y, frames));
    _client.Touch().Drag(control, movement, frames);
}

void Monkey::SwipeAnywhere() {
    const Vector2 from = AnyPoint();
    const Vector2 to = _chance.Value() < 0.3f ? AnyPoint() : from + _chance.InsideUnitCircle() * 300.0f;
    const int frames = _chance.Range(1, 30);
    const bool stops = _chance.Value() < 0.3f;
    Note(fmt::format("swipe from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) in {} frames{}", from.X, from.Y, to.X, to.Y,
                     frames, stops ? ", resting before the lift" : ""));
    TouchDriver& touch = _client.Touch();
    touch.Press(from);
    touch.MoveTo(to, frames);
    // These frames pass with the finger still down, so the swipe has lost its speed by the time of
    // the release.
    if (stops) _world.Step(_chance.Range(1, 60));
    touch.Release();
}

void Monkey::PlayMove() {
    MatchPlayer& match = _client.Match();
    // Act offers this action only after CanPlayMove has seen FindMove succeed, and no frame passes
    // in between.
    const MatchPlayer::Move move = match.FindMove();
    Note(fmt::format("swipe the move ({}, {}) to ({}, {})", move.SourceIndex.X, move.SourceIndex.Y,
                     move.DestinationIndex.X, move.DestinationIndex.Y));
    match.Swipe(move.SourceIndex, move.DestinationIndex);
}

void Monkey::SwipeCells() {
    // Starting from -1 lets a swipe begin outside the board. The step to the second cell may be
    // diagonal, or zero, which ends the swipe where it began.
    const MatchPlayer::PieceIndex from{_chance.Range(-1, 9), _chance.Range(-1, 9)};
    const MatchPlayer::PieceIndex to{from.X + _chance.Range(-1, 2), from.Y + _chance.Range(-1, 2)};
    Note(fmt::format("swipe the cells ({}, {}) to ({}, {})", from.X, from.Y, to.X, to.Y));
    _client.Match().Swipe(from, to);
}

void Monkey::FollowTheGame() {
    // The way a newcomer takes: after the pointing finger, or onwards.
    const int acts = _chance.Range(1, 4);
    Note(fmt::format("follow the game for {} steps", acts));
    Newcomer newcomer(_world, _client);
    int done = 0;
    try {
        // The counter goes up each time the condition is asked. With acts at 2 it lets two askings
        // pass and stops at the third, unless a restart or a covered finger ends it sooner.
        newcomer.FollowUntil([&] { return done++ >= acts || !_client.HasBooted() || IsFingerCovered(); });
    } catch (const std::runtime_error&) {
        // The finger may have come while the newcomer was reading.
        if (!IsFingerCovered()) throw;
        Note("find the finger under a panel");
    }
}

// The monkey may have opened a panel over what the finger shows; the newcomer would not have.
bool Monkey::IsFingerCovered() {
    if (!_client.IsShown(FingerTip)) return false;

    // The finger counts as covered if a touch at its tip would hit nothing, or something that
    // neither is nor lies within a button.
    const SceneObject* hit = _client.Touch().HitAt(_client.Touch().PointOf(_client.Find(FingerTip)));
    return !hit || !hit->FindInParents<Button>();
}

void Monkey::TypeText() {
    std::vector<TextInput*> fields;
    for (TextInput* field : _client.GetEngine().Scenes().FindAll<TextInput>()) {
        if (IsShown(field->Object()) && _client.Touch().CanTouch(field->Object())) fields.push_back(field);
    }
    if (fields.empty()) return TapControl();

    // Counted apart, since Act counts TypeText even when there is no field and the call ends in
    // TapControl.
    ++_choices["TypeText into a field"];
    TextInput& field = *_chance.Pick(fields);
    const std::string text = RandomText();
    // The text is passed as an argument and not as part of the format, so the braces in "{0} {1}"
    // are printed and not parsed.
    Note(fmt::format("type \"{}\" into {}", text, field.Object().Path()));
    TouchDriver& touch = _client.Touch();
    touch.Tap(field.Object());
    if (_chance.Value() < 0.3f) touch.PressKey({.Pressed = Key::A, .Control = true});
    for (int key = _chance.Range(0, 4); key > 0; --key) touch.PressKey({.Pressed = Key::Backspace});
    if (!text.empty()) touch.Type(text);
    // Half of the time the field is left as it is; otherwise Enter comes in seven cases of ten and
    // Escape in the rest.
    if (_chance.Value() < 0.5f) touch.PressKey({.Pressed = _chance.Value() < 0.7f ? Key::Enter : Key::Escape});
}

void Monkey::Paste() {
    // The bytes FF and FE never occur in UTF-8, and C3 lacks its second byte here, so one paste in
    // five is malformed text.
    const std::string text = _chance.Value() < 0.2f ? std::string("\xff\xfe\xc3 broken") : RandomText();
    Note(fmt::format("paste \"{}\"", text));
    _client.Backend().SetClipboard(text);
    _client.Touch().PressKey({.Pressed = Key::V, .Control = true});
}

void Monkey::PressKey() {
    // Relies on Range leaving out its upper bound for integers: at() would throw on an index equal
    // to the size.
    const auto& [key, name] = Keys.at(_chance.Range(0, static_cast<int>(Keys.size())));
    const bool control = _chance.Value() < 0.2f;
    Note(fmt::format("press {}{}", control ? "Ctrl+" : "", name));
    _client.Touch().PressKey({.Pressed = key, .Control = control});
}

void Monkey::TurnWheel() {
    const Vector2 point = AnyPoint();
    const Vector2 turn{0, _chance.Range(-5.0f, 5.0f)};
    Note(fmt::format("turn the wheel by {:.1f} at ({:.0f}, {:.0f})", turn.Y, point.X, point.Y));
    _client.Touch().TurnWheel(point, turn);
}

void Monkey::Wait() {
    const int frames = _chance.Value() < 0.8f ? _chance.Range(1, 30) : _chance.Range(30, 600);
    Note(fmt::format("wait {} frames", frames));
    _world.Step(frames);
}

void Monkey::Minimise() {
    const Seconds away{_chance.Value() < 0.7f ? _chance.Range(0.2f, 10.0f) : _chance.Range(10.0f, 240.0f)};
    Note(fmt::format("minimise for {:.1f} s", away.count()));
    _client.Backend().Send(BackgroundEvent{true});
    _world.StepFor(away);
    _client.Backend().Send(BackgroundEvent{false});
    _world.Step();
    // Time in the background may cost the connection, so the errors that follow are excused for a
    // while, as after a cut.
    _lastTrouble = Now();
}

void Monkey::CutNetwork() {
    // Only one cut runs at a time; a second would move the end of the first.
    if (_networkBack) return Wait();

    // With no phase named, nothing enters _phasesCut, so Act may still cut the current phase on
    // purpose later.
    CutNetworkIn("");
}

void Monkey::CutNetworkIn(std::string_view phase) {
    if (!phase.empty()) {
        _phasesCut.insert(phase);
        ++_choices[fmt::format("CutNetwork in {}", phase)];
    }
    const Seconds span{_chance.Value() < 0.7f ? _chance.Range(0.5f, 15.0f) : _chance.Range(15.0f, 150.0f)};
    Note(
        fmt::format("cut the network for {:.1f} s{}", span.count(), phase.empty() ? "" : fmt::format(" in {}", phase)));
    _client.Link.Conditions().IsCut = true;
    // Holding a value is what marks the network as down for the other methods; the cut has no
    // other record here.
    _networkBack = Now() + span;
}

void Monkey::RestoreNetworkWhenDue() {
    // Play asks this before each action, so a long wait or a minimised spell puts the return of
    // the network off until it is over.
    if (!_networkBack || Now() < *_networkBack) return;

    Note("restore the network");
    _client.Link.Conditions().IsCut = false;
    _networkBack.reset();
    _lastTrouble = Now();
}

void Monkey::Restart() {
    Note("restart the game");
    // Errors logged so far are judged before the restart counts as trouble. Later, a network error
    // from a quiet time would be excused.
    CheckErrors();
    _client.Start();
    _world.Step();
    _lastTrouble = Now();
}

void Monkey::ChangeFrameLength() {
    constexpr std::array rates = {30.0f, 45.0f, 60.0f, 120.0f, 24.0f};
    const float rate = _chance.Value() < 0.8f ? rates.at(_chance.Range(0, static_cast<int>(rates.size())))
                                              : _chance.Range(15.0f, 144.0f);
    Note(fmt::format("run at {:.0f} frames a second", rate));
    // Seconds per frame: a rate of 30 gives about 0.033. It holds until the next change.
    _world.FrameTime = Seconds(1.0f / rate);
}

void Monkey::Hitch() {
    const Seconds length{_chance.Value() < 0.8f ? _chance.Range(0.05f, 0.5f) : _chance.Range(0.5f, 6.0f)};
    Note(fmt::format("hitch for {:.2f} s", length.count()));
    _client.Hitch(length);
    _world.Step();
}

std::vector<SceneObject*> Monkey::TouchableControls() {
    std::vector<SceneObject*> touchable;
    for (Control* control : _client.GetEngine().Scenes().FindAll<Control>()) {
        SceneObject& object = control->Object();
        if (control->IsRunning() && control->IsInteractable() && control->TakesTouches() && IsShown(object) &&
            _client.Touch().CanTouch(object))
            touchable.push_back(&object);
    }
    // Sorting makes the order independent of the one in which the scene search found the controls,
    // which Standing needs to compare two looks at a screen. It also puts the entries of an object
    // with several controls side by side, and unique removes only neighbours.
    std::ranges::sort(touchable, {}, &SceneObject::Path);
    touchable.erase(std::ranges::unique(touchable).begin(), touchable.end());
    return touchable;
}

Vector2 Monkey::AnyPoint() {
    // A little beyond the screen too, where the letterbox lies.
    return {_chance.Range(-40.0f, ScreenSize.X + 40), _chance.Range(-40.0f, ScreenSize.Y + 40)};
}

std::string Monkey::RandomText() {
    return Texts.at(_chance.Range(0, static_cast<int>(Texts.size())));
}

bool Monkey::CanPlayMove() {
    MatchPlayer& match = _client.Match();
    // CanMove alone is not enough: FindMove may still throw, and that is taken as having no move.
    // The move found here is dropped, and PlayMove searches again.
    if (!match.CanMove()) return false;
    try {
        match.FindMove();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Names the phase of the current online match, or returns nothing outside one. On the way it
// updates what is remembered of the match, so it is more than a query. The names are string
// literals and stay valid after the call.
std::optional<std::string_view> Monkey::OnlinePhase() {
    MatchPlayer& match = _client.Match();
    if (match.IsInMatch()) {
        const bool isOnline = !_client.GetService<Game::Gameplay::IGameDefinitionService>().IsSinglePlayerGame();
        // Only the change from not online to online marks a new match, so each is counted once and
        // not at every call.
        if (isOnline && !_wasOnline) {
            ++_choices["online matches"];
            _hasSeenResult = false;
        }
        _wasOnline = isOnline;
        if (!_wasOnline) return {};
        if (match.IsOver()) {
            _hasSeenResult = true;
            return "the result";
        }
        Game::Gameplay::GameContext& board = match.Board();
        if (!board.isCurrentTurn()) return "the start";
        return Game::Gameplay::IsMyTurn(board) ? "its own turn" : "the rival's turn";
    }
    // The result is still coming in while the game screen gives way to the game end.
    const std::string screen = _client.ActiveScreen();
    if (_wasOnline && screen == Game::ScreenNames::GameEnd) _hasSeenResult = true;
    if (_wasOnline && (screen == Game::ScreenNames::Game || screen == Game::ScreenNames::GameEnd)) return "the result";
    // The screens of the match are gone. If its result was never seen, it was left midway, for
    // example by a restart, and CheckErrors then lets a refused search pass.
    if (_wasOnline && !_hasSeenResult) {
        ++_choices["online matches left unfinished"];
        _hasLeftAMatchUnfinished = true;
    }
    _wasOnline = false;
    // The next online match may have each of its phases cut again.
    _phasesCut.clear();
    return {};
}

bool Monkey::IsNetworkTroubled() const {
    // Trouble lasts while a cut is in force and for NetworkSettles after the last one ended.
    // Minimise and Restart set the same time.
    return _networkBack || Now() - _lastTrouble < NetworkSettles;
}

void Monkey::CheckErrors() {
    for (std::string& error : _client.TakeErrors()) {
        // A refusal by the rules is excused at any time, a network error only during trouble, and
        // a refused search only after an unfinished match. Anything else ends the run.
        const bool isExpected = IsRefusalOfRules(error) || (IsNetworkTroubled() && IsOfLostNetwork(error)) ||
                                (_hasLeftAMatchUnfinished && IsOfAnUnfinishedMatch(error));
        if (!isExpected) Fail("The game logged an error: " + error);
        _expectedErrors.push_back(std::move(error));
    }
}

std::string Monkey::Standing() {
    // Screen S with controls at A/B and A/C gives "S|A/B|A/C". A change that leaves the screen and
    // its touchable controls as they were, such as a new number in a label, does not show.
    std::string standing = _client.ActiveScreen();
    for (SceneObject* control : TouchableControls()) standing += "|" + control->Path();
    return standing;
}

void Monkey::CheckStandstill() {
    const Seconds passed = Now() - _lastCheck;
    // Moved on before the return below, so that time spent without a screen is not added to the
    // standstill later.
    _lastCheck = Now();
    // A boot that has yet to open a screen is no change: what it opens is compared with the screen before the restart.
    if (_client.ActiveScreen().empty()) return;

    const bool isPlaying = _client.Match().IsInMatch() && !_client.Match().IsOver();
    std::string standing = Standing();
    // A match in play also starts the count anew, since moves on the board need not change the
    // touchable controls.
    if (standing != _standing || isPlaying) {
        _standing = std::move(standing);
        _standstill = {};
        _tappedWhileStanding.clear();
        return;
    }
    // While the network is down or has just come back, a screen may well wait.
    if (!IsNetworkTroubled()) _standstill += passed;
    // Trouble with the network only holds the count and does not reset it.
    if (_standstill < LongestStandstill) return;

    const std::vector<SceneObject*> controls = TouchableControls();
    // Past the limit the run still goes on until each touchable control has been tapped, which
    // TapControl speeds up by preferring the untried ones. With no controls at all, all_of is
    // true, and the screen fails at once.
    const bool hasTriedAll = std::ranges::all_of(
        controls, [this](const SceneObject* control) { return _tappedWhileStanding.contains(control->Path()); });
    if (hasTriedAll)
        Fail(fmt::format("The screen {} has not changed for {:.0f} s with the network up, whatever was touched.",
                         _client.ActiveScreen(), _standstill.count()));
}

} // namespace Testing
