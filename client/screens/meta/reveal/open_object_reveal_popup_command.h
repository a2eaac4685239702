/*
 * Passes the reveal event on to the popup as its parameters, and completes without waiting for the
 * popup to close.
 */
#pragma once

#include "client/app/names/screen_names.h"
#include "client/framework/command/base_command.h"
#include "client/framework/screen/i_single_screen_service.h"
#include "client/screens/meta/reveal/reveal_events.h"

namespace Game::Screens {

/// Answers "OpenObjectRevealPopup".
class OpenObjectRevealPopupCommand final : public BaseCommand {
    void Execute(const Payload& event) override {
        // Binds directly because both names are the same type; were they to differ, this line
        // would need a conversion.
        const ObjectRevealPopupParams& params = event.As<RevealObjectEvent>();
        GetService<ISingleScreenService>().OpenPopup(ScreenNames::ObjectRevealPopup, params);
        Completed();
    }
};

} // namespace Game::Screens
