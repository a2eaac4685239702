#pragma once

#include <optional>
#include <vector>

#include "platform/engine/device/visual_random.h"
#include "platform/engine/render/paint.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/tween/easing.h"
#include "platform/engine/tween/keyframes.h"

namespace Platform::Engine {

/// A number that is drawn anew for each particle: `[lowest, highest]`, or one number.
struct Interval {
    float Lowest = 0;
    float Highest = 0;

    float Pick(VisualRandom& random) const { return random.Range(Lowest, Highest); }
    void ReadJson(const JsonReader& json);
};

/// One value, or a list from which each particle draws one.
template <class T>
struct Choice {
    std::vector<T> Options{T{}};

    const T& Pick(VisualRandom& random) const { return random.Pick(Options); }

    void ReadJson(const JsonReader& json) {
        if (json.IsList() && json.Size() == 0) json.FailExpecting("at least one value");
        const bool isSeveral = json.IsList() && !json.Element(0).IsNumber();
        Options = isSeveral ? Read<std::vector<T>>(json) : std::vector{Read<T>(json)};
    }
};

/// A count at the start, or `[[time, count], ...]`.
struct BurstList {
    struct Burst {
        float Time = 0;
        int Count = 0;
    };

    std::vector<Burst> Bursts;

    void ReadJson(const JsonReader& json);
};

/// `Local` particles move with their emitter; `World` ones stay where they were let go.
ENUMERATION(ParticleSpace, Local, World);

/// What an emitter makes. Lengths are in its object's units, times in seconds, and angles in degrees counter-clockwise
/// from the right. The curves run over a particle's life, from 0 to 1.
struct ParticleRecipe {
    RECORD(ParticleRecipe);

    FIELD(float, Delay);
    FIELD_AS("Burst", BurstList, Bursts);
    /// Per second.
    FIELD(float, Rate);
    /// Per unit that the emitter travels.
    FIELD(float, PerDistance);
    /// How long those two flow; for ever without it.
    FIELD(std::optional<float>, Duration);
    /// Begins again, bursts too, after each duration.
    FIELD_AS("Loop", bool, Loops);
    /// Starts as if it had been running for a lifetime.
    FIELD(bool, Prewarm);
    /// No more are alive at once.
    FIELD(int, Limit, 128);

    FIELD(float, Direction, 90);
    /// The whole width of the fan round the direction.
    FIELD(float, Spread, 360);
    /// A burst shares the fan out evenly.
    FIELD(bool, Even);
    /// How far out along its direction a particle starts.
    FIELD(Interval, Radius);
    /// Each starts from anywhere in a box of this size.
    FIELD(Vector2, Box);
    FIELD(ParticleSpace, Space, ParticleSpace::Local);

    FIELD(Interval, Life, 1, 1);
    /// Negative is inwards.
    FIELD(Interval, Speed);
    FIELD(Vector2, Gravity);
    /// The speed falls to about a third in 1 / drag seconds.
    FIELD(float, Drag);
    FIELD(Interval, Rotation);
    /// Per second.
    FIELD(Interval, Spin);
    /// Flips per second, as of falling paper.
    FIELD(Interval, Flutter);
    /// Turns the sprite's right side the way it flies.
    FIELD(bool, Align);
    /// Lengthens it by the way that it covers in this time.
    FIELD(float, Stretch);

    FIELD_AS("Sprite", Choice<Sprite>, Sprites);
    FIELD(BlendMode, Blend, BlendMode::Normal);
    /// The width; the height follows the sprite's shape.
    FIELD(Interval, Size, 1, 1);
    FIELD(Curve, SizeOverLife, 1.0f);
    /// The start colour, which code may change. The three below multiply it.
    FIELD_AS("Color", Color, StartColor);
    FIELD(Choice<Color>, Colors);
    FIELD(Keyframes<Color>, ColorOverLife, Color::White());
    FIELD(Curve, AlphaOverLife, 1.0f);

    void AfterRead() const;
};

} // namespace Platform::Engine
