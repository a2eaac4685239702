/*
 * Holds either a named ease with its tuning or a shared, constant curve. A curve, once set, wins
 * over the ease, and reading JSON replaces the whole object.
 */
#include "platform/engine/tween/easing.h"

#include <stdexcept>

#include "platform/engine/tween/keyframes.h"

namespace Platform::Engine {

Easing::Easing(Ease ease, const EaseTuning& tuning) : _ease(ease), _tuning(tuning) {
    // Written as a negation so that NaN is refused too; the elastic eases divide by the period.
    if (!(tuning.Period > 0)) throw std::invalid_argument("An ease's period must be above 0.");
}

Easing::Easing(const Curve& curve) : _curve(std::make_shared<const Curve>(curve)) {
    if (curve.IsEmpty()) throw std::invalid_argument("A curve needs at least one key.");
}

float Easing::operator()(float time) const {
    return _curve ? _curve->At(time) : Evaluate(_ease, time, _tuning);
}

void Easing::ReadJson(const JsonReader& json) {
    if (!json.IsList()) {
        *this = Read<Ease>(json);
        return;
    }
    const auto curve = Read<Curve>(json);
    if (curve.End() != 1) json.Fail("a curve's last key must be at time 1");
    *this = curve;
}

} // namespace Platform::Engine
