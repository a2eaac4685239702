#pragma once

#include "platform/engine/ui/ui_component.h"

namespace Platform::Engine {

/// Cuts the objects below to its rectangle or, beside an image, to the image's filled part.
class Mask final : public UiComponent {
public:
    std::optional<Rect> Opening() const override;

private:
    RECORD(Mask, Component);
    FIELD(Insets, _margin);
};

} // namespace Platform::Engine
