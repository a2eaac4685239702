#pragma once

#include <stdexcept>
#include <string>

namespace Platform::Ecs {

/// A wrong use of entities. Its text is the message, a new line and a hint at the remedy.
class EcsError : public std::logic_error {
public:
    EcsError(const std::string& message, const std::string& hint) : std::logic_error(message + "\n" + hint) {}
};

} // namespace Platform::Ecs
