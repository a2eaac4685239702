/*
 * Works out how far a canvas laid out for a reference resolution must be scaled.
 */
#include "platform/engine/ui/canvas_scaler.h"

#include <stdexcept>

namespace Platform::Engine {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    if (resolution.X <= 0 || resolution.Y <= 0) throw std::invalid_argument("A reference resolution must be positive.");
    _referenceResolution = resolution;
}

float CanvasScaler::ScaleFactor() const {
    const Vector2 ratio = ScreenSize / _referenceResolution;
    // A weighted geometric mean: ratios 2 and 0.5 at match 0.5 give 1.
    return std::pow(ratio.X, 1 - _match) * std::pow(ratio.Y, _match);
}

} // namespace Platform::Engine
