/*
 * Answers questions about a sprite from its shared source, which each accessor reaches through
 * `Source`, so an empty sprite throws in one place.
 */
#include "platform/engine/render/sprite.h"

#include <stdexcept>

#include "platform/engine/render/sprite_source.h"

namespace Platform::Engine {

Sprite::Sprite(std::shared_ptr<const SpriteSource> source) : _source(std::move(source)) {}

const std::string& Sprite::Name() const {
    return Source().Name;
}

Vector2 Sprite::Size() const {
    return Source().Size;
}

Vector2 Sprite::Pivot() const {
    return Source().Pivot;
}

const SliceBorders& Sprite::Borders() const {
    return Source().Borders;
}

Rect Sprite::Bounds() const {
    return BoundsAt(Size());
}

Rect Sprite::BoundsAt(Vector2 size) const {
    // With a pivot of (0.5, 0), a size of 100 by 40 starts at (-50, 0).
    return {-size.X * Pivot().X, -size.Y * Pivot().Y, size.X, size.Y};
}

const SpriteSource& Sprite::Source() const {
    if (!_source) throw std::logic_error("The sprite is empty.");
    return *_source;
}

} // namespace Platform::Engine
