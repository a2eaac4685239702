/*
 * Gives names to the stage and step numbers under which progress is checked and stored. StageData
 * numbers its steps by their place in its list, so the constants must follow the order of the
 * data.
 */
#pragma once

// The names of the stages and steps of assets/data/TutorialData.yaml, which says when each is due.

#include "platform/core/record.h"

namespace Game::Tutorial {

/// One step of one stage. Both count from 1.
struct StageStepKey {
    RECORD(StageStepKey);
    // Stage first, then step: both are ints, so a swapped pair still compiles and names another
    // step.
    FIELD(int, StageId);
    FIELD(int, StepId);

    // The search among completed steps relies on this; both numbers must match, so {1, 2} and {2,
    // 2} differ.
    bool operator==(const StageStepKey&) const = default;
};

namespace Stages {
inline constexpr int FirstGame = 1;
inline constexpr int Boosters = 2;
inline constexpr int Tools = 3;
} // namespace Stages

namespace Steps {
// Each step number is a position: a step inserted before ReturnToHomePage in the data would make
// that one 3 and shift those after it, while progress already saved keeps the old numbers.
inline constexpr StageStepKey PressPlay{Stages::FirstGame, 1};
inline constexpr StageStepKey ReturnToHomePage{Stages::FirstGame, 2};
inline constexpr StageStepKey FindFirstGame{Stages::FirstGame, 3};
inline constexpr StageStepKey OpenFirstGame{Stages::FirstGame, 4};
inline constexpr StageStepKey RivalFirstMatch{Stages::FirstGame, 5};
inline constexpr StageStepKey FinishFirstGame{Stages::FirstGame, 6};

// Numbering starts again in each stage, so OpenLadder is {2, 1} while PressPlay is {1, 1}.
inline constexpr StageStepKey OpenLadder{Stages::Boosters, 1};
inline constexpr StageStepKey ClaimFirstReward{Stages::Boosters, 2};
inline constexpr StageStepKey PreviewBooster{Stages::Boosters, 3};
inline constexpr StageStepKey ChooseBooster{Stages::Boosters, 4};
inline constexpr StageStepKey OpenBoosterGame{Stages::Boosters, 5};
inline constexpr StageStepKey BlueMoveHint{Stages::Boosters, 6};
inline constexpr StageStepKey BlueMatch{Stages::Boosters, 7};
inline constexpr StageStepKey RedMatch{Stages::Boosters, 8};
inline constexpr StageStepKey FinishBoosterGame{Stages::Boosters, 9};
inline constexpr StageStepKey CloseLadder{Stages::Boosters, 10};
inline constexpr StageStepKey PressPlayAgain{Stages::Boosters, 11};

inline constexpr StageStepKey HardExtraMove{Stages::Tools, 1};
inline constexpr StageStepKey SoftExtraMove{Stages::Tools, 2};
inline constexpr StageStepKey FirstPropeller{Stages::Tools, 3};
inline constexpr StageStepKey FirstLightning{Stages::Tools, 4};
inline constexpr StageStepKey FirstBomb{Stages::Tools, 5};
inline constexpr StageStepKey FirstHorizontalRocket{Stages::Tools, 6};
inline constexpr StageStepKey HammerBriefing{Stages::Tools, 7};
inline constexpr StageStepKey RivalUsesHammer{Stages::Tools, 8};
inline constexpr StageStepKey ShuffleBriefing{Stages::Tools, 9};
inline constexpr StageStepKey RivalUsesShuffle{Stages::Tools, 10};
inline constexpr StageStepKey FirstVerticalRocket{Stages::Tools, 11};
} // namespace Steps

} // namespace Game::Tutorial
