#pragma once

#include "platform/engine/ui/ui_component.h"

namespace Platform::Engine {

/// Cuts its object and those below to its rectangle or, beside an image, to the image's filled part.
class Mask final : public UiComponent {
public:
    void Confine(UiContext& context) const override;

private:
    RECORD(Mask);
    FIELD(Insets, _margin);
};

} // namespace Platform::Engine
