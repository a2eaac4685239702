/*
 * While enabled, hears of every activated booster and hands to Play only those of the type given
 * to the constructor.
 */
#include "client/board_view/booster_animations/booster_animation_mediator.h"

#include "client/app/names/event_names.h"

namespace Game::Gameplay {

void BoosterAnimationMediator::OnEnable() {
    Subscribe(EventNames::BoosterActivated, &BoosterAnimationMediator::BoosterActivatedEventHandler);
}

void BoosterAnimationMediator::BoosterActivatedEventHandler(const BoosterActivatedEvent& activation) {
    if (activation.BoosterType == _boosterType) Play(activation);
}

} // namespace Game::Gameplay
