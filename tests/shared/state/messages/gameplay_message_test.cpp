/*
 * Covers messages whose kind fixes the payload type, and the queue that carries them. Of checks
 * the pairing while compiling; the constructor that takes a kind as a value checks it at run time
 * and throws. The queue hands messages out in the order they came, except that a manual sync
 * clears what is still waiting.
 */
#include "shared/state/messages/gameplay_message.h"

#include <gmock/gmock.h>

#include "shared/state/messages/gameplay_message_queue.h"
#include "shared/state/snapshot/snapshot_dto.h"
#include "shared/state/switch/switch_attempt_model.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

using testing::ElementsAre;
using Type = GameplayMessageType;

// Inside a template, a call that does not fit makes the requires expression false instead of
// stopping the build, so refused pairings can be asserted too.
template <Type Kind, class... TPayload>
constexpr bool Compiles = requires(TPayload... payload) {
    GameplayMessage::Of<Kind>(payload...);
};

static_assert(Compiles<Type::SwitchAttempted, SwitchAttemptModel> && !Compiles<Type::SwitchAttempted, SnapshotDto>);
static_assert(Compiles<Type::StartGame> && !Compiles<Type::StartGame, int>);
// A request needs no payload, but a surrender can't be made without one.
static_assert(Compiles<Type::SnapshotRequest> && !Compiles<Type::PlayerSurrender>);

GameplayMessage RoundMessage(int round) {
    return GameplayMessage::Of<Type::CurrentRoundChanged>(round);
}

// Gives three cases: no snapshot at all for nullopt, or a snapshot with the flag set to true or
// false.
GameplayMessage SnapshotMessage(std::optional<bool> isManual) {
    SnapshotDto dto;
    if (isManual) dto.Snapshot.emplace().IsManualSnapshot = *isManual;
    return GameplayMessage::Of<Type::SnapshotReceived>(dto);
}

TEST(GameplayMessageTest, TheKindsAreNumberedWithoutAGap) {
    const auto kinds = Platform::ValuesOf<Type>();
    // Stops here on a mismatch, since at() below would throw past the end. A new kind has to raise
    // the count as well.
    ASSERT_EQ(std::ssize(kinds), GameplayMessageTypeCount);
    for (int number = 0; number < GameplayMessageTypeCount; ++number) EXPECT_EQ(kinds.at(number), Type{number});
}

TEST(GameplayMessageTest, APayloadPassesToAnotherKindOnlyIfThatCarriesIt) {
    const auto attempt = GameplayMessage::Of<Type::SwitchAttempted>(SwitchAttemptModel{});
    const GameplayMessage relayed(Type::SwitchAttemptReceivedFromServer, attempt.Data());

    // Equal pointers show that relaying shares the payload rather than copying it.
    EXPECT_EQ(relayed.Data<Type::SwitchAttemptReceivedFromServer>().Pointer(),
              attempt.Data<Type::SwitchAttempted>().Pointer());
    // The payload type would fit, but the message is now of the other kind, so the request is
    // refused.
    EXPECT_THROW(relayed.Data<Type::SwitchAttempted>(), std::invalid_argument);
    EXPECT_THROW(GameplayMessage(Type::SnapshotReceived, attempt.Data()), std::invalid_argument);
    EXPECT_THROW(GameplayMessage(Type::SnapshotReceived, NoPayload()), std::invalid_argument);
    // The count is one past the last kind, so it names no kind.
    EXPECT_THROW(GameplayMessage(Type{GameplayMessageTypeCount}, NoPayload()), std::invalid_argument);
}

TEST(GameplayMessageQueueTest, KeepsTheOrderWhileItGrowsAndShrinks) {
    GameplayMessageQueue queue;
    int queued = 0;
    int taken = 0;
    // The steps leave 3, 3, 2, 4 and 0 messages waiting. The nine are added after messages have
    // been taken from the front, so the order must hold when the queue grows from there.
    for (const auto& [toQueue, toTake] : {std::pair(5, 2), {1, 1}, {0, 1}, {9, 7}, {0, 4}}) {
        for (int i = 0; i < toQueue; ++i) queue.QueueMessage(RoundMessage(queued++));
        for (int i = 0; i < toTake; ++i)
            EXPECT_EQ(queue.TakeMessage().value().Data<Type::CurrentRoundChanged>(), taken++);
        EXPECT_EQ(queue.IsEmpty(), taken == queued);
    }
    EXPECT_FALSE(queue.TakeMessage());
}

TEST(GameplayMessageQueueTest, OnlyAManualSnapshotDropsWhatIsWaiting) {
    const auto kindsAfterQueuing = [](const GameplayMessage& last) {
        GameplayMessageQueue queue;
        for (int round = 0; round < 3; ++round) queue.QueueMessage(RoundMessage(round));
        // One is taken first, so two rounds are waiting when the last message arrives.
        queue.TakeMessage();
        queue.QueueMessage(last);

        std::vector<Type> kinds;
        while (const auto message = queue.TakeMessage()) kinds.push_back(message->Type());
        return kinds;
    };
    const auto keepsAll = ElementsAre(Type::CurrentRoundChanged, Type::CurrentRoundChanged, Type::SnapshotReceived);

    EXPECT_THAT(kindsAfterQueuing(SnapshotMessage(false)), keepsAll);
    // A message without a snapshot counts as not manual and clears nothing.
    EXPECT_THAT(kindsAfterQueuing(SnapshotMessage(std::nullopt)), keepsAll);
    EXPECT_THAT(kindsAfterQueuing(SnapshotMessage(true)), ElementsAre(Type::SnapshotReceived));
    // This kind clears the queue too, and stays in it as the single message.
    EXPECT_THAT(kindsAfterQueuing(GameplayMessage::Of<Type::ManualSynced>(SnapshotModel{})),
                ElementsAre(Type::ManualSynced));
}

} // namespace
} // namespace ZQ::Tessaro::SharedSimulation
