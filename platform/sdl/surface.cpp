/*
 * Converts between SDL surfaces, whose colours are independent of alpha, and bitmaps, whose
 * colours are multiplied by it. Both directions work row by row on 8-bit RGBA through the same
 * rounding helper, with numerator and denominator swapped.
 */
#include "platform/sdl/surface.h"

#include <algorithm>

namespace Platform::Sdl {

using Engine::Bitmap;
using Engine::Pixel;

namespace {

std::span<Pixel> RowOf(SDL_Surface& surface, int y) {
    // Rows lie `pitch` bytes apart, which may be more than the width takes.
    auto* start = static_cast<std::byte*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    return {reinterpret_cast<Pixel*>(start), static_cast<std::size_t>(surface.w)};
}

Pixel Rescaled(Pixel pixel, int numerator, int denominator) {
    if (numerator == denominator) return pixel;
    // Also keeps `ToSurface` from dividing by an alpha of 0.
    if (pixel.A == 0) return {};
    const auto channel = [=](int value) {
        // Adding half the denominator rounds to nearest. At alpha 128, a 200 becomes 100 and comes
        // back as 199, so a round trip may lose a little.
        return static_cast<std::uint8_t>(std::min(255, (value * numerator + denominator / 2) / denominator));
    };
    return {channel(pixel.R), channel(pixel.G), channel(pixel.B), pixel.A};
}

} // namespace

Bitmap ToBitmap(SDL_Surface& surface, int margin) {
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        const Surface converted(
            Required(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), "Cannot convert a picture"));
        return ToBitmap(*converted, margin);
    }
    Bitmap bitmap({surface.w + 2 * margin, surface.h + 2 * margin});
    for (int y = 0; y < surface.h; ++y) {
        std::ranges::transform(RowOf(surface, y), bitmap.Row(y + margin).begin() + margin,
                               [](Pixel pixel) { return Rescaled(pixel, pixel.A, 255); });
    }
    return bitmap;
}

Surface ToSurface(const Bitmap& bitmap) {
    Surface surface(
        Required(SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width(), bitmap.Height(), 0, SDL_PIXELFORMAT_RGBA32),
                 "Cannot make a picture"));
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::ranges::transform(bitmap.Row(y), RowOf(*surface, y).begin(),
                               [](Pixel pixel) { return Rescaled(pixel, 255, pixel.A); });
    }
    return surface;
}

} // namespace Platform::Sdl
