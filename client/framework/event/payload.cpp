#include "client/framework/event/payload.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/type_name.h"

namespace Com::Orbelin::Framework {

void Payload::ThrowMismatch(const std::type_info& expected) const {
    throw std::logic_error(fmt::format("Expected a {} as the payload, but got {}.", ShortTypeName(expected),
                                       _value ? "a " + ShortTypeName(*_type) : "none"));
}

} // namespace Com::Orbelin::Framework
