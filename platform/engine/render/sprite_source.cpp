#include "platform/engine/render/sprite_source.h"

#include <algorithm>
#include <cmath>

namespace Platform::Engine {
namespace {

Pixel AverageOf(const Bitmap& picture, PixelPoint begin, PixelPoint end) {
    std::uint64_t red = 0, green = 0, blue = 0, alpha = 0, count = 0;
    for (int y = begin.Y; y < end.Y; ++y) {
        for (const Pixel pixel : picture.Row(y).subspan(begin.X, end.X - begin.X)) {
            red += pixel.R;
            green += pixel.G;
            blue += pixel.B;
            alpha += pixel.A;
            ++count;
        }
    }
    const auto mean = [count](std::uint64_t sum) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
    return {mean(red), mean(green), mean(blue), mean(alpha)};
}

/// Never enlarges: a photograph has no more to show.
Bitmap Shrunk(const Bitmap& picture, PixelSize size) {
    Bitmap shrunk({std::min(size.Width, picture.Width()), std::min(size.Height, picture.Height())});
    const auto source = [&](int x, int y) {
        return PixelPoint{x * picture.Width() / shrunk.Width(), y * picture.Height() / shrunk.Height()};
    };
    for (int y = 0; y < shrunk.Height(); ++y) {
        const auto row = shrunk.Row(y);
        for (int x = 0; x < shrunk.Width(); ++x) row[x] = AverageOf(picture, source(x, y), source(x + 1, y + 1));
    }
    return shrunk;
}

} // namespace

float SpriteSource::Detail() const {
    const auto* drawing = std::get_if<SvgDrawing>(&Content);
    return drawing ? drawing->Detail() : 1;
}

Bitmap SpriteSource::Rasterize(const IRasterizer& rasterizer, float density, Framing framing) const {
    const auto pixels = [density](float length) {
        return std::max(1, static_cast<int>(std::lround(length * density)));
    };
    const PixelSize size{pixels(Size.X), pixels(Size.Y)};
    if (const auto* drawing = std::get_if<SvgDrawing>(&Content))
        return rasterizer.RasterizeSvg(drawing->DocumentOf(size), framing);
    Bitmap shrunk = Shrunk(std::get<Bitmap>(Content), size);
    return framing == Framing::Framed ? Framed(shrunk) : shrunk;
}

} // namespace Platform::Engine
