#pragma once

#include "client/framework/command/command_table.h"
#include "client/framework/locator/service_table.h"

namespace Com::Orbelin::Framework {

/// What a client is put together from.
struct Composition {
    ServiceTable Services;
    CommandTable Commands;
    /// The command that begins the game, one frame after start-up: `&RunCommand<AppStartPoint>`. May be left out.
    CommandRunner StartPoint = nullptr;
};

/// Gives an engine, which must have an `IClock`, its locator and the start-up services. What they throw ends the start.
void LoadMain(Engine& engine, const Composition& composition);

} // namespace Com::Orbelin::Framework
