#pragma once

#include "client/framework/locator/base_service.h"
#include "client/framework/view/base_mediator.h"

namespace Com::Orbelin::Framework {

/// The base of a service that needs a component's calls. It gets an object of its own, which outlasts the scenes.
class MonoBaseService : public MonoEventLayer, public IInitializable {};

} // namespace Com::Orbelin::Framework
