#pragma once

#include "client/app/data/singleton_data_asset.h"
#include "platform/engine/math/vector2.h"

namespace Game::Tutorial {

/// Where the tutorial puts its finger and its texts, and for how long. Rotations are in degrees, times in seconds.
struct TutorialVariables : Containers::SingletonDataAsset<TutorialVariables> {
    RECORD(TutorialVariables);
    FIELD(float, GenericFingerRotation);
    FIELD(float, LadderBackButtonFingerRotation);

    FIELD(Vector2, PlayButtonFingerOffSet);
    FIELD(Vector2, LadderButtonFingerOffSet);
    FIELD(Vector2, NavBarHomeButtonFingerOffSet);
    FIELD(Vector2, HomeSettingsCloseButtonFingerOffSet);
    FIELD(Vector2, BoosterSelectionPlayButtonFingerOffset);

    FIELD(Vector2, SpecialPieceOffset);
    FIELD(Vector2, HammerToolArrowIndicatorOffset);
    FIELD(Vector2, HammerToolTextOffset);
    FIELD(Vector2, ShuffleToolArrowIndicatorOffset);
    FIELD(Vector2, ShuffleToolTextOffset);
    FIELD(Vector2, ExtraHardMoveOffset);
    FIELD(float, BriefingGenericMatchTextOffset);
    FIELD(float, BriefingSpecialPieceTextOffset);

    FIELD(float, BriefingDelay);
    FIELD(float, SlideDuration);
};

} // namespace Game::Tutorial
