#pragma once

#include <map>
#include <optional>
#include <string>

#include "client/framework/framework_namespace.h"
#include "platform/core/enumeration.h"

namespace Com::Orbelin::Framework {

ENUMERATION(Environments, Dummy = 0, Local = 1, Dev = 2, Staging = 3, Prod = 4);

/// Where one service finds its server in one environment.
struct EnvironmentWrapper {
    Environments Environment = Environments::Dummy;
    /// Scheme, host and port, without a final slash.
    std::string BaseURL;
    std::string SocketURL;
    int SocketPort = 0;
};

/// Tells a boot step which environment to select.
struct SetEnvironmentEvent {
    Environments ApiEnvironment = Environments::Dummy;
};

/// The environments that a service knows, and the one that it uses. Every wrong use throws `std::logic_error`.
class EnvironmentTable {
public:
    /// Once for each environment.
    void Register(EnvironmentWrapper environment);
    const EnvironmentWrapper& Select(Environments environment);
    const EnvironmentWrapper& Selected() const;

private:
    std::map<Environments, EnvironmentWrapper> _registered;
    std::optional<Environments> _selected;
};

} // namespace Com::Orbelin::Framework
