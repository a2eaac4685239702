#include "platform/engine/lifetime/handle.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/type_name.h"

namespace Platform::Engine {

void ThrowUnusableHandle(const std::type_info& type, bool wasSet) {
    throw std::logic_error(wasSet ? fmt::format("The {} behind this handle has been destroyed.", ShortTypeName(type))
                                  : fmt::format("This handle to a {} was never set.", ShortTypeName(type)));
}

} // namespace Platform::Engine
