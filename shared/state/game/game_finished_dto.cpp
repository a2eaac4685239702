/*
 * Defines the codec of `GameFinishedDto` outside its header, which does without the JSON header.
 */
#include "shared/state/game/game_finished_dto.h"

#include "platform/core/json.h"

namespace ZQ::Tessaro::Shared {

DEFINE_OUT_OF_LINE_CODEC(GameFinishedDto);

} // namespace ZQ::Tessaro::Shared
