/*
 * Lays a clip's tracks over an object's own values, one channel for each kind of value. A channel
 * notes the value at rest when a clip first keys it, works out each goal from that rest, and mixes
 * towards the goal from what was shown when the mix began. Placement is written to the object, and
 * colour, alpha and sprite go through its appearance. Once no track keys a channel and the mix is
 * over, the rest is written a last time and forgotten.
 */
#include "platform/engine/animation/animated_part.h"

namespace Platform::Engine {

template <class T>
void AnimatedPart::Channel<T>::Show(bool isKeyed, float weight, auto read, auto goalFrom, auto write) {
    // Without a rest no clip holds the value, so an unkeyed channel writes nothing and leaves it
    // to others.
    if (!Rest) {
        if (!isKeyed) return;
        Rest = read();
    }
    Shown = goalFrom(*Rest);
    // A channel that had no rest when the mix began starts from the rest just read. Types that
    // cannot be interpolated jump to their goal at once.
    if constexpr (Interpolable<T>) Shown = Interpolate(MixStart.value_or(*Rest), Shown, weight);
    // Dropped before the write, which still puts the rest back through Shown.
    if (!isKeyed && weight >= 1) Rest.reset();
    write(Shown);
}

void AnimatedPart::BeginMix() {
    _position.BeginMix();
    _rotation.BeginMix();
    _scale.BeginMix();
    _hue.BeginMix();
    _alpha.BeginMix();
}

void AnimatedPart::Show(const Tracks* tracks, float time, float weight) {
    SceneObject* object = _object.Find();
    if (!object) return;

    const Tracks none;
    const Tracks& keys = tracks ? *tracks : none;
    ShowPlacement(*object, keys, time, weight);
    ShowAppearance(keys, time, weight);
    _isActive.Show(
        !keys.Active.IsEmpty(), weight, [&] { return object->IsActive(); },
        [&](bool rest) { return keys.Active.At(time, rest); }, [&](bool isActive) { object->SetActive(isActive); });
}

void AnimatedPart::ShowPlacement(SceneObject& object, const Tracks& tracks, float time, float weight) {
    // Empty tracks add nothing: a rest of (10, 5) with a Position of (2, 0) and an X of 3 gives
    // (15, 5).
    const Vector2 offset = tracks.Position.At(time, {}) + Vector2{tracks.X.At(time, 0), tracks.Y.At(time, 0)};
    _position.Show(
        !tracks.Position.IsEmpty() || !tracks.X.IsEmpty() || !tracks.Y.IsEmpty(), weight,
        [&] { return object.LocalPosition(); }, [&](Vector2 rest) { return rest + offset; },
        [&](Vector2 position) { object.SetLocalPosition(position); });
    _rotation.Show(
        !tracks.Rotation.IsEmpty(), weight, [&] { return object.LocalRotation(); },
        [&](float rest) { return rest + tracks.Rotation.At(time, 0); },
        [&](float degrees) { object.SetLocalRotation(degrees); });
    _scale.Show(
        !tracks.Scale.IsEmpty(), weight, [&] { return object.LocalScale(); },
        [&](Vector2 rest) { return rest * tracks.Scale.At(time, Vector2::One()); },
        [&](Vector2 scale) { object.SetLocalScale(scale); });
}

void AnimatedPart::ShowAppearance(const Tracks& tracks, float time, float weight) {
    _hue.Show(
        !tracks.Hue.IsEmpty(), weight, [&] { return _appearance.GetColor(); },
        [&](Color rest) { return tracks.Hue.At(time, rest); },
        [&](Color hue) { _appearance.SetColor(hue.WithAlpha(_appearance.GetColor().A)); });
    _alpha.Show(
        !tracks.Alpha.IsEmpty(), weight, [&] { return _appearance.Alpha(); },
        [&](float rest) { return tracks.Alpha.At(time, rest); }, [&](float alpha) { _appearance.SetAlpha(alpha); });
    _sprite.Show(
        !tracks.Picture.IsEmpty(), weight, [&] { return _appearance.GetSprite(); },
        [&](const Sprite& rest) { return tracks.Picture.At(time, rest); },
        [&](const Sprite& sprite) { _appearance.SetSprite(sprite); });
}

void AnimatedPart::SetRestingSprite(const Sprite& sprite) {
    if (_sprite.Rest) {
        // The clip's sprite stays in view; the new rest serves from the next Show.
        _sprite.Rest = sprite;
    } else {
        _appearance.SetSprite(sprite);
    }
}

} // namespace Platform::Engine
