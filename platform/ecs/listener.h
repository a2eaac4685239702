#pragma once

#include <memory>
#include <vector>

namespace Platform::Ecs {

/// The base of every listener interface. Entities hold their listeners weakly: a listener that was destroyed, or has
/// stopped listening, is never called.
class Listener {
public:
    Listener() = default;
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    virtual ~Listener() = default;

    /// Ends all registrations made so far, on every entity. For a view that goes back to its pool.
    void StopListening() { _registration = std::make_shared<Registration>(); }

private:
    template <class>
    friend class ListenerHandle;

    struct Registration {};

    std::shared_ptr<Registration> _registration = std::make_shared<Registration>();
};

/// A weak reference to a listener.
template <class TListener>
class ListenerHandle {
public:
    ListenerHandle(TListener& listener) : _listener(&listener), _registration(listener.Listener::_registration) {}

    /// Null once the listener is gone or has stopped listening.
    TListener* Get() const { return _registration.expired() ? nullptr : _listener; }

private:
    TListener* _listener;
    std::weak_ptr<Listener::Registration> _registration;
};

/// The listeners of one entity, in order of registration.
template <class TListener>
using ListenerList = std::vector<ListenerHandle<TListener>>;

/// The list with one more listener at its end, and without those that are gone.
template <class TListener>
ListenerList<TListener> WithListener(ListenerList<TListener> listeners, TListener& added) {
    std::erase_if(listeners, [](const auto& handle) { return !handle.Get(); });
    listeners.emplace_back(added);
    return listeners;
}

/// The list without one listener.
template <class TListener>
ListenerList<TListener> WithoutListener(ListenerList<TListener> listeners, TListener& removed) {
    std::erase_if(listeners, [&](const auto& handle) { return handle.Get() == &removed; });
    return listeners;
}

} // namespace Platform::Ecs
