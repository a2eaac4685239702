#pragma once

#include "client/app/game_namespace.h"
#include "client/framework/command/command_chain.h"
#include "client/framework/command/task_command.h"

namespace Game {

/// The session has a token that the server has not been given up on, a user and the definitions that a game needs.
/// A boot whose login failed ends without them, and so does a run of refusals that gives up.
bool IsReadyToPlay(const IServiceLayer& client);

/// The login that the boot could not make, or that a run of refusals gave up, and what the boot loads after it. It
/// completes whether or not that succeeds; a login already under way is awaited rather than doubled.
class LateLoginCommand final : public TaskCommand {
    Task Run(Payload event) override;
};

/// What the boot loads from the server after its login, and a late login after its own: the version gate, the
/// boosters and delays, the ladder and the progressive events.
void AddLoadsAfterLogin(CommandChain& chain);

/// The chosen language goes with the user's data.
void KeepLanguage(const IServiceLayer& client);

} // namespace Game
