#pragma once

#include <concepts>
#include <functional>

#include "platform/engine/tween/value_tween.h"

namespace Platform::Engine {

/// A value that a scene object or a component shows through a getter and a setter. Shortcuts are built from these.
template <class Holder, class Value>
class TweenedProperty {
public:
    using Getter = Value (*)(const Holder&);
    using Setter = void (*)(Holder&, Value);

    TweenedProperty(Holder& holder, Getter get, Setter set) : _holder(holder), _get(get), _set(set) {}

    /// Sets it to `valueAt(start, progress)` at each tick. The holder is the tween's owner, and its object the target.
    template <std::invocable<Value, float> ValueAt>
    Tween Along(float seconds, ValueAt valueAt) const {
        const auto read = [property = *this] { return property._get(*property._holder); };
        const auto show = [property = *this, valueAt](const Value& start, float progress) {
            if (Holder* holder = property._holder.Find()) property._set(*holder, valueAt(start, progress));
        };
        return TweenProgress(*_holder, seconds, read, show).Target(_holder);
    }

    Tween To(Value end, float seconds) const {
        return Along(seconds, [end](const Value& start, float progress) { return Interpolate(start, end, progress); });
    }

private:
    Handle<Holder> _holder;
    Getter _get;
    Setter _set;
};

/// `PropertyOf<&Image::FillAmount, &Image::SetFillAmount>(image).To(1, 0.5f)`
template <auto Get, auto Set, class Holder>
auto PropertyOf(Holder& holder) {
    using Value = std::decay_t<std::invoke_result_t<decltype(Get), const Holder&>>;
    return TweenedProperty<Holder, Value>(
        holder, [](const Holder& from) -> Value { return std::invoke(Get, from); },
        [](Holder& to, Value value) { std::invoke(Set, to, value); });
}

/// One axis of a vector. The other is left to whatever else moves it.
template <auto Get, auto Set, float Vector2::*Axis, class Holder>
auto AxisOf(Holder& holder) {
    return TweenedProperty<Holder, float>(
        holder, [](const Holder& from) { return std::invoke(Get, from).*Axis; },
        [](Holder& to, float value) {
            Vector2 vector = std::invoke(Get, to);
            vector.*Axis = value;
            std::invoke(Set, to, vector);
        });
}

} // namespace Platform::Engine
