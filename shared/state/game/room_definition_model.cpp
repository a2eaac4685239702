/*
 * Defines the codec of `RoomDefinitionModel`, keeping the JSON header out of its own header.
 */
#include "shared/state/game/room_definition_model.h"

#include "platform/core/json.h"

namespace ZQ::Tessaro::Shared {

DEFINE_OUT_OF_LINE_CODEC(RoomDefinitionModel);

} // namespace ZQ::Tessaro::Shared
