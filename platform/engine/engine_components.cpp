/*
 * Builds the table of the engine's own component types, each added under a short key. The pool and
 * the audio source also name a main field; the others added here leave it at its default. Render
 * and UI components are added to the same table by functions of their own. Each call returns a new
 * table.
 */
#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/skeleton.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/particles/particles.h"
#include "platform/engine/particles/trail.h"
#include "platform/engine/pool/object_pool.h"
#include "platform/engine/render/render_components.h"
#include "platform/engine/ui/ui_components.h"

namespace Platform::Engine {

ComponentTable EngineComponents() {
    ComponentTable table;
    table.Add<ObjectPool>({.ShortKey = "pool", .MainField = "template"});
    table.Add<AudioSource>({.ShortKey = "audio", .MainField = "sound"});
    table.Add<Animator>({.ShortKey = "animator"});
    table.Add<Skeleton>({.ShortKey = "skeleton"});
    table.Add<Particles>({.ShortKey = "particles"});
    table.Add<UiParticles>({.ShortKey = "uiParticles"});
    table.Add<Trail>({.ShortKey = "trail"});
    AddRenderComponents(table);
    AddUiComponents(table);
    return table;
}

} // namespace Platform::Engine
