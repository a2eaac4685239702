#pragma once

#include "platform/engine/ui/layout/layout_rule.h"

namespace Platform::Engine {

/// Gives its rectangle the width or height that the object's text, image or layout group asks for.
class SizeFitter final : public LayoutRule {
public:
    bool Apply() override;

private:
    RECORD(SizeFitter, Component);
    FIELD(bool, _width);
    FIELD(bool, _height);
    FIELD(Vector2, _min);
    FIELD(std::optional<Vector2>, _max);
};

} // namespace Platform::Engine
