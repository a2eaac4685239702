/*
 * Lists the kinds of tool; zero is `Shuffle`, so no member stands for no tool.
 */
#pragma once

#include "platform/core/enumeration.h"

namespace ZQ::Tessaro::Shared {

ENUMERATION(ToolType, Shuffle = 0, Hammer = 1);

} // namespace ZQ::Tessaro::Shared
