#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/engine/math/affine.h"
#include "platform/engine/particles/particle_recipe.h"

namespace Platform::Engine {

class DrawList;

struct Particle {
    /// Like the three below, in the recipe's space.
    Vector2 Position;
    Vector2 Velocity;
    /// The way it last moved, of length 1.
    Vector2 Heading;
    /// The length of one of the emitter's units when it was let go.
    float Unit = 1;
    float Age = 0;
    float Life = 1;
    float Size = 1;
    float Rotation = 0;
    float Spin = 0;
    float Flutter = 0;
    Color Tint;
    const Sprite* Picture = nullptr;
};

/// Makes, moves and draws the particles of one recipe. `Particles` and `UiParticles` are both one, so a
/// `Handle<ParticleEmitter>` takes either.
class ParticleEmitter : protected ParticleRecipe {
public:
    virtual ~ParticleEmitter() = default;

    /// For the particles still to come. None is made before the end of the frame in which it starts.
    void SetStartColor(Color color) { StartColor = color; }

    /// Begins the recipe again; those in flight stay.
    void Play();
    /// Makes no more; those in flight live on.
    void Stop() { _isEmitting = false; }
    void Clear() { _particles.clear(); }

    std::span<const Particle> InFlight() const { return _particles; }

    /// Nothing in flight and nothing to come until the next `Play`: a step would change nothing.
    bool IsIdle() const { return !_isEmitting && _particles.empty(); }

protected:
    void Reserve() { _particles.reserve(Limit); }
    void Advance(float seconds, const Affine& localToWorld, VisualRandom& random);
    void DrawAll(DrawList& list, const Affine& localToScreen, const Affine& worldToScreen, Color tint) const;

private:
    /// One step, and the stretch of its way that the emitter covered in it.
    struct Step {
        float Seconds;
        Affine LocalToWorld;
        Vector2 From;
        VisualRandom& Random;
    };

    void Take(const Step& step);
    void EmitBursts(const Step& step);
    void EmitFlow(const Step& step);
    /// Whether a recipe that does not loop has made all that it ever makes.
    bool HasFinished() const;
    /// `age` is how long before the step's end it was due; `place` its share of the fan, if that is not left to chance.
    void Emit(const Step& step, float age, std::optional<float> place = std::nullopt);
    void Move(Particle& particle, float seconds) const;
    Affine PlacementOf(const Particle& particle) const;

    std::vector<Particle> _particles;
    /// Empty until the first step, so that placing a new effect leaves no trail.
    std::optional<Vector2> _lastOrigin;
    /// In the present lap; negative during the delay.
    double _time = 0;
    std::size_t _nextBurst = 0;
    /// The part of a particle that the flow has made so far.
    float _owed = 0;
    bool _isEmitting = false;
};

} // namespace Platform::Engine
