#include "client/app/app_components.h"
#include "client/app/tables.h"
#include "client/framework/framework_tables.h"
#include "platform/engine/engine_settings.h"

namespace Game {

ComponentTable GameComponents() {
    ComponentTable components = EngineComponents();
    AddFrameworkComponents(components);
    AddAppComponents(components);

    return components;
}

} // namespace Game
