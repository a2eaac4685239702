/*
 * Runs routines and timed callbacks as work owned by the service, not by the caller.
 */
#include "client/framework/async/async_service.h"

#include <utility>

#include "platform/engine/task/waits.h"

namespace Com::Orbelin::Framework {

Task AsyncService::StartRoutine(Routine routine) {
    // Awaiting here keeps the routine, and with it its captures, in this coroutine's frame until
    // it ends.
    co_await routine(*this);
}

Task AsyncService::WaitForSecond(float seconds, std::function<void()> onComplete) {
    return After(*this, Seconds(seconds), std::move(onComplete));
}

} // namespace Com::Orbelin::Framework
