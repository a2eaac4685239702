#pragma once

#include <string_view>

namespace Com::Orbelin::Framework::FrameworkPersistenceKeys {

/// Holds the login token, encrypted.
inline constexpr std::string_view TOKEN = "Token";
inline constexpr std::string_view LOG_LEVEL = "LogLevel";
inline constexpr std::string_view ENVIRONMENT = "Environment";

} // namespace Com::Orbelin::Framework::FrameworkPersistenceKeys
