#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace LocalServer {

/// The codes of refusals that the shared `ErrorCodes` lack.
namespace RefusalCodes {
inline constexpr std::string_view InvalidRequest = "invalid_request";
inline constexpr std::string_view InvalidName = "invalid_name";
inline constexpr std::string_view InvalidPicture = "invalid_picture";
inline constexpr std::string_view NotAllowed = "not_allowed";
inline constexpr std::string_view NothingToClaim = "nothing_to_claim";
inline constexpr std::string_view TryLater = "try_later";
} // namespace RefusalCodes

/// A player asked for something that the rules do not allow. The player is told the code and the text.
class Refusal : public std::runtime_error {
public:
    Refusal(std::string_view code, const std::string& text) : std::runtime_error(text), Code(code) {}

    std::string Code;
};

} // namespace LocalServer
