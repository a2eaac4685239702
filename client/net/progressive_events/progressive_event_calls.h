#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/app/names/event_names.h"
#include "client/net/rest/api_call.h"
#include "shared/state/progressive_events/progressive_event_claim_reward_dto.h"
#include "shared/state/rewards/reward_models.h"

namespace Game::ProgressiveEvents {

struct ProgressiveEventDefinitionResponseReceivedEvent {
    explicit ProgressiveEventDefinitionResponseReceivedEvent(Reply<std::vector<ProgressiveEventModel>> reply);

    /// As it was received.
    Reply<std::vector<ProgressiveEventModel>> ResponseModel;
    /// The events with their rewards as typed models, up to the first that has a malformed one.
    std::vector<ProgressiveEventModel> Data;
    /// What was wrong with that reward.
    std::optional<std::string> ConversionError;
};

inline auto GetProgressiveEventDefinitionsCall() {
    return CallWithEventHandle(
        Get("/api/app/progressive-event/definitions"), EventNames::GetProgressiveEventDefinitionResponseReceived,
        &ProgressiveEventDefinitionResponseReceivedEvent::ResponseModel, OnError::FireTheSameEvent);
}

/// Holds nothing unless the claim succeeded.
struct ClaimProgressiveEventRewardResponseEvent {
    /// Throws `JsonError` for a malformed reward.
    explicit ClaimProgressiveEventRewardResponseEvent(Reply<ProgressiveEventClaimRewardDto> reply);

    Reply<ProgressiveEventClaimRewardDto> Response;
    /// The reply's data, with its reward as a typed model.
    std::optional<ProgressiveEventClaimRewardDto> InnerData;
    /// That same reward; none for a kind that this client does not know.
    std::optional<RewardModel> Reward;
};

inline auto ClaimProgressiveEventRewardCall(ProgressiveEventClaimRewardDto claim) {
    return CallWithEventHandle(Post("/api/app/progressive-event/claim", std::move(claim)),
                               EventNames::ClaimProgressiveEventRewardResponseReceived,
                               &ClaimProgressiveEventRewardResponseEvent::Response, OnError::FireTheSameEvent);
}

} // namespace Game::ProgressiveEvents
