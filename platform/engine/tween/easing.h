#pragma once

#include <memory>

#include "platform/engine/tween/ease.h"

namespace Platform {
class JsonReader;
}

namespace Platform::Engine {

template <class T>
class Keyframes;

/// Progress over a time from 0 to 1, drawn by hand.
using Curve = Keyframes<float>;

/// An ease with its tuning, or a curve. As a field it reads either a name, `OutBack`, or a curve's keys.
class Easing {
public:
    Easing() = default;
    Easing(Ease ease, const EaseTuning& tuning = {});
    Easing(const Curve& curve);

    float operator()(float time) const;

    void ReadJson(const JsonReader& json);

private:
    Ease _ease = Ease::OutQuad;
    EaseTuning _tuning;
    std::shared_ptr<const Curve> _curve;
};

} // namespace Platform::Engine
