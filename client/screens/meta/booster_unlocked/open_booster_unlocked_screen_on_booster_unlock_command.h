/*
 * Opens the unlock screen in answer to an event, and passes that event on as the parameters of the
 * scene.
 */
#pragma once

#include "client/app/names/scene_names.h"
#include "client/app/names/screen_names.h"
#include "client/framework/command/base_command.h"
#include "client/framework/screen/i_single_screen_service.h"
#include "client/screens/meta/booster_unlocked/booster_unlocked_event.h"

namespace Game::Screens {

/// Answers "BoosterUnlocked".
class OpenBoosterUnlockedScreenOnBoosterUnlockCommand final : public BaseCommand {
    void Execute(const Payload& event) override {
        // The parameter type is an alias of the event type, so the reference binds without a
        // conversion. Were the two to part, one would be needed here.
        const BoosterUnlockedScreenParams& params = event.As<BoosterUnlockedEvent>();
        GetService<ISingleScreenService>().OpenScreen(ScreenNames::BoosterUnlocked,
                                                      {{SceneNames::BoosterUnlocked, params}});
        Completed();
    }
};

} // namespace Game::Screens
