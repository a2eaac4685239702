#pragma once

#include "client/framework/locator/base_service.h"

namespace Com::Orbelin::Framework {

class ICommandService : public IService {};

/// Runs a new command each time an event of the engine's `CommandTable` is fired.
class CommandService final : public BaseService, public ICommandService {
    void Initialized() override { BindEventToCommand(); }
    void BindEventToCommand();
};

} // namespace Com::Orbelin::Framework
