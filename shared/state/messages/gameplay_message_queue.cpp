/*
 * Queues messages in a vector whose front is a counter: taking a message advances the counter, and
 * the taken slots are removed later in one go. A message that supersedes the others empties the
 * queue before it is added.
 */
#include "shared/state/messages/gameplay_message_queue.h"

#include "shared/state/snapshot/snapshot_dto.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

/// A manual snapshot replaces the whole state, so the messages before it speak of a game that no longer exists.
bool SupersedesWaitingMessages(const GameplayMessage& message) {
    if (message.Type() == GameplayMessageType::SnapshotReceived) {
        const auto& snapshot = message.Data<GameplayMessageType::SnapshotReceived>()->Snapshot;
        // A message without a snapshot, or with one that is not manual, leaves the queue alone.
        return snapshot && snapshot->IsManualSnapshot;
    }
    return message.Type() == GameplayMessageType::ManualSynced;
}

} // namespace

void GameplayMessageQueue::QueueMessage(GameplayMessage message) {
    if (SupersedesWaitingMessages(message)) ClearQueue();
    _messages.push_back(std::move(message));
}

std::optional<GameplayMessage> GameplayMessageQueue::TakeMessage() {
    if (IsEmpty()) return std::nullopt;

    std::optional<GameplayMessage> message = std::move(_messages[_takenCount++]);
    const std::size_t waitingCount = _messages.size() - _takenCount;
    // Erases only once the taken slots are at least as many as the waiting ones, so each erase
    // moves no more messages than were taken. With 4 queued, the first take leaves 1 taken and 3
    // waiting; the second makes it 2 and 2, and erases.
    if (_takenCount >= waitingCount) {
        // `std::exchange` gives the old count to the erase and resets it to 0, which `IsEmpty`
        // relies on.
        _messages.erase(_messages.begin(), _messages.begin() + std::exchange(_takenCount, 0));
    }
    return message;
}

void GameplayMessageQueue::ClearQueue() {
    _messages.clear();
    _takenCount = 0;
}

} // namespace ZQ::Tessaro::SharedSimulation
