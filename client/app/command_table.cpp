#include "client/app/localization/change_localization_command.h"
#include "client/app/names/event_names.h"
#include "client/app/startup/open_startup_screen_command.h"
#include "client/app/tables.h"
#include "client/framework/framework_tables.h"

namespace Game {

CommandTable GameCommands() {
    CommandTable commands;
    AddFrameworkCommands(commands);
    commands.Bind<Localization::ChangeLocalizationCommand>(EventNames::ChangeLocalization);
    commands.Bind<Screens::OpenStartupScreenCommand>(EventNames::OpenStartupScreen);

    return commands;
}

} // namespace Game
