#pragma once

#include "shared/state/context/server_context.h"

namespace ZQ::Tessaro::SharedSimulation {

class IRandomService;

inline namespace BotExtensions {

/// What the bot has decided to do once its thinking time is over.
inline constexpr auto PlannedBotAction =
    ServerMatcher::AnyOf(ServerMatcher::BotBooster(), ServerMatcher::BotTool(), ServerMatcher::BotMove());

/// The player whom the simulation plays, or an empty handle.
ServerEntity GetBotEntity(const ServerContext& context);

/// Also false before the first turn.
bool IsBotsTurn(const ServerContext& context);

bool IsBotWaitingForDelayedMove(const ServerContext& context);

/// One generic draw from 0 to 99.
int RollPercent(IRandomService& random);

/// The seconds that the bot thinks before any action: one generic draw, and more at the start of a turn.
float GetBotSwitchMoveDelay(const ServerContext& context, IRandomService& random);

/// Asks for the next decision only after this many seconds. A cooldown that still runs is replaced.
void AddManualCooldownToBot(ServerContext& context, float cooldown);

} // namespace BotExtensions
} // namespace ZQ::Tessaro::SharedSimulation
