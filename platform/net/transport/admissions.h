#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "platform/net/transport/listener_limits.h"

namespace Platform::Net {

/// A connection's place in a listener. It is given up when the last pointer to it goes.
struct Admission {
    bool IsFromLoopback = false;
    std::string Address;
    /// Called when the listener stops. It must not end the admission before it returns.
    std::function<void()> OnStop;
};

/// The connections that a listener has. It must outlive every admission.
class Admissions {
public:
    explicit Admissions(const ListenerLimits& limits) : _limits(limits) {}

    /// Null when there is no room for one more from this address.
    std::shared_ptr<Admission> Admit(const std::string& address, bool isLoopback);
    void StopAll() const;

private:
    const ListenerLimits& _limits;
    std::list<Admission> _admissions;
    std::map<std::string, std::size_t> _countsByAddress;
};

} // namespace Platform::Net
