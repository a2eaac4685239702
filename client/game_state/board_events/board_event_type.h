#pragma once

#include "platform/core/enumeration.h"

namespace Game::Gameplay {

/// The things that the board plays, one at a time.
ENUMERATION(BoardEventType, Switch = 0, Gravity, Match, TurnChange, GameFinish, Shuffle, BoosterAffect, TutorialMatch,
            SnapshotCheck, SpecialGift);

} // namespace Game::Gameplay
