/*
 * Defines the codec that `BotPlayerModel` declares out of line.
 */
#include "shared/state/bot/bot_player_model.h"

#include "platform/core/json.h"

namespace ZQ::Tessaro::Shared {

DEFINE_OUT_OF_LINE_CODEC(BotPlayerModel);

} // namespace ZQ::Tessaro::Shared
