/*
 * Ties emitters to the scene: enabling one restarts its recipe, each late frame advances it, and
 * Draw passes on the transforms of the world or the canvas.
 */
#include "platform/engine/particles/particles.h"

#include "platform/engine/engine.h"
#include "platform/engine/render/draw_list.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas.h"

namespace Platform::Engine {

template <class Base>
void EmitterComponent<Base>::OnEnable() {
    Reserve();
    Play();
}

template <class Base>
void EmitterComponent<Base>::OnLateFrame() {
    if (IsIdle()) return;
    Engine& engine = this->GetEngine();
    Advance(engine.Time().Delta(), this->Object().LocalToWorld(), engine.Random());
}

// The template's members are defined in this file, so an emitter on another base needs its own
// line here.
template class EmitterComponent<Drawable>;
template class EmitterComponent<UiComponent>;

void Particles::Draw(DrawList& list) {
    if (InFlight().empty()) return;
    const auto sorted = list.Sorted({_layer, _order});
    DrawAll(list, list.WorldToScreen() * Object().LocalToWorld(), list.WorldToScreen(), Color::White());
}

void UiParticles::Draw(DrawList& list, const UiContext& context) {
    if (InFlight().empty()) return;
    // World particles bypass the component's own transform and take the canvas's.
    DrawAll(list, context.ToScreen, Object().FindInParents<Canvas>()->WorldToScreen(), context.Tint);
}

} // namespace Platform::Engine
