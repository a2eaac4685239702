#pragma once

#include "client/framework/framework_namespace.h"
#include "platform/engine/input/finger.h"

namespace Com::Orbelin::Framework {

/// The payload of the finger and swipe events.
struct TouchEvent {
    SharedFinger Finger;
};

} // namespace Com::Orbelin::Framework
