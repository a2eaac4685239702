#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "platform/core/json.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/interpolate.h"

namespace Platform::Engine {

/// A value over time. It is written in one of three ways:
///
///     [[0, 1], [0.2, 1.3, OutQuad], [0.5, 1]]   keys: the time, the value, and the ease that leads to it (Linear)
///     [0, 1, 1, 0]                              values, spread evenly over the times 0 to 1
///     0.5                                       a constant
///
/// A value that cannot be mixed, such as a sprite, changes at its key.
template <class T>
class Keyframes {
public:
    struct Key {
        float Time = 0;
        T Value{};
        Ease Arrival = Ease::Linear;
    };

    Keyframes() = default;
    explicit Keyframes(T constant) : _keys{{0, std::move(constant)}} {}

    bool IsEmpty() const { return _keys.empty(); }
    /// The last key's time.
    float End() const { return IsEmpty() ? 0 : _keys.back().Time; }

    /// The first and last values hold before and after the keys. Throws if there are none.
    T At(float time) const {
        const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
        if (next == _keys.begin()) return _keys.at(0).Value;

        const Key& last = *std::prev(next);
        if constexpr (Interpolable<T>) {
            if (next != _keys.end()) {
                const float share = (time - last.Time) / (next->Time - last.Time);
                return Interpolate(last.Value, next->Value, Evaluate(next->Arrival, share));
            }
        }
        return last.Value;
    }

    void ReadJson(const JsonReader& json) {
        if (!json.IsList()) {
            *this = Keyframes(Read<T>(json));
            return;
        }
        const std::size_t count = json.Size();
        if (count == 0) json.FailExpecting("at least one key");

        _keys.clear();
        const bool isTimed = json.Element(0).IsList();
        const auto gaps = static_cast<float>(std::max<std::size_t>(count - 1, 1));
        for (std::size_t index = 0; index < count; ++index) {
            const auto element = json.Element(index);
            Key key = isTimed ? ReadKey(element) : Key{static_cast<float>(index) / gaps, Read<T>(element)};
            if (key.Time < End()) element.Fail("keys must be in the order of their times, from 0 on");
            _keys.push_back(std::move(key));
        }
    }

private:
    static Key ReadKey(const JsonReader& json) {
        const bool hasEase = json.IsList() && json.Size() == 3;
        if (!hasEase && !(json.IsList() && json.Size() == 2))
            json.FailExpecting("[time, value] or [time, value, ease]");
        return {Read<float>(json.Element(0)), Read<T>(json.Element(1)),
                hasEase ? Read<Ease>(json.Element(2)) : Ease::Linear};
    }

    std::vector<Key> _keys;
};

} // namespace Platform::Engine
