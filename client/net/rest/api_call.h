#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "client/framework/locator/service_layer.h"
#include "client/framework/network/i_network_service.h"
#include "client/framework/network/network_events.h"
#include "client/framework/network/rest_call.h"
#include "client/net/rest/reply.h"
#include "platform/engine/task/task.h"

namespace Game {

/// How a call to the game server ended. It is true when the server sent data and no error.
template <class TEvent, class T>
class Answer {
public:
    Answer(Payload outcome, Reply<T> TEvent::*reply) : _outcome(std::move(outcome)), _reply(reply) {}

    explicit operator bool() const { return Event() && DataOf(Event()->*_reply); }

    /// Throws unless the answer is true.
    const T& Data() const {
        if (!*this) throw std::logic_error("The call brought no data.");
        return *DataOf(Event()->*_reply);
    }

    /// One of these two is null.
    const TEvent* Event() const { return _outcome.Find<TEvent>(); }
    const NetworkError* Failure() const { return _outcome.Find<NetworkError>(); }

    std::string RequestError() const {
        return RequestErrorLine(Event() && Event()->*_reply ? &*(Event()->*_reply) : nullptr);
    }

private:
    Payload _outcome;
    Reply<T> TEvent::*_reply;
};

/// Sends a call when it is awaited, and resumes the task when that call has ended.
class CallWait : public std::suspend_always {
public:
    CallWait(const IServiceLayer& asker, RestCallBase call);

    void await_suspend(Task::Coroutine coroutine);

protected:
    const Payload& Outcome() const { return *_outcome; }

private:
    INetworkService& _network;
    RestCallBase _call;
    std::shared_ptr<Payload> _outcome = std::make_shared<Payload>();
};

/// `const auto answer = co_await Ask(*this, BoosterConfigCall());`
///
/// The call's events are fired as ever. The wait always ends, and only with its own call, however many are under way.
template <class TEvent, class T>
class [[nodiscard]] Ask : public CallWait {
public:
    Ask(const IServiceLayer& asker, const CallWithEventHandle<TEvent, ResponseModel<T>>& call)
        : CallWait(asker, call), _reply(call.ReplyMember) {}

    Answer<TEvent, T> await_resume() const { return {Outcome(), _reply}; }

private:
    Reply<T> TEvent::*_reply;
};

} // namespace Game
