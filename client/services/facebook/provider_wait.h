#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "client/app/game_namespace.h"
#include "platform/engine/task/task.h"
#include "platform/net/http/http_client.h"

namespace Game::Facebook {

/// Waits for a callback of a provider: `CallbackWait<Result> login([&](auto done) { client.LogIn(done); });`.
/// A task that has ended by then is not resumed.
template <class T>
class [[nodiscard]] CallbackWait : public std::suspend_always {
public:
    using Ask = std::function<void(std::function<void(T)> done)>;

    explicit CallbackWait(Ask ask) : _ask(std::move(ask)) {}

    void await_suspend(Task::Coroutine coroutine) {
        _ask([kept = _result, resume = Resumer(coroutine)](T result) {
            *kept = std::move(result);
            resume();
        });
    }
    T await_resume() const { return std::move(_result->value()); }

private:
    Ask _ask;
    std::shared_ptr<std::optional<T>> _result = std::make_shared<std::optional<T>>();
};

/// One web request, cancelled with the wait.
class [[nodiscard]] HttpWait : public std::suspend_always {
public:
    explicit HttpWait(Net::HttpRequest request) : _request(std::move(request)) {}

    void await_suspend(Task::Coroutine coroutine);
    Net::HttpResult await_resume() const { return std::move(*_result); }

private:
    Net::HttpRequest _request;
    Net::HttpCall _call;
    std::shared_ptr<Net::HttpResult> _result = std::make_shared<Net::HttpResult>();
};

} // namespace Game::Facebook
