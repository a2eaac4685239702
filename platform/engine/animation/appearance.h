#pragma once

#include <optional>

#include "platform/engine/math/color.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/scene/scene_object.h"

namespace Platform::Engine {

class CanvasGroup;
class Graphic;
class Image;
class SpriteRenderer;

/// An object's sprite, colour and alpha, whether it lives in the world or in a canvas. What it lacks is left alone.
class Appearance {
public:
    explicit Appearance(const SceneObject& object);

    bool HasSprite() const { return _renderer || _image; }
    bool HasColor() const { return _renderer || _graphic; }
    bool HasAlpha() const { return HasColor() || _group; }

    Sprite GetSprite() const;
    void SetSprite(const Sprite& sprite);
    /// Without the tint. A colour that code has given the object itself since the tint was laid on counts as untinted.
    Color GetColor() const;
    void SetColor(Color color);
    float Alpha() const;
    void SetAlpha(float alpha);

    /// From now on it shows its colour multiplied by this.
    void SetTint(Color tint);

private:
    /// What the object shows now, tint and all.
    Color Shown() const;

    Handle<SpriteRenderer> _renderer;
    Handle<Graphic> _graphic;
    Handle<Image> _image;
    Handle<CanvasGroup> _group;
    /// Kept only under a tint, which cannot be divided out again.
    std::optional<Color> _untinted;
    Color _tint;
    /// The colour last given to the object, to tell when code has given it another.
    Color _written;
};

} // namespace Platform::Engine
