/*
 * Paints batches of textured, tinted triangles into a bitmap in memory. Present clears the picture
 * and takes the vertices of each batch three at a time; a triangle is walked row by row, and for
 * each pixel centre it covers the texture is sampled, tinted and blended over what is already
 * there. There is no depth test, so batches and triangles cover one another in the order given.
 * Textures add the time of their writes to a counter that belongs to the display.
 */
#include "platform/engine/backend/software_display.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "platform/core/clock.h"

namespace Platform::Engine {
namespace {

class SoftwareTexture final : public ITexture {
public:
    SoftwareTexture(PixelSize size, std::chrono::nanoseconds& writeTime) : _picture(size), _writeTime(writeTime) {}

    void Write(const Bitmap& part, PixelPoint corner) override {
        const std::chrono::nanoseconds start = ThreadTime();
        _picture.Paste(part, corner);
        _writeTime += ThreadTime() - start;
    }
    const Bitmap& Picture() const { return _picture; }

private:
    Bitmap _picture;
    // Refers to the display's own counter, so a texture must not be written to once its display is
    // gone.
    std::chrono::nanoseconds& _writeTime;
};

/// Mixes two pixels, two channels at a time; `weight` runs from 0 to 256.
std::uint32_t Mix(std::uint32_t from, std::uint32_t to, std::uint32_t weight) {
    // Leaving out every other channel gives each remaining one eight spare bits. A product reaches
    // at most 255 * 256 + 128 = 65408, which fits in 16 bits and cannot carry into its neighbour.
    constexpr std::uint32_t EvenChannels = 0x00ff00ff;
    constexpr std::uint32_t Rounding = 0x00800080;
    const auto mixEven = [weight](std::uint32_t a, std::uint32_t b) {
        return (((a & EvenChannels) * (256 - weight) + (b & EvenChannels) * weight + Rounding) >> 8) & EvenChannels;
    };
    return mixEven(from, to) | mixEven(from >> 8, to >> 8) << 8;
}

/// The mix of the four texels around a point that is given in texels.
Pixel Sample(const Bitmap& texture, float x, float y) {
    const auto toFixedPoint = [](float at, int length) {
        // Texel centres lie at halves, so taking off 0.5 puts them on whole numbers, and the clamp
        // repeats the border texels outwards. The result counts in 256ths: 2.75 becomes 2.25 and
        // then 576, which is texel 2 with a weight of 64 for texel 3.
        return static_cast<int>(std::clamp(at - 0.5f, 0.0f, static_cast<float>(length - 1)) * 256 + 0.5f);
    };
    const int fixedX = toFixedPoint(x, texture.Width());
    const int fixedY = toFixedPoint(y, texture.Height());
    const int left = fixedX / 256;
    // On the last texel the weight is 0, so this limit changes no colour; it only keeps the read
    // inside the row.
    const int right = std::min(left + 1, texture.Width() - 1);
    const auto mixRow = [&](int row) {
        const Pixel* texels = texture.Pixels().data() + row * texture.Width();
        return Mix(std::bit_cast<std::uint32_t>(texels[left]), std::bit_cast<std::uint32_t>(texels[right]),
                   fixedX % 256);
    };
    const int top = fixedY / 256;
    return std::bit_cast<Pixel>(Mix(mixRow(top), mixRow(std::min(top + 1, texture.Height() - 1)), fixedY % 256));
}

// Neither colour is scaled by its alpha here, so both count as already multiplied by it. A texel
// of 128 with alpha 128 and a white, opaque tint over 200 lets 127 of 255 show through and gives
// 228. The cap at 255 matters when a colour is brighter than its alpha allows.
Pixel Blend(Pixel below, Pixel texel, Pixel tint) {
    const int showing = 255 - (texel.A * tint.A + 127) / 255;
    const auto channel = [showing](int old, int value, int factor) {
        return static_cast<std::uint8_t>(std::min(255, (value * factor + old * showing + 127) / 255));
    };
    return {channel(below.R, texel.R, tint.R), channel(below.G, texel.G, tint.G), channel(below.B, texel.B, tint.B),
            255};
}

/// A value given at a triangle's corners, spread evenly over it.
class Plane {
public:
    Plane(std::span<const Vertex, 3> corners, auto valueAt)
        : _origin(corners[0].Position), _atOrigin(static_cast<float>(valueAt(corners[0]))) {
        const Vector2 first = corners[1].Position - _origin;
        const Vector2 second = corners[2].Position - _origin;
        const float firstRise = static_cast<float>(valueAt(corners[1])) - _atOrigin;
        const float secondRise = static_cast<float>(valueAt(corners[2])) - _atOrigin;
        // Twice the triangle's area, with a sign that depends on the order of the corners. The
        // sign cancels out in the slope, so either order gives the same plane.
        const float area = first.X * second.Y - first.Y * second.X;
        // Corners on one line would lead to a division by zero below.
        if (area == 0) return;
        _slope = {(firstRise * second.Y - secondRise * first.Y) / area,
                  (secondRise * first.X - firstRise * second.X) / area};
    }

    float At(Vector2 point) const {
        return _atOrigin + _slope.X * (point.X - _origin.X) + _slope.Y * (point.Y - _origin.Y);
    }

    std::uint8_t ChannelAt(Vector2 point) const {
        // Rounding can carry a value slightly past those at the corners, and converting a float
        // outside the byte's range is undefined, hence the clamp.
        return static_cast<std::uint8_t>(std::clamp(At(point), 0.0f, 255.0f) + 0.5f);
    }

private:
    Vector2 _origin;
    float _atOrigin;
    Vector2 _slope;
};

/// The first pixel whose centre is at or past `edge`. Of two triangles that share an edge, exactly one gets a pixel.
int FirstPixelFrom(float edge, int length) {
    // Serves as the start and as the exclusive end of a run: an edge at 2.5 gives 2, one at 2.6
    // gives 3. The clamp turns whatever lies outside the target into an empty run.
    return static_cast<int>(std::ceil(std::clamp(edge - 0.5f, 0.0f, static_cast<float>(length))));
}

// Needs `y` from `upper.Y` up to, but not including, `lower.Y`; the rows and the choice of side in
// ForEachCoveredPixel see to that, so a level edge never divides by zero.
float EdgeAt(Vector2 upper, Vector2 lower, float y) {
    return upper.X + (lower.X - upper.X) * (y - upper.Y) / (lower.Y - upper.Y);
}

void ForEachCoveredPixel(Bitmap& target, std::span<const Vertex, 3> corners, auto paint) {
    std::array points{corners[0].Position, corners[1].Position, corners[2].Position};
    // Once sorted by height, one side spans all the rows and the other two meet at the middle
    // corner. The order in which the corners came no longer matters, so triangles of both windings
    // are painted.
    std::ranges::sort(points, {}, &Vector2::Y);
    const Vector2 top = points[0];
    const Vector2 middle = points[1];
    const Vector2 bottom = points[2];

    const int endRow = FirstPixelFrom(bottom.Y, target.Height());
    for (int row = FirstPixelFrom(top.Y, target.Height()); row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const float longSide = EdgeAt(top, bottom, y);
        const float shortSide = y < middle.Y ? EdgeAt(top, middle, y) : EdgeAt(middle, bottom, y);
        const std::span<Pixel> pixels = target.Row(row);
        // The middle corner may lie to the left or the right of the long side, so the two
        // crossings are put in order for each row.
        const int end = FirstPixelFrom(std::max(longSide, shortSide), target.Width());
        for (int column = FirstPixelFrom(std::min(longSide, shortSide), target.Width()); column < end; ++column) {
            paint(pixels[column], Vector2{static_cast<float>(column) + 0.5f, y});
        }
    }
}

void PaintTriangle(Bitmap& target, const Bitmap& texture, std::span<const Vertex, 3> corners) {
    // Texture points are fractions of the texture's size and are scaled to texels here, as Sample
    // expects.
    const Plane texelX(corners, [&](const Vertex& corner) { return corner.TexturePoint.X * texture.Width(); });
    const Plane texelY(corners, [&](const Vertex& corner) { return corner.TexturePoint.Y * texture.Height(); });
    const Plane red(corners, [](const Vertex& corner) { return corner.Tint.R; });
    const Plane green(corners, [](const Vertex& corner) { return corner.Tint.G; });
    const Plane blue(corners, [](const Vertex& corner) { return corner.Tint.B; });
    const Plane alpha(corners, [](const Vertex& corner) { return corner.Tint.A; });
    const bool isOneTint = corners[0].Tint == corners[1].Tint && corners[0].Tint == corners[2].Tint;

    ForEachCoveredPixel(target, corners, [&](Pixel& pixel, Vector2 centre) {
        const Pixel texel = Sample(texture, texelX.At(centre), texelY.At(centre));
        // Leaves the pixel alone even if the texel's colour channels are not zero.
        if (texel.A == 0) return;
        const Pixel tint = isOneTint ? corners[0].Tint
                                     : Pixel{red.ChannelAt(centre), green.ChannelAt(centre), blue.ChannelAt(centre),
                                             alpha.ChannelAt(centre)};
        pixel = Blend(pixel, texel, tint);
    });
}

} // namespace

std::unique_ptr<ITexture> SoftwareDisplay::CreateTexture(PixelSize size) {
    return std::make_unique<SoftwareTexture>(size, _textureWriteTime);
}

void SoftwareDisplay::Present(Pixel ground, std::span<const Batch> batches) {
    // Resize only notes the new size. Until the next Present, Picture still returns the last frame
    // at its old size.
    if (_picture.Size() != _size) _picture = Bitmap(_size);
    std::ranges::fill(_picture.Pixels(), ground);
    for (const Batch& batch : batches) {
        // The cast throws std::bad_cast for a texture of another kind of display.
        const Bitmap& texture = dynamic_cast<const SoftwareTexture&>(*batch.Texture).Picture();
        // One or two vertices left over at the end of a batch are ignored.
        for (auto rest = batch.Vertices; rest.size() >= 3; rest = rest.subspan(3)) {
            PaintTriangle(_picture, texture, rest.first<3>());
        }
    }
}

const Bitmap& SoftwareDisplay::Picture() const {
    if (_picture.Pixels().empty()) throw std::logic_error("No frame has been drawn yet.");
    return _picture;
}

} // namespace Platform::Engine
