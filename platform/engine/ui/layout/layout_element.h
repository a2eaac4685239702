#pragma once

#include <optional>

#include "platform/core/record.h"
#include "platform/engine/scene/component.h"

namespace Platform::Engine {

/// Tells the layout group on its parent how to treat its object.
class LayoutElement final : public Component {
public:
    RECORD(LayoutElement, Component);
    /// The group neither moves it nor leaves room for it.
    FIELD(bool, Ignore);
    /// In place of the rectangle's own.
    FIELD(std::optional<float>, Width);
    FIELD(std::optional<float>, Height);
    /// Above 0, its length is this share of the room that the others leave.
    FIELD(std::optional<float>, Share);
};

} // namespace Platform::Engine
