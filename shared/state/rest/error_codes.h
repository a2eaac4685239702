/*
 * Names the codes of the server's errors as string views. A constant may be renamed together with
 * its uses, but its text has to stay what the server sends, or a comparison with a received code
 * no longer matches.
 */
#pragma once

#include <string_view>

namespace ZQ::Tessaro::Shared {

/// The codes of the server's error messages.
namespace ErrorCodes {
inline constexpr std::string_view INTERNAL_SERVER_ERROR = "internal_server_error";
inline constexpr std::string_view USER_NOT_FOUND = "user_not_found";
inline constexpr std::string_view NOT_ENOUGH_GOLD = "not_enough_gold";
inline constexpr std::string_view MATCHMAKING_NOT_FIND = "matchmaking_not_find";
inline constexpr std::string_view BOOSTER_NOT_FOUND = "booster_not_found";
inline constexpr std::string_view BOOSTER_COUNT_ZERO = "booster_count_zero";
inline constexpr std::string_view BOOSTER_CANNOT_BE_BUY_WITH_GOLD = "booster_cannot_be_buy_with_gold";
} // namespace ErrorCodes

} // namespace ZQ::Tessaro::Shared
