/*
 * Builds the event of a received ladder definition, converting each checkpoint's rewards and
 * recording why if it has to stop.
 */
#include "client/ladder/definition/get_ladder_definition_call.h"

#include "client/ladder/definition/ladder_reward_extension.h"

namespace Game::Ladder {
namespace {

// Returns a whole checkpoint or throws, so a half-converted one never gets into the list.
LadderCheckpointDefinitionModel Converted(const LadderCheckpointDefinitionModel& received) {
    LadderCheckpointDefinitionModel checkpoint{
        .Id = received.Id, .Trophy = received.Trophy, .CheckpointType = received.CheckpointType};
    LadderRewardExtension::AppendRewards(checkpoint.Rewards.emplace(), received.Rewards, false);
    return checkpoint;
}

} // namespace

LadderDefinitionResponseReceivedEvent::LadderDefinitionResponseReceivedEvent(Reply<LadderDefinitionModel> reply)
    : Response(std::move(reply)) {
    // Created before the checks, so Data holds a list, if an empty one, even when the reply has
    // none.
    auto& checkpoints = Data.Checkpoints.emplace();
    const LadderDefinitionModel* received = DataOf(Response);
    if (!received || !received->Checkpoints) {
        ConversionError = "The ladder definition has no checkpoints.";
        return;
    }

    try {
        for (const auto& checkpoint : *received->Checkpoints) checkpoints.push_back(Converted(checkpoint));
    } catch (const JsonError& error) {
        ConversionError = error.what();
    }
}

} // namespace Game::Ladder
