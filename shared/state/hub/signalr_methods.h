/*
 * Gives the hub's method names one spelling, so that calling and handling code can share a
 * constant. SignalR finds a method by its name as text, so the string is what both ends must agree
 * on, not the identifier.
 */
#pragma once

#include <string_view>

namespace ZQ::Tessaro::Shared {

/// The names of the hub's methods.
namespace SignalRMethods {
inline constexpr std::string_view SEND_MESSAGE_TO_SERVER = "SendMessageToServer";
inline constexpr std::string_view SEND_MESSAGE = "SendMessage";
inline constexpr std::string_view FIND_MATCH = "FindMatch";
inline constexpr std::string_view CANCEL_MATCH = "CancelMatch";
inline constexpr std::string_view MATCHED_PLAYER = "MatchedPlayer";
inline constexpr std::string_view SEND_GAME_MESSAGE = "SendGameMessage";
inline constexpr std::string_view SEND_ERROR_MESSAGE = "SendErrorMessage";
// The text is singular although the identifier is plural, so take the name from the constant
// rather than retyping it.
inline constexpr std::string_view SEND_APPLICATION_EVENTS = "SendApplicationEvent";
inline constexpr std::string_view SEND_MESSAGE_TO_ROOM = "SendMessageToRoom";
inline constexpr std::string_view SEND_MESSAGE_TO_USER = "SendMessageToUser";
inline constexpr std::string_view SEND_GAME_MESSAGE_TO_USER = "SendGameMessageToUser";
inline constexpr std::string_view SEND_CHAT_MESSAGE_TO_USER = "SendChatMessageToUser";
inline constexpr std::string_view SEND_CHAT_MESSAGE_TO_ROOM = "SendChatMessageToRoom";
} // namespace SignalRMethods

} // namespace ZQ::Tessaro::Shared
