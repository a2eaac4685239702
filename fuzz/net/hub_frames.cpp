// What a hub server sends the client: the input is the text of its socket messages, one per line. The hub client
// cuts them into records, completes the handshake and decodes each message; a game message is then read as the
// client reads it, envelope, event and payload.

#include <cstdint>
#include <deque>
#include <string_view>

#include "client/framework/network/secret_mask.h"
#include "client/net/socket/socket_event_table.h"
#include "client/net/socket/socket_events.h"
#include "fuzz/support/input.h"
#include "fuzz/support/outcome.h"
#include "platform/core/clock.h"
#include "platform/net/hub/hub_client.h"
#include "shared/flow/relay/hub_translation.h"
#include "shared/state/boosters/booster_use_dto.h"
#include "shared/state/game/game_end_result_dto.h"
#include "shared/state/game/game_finished_dto.h"
#include "shared/state/hub/match_making_dtos.h"
#include "shared/state/hub/signalr_methods.h"
#include "shared/state/snapshot/snapshot_dto.h"
#include "shared/state/snapshot/time_snapshot_model.h"
#include "shared/state/social/chat_message_model.h"
#include "shared/state/switch/switch_attempt_model.h"
#include "shared/state/tools/tool_use_dto.h"
#include "shared/state/turn/turn_change_model.h"
#include "shared/state/turn/turn_finished_model.h"

namespace {

using namespace Platform;
using namespace Platform::Net;
using namespace Game::Network;

/// A socket that opens at once, then brings the messages of the input and closes.
class ScriptedSocket final : public IClientSocket {
public:
    explicit ScriptedSocket(std::deque<SocketEvent> events) : _events(std::move(events)) {}

    void Send(std::string) override {}
    void Close() override { _events = {SocketClosed{}}; }
    std::optional<SocketEvent> Receive() override {
        if (_events.empty()) return std::nullopt;
        auto event = std::move(_events.front());
        _events.pop_front();
        return event;
    }

private:
    std::deque<SocketEvent> _events;
};

class ScriptedServer final : public ISocketClient {
public:
    explicit ScriptedServer(std::string_view input) {
        _events.push_back(SocketOpened{});
        while (!input.empty()) _events.push_back(SocketText{std::string(Fuzz::TakeLine(input))});
        _events.push_back(SocketClosed{"The input has ended."});
    }

    std::unique_ptr<IClientSocket> Connect(std::string_view) override {
        return std::make_unique<ScriptedSocket>(std::exchange(_events, {SocketClosed{"No second connection."}}));
    }

private:
    std::deque<SocketEvent> _events;
};

/// The client's readers of each event's payload: the match's driver, the matchmaking screen, the chat and the game's
/// end.
template <class Event, class Payload>
void ReadPayload(const Game::Payload& event) {
    if (const auto* found = event.Find<Event>()) {
        const auto payload = found->template GetInnerMessage<Payload>();
        if constexpr (std::is_same_v<Payload, ZQ::Tessaro::Shared::GameFinishedDto>) {
            if (payload) ZQ::Tessaro::SharedSimulation::GameEndToFollower(*payload);
        }
    }
}

void ReadGameMessage(const HubInvocation& call) {
    using namespace ZQ::Tessaro::Shared;
    using namespace ZQ::Tessaro::SharedSimulation;
    const auto tag = call.Argument<GameMessageTag>(0);
    const auto message = call.Argument<SocketMessageDto>(1);
    const SocketEventModel* row = FindSocketEvent(tag);
    if (!row) return;

    const Game::Payload event = row->EventType(message);
    ReadPayload<MatchMakingResponseEvent, MatchMakingResponseDto>(event);
    ReadPayload<MatchMakingSuccessEvent, MatchMakingResponseDto>(event);
    ReadPayload<InputReceivedFromServerEvent, SwitchAttemptModel>(event);
    ReadPayload<SocketGameEndEvent, GameFinishedDto>(event);
    ReadPayload<SocketGameEndResultEvent, GameEndResultDto>(event);
    ReadPayload<SocketSnapshotReceivedEvent, SnapshotDto>(event);
    ReadPayload<SocketTimeSnapshotReceivedEvent, TimeSnapshotModel>(event);
    ReadPayload<SocketToolUseReceivedEvent, ToolUseDto>(event);
    ReadPayload<SocketBoosterUseReceivedEvent, BoosterUseDto>(event);
    ReadPayload<SocketChatMessageReceivedEvent, ChatMessageModel>(event);
    ReadPayload<SocketTurnFinishedReceivedEvent, TurnFinishedModel>(event);
    ReadPayload<SocketTurnChangeReceivedEvent, TurnChangeModel>(event);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ManualClock clock(DateTime::Parse("2026-03-01T12:00:00Z"));
    ScriptedServer server(Fuzz::TextOf(data, size));
    // The socket service logs each error of the hub with its secrets masked.
    HubClient hub(server, clock, "http://hub.test/signalr-hubs/client",
                  {.OnError = [](const std::string& error) { Game::MaskSecrets(error); }});

    // The hub client turns a handler's exception into a report; here only a documented one may come.
    const auto handle = [](const HubInvocation& call) { Fuzz::ExpectOnlyJsonErrors([&] { ReadGameMessage(call); }); };
    hub.On(ZQ::Tessaro::Shared::SignalRMethods::SEND_MESSAGE, handle);
    hub.On(ZQ::Tessaro::Shared::SignalRMethods::SEND_GAME_MESSAGE, handle);
    hub.On("Pong", [](const HubInvocation&) {});

    Fuzz::ExpectNoException([&] {
        hub.Connect();
        for (int poll = 0; poll < 4 && hub.State() != HubState::Closed; ++poll) {
            hub.Poll();
            clock.Advance(std::chrono::seconds(1));
        }
        hub.Close();
        hub.Poll();
    });
    return 0;
}
