/*
 * Prints two texts over the match: one from fields that the turn and sync events keep up to date,
 * and one straight from each server snapshot, which leaves those fields alone. `OnStart` reads the
 * stored switch and leads to `Watch` or `StopWatching`, as `Toggle` does later. `Watch` subscribes
 * the handlers, and each of those that change a field rewrites the first text. `OnFrame` counts
 * the time since the last snapshot, and does so only while watching.
 */
#include "client/app/debug/data_debugger_mediator.h"

#include <cmath>

#include "client/app/names/event_names.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/match/definition/i_game_definition_service.h"
#include "client/match/driver/game_controller.h"
#include "client/net/user/i_user_data_service.h"
#include "platform/core/truth_text.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_tree.h"
#include "shared/board/simulation/simulation_services.h"
#include "shared/state/random/random_service.h"
#include "shared/state/snapshot/snapshot_dto.h"

namespace Game::Common {
namespace {

constexpr std::string_view GameControllerTag = "GameController";

/// The draws of the running match's rules, or nothing while there is none.
std::string RandomUseCount(Engine& engine) {
    const SceneObject* holder = engine.Scenes().FindWithTag(GameControllerTag);
    const auto* driver = holder ? holder->Find<Gameplay::GameController>() : nullptr;
    // The rules are reached only through an initialized controller. Until then the count is left
    // out, and the debug text ends after its label.
    if (!driver || !driver->IsInitialized()) return "";
    return std::to_string(driver->Rules().Random.GetRandomUseCount());
}

} // namespace

std::string FormatSeconds(double seconds) {
    // The sign is dropped before rounding and put back only if something is left, so -0.004 prints
    // as 0.00 and -1.5 as -1.50.
    const double rounded = std::round(std::abs(seconds) * 100) / 100;
    std::string digits = fmt::format("{:.2f}", rounded);
    // The commas go in from right to left, so an insertion never shifts a place still to come. In
    // 1234567.50 the point is at 7, which gives places 4 and 1 and the text 1,234,567.50. The
    // index is signed because it runs below 0 for short numbers: 0.50 starts at -2 and gets no
    // comma.
    for (auto point = static_cast<std::ptrdiff_t>(digits.find('.')) - 3; point > 0; point -= 3) {
        digits.insert(static_cast<std::size_t>(point), ",");
    }
    return (seconds < 0 && rounded > 0 ? "-" : "") + digits;
}

void DataDebuggerMediator::OnStart() {
    _dataDebuggerView = Object().Get<DataDebuggerViewController>();
    _startedAt = Now();
    // The game screen always comes after a set-up, which names the players.
    const auto& definition = GetService<Gameplay::IGameDefinitionService>();
    // Without players the counts keep the 2 of their declarations.
    if (!definition.Players().empty()) _playerMoveCount = _rivalMoveCount = definition.GameDefinition().MoveCount;

    // Without the debug panel nobody could switch it off again.
    if (!GetEngine().IsDebug()) return _dataDebuggerView->Hide();
    // This subscription stays outside `Watch` and `StopWatching`, so that the button still works
    // while the debugger is off.
    Subscribe(EventNames::ShowDataDebuggerClicked, &DataDebuggerMediator::Toggle);
    if (GetService<IPersistenceService>().GetBool(GamePlayDebuggerEnabledKey)) {
        Watch();
    } else {
        // Nothing is subscribed yet. The call is there to hide the view, so `Unsubscribe` has to
        // accept handlers that were not added.
        StopWatching();
    }
}

void DataDebuggerMediator::Toggle() {
    // The new state is taken from the panel before either call shows or hides it, and the same
    // value is then stored.
    const bool isOn = !_dataDebuggerView->IsPanelOpen();
    isOn ? Watch() : StopWatching();
    GetService<IPersistenceService>().SaveData(GamePlayDebuggerEnabledKey, isOn);
}

void DataDebuggerMediator::Watch() {
    // `exchange` gives the old flag, so a second call in a row adds no second set of handlers, and
    // only shows and redraws.
    if (!std::exchange(_isInitialized, true)) {
        Subscribe(EventNames::TurnTimerChanged, &DataDebuggerMediator::OnTurnTimerChanged);
        Subscribe(EventNames::TurnDelayChanged, &DataDebuggerMediator::OnTurnDelayChanged);
        Subscribe(EventNames::TurnCurrentPlayerChanged, &DataDebuggerMediator::OnTurnCurrentPlayerChanged);
        Subscribe(EventNames::TurnPlayerScoreChanged, &DataDebuggerMediator::OnTurnPlayerScoreChanged);
        Subscribe(EventNames::TurnPlayerMoveCountChanged, &DataDebuggerMediator::OnTurnPlayerMoveCountChanged);
        Subscribe(EventNames::SocketSnapshotReceived, &DataDebuggerMediator::OnSnapshotReceived);
        Subscribe(EventNames::SyncScore, &DataDebuggerMediator::OnSyncScore);
        Subscribe(EventNames::SyncMoveCount, &DataDebuggerMediator::OnSyncMoveCount);
        Subscribe(EventNames::TurnSynced, &DataDebuggerMediator::OnTurnSynced);
    }
    _dataDebuggerView->Show();
    // Events that came while the debugger was off were missed, so this shows the last values held
    // until new events arrive.
    UpdateGamePlayDebugText();
}

void DataDebuggerMediator::StopWatching() {
    // Clearing the flag stops `OnFrame` and lets the next `Watch` subscribe again. The list below
    // has to match the one in `Watch`: a handler left out would go on running while the view is
    // hidden.
    _isInitialized = false;
    Unsubscribe(EventNames::TurnTimerChanged, &DataDebuggerMediator::OnTurnTimerChanged);
    Unsubscribe(EventNames::TurnDelayChanged, &DataDebuggerMediator::OnTurnDelayChanged);
    Unsubscribe(EventNames::TurnCurrentPlayerChanged, &DataDebuggerMediator::OnTurnCurrentPlayerChanged);
    Unsubscribe(EventNames::TurnPlayerScoreChanged, &DataDebuggerMediator::OnTurnPlayerScoreChanged);
    Unsubscribe(EventNames::TurnPlayerMoveCountChanged, &DataDebuggerMediator::OnTurnPlayerMoveCountChanged);
    Unsubscribe(EventNames::SocketSnapshotReceived, &DataDebuggerMediator::OnSnapshotReceived);
    Unsubscribe(EventNames::SyncScore, &DataDebuggerMediator::OnSyncScore);
    Unsubscribe(EventNames::SyncMoveCount, &DataDebuggerMediator::OnSyncMoveCount);
    Unsubscribe(EventNames::TurnSynced, &DataDebuggerMediator::OnTurnSynced);
    _dataDebuggerView->Hide();
}

void DataDebuggerMediator::OnFrame() {
    if (!_isInitialized) return;
    // 0 means that no snapshot has been shown yet, so the count starts at `OnStart`. Started at
    // 100, it reads 3.50 at 103.5; after a snapshot at 103 it reads 0.50.
    const double since = _lastSnapShotTime > 0 ? _lastSnapShotTime : _startedAt;
    _dataDebuggerView->UpdateLastSnapshotGotTimeDebugText(FormatSeconds(Now() - since));
}

// The start, the snapshot times and the current time all have to come from this one clock, since
// `OnFrame` subtracts them.
double DataDebuggerMediator::Now() const {
    return GetEngine().Time().Now(Timeline::Unscaled);
}

std::string DataDebuggerMediator::LocalUserId() const {
    const std::optional<Guid> user = GetService<Network::IUserDataService>().UserId();
    return user ? user->ToString() : "";
}

bool DataDebuggerMediator::IsLocalPlayer(std::string_view playerId) const {
    const std::string user = LocalUserId();
    // While the user is unknown nobody is local. Without the first test, a turn that names no
    // player would then count as the local player's.
    return !user.empty() && user == playerId;
}

void DataDebuggerMediator::OnTurnTimerChanged(const Payload& event) {
    // A payload of another type keeps the old time, but the text is still redrawn.
    if (const auto* timer = event.Find<Gameplay::TurnTimerChangedEvent>()) _gamePlayTime = timer->CurrentTime;
    UpdateGamePlayDebugText();
}

void DataDebuggerMediator::OnTurnDelayChanged(const Gameplay::TurnDelayChangedEvent& event) {
    _gamePlayDelay = event.Delay;
    UpdateGamePlayDebugText();
}

void DataDebuggerMediator::OnTurnCurrentPlayerChanged(const Gameplay::TurnCurrentPlayerChangedEvent& event) {
    _turnChangeModel = event.TurnChangeModel;
    _isPlayerTurn = IsLocalPlayer(_turnChangeModel.CurrentPlayerId.value_or(""));
    _currentRound = _turnChangeModel.CurrentRound;
    UpdateGamePlayDebugText();
}

// An id that is not the local one counts as the rival's, so while the user is unknown both
// players' scores land in `_rivalScore`.
void DataDebuggerMediator::OnTurnPlayerScoreChanged(const Gameplay::TurnPlayerScoreChangedEvent& event) {
    (IsLocalPlayer(event.PlayerScoreModel.PlayerId) ? _playerScore : _rivalScore) = event.PlayerScoreModel.Score;
    UpdateGamePlayDebugText();
}

void DataDebuggerMediator::OnTurnPlayerMoveCountChanged(const Gameplay::TurnPlayerMoveCountChangedEvent& event) {
    const auto& change = event.MoveCountChangedModel;
    (IsLocalPlayer(change.PlayerId) ? _playerMoveCount : _rivalMoveCount) = change.RemainingMoveCount;
    UpdateGamePlayDebugText();
}

// A sync event says itself whose value it carries, so no id is compared, and it overwrites what
// the turn events left.
void DataDebuggerMediator::OnSyncScore(const Gameplay::ScoreSyncEvent& event) {
    (event.IsPlayerTurn ? _playerScore : _rivalScore) = event.Score;
    UpdateGamePlayDebugText();
}

void DataDebuggerMediator::OnSyncMoveCount(const Gameplay::MoveCountSyncEvent& event) {
    (event.IsPlayerMoveCount ? _playerMoveCount : _rivalMoveCount) = event.CurrentMoveCount;
    UpdateGamePlayDebugText();
}

void DataDebuggerMediator::OnTurnSynced(const Gameplay::TurnSyncedEvent& event) {
    _isPlayerTurn = event.IsPlayerTurn;
    _currentRound = event.CurrentRound;
    UpdateGamePlayDebugText();
}

void DataDebuggerMediator::UpdateGamePlayDebugText() {
    // The random count is not held in a field but read from the running rules at each redraw, so
    // it is as old as the last event that caused one.
    _dataDebuggerView->UpdateGamePlayDataText(
        "CurrentTime : " + FormatSeconds(_gamePlayTime) + " Delay :" + FormatSeconds(_gamePlayDelay) + " <br>" +
        fmt::format("IsPlayerTurn : {} <br>", Platform::TruthText(_isPlayerTurn)) +
        fmt::format("CurrentRound : {}<br>", _currentRound) + fmt::format("PlayerScore : {} <br>", _playerScore) +
        fmt::format("RivalScore : {}<br>", _rivalScore) +
        fmt::format("PlayerM.C: {} && RivalM.C: {}<br>", _playerMoveCount, _rivalMoveCount) + "RND " +
        RandomUseCount(GetEngine()));
}

// A snapshot that lacks either player cannot be shown, and leaves the texts as they were.
void DataDebuggerMediator::OnSnapshotReceived(const Network::SocketSnapshotReceivedEvent& event) {
    const std::optional<SnapshotDto> message = event.GetInnerMessage<SnapshotDto>();
    if (!message || !message->Snapshot || !message->Snapshot->Players) return;
    const SnapshotModel& snapshot = *message->Snapshot;
    const std::optional<Guid> user = GetService<Network::IUserDataService>().UserId();
    if (!user) return;

    const auto& players = *snapshot.Players;
    const auto local = std::ranges::find_if(players, [&](const PlayerModel& player) { return player.UserId == *user; });
    // The rival is the first player whose id is not the user's, whatever the order of the list.
    const auto rival = std::ranges::find_if(players, [&](const PlayerModel& player) { return player.UserId != *user; });
    if (local == players.end() || rival == players.end()) return;

    // The time is set only after the checks, so a snapshot that is passed over does not restart
    // the count in `OnFrame`.
    _lastSnapShotTime = Now();
    _dataDebuggerView->UpdateLastSnapshotDebugText(
        "CurrentTime : " + FormatSeconds(snapshot.Time) + " && Delay :" + FormatSeconds(snapshot.TimeDelay) + " && " +
        fmt::format("IsPlayerTurn : {} && ", Platform::TruthText(snapshot.CurrentPlayerId == *user)) +
        fmt::format("Round : {}<br>", snapshot.CurrentRound) + fmt::format("PlayerScore : {} && ", local->Score) +
        fmt::format("RivalScore : {}<br>", rival->Score) +
        fmt::format("PlayerM.C: {} && RivalM.C: {}<br>", local->RemainingMove, rival->RemainingMove) +
        fmt::format("RND {}", snapshot.RndNextCount));
}

} // namespace Game::Common
