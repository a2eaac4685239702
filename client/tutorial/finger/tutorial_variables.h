/*
 * Gathers the offsets, angles and durations of the tutorial in one singleton record, where the
 * last arguments of a field are its default. The mediators and match systems read it through
 * Instance(engine) at the moment they show something.
 */
#pragma once

#include "client/app/data/singleton_data_asset.h"
#include "platform/core/record.h"
#include "platform/engine/math/vector2.h"

namespace Game::Tutorial {

/// Where the tutorial puts its finger and its texts, and for how long. Rotations are in degrees, times in seconds.
struct TutorialVariables : Containers::SingletonDataAsset<TutorialVariables> {
    RECORD(TutorialVariables);
    OUT_OF_LINE_READER;
    FIELD(float, GenericFingerRotation, 0);
    /// Upside down.
    FIELD(float, LadderBackButtonFingerRotation, 180);

    FIELD(Vector2, PlayButtonFingerOffSet, 225, -100);
    FIELD(Vector2, LadderButtonFingerOffSet, 225, -100);
    FIELD(Vector2, NavBarHomeButtonFingerOffSet, 140, -140);
    FIELD(Vector2, HomeSettingsCloseButtonFingerOffSet, 140, -140);
    FIELD(Vector2, BoosterSelectionPlayButtonFingerOffset, 200, 50);

    FIELD(Vector2, SpecialPieceOffset, 0, 150);
    FIELD(Vector2, HammerToolArrowIndicatorOffset, 0, 150);
    FIELD(Vector2, HammerToolTextOffset, 0, 0);
    FIELD(Vector2, ShuffleToolArrowIndicatorOffset, 0, 150);
    FIELD(Vector2, ShuffleToolTextOffset, 0, 0);
    FIELD(Vector2, ExtraHardMoveOffset, 0, 150);
    FIELD(float, BriefingGenericMatchTextOffset, 100);
    FIELD(float, BriefingSpecialPieceTextOffset, 150);

    // The match listeners keep a highlight for this long; the soft extra move takes half of it,
    // 2.8 / 2 = 1.4 seconds.
    FIELD(float, BriefingDelay, 2.8f);
    FIELD(float, SlideDuration, 1);
};

} // namespace Game::Tutorial
