#pragma once

#include <memory>
#include <string>

#include "platform/engine/math/rect.h"
#include "platform/engine/math/vector2.h"

namespace Platform {
class JsonReader;
}

namespace Platform::Engine {

struct SpriteSource;

/// The edges of a nine-sliced sprite, which keep their size when it is stretched.
struct SliceBorders {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    bool operator==(const SliceBorders&) const = default;
};

/// A picture from the `SpriteLibrary`, cheap to copy. An empty one draws nothing, and throws when asked about itself.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const SpriteSource> source);

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// In logical pixels.
    Vector2 Size() const;
    /// 0 to 1, y upwards.
    Vector2 Pivot() const;
    const SliceBorders& Borders() const;
    /// Its rectangle in logical pixels, with the pivot at the origin.
    Rect Bounds() const;
    /// The same, stretched to another size.
    Rect BoundsAt(Vector2 size) const;

    const SpriteSource& Source() const;

    /// In assets a sprite is its name, or null. Reading one checks its file and warms it.
    void ReadJson(const JsonReader& json);

private:
    std::shared_ptr<const SpriteSource> _source;
};

} // namespace Platform::Engine
