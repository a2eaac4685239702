#pragma once

#include "client/app/data/singleton_data_asset.h"
#include "platform/core/record.h"

namespace Game::Containers {

/// How many seconds a move's ball takes to fade, fill and empty.
struct MoveCountAnimTimes {
    RECORD(MoveCountAnimTimes);
    FIELD(float, DefaultFadeDuration);
    FIELD(float, ToggleFillingDuration);
    FIELD(float, ToggleEmptyingDuration);
};

/// The timings of the match screen at a change of turn.
struct TurnTransitionAnimationConfigs : SingletonDataAsset<TurnTransitionAnimationConfigs> {
    RECORD(TurnTransitionAnimationConfigs);
    FIELD(MoveCountAnimTimes, moveCountAnimTimes);
};

} // namespace Game::Containers
