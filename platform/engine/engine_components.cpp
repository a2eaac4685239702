#include "platform/engine/engine_settings.h"
#include "platform/engine/pool/object_pool.h"
#include "platform/engine/render/render_components.h"

namespace Platform::Engine {

ComponentTable EngineComponents() {
    ComponentTable table;
    table.Add<ObjectPool>({.ShortKey = "pool", .MainField = "template"});
    AddRenderComponents(table);
    return table;
}

} // namespace Platform::Engine
