#pragma once

#include "client/app/game_namespace.h"
#include "client/app/names/screen_names.h"
#include "client/framework/command/base_command.h"
#include "client/framework/screen/i_single_screen_service.h"
#include "client/net/account/i_authentication_data_service.h"

namespace Game::Screens {

/// Never completes when the login has demanded an update, so the boot ends on the screen that says so.
class CheckClientVersionCommand final : public BaseCommand {
    void Execute(const Payload&) override {
        if (GetService<Network::IAuthenticationDataService>().IsUpdate()) {
            GetService<ISingleScreenService>().OpenScreen(ScreenNames::UpdateRequired);
        } else {
            Completed();
        }
    }
};

} // namespace Game::Screens
