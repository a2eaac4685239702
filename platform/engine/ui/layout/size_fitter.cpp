#include "platform/engine/ui/layout/size_fitter.h"

namespace Platform::Engine {

bool SizeFitter::Apply() {
    const auto content = ContentSizeOf(Object());
    if (!content) return false;
    const Vector2 wanted = Max(_min, Min(*content, _max.value_or(*content)));
    const Vector2 size = Rectangle().Size();
    const Vector2 fitted{_width ? wanted.X : size.X, _height ? wanted.Y : size.Y};
    const bool resized = Rectangle().AdoptSize(fitted);
    // As the rectangle's own size, it also holds against a layout group above.
    if (!Rectangle().HasOwnSize()) Rectangle().SetSize(fitted);
    return resized;
}

} // namespace Platform::Engine
