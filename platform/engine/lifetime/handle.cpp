/*
 * Words the error for a handle that cannot be used, telling a destroyed target from one that was
 * never set.
 */
#include "platform/engine/lifetime/handle.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/text.h"
#include "platform/core/type_name.h"

namespace Platform::Engine {

void ThrowUnusableHandle(const std::type_info& pointerType, bool wasSet) {
    // The type given is a pointer, so its star is taken out of the message.
    const std::string name = ReplaceAll(ShortTypeName(pointerType), "*", "");
    throw std::logic_error(wasSet ? fmt::format("The {} behind this handle has been destroyed.", name)
                                  : fmt::format("This handle to a {} was never set.", name));
}

} // namespace Platform::Engine
