#include "client/framework/composition.h"

#include "client/framework/async/i_async_service.h"
#include "client/framework/locator/service_locator.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_tree.h"

namespace Com::Orbelin::Framework {

void LoadMain(Engine& engine, const Composition& composition) {
    engine.Add<CommandTable>(composition.Commands);
    auto& locator = engine.Scenes().Kept().CreateObject("Main").Add<ServiceLocator>(composition.Services);
    engine.Provide(locator);
    locator.InitializeNonLazyServices();

    if (const CommandRunner bootstrapGame = composition.StartPoint) {
        locator.GetService<IAsyncService>().WaitForSecond(0, [&locator, bootstrapGame] { bootstrapGame(locator, {}); });
    }
}

} // namespace Com::Orbelin::Framework
