#pragma once

#include <string>
#include <vector>

#include "client/app/data/singleton_data_asset.h"
#include "platform/core/enumeration.h"
#include "platform/core/record.h"

namespace Game::Tutorial {

ENUMERATION(PrerequisiteType, StepNotCompleted = 0, StepCompleted = 1, StageNotCompleted = 2, StageCompleted = 3);

/// One condition for a step to be due.
struct PrerequisiteData {
    RECORD(PrerequisiteData);
    FIELD(Tutorial::PrerequisiteType, PrerequisiteType);
    /// A step of the same stage, or a stage.
    FIELD(int, PrerequisiteNo);
};

struct StepData {
    RECORD(StepData);
    /// Only for the reader.
    FIELD(std::string, StepName);
    /// The stage can complete without it.
    FIELD(bool, IsOptional);
    FIELD(std::vector<PrerequisiteData>, Prerequisites);

    // These follow from its place.
    int StageId = 0;
    int StepId = 0;
};

struct StageData {
    RECORD(StageData);
    FIELD(int, StageId);
    FIELD(std::vector<StepData>, Steps);

    void AfterRead() {
        int stepId = 0;
        for (StepData& step : Steps) {
            step.StageId = StageId;
            step.StepId = ++stepId;
        }
    }
};

/// The stages of the tutorial, numbered from 1 in their order.
struct TutorialData : Containers::SingletonDataAsset<TutorialData> {
    RECORD(TutorialData);
    FIELD(std::vector<StageData>, Stages);
};

} // namespace Game::Tutorial
