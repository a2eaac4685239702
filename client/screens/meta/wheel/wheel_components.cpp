/*
 * Adds the wheel's component types to the table: the scene's mediator, the view controllers for
 * its parts, and the displays for rewards.
 */
#include "client/screens/meta/wheel/wheel_components.h"

#include "client/screens/meta/wheel/winners_wheel_reward_displays.h"
#include "client/screens/meta/wheel/winners_wheel_scene_mediator.h"

namespace Game::Screens {

void AddWheelComponents(ComponentTable& components) {
    components.Add<WinnersWheelSceneMediator>();
    components.Add<WinnersWheelViewController>();
    components.Add<WinnersWheelIndicatorViewController>();
    components.Add<WinnersWheelItemSlotViewController>();
    components.Add<WinnersWheelLightViewController>();
    components.Add<WinnersWheelRevealViewController>();
    // A new display type has to be added here, and also needs a row in the slot's _displays before
    // a slot can show it.
    components.Add<WinnersWheelCoinRewardDisplay>();
    components.Add<WinnersWheelBoosterRewardDisplay>();
}

} // namespace Game::Screens
