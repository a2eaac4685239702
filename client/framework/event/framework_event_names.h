#pragma once

#include <string_view>

/// The named events of the framework itself.
namespace Com::Orbelin::Framework::FrameworkEventNames {

inline constexpr std::string_view ScreenWillAppear = "ScreenWillAppear";
inline constexpr std::string_view ScreenWillDisappear = "ScreenWillDisappear";
inline constexpr std::string_view SceneLoaded = "SceneLoaded";
inline constexpr std::string_view ChangeScreenIndexEvent = "ChangeScreenIndexEvent";
inline constexpr std::string_view StartedSnappingtoIndexEvent = "StartedSnappingtoIndex";
inline constexpr std::string_view SnappedtoIndexEvent = "SnappedtoIndex";
inline constexpr std::string_view OpenScreen = "OpenScreen";
inline constexpr std::string_view LoadScene = "LoadScene";
inline constexpr std::string_view UnloadScene = "UnloadScene";
inline constexpr std::string_view NextScreenEvent = "NextScreen";
inline constexpr std::string_view PreviousScreenEvent = "PreviousScreen";
inline constexpr std::string_view UpdateToken = "UpdateToken";
inline constexpr std::string_view TokenRefused = "TokenRefused";
inline constexpr std::string_view TokenAccepted = "TokenAccepted";
inline constexpr std::string_view ScreenGroupLoaded = "ScreenGroupLoaded";
inline constexpr std::string_view ScreenLoaded = "ScreenLoaded";
inline constexpr std::string_view ApiResponseReceived = "ApiResponseReceived";
inline constexpr std::string_view FingerUpdate = "OnFingerUpdate";
inline constexpr std::string_view FingerTap = "OnFingerTap";
inline constexpr std::string_view FingerUp = "OnFingerUp";
inline constexpr std::string_view FingerDown = "OnFingerDown";
inline constexpr std::string_view SwipeLeft = "SwipeLeft";
inline constexpr std::string_view SwipeRight = "SwipeRight";
inline constexpr std::string_view SwipeUp = "SwipeUp";
inline constexpr std::string_view SwipeDown = "SwipeDown";

} // namespace Com::Orbelin::Framework::FrameworkEventNames
