#include "client/app/names/event_names.h"
#include "client/app/tables.h"
#include "client/framework/framework_tables.h"

namespace Game {

CommandTable GameCommands() {
    CommandTable commands;
    AddFrameworkCommands(commands);

    return commands;
}

} // namespace Game
