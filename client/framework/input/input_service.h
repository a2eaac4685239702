#pragma once

#include "client/framework/locator/base_service.h"
#include "platform/engine/input/finger.h"

namespace Com::Orbelin::Framework {

class IInputService : public IService {};

/// Turns the engine's finger reports into named events.
class InputService final : public BaseService, public IInputService {
    void Initialized() override;
    void OnFingerSwipe(const SharedFinger& finger);
};

} // namespace Com::Orbelin::Framework
