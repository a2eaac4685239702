/*
 * Declares the call that registers the interface's component types in a table.
 */
#pragma once

namespace Platform::Engine {

class ComponentTable;

void AddUiComponents(ComponentTable& table);

} // namespace Platform::Engine
