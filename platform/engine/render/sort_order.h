#pragma once

#include <compare>

#include "platform/core/enumeration.h"

namespace Platform::Engine {

/// Back to front. `Overlay` is for canvases in overlay mode.
ENUMERATION(SortingLayer, Background, Default, Piece, Vfx, Ui, Tutorial, VfxOverUi, Popup, Overlay);

/// The one order of sprites, particles and canvases: by layer, then by order, then as submitted.
struct SortOrder {
    SortingLayer Layer = SortingLayer::Default;
    int Order = 0;

    auto operator<=>(const SortOrder&) const = default;
};

} // namespace Platform::Engine
