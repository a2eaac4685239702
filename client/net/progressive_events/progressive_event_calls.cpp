/*
 * Converts the reward JSON in the server's replies while the response events are constructed, so
 * handlers receive rewards already in typed form. For definitions, a malformed reward cuts the
 * list short and leaves an error text; for a claim, the exception leaves the constructor.
 */
#include "client/net/progressive_events/progressive_event_calls.h"

#include "client/app/rewards/reward_extension.h"

namespace Game::ProgressiveEvents {
namespace {

// Works on its own copy, so the received reply keeps its raw rewards. A missing cycle or reward
// list becomes an empty one.
ProgressiveEventModel WithTypedRewards(ProgressiveEventModel event) {
    if (!event.Cycle) event.Cycle.emplace();
    for (auto& item : *event.Cycle) {
        if (!item.Rewards) item.Rewards.emplace();
        for (AnyJson& reward : *item.Rewards)
            reward = RewardExtension::ToAnyJson(RewardExtension::GetReward(reward, false));
    }
    return event;
}

} // namespace

ProgressiveEventDefinitionResponseReceivedEvent::ProgressiveEventDefinitionResponseReceivedEvent(
    Reply<std::vector<ProgressiveEventModel>> reply)
    : ResponseModel(std::move(reply)) {
    const auto* received = DataOf(ResponseModel);
    if (!received) return;
    try {
        // An event is added only once all its rewards convert: if the third of five is malformed,
        // the list keeps the first two and the last two are not tried.
        for (const auto& event : *received) Data.push_back(WithTypedRewards(event));
    } catch (const JsonError& error) {
        ConversionError = error.what();
    }
}

ClaimProgressiveEventRewardResponseEvent::ClaimProgressiveEventRewardResponseEvent(
    Reply<ProgressiveEventClaimRewardDto> reply) {
    if (!DataOf(reply)) return;
    Reward = RewardExtension::GetReward(reply->Data->Reward, true);
    // Written back before the copy and the move below, so the response, the inner data and the
    // typed reward agree.
    reply->Data->Reward = RewardExtension::ToAnyJson(Reward);
    InnerData = reply->Data;
    Response = std::move(reply);
}

} // namespace Game::ProgressiveEvents
