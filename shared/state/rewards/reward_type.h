#pragma once

#include "platform/core/enumeration.h"

namespace ZQ::Tessaro::Shared {

ENUMERATION(RewardType, None = 0, Coin = 1, Trophy = 2, Feature = 4, Studio = 8, Booster = 16, Tool = 32,
            WinStreak = 64, Custom = 128, ExtraGameAward = 256);

/// The features that a reward can unlock.
ENUMERATION(FeatureType, Clan = 1, Events = 2, Tournament = 3, OnFire = 4);

} // namespace ZQ::Tessaro::Shared
