/*
 * Connects the end of a network call to the task that waits for it.
 */
#include "client/net/rest/api_call.h"

namespace Game {

CallWait::CallWait(const IServiceLayer& asker, RestCallBase call)
    : _network(asker.GetService<INetworkService>()), _call(std::move(call)) {}

void CallWait::await_suspend(Task::Coroutine coroutine) {
    // The callback shares ownership of the outcome, so it can store the result even if the wait
    // itself is gone.
    _call.OnEnd = [kept = _outcome, resume = Resumer(coroutine)](const Payload& outcome) {
        *kept = outcome;
        resume();
    };
    _network.ApiCall(std::move(_call));
}

} // namespace Game
