#pragma once

#include "platform/engine/particles/particle_emitter.h"
#include "platform/engine/render/drawable.h"
#include "platform/engine/render/sort_order.h"
#include "platform/engine/ui/ui_component.h"

namespace Platform::Engine {

/// An emitter as a component. It starts afresh whenever it is switched on, and is cleared when switched off.
template <class Base>
class EmitterComponent : public Base, public ParticleEmitter {
private:
    void OnEnable() override;
    void OnDisable() override { Clear(); }
    /// After tweens and clips, so that a trail begins where its emitter is seen.
    void OnLateFrame() override;
};

/// Particles among the sprites of the world.
class Particles final : public EmitterComponent<Drawable> {
public:
    void Draw(DrawList& list) override;

private:
    RECORD(Particles, Component, ParticleRecipe);
    FIELD(SortingLayer, _layer, SortingLayer::Vfx);
    FIELD(int, _order);
};

/// Particles in a canvas: drawn in tree order, and faded and masked with what is round them.
class UiParticles final : public EmitterComponent<UiComponent> {
public:
    void Draw(DrawList& list, const UiContext& context) override;

private:
    RECORD(UiParticles, Component, ParticleRecipe);
};

} // namespace Platform::Engine
