#pragma once

#include "client/framework/framework_namespace.h"

namespace Platform::Engine {
class ComponentTable;
}

namespace Com::Orbelin::Framework {

class CommandTable;
class ServiceTable;

/// The framework's own rows. Its services go last, so that the game's subscribe before any bound command does.
void AddFrameworkServices(ServiceTable& services);
void AddFrameworkCommands(CommandTable& commands);
void AddFrameworkComponents(ComponentTable& components);

} // namespace Com::Orbelin::Framework
