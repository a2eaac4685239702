#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/framework/event/payload.h"
#include "client/framework/network/request_base.h"
#include "platform/net/http/http_headers.h"

namespace Com::Orbelin::Framework {

/// `Event` fires in the frame after the reply, `MultipleEvent` at once.
enum class ResponseHandleType { None, Event, MultipleEvent };

/// One event that a reply is turned into.
struct EventHandleWrapper {
    /// The event is made from the reply, a `std::optional<Response>`.
    template <class Event, class Response>
    static EventHandleWrapper WithArg(std::string_view eventName) {
        const auto make = [](const Payload& reply) { return Payload(Event{reply.As<std::optional<Response>>()}); };
        return {std::string(eventName), make};
    }

    template <class Event>
    static EventHandleWrapper WithoutArg(std::string_view eventName) {
        return {std::string(eventName), [](const Payload&) { return Payload(Event{}); }};
    }

    std::string EventName;
    Payload (*Make)(const Payload& reply);
};

/// Reads a reply as a `std::optional<Response>`: an empty text and `null` are no response. Throws `JsonError`.
template <class Response>
Payload ReadResponse(std::string_view text) {
    return Trim(text).empty() ? std::nullopt : FromJson<std::optional<Response>>(text);
}

/// A request, and what becomes of its reply. The classes derived from it only fill it in.
struct RestCallBase {
    RequestBase Request;
    /// `&ReadResponse<T>`. Without it the reply is not read.
    Payload (*ResponseType)(std::string_view text) = nullptr;
    ResponseHandleType HandleMethod = ResponseHandleType::None;
    std::vector<EventHandleWrapper> EventTypes;
    /// Is fired with a `NetworkError`, unless it is empty.
    std::string OnErrorEvent;
    Net::HttpHeaders Headers;
    /// A call that brings the token, the login, carries none: its refusal is no token's, and its success proves none.
    bool CarriesToken = true;
    /// Hears how this very call ended, after any listeners: the event of an `Event` call, a `NetworkError`, or nothing.
    std::function<void(const Payload& outcome)> OnEnd;
};

enum class OnError { FireNothing, FireTheSameEvent };

/// A call whose reply is fired as one event. The event's first member, or its constructor, takes the reply.
template <class Event, class Response>
struct CallWithEventHandle : RestCallBase {
    CallWithEventHandle(RequestBase request, std::string_view eventName, std::optional<Response> Event::*reply,
                        OnError onError = OnError::FireNothing)
        : RestCallBase{.Request = std::move(request),
                       .ResponseType = &ReadResponse<Response>,
                       .HandleMethod = ResponseHandleType::Event,
                       .EventTypes = {EventHandleWrapper::WithArg<Event, Response>(eventName)},
                       .OnErrorEvent = std::string(onError == OnError::FireTheSameEvent ? eventName : "")},
          ReplyMember(reply) {}

    std::optional<Response> Event::*ReplyMember;
};

/// A call whose reply is fired as several events, in their order.
template <class Response>
struct CallWithMultipleEventHandle : RestCallBase {
    CallWithMultipleEventHandle(RequestBase request, std::vector<EventHandleWrapper> eventTypes)
        : RestCallBase{.Request = std::move(request),
                       .ResponseType = &ReadResponse<Response>,
                       .HandleMethod = ResponseHandleType::MultipleEvent,
                       .EventTypes = std::move(eventTypes)} {}
};

} // namespace Com::Orbelin::Framework
