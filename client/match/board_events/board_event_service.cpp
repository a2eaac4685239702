/*
 * Turns each result of the rules into an entity that carries a type, an order, a wait before and a
 * time after, plus the details of its kind. The `Queue...` methods choose the times and share
 * `Queue`, which assigns the order. `PlayNextEvent` makes the lowest order current and copies its
 * times into `Delay` and `RemainingTime`. Nothing here counts them down; the board event systems
 * react when they run out and call `EndBoardEvent`.
 */
#include "client/match/board_events/board_event_service.h"

#include <algorithm>

#include "client/app/data/piece_variables_container.h"
#include "client/board_view/geometry/position_helper.h"
#include "client/board_view/gravity/fall_timing.h"
#include "platform/engine/engine.h"
#include "shared/board/time/delay_extensions.h"
#include "shared/state/board/gravity_model.h"
#include "shared/state/game/delay_definitions.h"

namespace Game::Gameplay {
namespace {

constexpr float AtOnce = 0;
/// Long enough to be played at the longest frame.
constexpr float Moment = 0.1f;
constexpr float PaintBrushSeconds = 4.5f;
constexpr float SpecialGiftSeconds = 0.5f;
constexpr float SnapshotCheckWaitSeconds = 0.5f;

static_assert(Moment > FrameTime::LongestStep);

// An ended event may still exist as an entity, so it is left out here. The current event is not,
// which is why the queue is not empty while it plays.
auto QueuedEvents() {
    return GameMatcher::AllOf(GameMatcher::BoardEvent()).NoneOf(GameMatcher::Dispose());
}

int OrderOf(const GameEntity& boardEvent) {
    return boardEvent.order().Value;
}

/// A share of the time that the last new piece takes to land, so that a chain goes on while it still falls.
float GetGravityWait(Engine& engine, const GravityModel& gravity) {
    // For an empty list `max_element` returns the end, which must not be dereferenced below.
    const auto last = std::ranges::max_element(gravity.FilledPieces, {}, &FillPieceModel::VerticalOrder);
    if (last == gravity.FilledPieces.end()) throw std::invalid_argument("Gravity has filled no cell.");

    const Vector2 source = PositionHelper::GetPositionForPieceIndex(engine, last->SourceIndex);
    const Vector2 destination = PositionHelper::GetPositionForPieceIndex(engine, last->DestinationIndex);
    // The piece first waits its turn, then falls. With a delay of 0.2 s, a fall of 0.6 s and a
    // multiplier of 0.5, the queue would wait 0.4 s.
    const float landing =
        GetPieceDelay(engine, last->VerticalOrder) + GetPieceFallDuration(engine, source, destination);
    return landing * Containers::PieceVariablesContainer::Instance(engine).QueueGravityWaitMultiplier;
}

} // namespace

void BoardEventService::QueueSwitchEvent(PieceIndex sourceIndex, PieceIndex destinationIndex, bool isSuccess,
                                         bool isSpecialPieceCombo) {
    Queue(BoardEventType::Switch, AtOnce, _delayDefinitions.SwitchDelay)
        .AddSwitchEventInfo(sourceIndex, destinationIndex, isSuccess, isSpecialPieceCombo);
}

void BoardEventService::QueueGravityEvent(SharedModel<GravityModel> gravityModel) {
    // The wait is computed before `Queue` runs, so if it throws, no half-built event stays in the
    // queue.
    Queue(BoardEventType::Gravity, AtOnce, GetGravityWait(_engine, *gravityModel)).AddGravityEventInfo(gravityModel);
}

void BoardEventService::QueueMatchEvent(SharedModel<MatchGroupModel> matchGroupModel) {
    Queue(BoardEventType::Match, AtOnce, GetMatchGroupDelay(*matchGroupModel, _delayDefinitions))
        .AddMatchEventInfo(matchGroupModel);
}

void BoardEventService::QueueTurnChangeEvent(bool isMyPlayer, bool isNewRound) {
    Queue(BoardEventType::TurnChange, AtOnce, _delayDefinitions.TurnChangeDelay)
        .AddTurnChangeEventInfo(isMyPlayer, isNewRound);
}

void BoardEventService::QueueGameFinishEvent(SharedModel<GameResultModel> gameResultModel) {
    // Here the long wait comes before the event, so the board is left as it is for that time
    // before the finish is played.
    Queue(BoardEventType::GameFinish, _delayDefinitions.GameFinishDelay, Moment)
        .AddGameFinishEventInfo(gameResultModel);
}

void BoardEventService::QueueShuffleEvent(SharedModel<ShuffleResultModel> shuffleResultModel) {
    Queue(BoardEventType::Shuffle, AtOnce, _delayDefinitions.ShuffleDelay).AddShuffleEventInfo(shuffleResultModel);
}

void BoardEventService::QueueBoosterAffectEvent(SharedModel<BoosterAffectModel> boosterAffectModel) {
    // Only the paint brush holds up the queue. Other boosters get a remaining time of zero, which
    // already meets the condition for ending an event.
    const bool isPaintBrush = TypeOf(*boosterAffectModel) == BoosterType::PaintBrush;
    Queue(BoardEventType::BoosterAffect, AtOnce, isPaintBrush ? PaintBrushSeconds : 0)
        .AddBoosterAffectEventInfo(boosterAffectModel);
}

void BoardEventService::QueueTutorialMatchEvent(SharedModel<MatchGroupModel> matchGroupModel) {
    // Carries the same details as a normal match, but its own type and a fixed short time instead
    // of the delay of the match group.
    Queue(BoardEventType::TutorialMatch, AtOnce, Moment).AddMatchEventInfo(matchGroupModel);
}

void BoardEventService::QueueSnapshotCheckEvent(SharedModel<SnapshotModel> snapshotModel) {
    Queue(BoardEventType::SnapshotCheck, SnapshotCheckWaitSeconds, Moment).AddSnapshotCheckEventInfo(snapshotModel);
}

void BoardEventService::QueueSpecialGiftsAddedEvent(SharedModel<std::vector<SpecialGiftModel>> addedSpecialGifts) {
    Queue(BoardEventType::SpecialGift, AtOnce, SpecialGiftSeconds).AddSpecialGiftsAddedEventInfo(addedSpecialGifts);
}

bool BoardEventService::IsEventInProgress() const {
    return _gameContext.isCurrentBoardEvent();
}

bool BoardEventService::IsEventQueueEmpty() const {
    return _gameContext.GetGroup(QueuedEvents()).IsEmpty();
}

void BoardEventService::PlayNextEvent() {
    // Must happen before the query: the current event still counts as queued and, having the
    // lowest order, would be chosen again.
    if (const GameEntity current = _gameContext.currentBoardEventEntity()) EndBoardEvent(current);

    const auto queued = _gameContext.GetEntities(QueuedEvents());
    const auto next = std::ranges::min_element(queued, {}, OrderOf);
    if (next == queued.end()) return;

    next->isCurrentBoardEvent(true);
    // Both times are set at once. The removal of `Delay` later activates the event, and a
    // `RemainingTime` of zero or less ends it.
    next->AddDelay(next->boardEvent().DelayBeforeEvent);
    next->AddRemainingTime(next->boardEvent().DelayAfterEvent);
}

void BoardEventService::ResetEventQueue() {
    const auto queued = _gameContext.GetEntities(QueuedEvents());
    const auto log = [this](const std::string& line) { _engine.Log().Write(Severity::Info, line); };

    log(fmt::format("----> Current event count before reset: {}", queued.size()));
    for (const GameEntity& boardEvent : queued) log(fmt::format("----Event: {}", boardEvent.boardEvent().Type));
    if (const GameEntity current = _gameContext.currentBoardEventEntity()) {
        log(fmt::format("Current event before reset: {}", current.boardEvent().Type));
        // The current event is also in `queued`, so the loop below destroys it with the others.
        current.isCurrentBoardEvent(false);
    }
    for (const GameEntity& boardEvent : queued) boardEvent.Destroy();
}

// The flag sits on the event's entity, not on the queue, so an event that becomes current later
// does not inherit the pause.
void BoardEventService::PauseCurrentEvent() {
    if (const GameEntity current = _gameContext.currentBoardEventEntity()) current.isPaused(true);
}

void BoardEventService::ContinueCurrentEvent() {
    if (const GameEntity current = _gameContext.currentBoardEventEntity()) current.isPaused(false);
}

// Gives the new event one more than the highest order still queued: after 3 and 4 comes 5. An
// empty queue starts again at 0, which cannot clash because ended events no longer count. The
// caller must add the details to the returned entity.
GameEntity BoardEventService::Queue(BoardEventType type, float delayBefore, float delayAfter) {
    int order = 0;
    for (const GameEntity& queued : _gameContext.GetEntities(QueuedEvents()))
        order = std::max(order, OrderOf(queued) + 1);

    const GameEntity boardEvent = _gameContext.CreateEntity();
    boardEvent.AddOrder(order);
    boardEvent.AddBoardEvent(type, delayBefore, delayAfter);
    return boardEvent;
}

// Both flags matter. Without the first, the event would stay in the queue and could be played
// again; without the second, `IsEventInProgress` would stay true and hold back the next one.
void EndBoardEvent(const GameEntity& boardEvent) {
    boardEvent.isMarkedForDispose(true);
    boardEvent.isCurrentBoardEvent(false);
}

} // namespace Game::Gameplay
