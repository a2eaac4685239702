/*
 * Creates the entities that stand for a waiting emote, each with its content and the seconds until
 * it is sent.
 */
#include "shared/flow/emotes/emote_extensions.h"

#include <stdexcept>

#include "shared/state/random/random_service.h"

namespace ZQ::Tessaro::SharedSimulation {
inline namespace EmoteExtensions {

void CreateBotEmoteEntity(ServerContext& context, const BotEmote& emote, float delay) {
    const ServerEntity entity = context.CreateEntity();
    // The code is copied into a string, so the entity does not depend on the text behind the
    // caller's view.
    entity.AddBotEmote(emote.EmoteType, std::string(emote.EmoteCode));
    entity.AddDuration(delay);
}

void CreateRandomBotEmoteEntityByGivenList(ServerContext& context, std::span<const BotEmote> emotes,
                                           IRandomService& random, float delay) {
    // Checked before the draw, since an empty list has no valid index. With four emotes the draw
    // gives 0 to 3.
    if (emotes.empty()) throw std::invalid_argument("There is no emote to pick from.");
    CreateBotEmoteEntity(context, emotes[random.GetGenericRandomInt(0, static_cast<int>(emotes.size()))], delay);
}

} // namespace EmoteExtensions
} // namespace ZQ::Tessaro::SharedSimulation
