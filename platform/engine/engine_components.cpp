#include "platform/engine/engine_settings.h"
#include "platform/engine/pool/object_pool.h"

namespace Platform::Engine {

ComponentTable EngineComponents() {
    ComponentTable table;
    table.Add<ObjectPool>({.ShortKey = "pool", .MainField = "template"});
    return table;
}

} // namespace Platform::Engine
