/*
 * Exercises the server context through its public calls: unique components, lookups by key, and
 * the debug hook to the contexts of a running match. A unique component is set on the context
 * itself and refuses a second set, while pieces and players are entities found through their key
 * components.
 */
#include "shared/state/context/contexts.h"

#include <thread>

#include <gmock/gmock.h>

#include "platform/ecs/ecs_error.h"
#include "shared/state/context/debug_context.h"

namespace ZQ::Tessaro::SharedSimulation {
namespace {

using Platform::Ecs::EcsError;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(ContextsTest, SettingAUniqueComponentTwiceNamesItsFullType) {
    ServerContext context;
    context.SetRound(1);
    context.SetWaitingForShuffle(true);

    // The first value stays in place and the second set throws. The text is compared whole, so
    // rewording the error breaks this test.
    EXPECT_THAT(
        [&] { context.SetRound(2); },
        ThrowsMessage<EcsError>(StrEq("Could not set Round!\n"
                                      "Server already has an entity with "
                                      "ZQ.Tessaro.SharedSimulation.Gameplay.Features.Round.Components.RoundComponent!\n"
                                      "You should check if the context already has a roundEntity before setting it "
                                      "or use context.ReplaceRound().")));
    EXPECT_THAT([&] { context.SetWaitingForShuffle(true); },
                ThrowsMessage<EcsError>(HasSubstr(".Shuffle.Component.WaitingForShuffleComponent!")));
}

TEST(ContextsTest, PiecesAndPlayersAreFoundByTheirKeysUntilAReset) {
    Contexts contexts;
    ServerContext& context = contexts.server;
    const ServerEntity piece = context.CreateEntity();
    piece.AddPieceId(7);
    piece.AddPieceIndex({2, 3});
    const ServerEntity player = context.CreateEntity();
    player.AddPlayer("ada");

    EXPECT_EQ(context.GetEntityWithPieceId(7), piece);
    EXPECT_EQ(context.GetEntityWithPieceIndex({2, 3}), piece);
    EXPECT_EQ(context.GetEntityWithPlayer("ada"), player);
    // The key is taken by another entity, so adding it here throws instead of moving the key.
    EXPECT_THAT([&] { player.AddPieceId(7); },
                ThrowsMessage<EcsError>(HasSubstr("Entity for key '7' already exists!")));

    contexts.Reset();
    // A missing key yields an entity equal to a default-constructed one, not an exception.
    EXPECT_EQ(context.GetEntityWithPieceId(7), ServerEntity());
}

TEST(ContextsTest, TheDebugContextSeesAMatchOnlyOnItsThreadAndWhileItLasts) {
    auto contexts = std::make_shared<Contexts>();
    DebugContext::SetGameplayContexts(contexts);
    EXPECT_THAT(DebugContext::GameplayContexts()->allContexts(), ElementsAre(&contexts->server));
    EXPECT_EQ(DebugContext::VisualContexts(), nullptr);
    // The join comes before the contexts are released, so the null seen there is due to the other
    // thread.
    std::thread([] { EXPECT_EQ(DebugContext::GameplayContexts(), nullptr); }).join();

    // This drops the test's shared pointer. The null that follows shows that the hook does not
    // keep the match alive.
    contexts.reset();
    EXPECT_EQ(DebugContext::GameplayContexts(), nullptr);
}

} // namespace
} // namespace ZQ::Tessaro::SharedSimulation
