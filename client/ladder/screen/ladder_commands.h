/*
 * Holds two commands that open a screen each through the single-screen service. They ignore their
 * payload and report completion right after the call, without looking at any result of it.
 */
#pragma once

#include "client/app/game_namespace.h"
#include "client/app/names/screen_names.h"
#include "client/framework/command/base_command.h"
#include "client/framework/screen/i_single_screen_service.h"

namespace Game::Ladder {

/// Answers "OpenLadderScreen".
class OpenLadderScreenCommand final : public BaseCommand {
    void Execute(const Payload&) override {
        GetService<ISingleScreenService>().OpenScreen(ScreenNames::Ladder);
        Completed();
    }
};

/// Answers "OpenRewardRevealScreen".
class OpenRewardRevealScreenOnClaimCommand final : public BaseCommand {
    // Only opens the screen; nothing about the claim is read here.
    void Execute(const Payload&) override {
        GetService<ISingleScreenService>().OpenScreen(ScreenNames::LadderRewardReveal);
        Completed();
    }
};

} // namespace Game::Ladder
