#include "client/framework/framework_tables.h"

#include "client/framework/async/async_service.h"
#include "client/framework/command/command_service.h"
#include "client/framework/command/command_table.h"
#include "client/framework/event/event_dispatcher.h"
#include "client/framework/locator/service_table.h"
#include "client/framework/logger/logger.h"
#include "client/framework/persistence/persistence_service.h"

namespace Com::Orbelin::Framework {

void AddFrameworkServices(ServiceTable& services) {
    services.Add<PersistenceService, IPersistenceService>(Created::AtStart);
    services.Add<Logger, ILog>(Created::AtStart);
    services.Add<EventDispatcher, IEventDispatcher>(Created::AtStart);
    services.Add<CommandService, ICommandService>(Created::AtStart);
    services.Add<AsyncService, IAsyncService>(Created::OnFirstRequest);
}

void AddFrameworkCommands(CommandTable&) {}

void AddFrameworkComponents(ComponentTable&) {}

} // namespace Com::Orbelin::Framework
