#pragma once

#include <span>
#include <string_view>

#include "shared/state/context/server_context.h"

namespace ZQ::Tessaro::SharedSimulation {

class IRandomService;

/// An emote of the bot's repertoire.
struct BotEmote {
    Shared::EmoteType EmoteType;
    std::string_view EmoteCode;
};

inline namespace EmoteExtensions {

/// Has the bot send an emote after `delay` seconds.
void CreateBotEmoteEntity(ServerContext& context, const BotEmote& emote, float delay);

/// The same for one of a list, picked evenly by one generic draw.
void CreateRandomBotEmoteEntityByGivenList(ServerContext& context, std::span<const BotEmote> emotes,
                                           IRandomService& random, float delay);

} // namespace EmoteExtensions
} // namespace ZQ::Tessaro::SharedSimulation
