/*
 * Sends the request when a coroutine suspends; the callback stores the result in shared memory
 * before resuming, so that await_resume can read it.
 */
#include "client/services/facebook/provider_wait.h"

#include "platform/engine/engine.h"

namespace Game::Facebook {

void HttpWait::await_suspend(Task::Coroutine coroutine) {
    auto& http = coroutine.promise().GetEngine().Get<Net::IHttpClient>();
    _call = http.Send(_request, [kept = _result, resume = Resumer(coroutine)](Net::HttpResult result) {
        *kept = std::move(result);
        resume();
    });
}

} // namespace Game::Facebook
