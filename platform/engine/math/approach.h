#pragma once

#include <cmath>

#include "platform/engine/math/scalar.h"

namespace Platform::Engine {

/// Eases a value towards a target alike at any frame rate: about two thirds of the way in every `lagSeconds`.
template <class Value>
Value Approach(const Value& value, const Value& target, float elapsedSeconds, float lagSeconds) {
    return Lerp(value, target, 1 - std::exp(-elapsedSeconds / lagSeconds));
}

} // namespace Platform::Engine
