#pragma once

#include <string_view>

/// Keys that several areas share.
namespace Game::ConstantKeys {

inline constexpr std::string_view USER_ID = "user_id";
inline constexpr std::string_view INSTALL_ID = "install_id";
inline constexpr std::string_view DEVICE_ID = "device_id";
inline constexpr std::string_view BUILD_NUMBER = "BuildNumber";

} // namespace Game::ConstantKeys
