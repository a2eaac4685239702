/*
 * Finds the object's sprite, colour and alpha components once, then reads and writes through those
 * that exist. A tint is multiplied into each colour written, while the plain colour is kept beside
 * it.
 */
#include "platform/engine/animation/appearance.h"

#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"

namespace Platform::Engine {

Appearance::Appearance(const SceneObject& object)
    : _renderer(object.Find<SpriteRenderer>()),
      _graphic(object.Find<Graphic>()),
      _image(object.Find<Image>()),
      _group(object.Find<CanvasGroup>()) {}

Sprite Appearance::GetSprite() const {
    if (_renderer) return _renderer->GetSprite();
    return _image ? _image->GetSprite() : Sprite();
}

void Appearance::SetSprite(const Sprite& sprite) {
    if (_renderer) _renderer->SetSprite(sprite);
    if (_image) _image->SetSprite(sprite);
}

Color Appearance::Shown() const {
    if (_renderer) return _renderer->GetColor();
    return _graphic ? _graphic->GetColor() : Color::White();
}

Color Appearance::GetColor() const {
    // White under a half tint shows grey, which equals the last write, so white is returned. If
    // code has since made the object red, the two differ and red counts.
    return _untinted && Shown() == _written ? *_untinted : Shown();
}

void Appearance::SetColor(Color color) {
    if (_untinted) _untinted = color;
    _written = color * _tint;
    if (_renderer) _renderer->SetColor(_written);
    if (_graphic) _graphic->SetColor(_written);
}

float Appearance::Alpha() const {
    return _group ? _group->Alpha() : GetColor().A;
}

void Appearance::SetAlpha(float alpha) {
    _group ? _group->SetAlpha(alpha) : SetColor(GetColor().WithAlpha(alpha));
}

void Appearance::SetTint(Color tint) {
    // Starts from the plain colour, so a second tint replaces the first: white under 0.5 and then
    // 0.2 shows 0.2, not 0.1.
    _untinted = GetColor();
    _tint = tint;
    SetColor(*_untinted);
}

} // namespace Platform::Engine
