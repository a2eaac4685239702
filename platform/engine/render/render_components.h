/*
 * Declares the one call that registers the rendering components.
 */
#pragma once

namespace Platform::Engine {

class ComponentTable;

void AddRenderComponents(ComponentTable& table);

} // namespace Platform::Engine
