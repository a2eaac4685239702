/*
 * Sets up a studio's view from its checkpoint and celebrates the studio when it is the current
 * one. The highest id celebrated is persisted, so later visits stay quiet.
 */
#include "client/ladder/elements/ladder_studio_mediator.h"

#include "client/app/names/event_names.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "client/ladder/definition/ladder_reward_extension.h"
#include "client/ladder/highest_studio_key.h"
#include "client/screens/meta/reveal/reveal_events.h"

namespace Game::Ladder {

using namespace Screens;

void LadderStudioMediator::InitializeViewController() {
    // Throws when the first reward is not a studio.
    _studioId = FirstRewardAs<LadderStudioRewardModel>(Definition()).value().StudioId;
    _ladderStudioViewController->SetStyle(_studioId);
    _ladderStudioViewController->SetStep(Definition().Trophy, _state);
    if (_state == StudioState::Current) CelebrateOnce();
}

void LadderStudioMediator::CelebrateOnce() {
    auto& store = GetService<IPersistenceService>();
    // Ids count as an order: with 3 stored, studios 1 to 3 are passed over and 4 celebrates.
    if (store.GetInt(HighestStudioIdKey) >= _studioId) return;

    // Saved before the animation, so one that is cut short does not play again.
    store.SaveData(HighestStudioIdKey, _studioId);
    _ladderStudioViewController->PlayStudioUnlockAnimation().OnComplete([this] {
        Fire(EventNames::OpenObjectRevealPopup,
             RevealObjectEvent{RevealType::GameMode, {GameModeRevealObjectModel{GameMode{_studioId}}}});
    });
}

} // namespace Game::Ladder
