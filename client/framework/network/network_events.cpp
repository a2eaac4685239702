#include "client/framework/network/network_events.h"

#include <fmt/format.h>

namespace Com::Orbelin::Framework {

std::string NetworkError::ToString() const {
    return fmt::format("NetworkError (status {}): {}", StatusCode, ExceptionMessage);
}

} // namespace Com::Orbelin::Framework
