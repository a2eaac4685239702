/*
 * Numbers the rarities, leaving gaps between `Common`, `Bronze`, `Silver` and `Gold`.
 */
#pragma once

#include "platform/core/enumeration.h"

namespace ZQ::Tessaro::Shared {

ENUMERATION(RarityType, Default = 0, Common = 1, Bronze = 10, Silver = 20, Gold = 30);

} // namespace ZQ::Tessaro::Shared
