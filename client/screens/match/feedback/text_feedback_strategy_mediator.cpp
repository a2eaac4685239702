/*
 * Shows the messages for shuffles, extra moves and expired turns one after another. The event
 * handlers only append jobs to a queue, each with its strategy, target and data. A ticker started
 * in OnStart looks at the queue five times a second and starts Drain, which waits for each
 * animation before it begins the next, so messages that share a text do not overlap.
 */
#include "client/screens/match/feedback/text_feedback_strategy_mediator.h"

#include "client/app/localization/i_localization_service.h"
#include "client/app/names/event_names.h"
#include "client/board_view/shuffle/shuffle_events.h"
#include "client/match/turns/turn_events.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/engine/task/waits.h"

namespace Game::Screens {
namespace {

constexpr auto DrainPeriod = 200ms;

/// The tutorial has its own words for the first extra moves.
bool IsExplainingExtraMoves(const Tutorial::IGameTutorialService& tutorial) {
    constexpr int Stage = 3;
    constexpr int FullBriefingStep = 1;
    constexpr int LightBriefingStep = 2;
    return tutorial.AreRequirementsMet(Stage, FullBriefingStep) ||
           tutorial.AreRequirementsMet(Stage, LightBriefingStep);
}

} // namespace

void TextFeedbackStrategyMediator::OnEnable() {
    Subscribe(EventNames::ShuffleResultReceived, &TextFeedbackStrategyMediator::OnShuffleResult);
    Subscribe(EventNames::ExtraMoveReceived, &TextFeedbackStrategyMediator::OnExtraMove);
    Subscribe(EventNames::TurnTimesUp, &TextFeedbackStrategyMediator::OnTimesUp);
}

void TextFeedbackStrategyMediator::OnStart() {
    _ticker = Every(*this, DrainPeriod, [this] {
        // A second Drain beside a running one would play two jobs at once. A job that arrives
        // during a run is picked up by its loop; otherwise it waits for the next tick, up to 200
        // ms.
        if (!_drain.IsRunning()) _drain = Drain();
    });
}

void TextFeedbackStrategyMediator::OnDisable() {
    UnsubscribeAll();
    _ticker.Stop();
}

void TextFeedbackStrategyMediator::OnShuffleResult(const Payload& event) {
    const auto* shuffle = event.Find<Gameplay::ShuffleResultReceivedEvent>();
    if (!shuffle) return;

    if (shuffle->IsAutoShuffle) {
        // The order matters, because the strategy picks the words by index.
        Say(_autoShuffleStrategy, {"Shuffling", "NoMoreMoves"});
    } else {
        Say(_toolShuffleStrategy, {"Shuffling"});
    }
}

void TextFeedbackStrategyMediator::OnExtraMove(const Payload& event) {
    const auto* extraMove = event.Find<Gameplay::ExtraMoveEvent>();
    // While the tutorial explains extra moves, the message is dropped, not postponed.
    if (!extraMove || IsExplainingExtraMoves(GetService<Tutorial::IGameTutorialService>())) return;

    _queue.push_back({_extraMoveStrategy, extraMove->IsPlayerTurn ? _blueExtraMoveText : _redExtraMoveText, event});
}

void TextFeedbackStrategyMediator::OnTimesUp() {
    Say(_timesUpStrategy, {"TimesUp"});
}

void TextFeedbackStrategyMediator::Say(const TextFeedbackBaseStrategy& strategy,
                                       std::initializer_list<std::string_view> keys) {
    const auto& localization = GetService<Localization::ILocalizationService>();
    CustomTextFeedbackEventData data;
    // Translated when queued, so the strategies receive finished words and need no localization.
    for (const std::string_view key : keys) data.IncommingStrings.push_back(localization.GetWord(key));
    _queue.push_back({strategy, _targetText, data});
}

Task TextFeedbackStrategyMediator::Drain() {
    while (!_queue.empty()) {
        // Taken out of the queue before the wait, since handlers may append more jobs while the
        // animation plays; the local job lasts until the wait is over.
        const Job job = std::move(_queue.front());
        _queue.pop_front();
        co_await job.Strategy.Use(*job.Target, job.Data);
    }
}

} // namespace Game::Screens
