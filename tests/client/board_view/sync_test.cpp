/*
 * Sends turn, time, player, board and whole-match synchronisation messages to a running board and
 * checks what they replace, what they announce and what they discard. The tests first leave
 * something unfinished, such as a pending turn change, a fading piece or a delayed effect, and
 * then step past the time when it would have shown. A later appearance of it would mean that the
 * old state had survived the message. Unknown player ids must be logged without stopping the
 * remaining work.
 */
#include "client/board_view/boosters/booster_events.h"
#include "client/board_view/sync/sync_events.h"
#include "client/match/delayed_events/delayed_events.h"
#include "client/match/turns/turn_events.h"
#include "platform/engine/pool/object_pool.h"
#include "shared/state/turn/turn_sync_model.h"
#include "tests/client/board_view/board_view_fixture.h"

namespace Game::Gameplay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Sync = BoardViewFixture;

TEST_F(Sync, ASyncedTurnLeavesTheBoardOpenAndDropsTheAnnouncementOfAnother) {
    Start({.DoIStart = false});
    const auto& synced = Watch(EventNames::TurnSynced);
    const auto& changes = Watch(EventNames::ChangeTurn);
    const GameEntity pending = Board().CreateEntity();
    pending.AddTurnChangeEvent(false, false);
    // The old announcement would come after 0.2 s. Stepping 0.5 s after the message makes sure
    // that its absence is due to the message and not to the delay.
    pending.AddDelay(0.2f);
    Board().isInteractionLock(true);

    SendFromRules<Kind::TurnSynced>(TurnSyncModel{2, MyId, true, false});
    StepSeconds(0.5f);
    EXPECT_TRUE(Board().myPlayerEntity().isCurrentTurn());
    EXPECT_TRUE(Board().GetEntityWithPlayer(RivalId));
    // The lock set above must be lifted by the message, or the player whose turn it is could not
    // move. The synced mark on the player must not outlast its handling either.
    EXPECT_FALSE(Board().isInteractionLock() || Board().myPlayerEntity().isSynced());
    EXPECT_EQ(Board().round().CurrentRound, 2);
    EXPECT_EQ(SpriteOf(PieceAt({0, 0})).Saturation(), 1);
    const auto& turn = synced.at(0).As<TurnSyncedEvent>();
    EXPECT_TRUE(turn.IsPlayerTurn && turn.IsTurnStarted && !turn.IsTurnFinished);
    EXPECT_TRUE(changes.empty());
}

TEST_F(Sync, TheScreenIsToldOfTimeAndOfEachKnownPlayer) {
    Start();
    const auto& times = Watch(EventNames::TimeSynced);
    const auto& tools = Watch(EventNames::SyncTools);
    const auto& charges = Watch(EventNames::SyncBooster);
    const auto& scores = Watch(EventNames::SyncScore);
    const auto& moves = Watch(EventNames::SyncMoveCount);
    PlayerModel me = SnapshotOfRules().Players.value().at(0);
    // The snapshot's first player may be either side, so the id is set to the local one.
    me.UserId = Guid::Parse(MyId);
    me.Score = 120;
    me.RemainingMove = 1;
    me.SelectedBoosterModel.value().CurrentCharge = 4;
    PlayerModel stranger = me;
    stranger.UserId = Guid::Parse("99999999-9999-9999-9999-999999999999");

    SendFromRules<Kind::TimeSynced>(12.5f);
    // The stranger comes first on purpose: an unknown id must not keep the players after it in the
    // list from being updated.
    SendFromRules<Kind::PlayersSynced>(std::vector{stranger, me});
    Settle();
    EXPECT_EQ(times.at(0).As<TimeSyncedEvent>().RemainingTime, 12.5f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not find player with id 9999")));
    EXPECT_EQ(Board().myPlayerEntity().boosterBar().CurrentValue, 4);
    EXPECT_EQ(tools.at(0).As<ToolsSyncEvent>().Tools.size(), 2);
    EXPECT_EQ(charges.at(0).As<BoosterCountChangedEvent>().NewAmount, 4);
    EXPECT_EQ(scores.at(0).As<ScoreSyncEvent>().Score, 120);
    EXPECT_TRUE(moves.at(0).As<MoveCountSyncEvent>().IsPlayerMoveCount);
}

TEST_F(Sync, ANewBoardStandsStillAtOnceEvenWherePiecesWereFading) {
    Start();
    // Nothing happens to this piece before the message, so its end shows that the whole board is
    // rebuilt and not just the cells that were in motion.
    const GameEntity untouched = PieceAt({6, 6});
    // With a view delay of 5 s the fading piece would still be visible long after the 0.1 s
    // allowed below.
    PieceAt({0, 0}).AddViewDisposeDelay(5);
    PieceAt({0, 0}).isMarkedForDispose(true);
    BoardEvents().QueueSwitchEvent({2, 2}, {3, 2}, true, false);
    BoardEvents().QueueSwitchEvent({4, 4}, {4, 5}, true, false);
    AwaitPlayed();

    SendFromRules<Kind::BoardSynced>(SnapshotOfRules().BoardState.value());
    StepUntil([&] { return !untouched; }, 0.1f);
    EXPECT_THAT(ViewFaults(), IsEmpty());
    EXPECT_TRUE(BoardEvents().IsEventQueueEmpty());
}

TEST_F(Sync, AWholeSnapshotLeavesNothingThatWasWaitingOrPlaying) {
    Start();
    const int viewsAtRest = SpawnedCount(GetEngine());
    const auto& finishes = Watch(EventNames::GameReconnectFinished);
    const auto& turns = Watch(EventNames::TurnSynced);
    const auto& delayed = Watch(EventNames::BullseyeModeStarted);
    CreateDelayedEvent(Board(), EventNames::BullseyeModeStarted, {}, 1);
    // One effect is due at once and the other after 1 s, like the delayed event. No frame runs
    // before the snapshot is sent, and the 1.5 s stepped afterwards passes both times, so an
    // effect that survived would raise the spawned count or the delayed event would be recorded.
    for (const float delay : {0.0f, 1.0f}) {
        const GameEntity request = Board().CreateEntity();
        request.AddInstantVfx(Vector2{}, PoolTypes::BombExplosionVFX, 5);
        if (delay > 0) request.AddDelay(delay);
    }

    SnapshotModel snapshot = SnapshotOfRules();
    snapshot.IsGameFinished = true;
    SendFromRules<Kind::ManualSynced>(snapshot);
    StepSeconds(1.5f);
    EXPECT_EQ(SpawnedCount(GetEngine()), viewsAtRest);
    EXPECT_THAT(ViewFaults(), IsEmpty());
    EXPECT_TRUE(delayed.empty());
    EXPECT_TRUE(turns.at(0).As<TurnSyncedEvent>().IsTurnFinished);
    EXPECT_EQ(finishes.size(), 1);
}

TEST_F(Sync, ASnapshotWithAnUnknownCurrentPlayerStillRebuildsAndFinishes) {
    Start();
    const auto& finishes = Watch(EventNames::GameReconnectFinished);
    const GameEntity before = PieceAt({0, 0});
    SnapshotModel snapshot = SnapshotOfRules();
    snapshot.CurrentPlayerId = Guid::Parse("99999999-9999-9999-9999-999999999999");
    SendFromRules<Kind::ManualSynced>(snapshot);
    Settle();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't find player for new turn id: 9999")));
    // No one holds the turn afterwards, yet the old piece is gone, so the rebuild has gone
    // through. The finish event must still be sent, as listeners waiting for the end of the
    // reconnect have no other sign here.
    EXPECT_FALSE(before || Board().isCurrentTurn());
    EXPECT_THAT(ViewFaults(), IsEmpty());
    EXPECT_EQ(finishes.size(), 1);
}

} // namespace
} // namespace Game::Gameplay
