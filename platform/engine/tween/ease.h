#pragma once

#include "platform/core/enumeration.h"

namespace Platform::Engine {

/// The pace of a change. `Flash` goes there, back and there again; `Step` stays put until the very end.
ENUMERATION(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
            InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
            InOutBounce, Flash, Step);

struct EaseTuning {
    /// How far the back eases run past their end: this much is a tenth of the way.
    float Overshoot = 1.70158f;
    /// The size of the elastic eases' swing. Less than 1 counts as 1.
    float Amplitude = 1;
    /// The length of one elastic swing, as a share of the whole.
    float Period = 0.3f;
};

/// The progress at a time from 0 to 1. It is exactly 0 up to the start, and exactly 1 from the end on.
float Evaluate(Ease ease, float time, const EaseTuning& tuning = {});

} // namespace Platform::Engine
