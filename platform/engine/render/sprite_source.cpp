#include "platform/engine/render/sprite_source.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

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

/// A drawing larger than this many pixels is drawn in bands of so many rows each, straight into its picture, so that
/// it is never held twice: a full-screen one would cost twice its size for a moment.
constexpr std::int64_t LargestWholeDrawing = 512 * 512;
constexpr int BandRows = 64;

Bitmap Drawn(const IRasterizer& rasterizer, const SvgDrawing& drawing, PixelSize size, Framing framing) {
    if (std::int64_t{size.Width} * size.Height <= LargestWholeDrawing || size.Height <= BandRows ||
        !drawing.CanBeDrawnInBands()) {
        return rasterizer.RasterizeSvg(drawing.DocumentOf(size), framing);
    }
    const int margin = framing == Framing::Framed ? 1 : 0;
    Bitmap picture({size.Width + 2 * margin, size.Height + 2 * margin});
    for (int row = 0; row < size.Height; row += BandRows) {
        const int rows = std::min(BandRows, size.Height - row);
        const Bitmap band = rasterizer.RasterizeSvg(drawing.DocumentOf(size, row, rows), Framing::Bare);
        if (band.Size() != PixelSize{size.Width, rows})
            throw std::runtime_error("A band of the drawing came out wrong.");
        // What the drawing leaves clear is left untouched, so that it costs no memory until the picture is copied.
        picture.PasteChanged(band, {margin, margin + row});
    }
    if (framing == Framing::Framed) FillFrame(picture);
    return picture;
}

} // namespace

float SpriteSource::Detail() const {
    const auto* drawing = std::get_if<SvgDrawing>(&Content);
    return drawing ? drawing->Detail() : 1;
}

PixelSize SpriteSource::PixelsAt(float density) const {
    const auto pixels = [density](float length) {
        return std::max(1, static_cast<int>(std::lround(length * density)));
    };
    return {pixels(Size.X), pixels(Size.Y)};
}

Bitmap SpriteSource::Rasterize(const IRasterizer& rasterizer, float density, Framing framing) const {
    const PixelSize size = PixelsAt(density);
    if (const auto* drawing = std::get_if<SvgDrawing>(&Content)) return Drawn(rasterizer, *drawing, size, framing);
    Bitmap shrunk = Shrunk(std::get<Bitmap>(Content), size);
    return framing == Framing::Framed ? Framed(shrunk) : shrunk;
}

} // namespace Platform::Engine
