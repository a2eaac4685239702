#pragma once

#include "client/framework/framework_namespace.h"
#include "platform/engine/scene/component.h"

namespace Com::Orbelin::Framework {

/// A touch that begins on an object with such a component, or below one, does not page.
class ISuppressDrager {
protected:
    virtual ~ISuppressDrager() = default;
};

class ScreenDragSuppresser final : public Component, public ISuppressDrager {};

} // namespace Com::Orbelin::Framework
