#include "client/framework/command/command_service.h"

#include "client/framework/command/command_table.h"
#include "platform/engine/engine.h"

namespace Com::Orbelin::Framework {

void CommandService::BindEventToCommand() {
    for (const auto& binding : GetEngine().Get<CommandTable>().Bindings()) {
        Subscribe(binding.EventName, [this, run = binding.Run](const Payload& event) { run(*this, event); });
    }
}

} // namespace Com::Orbelin::Framework
