/*
 * Offers the async service as a locator service that owns the work it starts.
 */
#pragma once

#include "client/framework/async/i_async_service.h"
#include "client/framework/locator/mono_base_service.h"

namespace Com::Orbelin::Framework {

class AsyncService final : public MonoBaseService, public IAsyncService {
public:
    Task StartRoutine(Routine routine) override;
    void StopRoutine(const Task& routine) override { routine.Stop(); }
    // This also ends the waits of WaitForSecond that are still pending, so their callbacks do not
    // come.
    void StopAllRoutines() override { EndOwnedWork(); }
    Task WaitForSecond(float seconds, std::function<void()> onComplete) override;
};

} // namespace Com::Orbelin::Framework
