/*
 * Declares a mediator that takes a shuffle's result, an extra move and the end of time, and a
 * queue whose entries join a strategy to a target and its data. Queue, tasks and strategies are
 * members, so they share the mediator's lifetime.
 */
#pragma once

#include <deque>

#include "client/framework/view/base_mediator.h"
#include "client/screens/match/feedback/text_feedback_strategies.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"

namespace Game::Screens {

/// Says over the board what has just happened, one thing at a time.
class TextFeedbackStrategyMediator final : public BaseMediator {
    struct Job {
        // A reference, so the strategy must outlive the job. The strategy members stand above
        // _queue, and members are destroyed in reverse order, so the queue goes first.
        const TextFeedbackBaseStrategy& Strategy;
        Handle<Component> Target;
        Payload Data;
    };

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnShuffleResult(const Payload& event);
    void OnExtraMove(const Payload& event);
    void OnTimesUp();

    void Say(const TextFeedbackBaseStrategy& strategy, std::initializer_list<std::string_view> keys);
    Task Drain();

    RECORD(TextFeedbackStrategyMediator, BaseMediator);
    FIELD(Handle<Text>, _targetText);
    FIELD(Handle<RectTransform>, _blueExtraMoveText);
    FIELD(Handle<RectTransform>, _redExtraMoveText);

    TextFeedbackAutoShuffleStrategy _autoShuffleStrategy;
    TextFeedbackToolShuffleStrategy _toolShuffleStrategy;
    TextFeedbackExtraMoveStrategy _extraMoveStrategy;
    TextFeedbackTimesUpStrategy _timesUpStrategy;

    std::deque<Job> _queue;
    Task _ticker;
    Task _drain;
};

} // namespace Game::Screens
