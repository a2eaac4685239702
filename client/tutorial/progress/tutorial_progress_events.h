#pragma once

namespace Game::Tutorial {

/// "StepCompleted"
struct TutorialStepCompletedEvent {
    int Stage = 0;
    int Step = 0;
};

/// "StageCompleted"
struct TutorialStageCompletedEvent {
    int Stage = 0;
};

/// "StepUnlocked": after each completed step, once for every step that is due and not yet complete.
struct TutorialStepUnlockedEvent {
    int StageId = 0;
    int StepId = 0;
};

} // namespace Game::Tutorial
