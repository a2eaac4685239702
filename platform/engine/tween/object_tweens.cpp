/*
 * Builds tweens of a scene object's position, scale and rotation, mostly from a getter and a
 * setter. Plain moves interpolate from the value found when the tween begins to a given end.
 * Punches and shakes work out a list of fading offsets at the time of the call, and `Swing` adds
 * these to the value found at the beginning. The curve tween has no such pair and supplies its own
 * steps for reading and showing.
 */
#include "platform/engine/tween/object_tweens.h"

#include <algorithm>
#include <vector>

#include "platform/engine/device/visual_random.h"
#include "platform/engine/engine.h"
#include "platform/engine/tween/bezier_path.h"
#include "platform/engine/tween/property_tween.h"

namespace Platform::Engine {
namespace {

constexpr float HalfTurn = 180;
constexpr auto GetWorld = &SceneObject::WorldPosition;
constexpr auto SetWorld = &SceneObject::SetWorldPosition;
constexpr auto GetLocal = &SceneObject::LocalPosition;
constexpr auto SetLocal = &SceneObject::SetLocalPosition;
// The type is spelled out to select the overload that takes a `Vector2`; `auto` cannot choose
// between overloads.
constexpr void (SceneObject::*SetScale)(Vector2) = &SceneObject::SetLocalScale;

auto LocalScaleOf(TweenTarget target) {
    return PropertyOf<&SceneObject::LocalScale, SetScale>(target.Object());
}

auto LocalRotationOf(TweenTarget target) {
    return PropertyOf<&SceneObject::LocalRotation, &SceneObject::SetLocalRotation>(target.Object());
}

// Rounds down, then raises to `least`: at 10 per second, 0.25 s gives 2, while 0.05 s gives 0 and
// so falls back on `least`.
int CountIn(float seconds, int perSecond, int least) {
    return std::max(least, static_cast<int>(seconds * static_cast<float>(perSecond)));
}

/// Adds to a property an offset that leaves 0, visits `swing(0)`, `swing(1)`... ever more weakly, and returns to 0.
template <class Holder, class Value>
Tween Swing(const TweenedProperty<Holder, Value>& property, float seconds, int swings, auto swing) {
    // Holds the 0 from which the first swing leaves. Four swings of 0.2, -0.2, 0.2 and -0.2 make
    // the list 0, 0.2, -0.15, 0.1, -0.05, 0: six offsets, with five stretches of equal time
    // between them.
    std::vector<Value> offsets(1);
    for (int index = 0; index < swings; ++index) {
        offsets.push_back(swing(index) * (1 - static_cast<float>(index) / static_cast<float>(swings)));
    }
    offsets.emplace_back();

    const auto valueAt = [offsets, swings](const Value& rest, float progress) {
        const float along = Clamp01(progress) * static_cast<float>(swings + 1);
        // At progress 1 `along` equals `swings + 1`; without the cap, `passed + 1` would lie
        // beyond the last offset.
        const int passed = std::min(static_cast<int>(along), swings);
        // The first stretch leaves rest at speed; the later ones are slow at both ends, where the
        // motion turns round.
        const Ease ease = passed == 0 ? Ease::OutSine : Ease::InOutSine;
        return rest +
               Lerp(offsets.at(passed), offsets.at(passed + 1), Evaluate(ease, along - static_cast<float>(passed)));
    };
    // The stretches are eased one by one, so a further ease over the whole would make them uneven
    // in time.
    return property.Along(seconds, valueAt).Ease(Ease::Linear);
}

float Stray(TweenTarget target, const Shake& shake) {
    return target.Object().GetEngine().Random().Range(-shake.Randomness, shake.Randomness);
}

} // namespace

Tween TweenPosition(TweenTarget target, Vector2 to, float seconds) {
    return PropertyOf<GetWorld, SetWorld>(target.Object()).To(to, seconds);
}

// Changes one axis and rereads the other at each tick, so it can run beside a tween of Y. Two
// tweens of the whole position would overwrite each other.
Tween TweenPositionX(TweenTarget target, float to, float seconds) {
    return AxisOf<GetWorld, SetWorld, &Vector2::X>(target.Object()).To(to, seconds);
}

Tween TweenPositionY(TweenTarget target, float to, float seconds) {
    return AxisOf<GetWorld, SetWorld, &Vector2::Y>(target.Object()).To(to, seconds);
}

Tween TweenLocalPosition(TweenTarget target, Vector2 to, float seconds) {
    return PropertyOf<GetLocal, SetLocal>(target.Object()).To(to, seconds);
}

Tween TweenLocalPositionX(TweenTarget target, float to, float seconds) {
    return AxisOf<GetLocal, SetLocal, &Vector2::X>(target.Object()).To(to, seconds);
}

Tween TweenLocalPositionY(TweenTarget target, float to, float seconds) {
    return AxisOf<GetLocal, SetLocal, &Vector2::Y>(target.Object()).To(to, seconds);
}

Tween TweenAlongCurve(TweenTarget target, Vector2 firstControl, Vector2 secondControl, Vector2 to, float seconds) {
    const Handle<SceneObject> object = target.Object();
    // Runs when the tween begins, not here, so the curve starts from where the object is after any
    // delay.
    const auto read = [=] { return BezierPath(object->WorldPosition(), firstControl, secondControl, to); };
    const auto show = [=](const BezierPath& path, float progress) { object->SetWorldPosition(path.At(progress)); };
    return TweenProgress(*object, seconds, read, show).Target(target);
}

Tween TweenScale(TweenTarget target, Vector2 to, float seconds) {
    return LocalScaleOf(target).To(to, seconds);
}

Tween TweenScale(TweenTarget target, float to, float seconds) {
    return TweenScale(target, Vector2::All(to), seconds);
}

// Turns the way the numbers run: from 350 to 10 it goes back through 340 degrees, not on through
// 20.
Tween TweenRotation(TweenTarget target, float degrees, float seconds) {
    return LocalRotationOf(target).To(degrees, seconds);
}

Tween PunchScale(TweenTarget target, float amount, float seconds, Punch punch) {
    // Even swings add `amount`, odd ones take away its `Elasticity` share. `Swing` calls the
    // lambda before it returns, so capturing by reference is enough.
    return Swing(LocalScaleOf(target), seconds, CountIn(seconds, punch.Vibrato, 1),
                 [&](int index) { return Vector2::All(index % 2 == 0 ? amount : -amount * punch.Elasticity); });
}

Tween ShakePosition(TweenTarget target, Vector2 strength, float seconds, Shake shake) {
    float heading = HalfTurn;
    // Each heading builds on the last, so the jolts must be asked for in order. Without stray the
    // headings are 360, 540, 720: opposite ways along one line.
    const auto jolt = [&](int) { return Vector2::FromAngle(heading += HalfTurn + Stray(target, shake)) * strength; };
    return Swing(PropertyOf<GetLocal, SetLocal>(target.Object()), seconds, CountIn(seconds, shake.Vibrato, 2), jolt);
}

Tween ShakeRotation(TweenTarget target, float degrees, float seconds, Shake shake) {
    // Half the stray, so that no jolt comes to nothing.
    const auto jolt = [&](int index) {
        // The half turn flips the sign from one index to the next. With the default `Randomness`
        // of 90 the halved stray stays within 45 degrees, which leaves at least about 0.71 of
        // `degrees` before fading.
        return Vector2::FromAngle(HalfTurn * static_cast<float>(index) + Stray(target, shake) / 2).X * degrees;
    };
    return Swing(LocalRotationOf(target), seconds, CountIn(seconds, shake.Vibrato, 2), jolt);
}

} // namespace Platform::Engine
