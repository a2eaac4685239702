/*
 * Plays one user's side of a hub connection. Tick polls the hub, whose messages arrive in Hear; a
 * match found starts a local Game, later messages go into it, and what it wants to say goes out
 * through Send.
 */
#include "tests/support/hub/hub_player.h"

#include "shared/board/simulation/match_terms.h"
#include "shared/state/hub/socket_message_dto.h"

namespace Testing {

using namespace GlimoraSim;

std::string HubPlayer::AddressOf(const std::string& hubUrl, const std::string& token) {
    return hubUrl + "/signalr-hubs/client?access_token=" + token + "&resume=False";
}

HubPlayer::HubPlayer(Platform::Net::ISocketClient& sockets, const Platform::IClock& clock, std::string address,
                     Platform::Guid id, DelayDefinitions delays)
    : Id(id), Hub(sockets, clock, std::move(address)), _delays(std::move(delays)) {
    Hub.On("SendGameMessage", [this](const Platform::Net::HubInvocation& call) {
        Hear({call.Argument<Tag>(0), call.Argument<SocketMessageDto>(1).Message});
    });
    // Follows the handler, so no message can arrive before there is one.
    Hub.Connect();
}

void HubPlayer::Find(MatchMakingRequestDto request) {
    Hub.Invoke("FindMatch", request);
}

void HubPlayer::Send(const HubMessage& message) {
    if (OnSent) OnSent(message);
    Hub.Invoke("SendGameMessage", message.Tag, SocketMessageDto{.Message = message.Payload});
}

void HubPlayer::Tick(float deltaTime) {
    // Polled first, so a match that arrives now can get its first tick in this same call.
    Hub.Poll();
    if (!Game || !IsPlaying) return;
    Game->Tick(deltaTime);
    while (const auto message = Game->TakeMessage()) Send(*message);
}

void HubPlayer::Hear(const HubMessage& message) {
    if (OnHeard) OnHeard(message);
    if (message.Tag == Tag::MatchSuccess) {
        const auto match = message.Read<MatchMakingResponseDto>();
        // Here value() throws if the match came without its definition or players, and then a game
        // already running stays.
        const MatchTerms terms{match.GameDefinition.value(), {match.Players.value(), match.StarterUserId}, _delays};
        // Takes the place of any game before it.
        Game.emplace(terms, Id, Style, static_cast<std::uint32_t>(terms.GameDefinition.RandomSeed));
    } else if (Game) {
        Game->Receive(message);
    }
}

} // namespace Testing
