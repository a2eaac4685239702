/*
 * Sorts emotes into kinds and fixes the text keys that name single emotes in a chat message. The
 * constants' values are what travels, so both ends must agree on them exactly, including upper and
 * lower case.
 */
#pragma once

#include <string_view>

#include "platform/core/enumeration.h"

namespace ZQ::Tessaro::Shared {

ENUMERATION(EmoteType, Emoji = 0, Image = 1, CharacterGesture = 2, Text = 3);

/// The keys by which emotes travel.
namespace EmoteConstants {
inline constexpr std::string_view EmojiSmileKey = "smile";
inline constexpr std::string_view EmojiSunGlassesKey = "sunGlasses";
inline constexpr std::string_view EmojiAngryKey = "angry";
inline constexpr std::string_view EmojiLolKey = "lol";
inline constexpr std::string_view EmojiCryKey = "cry";
inline constexpr std::string_view EmojiFaceXXKey = "xx";
inline constexpr std::string_view EmojiSnoozeKey = "zz";
// Begins with the whole of `EmojiAngryKey`, so compare complete keys and never prefixes.
inline constexpr std::string_view EmojiAngryRedKey = "angryRed";
inline constexpr std::string_view EmojiOpsKey = "ops";
inline constexpr std::string_view EmojiShockKey = "shock";

// The `emt` prefix keeps the text emotes apart from the emoji: `emtLol` and `lol` are different
// keys, as are `emtOps` and `ops`.
inline constexpr std::string_view HelloTextEmoteKey = "emtHello";
inline constexpr std::string_view ThanksTextEmoteKey = "emtThanks";
// The value is spelt unlike the constant's name, so use the constant rather than deriving the key
// from it.
inline constexpr std::string_view WowTextEmoteKey = "emtVaov";
inline constexpr std::string_view LolTextEmoteKey = "emtLol";
inline constexpr std::string_view OpsTextEmoteKey = "emtOps";
inline constexpr std::string_view HahaTextEmoteKey = "emtHaha";
inline constexpr std::string_view GoodGameTextEmoteKey = "emtGoodGame";
inline constexpr std::string_view ByeTextEmoteKey = "emtBye";
} // namespace EmoteConstants

} // namespace ZQ::Tessaro::Shared
