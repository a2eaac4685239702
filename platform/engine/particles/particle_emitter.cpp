/*
 * Steps a recipe's particles through time and draws them. Advance turns a frame into a Step, and
 * Take moves the particles in flight, drops the dead, then lets the flow and the bursts emit.
 * Emission is worked out to a fraction of a frame: each particle gets the age it has reached by
 * the step's end and is moved on by it. Play must come first, as it sets the clock, the burst
 * index and the emitting flag that the steps rely on.
 */
#include "platform/engine/particles/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/render/draw_list.h"

namespace Platform::Engine {
namespace {

constexpr float PrewarmStep = 0.05f;
/// How much darker a fluttering particle is when seen edge on.
constexpr float EdgeShade = 0.35f;

/// From 1, face up, through 0, edge on, to -1.
float FacingOf(const Particle& particle) {
    // The rotation serves as the starting phase too. With a rotation of 0 and a flutter of 1,
    // facing is 1 at age 0, 0 at 0.5 and -1 at 1.
    return particle.Flutter == 0 ? 1 : std::cos(Pi * particle.Flutter * particle.Age + ToRadians(particle.Rotation));
}

} // namespace

void ParticleEmitter::Play() {
    _lastOrigin.reset();
    // The clock reaches 0 when the delay is over; bursts and flow count from there.
    _time = -Delay;
    _nextBurst = 0;
    _owed = 0;
    _isEmitting = true;
}

void ParticleEmitter::Advance(float seconds, const Affine& localToWorld, VisualRandom& random) {
    if (IsIdle()) return;
    if (Prewarm && !_lastOrigin) {
        // Covers the delay and the longest life, so the first frame shows a full effect: a life of
        // 1 without delay takes about 20 steps, with the emitter standing still.
        for (float left = Delay + Life.Highest; left > 0; left -= PrewarmStep) {
            Take({PrewarmStep, localToWorld, localToWorld.Origin, random});
        }
    }
    Take({seconds, localToWorld, _lastOrigin.value_or(localToWorld.Origin), random});
    _lastOrigin = localToWorld.Origin;
}

void ParticleEmitter::Take(const Step& step) {
    for (Particle& particle : _particles) Move(particle, step.Seconds);
    // The dead go before anything is emitted, since they would count towards Limit.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
    // EmitFlow and Emit divide by the step's length, so an empty step must end here.
    if (!_isEmitting || step.Seconds <= 0) return;

    _time += step.Seconds;
    EmitFlow(step);
    EmitBursts(step);
    // The old lap's bursts were made above, before the clock goes back. With a duration of 1, a
    // time of 2.3 runs two laps and leaves 0.3. AfterRead sees to it that a loop has a duration
    // above 0.
    while (Loops && _time >= Duration.value()) {
        _time -= Duration.value();
        _nextBurst = 0;
        EmitBursts(step);
    }
    if (HasFinished()) _isEmitting = false;
}

bool ParticleEmitter::HasFinished() const {
    return !Loops && Duration && _time >= *Duration && _nextBurst == Bursts.Bursts.size();
}

void ParticleEmitter::EmitBursts(const Step& step) {
    for (; _nextBurst < Bursts.Bursts.size() && Bursts.Bursts.at(_nextBurst).Time <= _time; ++_nextBurst) {
        const auto [time, count] = Bursts.Bursts.at(_nextBurst);
        for (int index = 0; index < count; ++index) {
            // The middle of each share: a count of 4 gives 0.125, 0.375, 0.625 and 0.875, so a
            // full circle does not get two particles at its seam.
            const float place = (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
            Emit(step, static_cast<float>(_time - time), Even ? std::optional(place) : std::nullopt);
        }
    }
}

void ParticleEmitter::EmitFlow(const Step& step) {
    const double end = Duration && !Loops ? *Duration : std::numeric_limits<double>::infinity();
    const double until = std::min(_time, end);
    // The part of the step after the delay and before the end. If a step of 0.05 brings the clock
    // to 0.02, the flow lasts 0.02.
    const auto flowing = static_cast<float>(until - std::max(_time - step.Seconds, 0.0));
    if (flowing <= 0) return;

    const float unit = step.LocalToWorld.AxisX.Length();
    const float travelled = unit > 0 ? Distance(step.From, step.LocalToWorld.Origin) / unit : 0;
    // The cap bounds the loop below when a frame is long or the emitter jumps far.
    const float made = std::min((Rate + PerDistance * travelled / step.Seconds) * flowing, static_cast<float>(Limit));
    for (_owed += made; _owed >= 1;) {
        _owed -= 1;
        // What is still owed tells how long ago this one was due. With 0.5 carried over and 2
        // made, the ages are 0.75 and 0.25 of the flowing time.
        Emit(step, static_cast<float>(_time - until) + flowing * _owed / made);
    }
}

void ParticleEmitter::Emit(const Step& step, float age, std::optional<float> place) {
    if (std::ssize(_particles) >= Limit) return;

    VisualRandom& random = step.Random;
    Affine toSpace;
    if (Space == ParticleSpace::World) {
        toSpace = step.LocalToWorld;
        // Slides the origin back along the emitter's way: one due half a step ago starts halfway,
        // so a fast emitter leaves an even trail instead of clumps.
        toSpace.Origin = Lerp(toSpace.Origin, step.From, Clamp01(age / step.Seconds));
    }
    const Vector2 outwards = Vector2::FromAngle(Direction + Spread * ((place ? *place : random.Value()) - 0.5f));
    const Vector2 inBox = Box * (Vector2{random.Value(), random.Value()} - Vector2::All(0.5f));
    // Picture points into the recipe's Sprites, so that list must not change while particles are
    // in flight.
    Particle particle{
        .Position = toSpace.Apply(inBox + outwards * Radius.Pick(random)),
        .Velocity = toSpace.ApplyToDirection(outwards * Speed.Pick(random)),
        .Heading = toSpace.ApplyToDirection(outwards).Normalized(),
        .Unit = toSpace.AxisX.Length(),
        .Life = Life.Pick(random),
        .Size = Size.Pick(random),
        .Rotation = Rotation.Pick(random),
        .Spin = Spin.Pick(random),
        .Flutter = Flutter.Pick(random),
        .Tint = StartColor * Colors.Pick(random),
        .Picture = &Sprites.Pick(random),
    };
    Move(particle, age);
    if (particle.Age < particle.Life) _particles.push_back(particle);
}

/// The mean of the two velocities keeps a path nearly the same at any frame rate.
void ParticleEmitter::Move(Particle& particle, float seconds) const {
    const Vector2 before = particle.Velocity;
    // The exponential makes drag the same for one long step as for two halves. Gravity is scaled
    // by the unit but not turned with the emitter.
    particle.Velocity = before * std::exp(-Drag * seconds) + Gravity * (particle.Unit * seconds);
    particle.Position += (before + particle.Velocity) * (seconds / 2);
    if (Align && particle.Velocity.Length() > 0) particle.Heading = particle.Velocity.Normalized();
    particle.Age += seconds;
}

/// From the sprite's pixels to the recipe's space.
Affine ParticleEmitter::PlacementOf(const Particle& particle) const {
    const float width = particle.Size * particle.Unit * SizeOverLife.At(particle.Age / particle.Life);
    // A width of 2, a stretch of 0.1 and a speed of 10 give a length of 3. At no width the stretch
    // is dropped too.
    const float length = width > 0 ? width + Stretch * particle.Velocity.Length() : 0;
    const float turn = particle.Rotation + particle.Spin * particle.Age + (Align ? particle.Heading.Angle() : 0);
    // Both axes are divided by the picture's width, which keeps its proportions. A negative facing
    // mirrors the sprite.
    const Vector2 scale = Vector2{length, width * FacingOf(particle)} / particle.Picture->Size().X;
    return Affine::From(particle.Position, turn, scale);
}

void ParticleEmitter::DrawAll(DrawList& list, const Affine& localToScreen, const Affine& worldToScreen,
                              Color tint) const {
    const Affine& toScreen = Space == ParticleSpace::World ? worldToScreen : localToScreen;
    for (const Particle& particle : _particles) {
        if (!*particle.Picture) continue;
        const float lived = particle.Age / particle.Life;
        const float light = 1 - EdgeShade * (1 - std::abs(FacingOf(particle)));
        const Color fade{light, light, light, AlphaOverLife.At(lived)};
        list.AddSprite(
            *particle.Picture, toScreen * PlacementOf(particle), particle.Picture->Bounds(),
            {.Tint = tint * particle.Tint * ColorOverLife.At(lived) * fade, .Blend = Blend, .IsFleeting = true});
    }
}

} // namespace Platform::Engine
