#pragma once

#include <optional>

#include "platform/engine/animation/appearance.h"
#include "platform/engine/animation/clip.h"

namespace Platform::Engine {

/// One object under a clip player. It notes each value when a clip first changes it, and puts it back when no clip
/// does any more; until then and afterwards, the value is free for code and tweens.
class AnimatedPart {
public:
    explicit AnimatedPart(SceneObject& object) : _object(object), _appearance(object) {}

    const Handle<SceneObject>& Object() const { return _object; }

    /// Makes what is shown now the start of a mix.
    void BeginMix();
    /// Shows the tracks at a time, or without tracks the rest. A weight below 1 is that far into the mix.
    void Show(const Tracks* tracks, float time, float weight);

    void SetTint(Color tint) { _appearance.SetTint(tint); }
    /// The sprite that it shows when no clip says otherwise.
    void SetRestingSprite(const Sprite& sprite);

private:
    template <class T>
    struct Channel {
        /// Set while a clip holds the value.
        std::optional<T> Rest;
        std::optional<T> MixStart;
        T Shown{};

        void BeginMix() { MixStart = Rest ? std::optional(Shown) : std::nullopt; }
        void Show(bool isKeyed, float weight, auto read, auto goalFrom, auto write);
    };

    void ShowPlacement(SceneObject& object, const Tracks& tracks, float time, float weight);
    void ShowAppearance(const Tracks& tracks, float time, float weight);

    Handle<SceneObject> _object;
    Appearance _appearance;
    Channel<Vector2> _position;
    Channel<float> _rotation;
    Channel<Vector2> _scale;
    Channel<Color> _hue;
    Channel<float> _alpha;
    Channel<Sprite> _sprite;
    Channel<bool> _isActive;
};

} // namespace Platform::Engine
