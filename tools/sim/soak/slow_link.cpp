/*
 * Imitates one direction of a connection: a message is stored as JSON with a time of arrival and
 * handed out once that time has come. Only what survives serialisation reaches the other end.
 */
#include "tools/sim/soak/slow_link.h"

#include "platform/core/json.h"
#include "shared/state/hub/socket_message_dto.h"

namespace GlimoraSim {
namespace {

constexpr float MaxLatency = 0.15f;
constexpr float MaxJitter = 0.1f;

bool IsInput(GameMessageTag tag) {
    return tag == GameMessageTag::Input || tag == GameMessageTag::ToolUse || tag == GameMessageTag::BoosterUse;
}

} // namespace

SlowLink::SlowLink(Dice& dice, float inputLoss)
    : _dice(dice), _latency(dice.Between(0, MaxLatency)), _inputLoss(inputLoss) {}

void SlowLink::Send(const HubMessage& message, double now) {
    // Other tags are never dropped here.
    if (IsInput(message.Tag) && _dice.Chance(_inputLoss)) return;
    const double arrival = now + _latency + _dice.Between(0, MaxJitter);
    _packets.push_back({arrival, Platform::ToJson(SocketMessageDto{.Message = message.Payload, .Tag = message.Tag})});
}

std::optional<HubMessage> SlowLink::TakeArrived(double now) {
    // Only the front is looked at, so jitter cannot reorder packets: one due at 2.13 behind one
    // due at 2.18 waits until 2.18.
    if (_packets.empty() || _packets.front().Arrival > now) return std::nullopt;
    const auto envelope = Platform::FromJson<SocketMessageDto>(_packets.front().Json);
    _packets.pop_front();
    return HubMessage{envelope.Tag, envelope.Message};
}

} // namespace GlimoraSim
