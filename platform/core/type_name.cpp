/*
 * Demangles a type's run-time name and turns its scope marks into dots. The public functions then
 * find where the last name begins, to cut off what stands before it or to put a feature there.
 */
#include "platform/core/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "platform/core/text.h"

namespace Platform {
namespace {

std::string Dotted(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return ReplaceAll(ReplaceAll(readable ? readable.get() : type.name(), "(anonymous namespace)::", ""), "::", ".");
}

/// Template arguments have dots of their own.
std::size_t StartOfName(std::string_view dotted) {
    // Without a "<" the search covers the whole text. For "A.B<C.D>" it runs back from the "<",
    // finds the dot at 1 and gives 2, the start of "B<C.D>".
    const auto dot = dotted.rfind('.', dotted.find('<'));
    return dot == std::string_view::npos ? 0 : dot + 1;
}

} // namespace

std::string ShortTypeName(const std::type_info& type) {
    const auto dotted = Dotted(type);
    return dotted.substr(StartOfName(dotted));
}

std::string DottedTypeName(const std::type_info& type, std::string_view feature) {
    auto dotted = Dotted(type);
    if (!feature.empty()) dotted.insert(StartOfName(dotted), std::string(feature) + '.');
    return dotted;
}

} // namespace Platform
