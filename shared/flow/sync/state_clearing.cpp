/*
 * Removes local state that would get in the way of a rebuild from the server. Two tables pair a
 * matcher with a way to clear what it finds and a line to log, and ClearLeftovers walks them in
 * order. DestroyBoard covers the pieces, the first table, matches and combos;
 * DestroyPreviousBoardEntities covers the pieces and both tables. Either has to run before
 * SyncBoard, which creates pieces without looking for old ones.
 */
#include "shared/flow/sync/state_clearing.h"

#include <span>

namespace ZQ::Tessaro::SharedSimulation {
inline namespace SyncExtensions {
namespace {

using Component = Platform::Ecs::ComponentMatcher<ServerEntity>;

/// One kind of state that does not outlive a rebuild.
struct Leftover {
    Component Holders;
    // Takes a plain function or a lambda without captures, which keeps the tables constexpr.
    void (*Clear)(const ServerEntity&);
    /// Logged when there were any; it may take their number.
    std::string_view Line;
};

// Wraps the member function so that its address fits Leftover::Clear.
void Destroy(const ServerEntity& entity) {
    entity.Destroy();
}

// Entities that exist only for the move are destroyed whole. The extra move sits on a player, who
// must outlive the rebuild, so only that component is taken off.
constexpr Leftover OfTheMove[] = {
    {ServerMatcher::SwitchAttempt(), Destroy, "Switch attempt removed on sync."},
    {ServerMatcher::SwitchResult(), Destroy, "Switch result removed on sync."},
    {ServerMatcher::EarnedExtraMove(), [](const ServerEntity& player) { player.RemoveEarnedExtraMove(); },
     "Earned extra removed on sync."},
    {ServerMatcher::MatchChain(), Destroy, "Removed match chain on sync"},
    {ServerMatcher::Fill(), Destroy, "Waiting for fill flag removed on sync"},
    {ServerMatcher::ApplyGravity(), Destroy, "Apply gravity flag removed on sync"},
};

// Delay and Pause are taken off and their holder kept, because the round entity carries them and
// SyncTime writes to it again afterwards.
constexpr Leftover OfTheGame[] = {
    {ServerMatcher::Match(), Destroy, "Destroyed {} matches on sync."},
    {ServerMatcher::MatchGroup(), Destroy, "Destroyed {} match groups on sync"},
    {ServerMatcher::SpecialPieceCombo(), Destroy, "Destroyed {} special piece combos on sync."},
    {ServerMatcher::Delay(), [](const ServerEntity& timer) { timer.RemoveDelay(); },
     "Removed {} delay components on sync."},
    {ServerMatcher::GameFinish(), Destroy, "Game finish removed on sync."},
    {ServerMatcher::DisableInteraction(), Destroy, "Disable interaction removed on sync."},
    {ServerMatcher::Pause(), [](const ServerEntity& timer) { timer.isPause(false); },
     "Removed {} pause components on sync."},
    {ServerMatcher::TurnChanging(), Destroy, "Removed turn changing entity on sync."},
    {ServerMatcher::FallPath(), [](const ServerEntity& piece) { piece.RemoveFallPath(); },
     "Removed {} fall path components on sync."},
    {ServerMatcher::WaitingForShuffle(), Destroy, "Waiting for shuffle removed on sync."},
    {ServerMatcher::ToolUseAttempt(), Destroy, "Removed {} tool use attempts on sync."},
    {ServerMatcher::BoosterUseAttempt(), Destroy, "Removed {} booster use attempts on sync."},
    {ServerMatcher::BoosterUseResult(), Destroy, "Removed {} booster use results on sync."},
    // An approval given after the game's finish was never sent, and would block every later one.
    {ServerMatcher::TurnFinishApproved(), Destroy, "Turn finish approval removed on sync."},
};

// Gives the number of entities cleared, zero when none matched.
std::size_t ClearAll(ServerContext& context, Component holders, void (*clear)(const ServerEntity&)) {
    const auto entities = context.GetEntities(holders);
    for (const ServerEntity& entity : entities) clear(entity);
    return entities.size();
}

void ClearLeftovers(ServerContext& context, std::span<const Leftover> leftovers, IServerLogger& logger) {
    for (const Leftover& leftover : leftovers) {
        const std::size_t count = ClearAll(context, leftover.Holders, leftover.Clear);
        // The line is picked at run time, so fmt cannot check it while compiling. The count is
        // passed every time; a line without a placeholder ignores it.
        if (count > 0) logger.Info(fmt::runtime(leftover.Line), count);
    }
}

void DestroyPieces(ServerContext& context, IServerLogger& logger) {
    logger.Info("Destroying previous board entities for sync.");
    ClearAll(context, ServerMatcher::Piece(), Destroy);
}

} // namespace

void DestroyBoard(ServerContext& context, IServerLogger& logger) {
    DestroyPieces(context, logger);
    logger.Info("Destroyed previous pieces.");
    ClearLeftovers(context, OfTheMove, logger);

    // Matches and combos are also in OfTheGame, but the rest of that table must stay here: a board
    // sync leaves the timer's delay and pause, the game's finish and pending requests alone. These
    // two counts are logged even when they are zero.
    const std::size_t matchCount = ClearAll(context, ServerMatcher::Match(), Destroy);
    logger.Info("Destroyed {} match groups on sync.", matchCount);
    const std::size_t comboCount = ClearAll(context, ServerMatcher::SpecialPieceCombo(), Destroy);
    logger.Info("Destroyed {} special piece combos on sync.", comboCount);
}

void DestroyPreviousBoardEntities(ServerContext& context, IServerLogger& logger) {
    DestroyPieces(context, logger);
    ClearLeftovers(context, OfTheMove, logger);
    ClearLeftovers(context, OfTheGame, logger);
}

} // namespace SyncExtensions
} // namespace ZQ::Tessaro::SharedSimulation
