/*
 * Reads a sprite from JSON as the name of one in the library, and hands it to the renderer to be
 * warmed.
 */
#include "platform/engine/assets/references.h"
#include "platform/engine/engine.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/sprite_library.h"

namespace Platform::Engine {

void Sprite::ReadJson(const JsonReader& json) {
    *this = {};
    // Null gives an empty sprite, even if this one held another before.
    if (json.IsNull()) return;

    Engine& engine = EngineOf(json);
    const std::string& name = json.Text();
    try {
        *this = engine.Get<SpriteLibrary>().Get(name);
    } catch (const std::runtime_error& problem) {
        json.Fail(problem.what());
    }
    engine.Get<Renderer>().Warm(*this);
}

} // namespace Platform::Engine
