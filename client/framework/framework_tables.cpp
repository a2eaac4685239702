#include "client/framework/framework_tables.h"

#include "client/framework/async/async_service.h"
#include "client/framework/command/command_service.h"
#include "client/framework/command/command_table.h"
#include "client/framework/event/event_dispatcher.h"
#include "client/framework/event/framework_event_names.h"
#include "client/framework/input/input_service.h"
#include "client/framework/locator/service_table.h"
#include "client/framework/logger/logger.h"
#include "client/framework/network/network_service.h"
#include "client/framework/network/update_token_command.h"
#include "client/framework/paging/multi_screen_service.h"
#include "client/framework/paging/open_screen_command.h"
#include "client/framework/paging/screen_container_mediator.h"
#include "client/framework/paging/screen_drag_suppresser.h"
#include "client/framework/paging/screen_dragger_service.h"
#include "client/framework/persistence/persistence_service.h"
#include "client/framework/screen/scene_commands.h"
#include "client/framework/screen/screen_mediator.h"
#include "client/framework/screen/single_scene_mediator.h"
#include "client/framework/screen/single_screen_service.h"
#include "platform/engine/assets/component_table.h"

namespace Com::Orbelin::Framework {

void AddFrameworkServices(ServiceTable& services) {
    services.Add<ScreenDraggerService, IScreenDraggerService>(Created::OnFirstRequest);
    services.Add<MultiScreenService, IScreenService>(Created::OnFirstRequest);
    services.Add<SingleScreenService, ISingleScreenService>(Created::OnFirstRequest);
    services.Add<PersistenceService, IPersistenceService>(Created::AtStart);
    services.Add<NetworkService, INetworkService>(Created::AtStart);
    services.Add<Logger, ILog>(Created::AtStart);
    services.Add<InputService, IInputService>(Created::AtStart);
    services.Add<EventDispatcher, IEventDispatcher>(Created::AtStart);
    services.Add<CommandService, ICommandService>(Created::AtStart);
    services.Add<AsyncService, IAsyncService>(Created::OnFirstRequest);
}

void AddFrameworkCommands(CommandTable& commands) {
    commands.Bind<LoadSceneAsyncCommand>(FrameworkEventNames::LoadScene);
    commands.Bind<OpenScreenCommand>(FrameworkEventNames::OpenScreen);
    commands.Bind<UnloadSceneAsyncCommand>(FrameworkEventNames::UnloadScene);
    commands.Bind<UpdateTokenCommand>(FrameworkEventNames::UpdateToken);
}

void AddFrameworkComponents(ComponentTable& components) {
    components.Add<SingleSceneMediator>();
    components.Add<ScreenMediator>();
    components.Add<ScreenContainerMediator>();
    components.Add<ScreenDragSuppresser>();
}

} // namespace Com::Orbelin::Framework
