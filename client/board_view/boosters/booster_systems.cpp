/*
 * Keeps each player's booster and charge on the player's entity, and tells the views about them by
 * events. The message that creates the players gives them their boosters, and later messages set
 * the bars. BoosterInputSystems handles the local player's presses, and the answer to a use comes
 * back as a message that is passed on as an event. A booster that destroys pieces is announced
 * when its match group is shown.
 */
#include "client/board_view/boosters/booster_systems.h"

#include "client/board_view/boosters/booster_events.h"
#include "client/board_view/boosters/booster_input_systems.h"
#include "client/board_view/matches/match_event_system.h"
#include "client/board_view/matches/match_extensions.h"
#include "shared/state/boosters/booster_bar_change_model.h"
#include "shared/state/boosters/booster_use_dto.h"
#include "shared/state/player/players_data.h"

namespace Game::Gameplay {
namespace {

// Players are handled one by one, so a player who is unknown or has brought no booster is logged
// and the others still get theirs.
class InitializeBoostersOnIncomingPlayerCreatedMessageSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::PlayersCreated> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const SharedModel<PlayersData>& players) override {
        for (const PlayerModel& model : players->Players) {
            const GameEntity player = Context().GetEntityWithPlayer(model.UserId.ToString());
            if (player && model.SelectedBoosterModel)
                Equip(player, *model.SelectedBoosterModel);
            else
                LogError(fmt::format("Could not give a booster to player {}", model.UserId.ToString()));
        }
    }

    void Equip(const GameEntity& player, const PlayerBoosterModel& booster) {
        player.ReplaceBooster(booster.BoosterType, booster.ActivatingChargeAmount);
        // An existing bar is left as it is, so a repeated message does not throw away the charge.
        if (!player.hasBoosterBar()) player.AddBoosterBar(0);
        // Comes after the booster and the bar are in place, so that a listener can read both from
        // the entity.
        Fire(EventNames::BoosterInitialized,
             BoosterInitializedEvent{booster.ActivatingChargeAmount, booster.BoosterType, player.isMyPlayer()});
    }
};

class ChangeBoosterBarOnIncomingMessageSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::BoosterBarChanged> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const SharedModel<BoosterBarChangeModel>& change) override {
        const GameEntity player = Context().GetEntityWithPlayer(change->PlayerId);
        // A change for a player without a booster is dropped, as there is no charge amount to
        // compare it with below.
        if (!player.hasBooster()) return LogError("Could not find the booster of player " + change->PlayerId);

        // The message carries the new total and not a difference: 4 sets the bar to 4, whatever it
        // held before.
        player.ReplaceBoosterBar(change->BoosterBarAmount);
        Fire(EventNames::BoosterCountChanged, BoosterCountChangedEvent{change->PlayerId, change->BoosterBarAmount});
        // Counts the bars that reach exactly the needed amount. With 10 needed, a change to 9 adds
        // nothing and a change to 10 adds one.
        if (change->BoosterBarAmount == player.booster().ActivatingChargeAmount)
            ++Context().countContainerEntity().totalBoosterFilled().Count;
    }
};

// Passes on refusals as well as successes, so listeners must look at IsSuccess. A message without
// a player arrives with an empty id.
class FireBoosterUseEventOnIncomingMessageSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::BoosterUsed> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const SharedModel<BoosterUseDto>& use) override {
        Fire(EventNames::BoosterUseResultReceived,
             BoosterUseResultReceivedEvent{use->Type, use->PlayerId.value_or(""), use->IsSuccess});
    }
};

/// Starts the animation of a booster that destroys pieces. The paint brush's starts when it paints, not when the
/// painted pieces match.
class AnnounceStrikingBoosterSystem final : public MatchEventSystem {
public:
    using MatchEventSystem::MatchEventSystem;

private:
    bool Shows(const MatchGroupModel& group) const override {
        const auto* use = MatchExtensions::FindBoosterUse(group);
        return use && use->BoosterType != BoosterType::PaintBrush;
    }

    void Show(const MatchGroupModel& group) override {
        // Show counts on Shows having turned away the groups that no booster made, because
        // std::get throws on any other kind of creation info.
        const auto& use = std::get<BoosterMatchCreationInfo>(group.CreationInfo);
        BoosterActivatedEvent activation{.BoosterType = use.BoosterType};
        // The other boosters leave Target empty, so a listener must test it before use.
        if (use.BoosterType == BoosterType::Salvo) activation.Target = use.OriginPieceIndex;
        Fire(EventNames::BoosterActivated, activation);
    }
};

} // namespace

// Boosters are handed out by the first system, and the second refuses players who have none, so
// the two should keep this order.
BoosterSystems::BoosterSystems(const VisualServices& services) {
    Add<InitializeBoostersOnIncomingPlayerCreatedMessageSystem>(services);
    Add<ChangeBoosterBarOnIncomingMessageSystem>(services);
    Add<BoosterInputSystems>(services);
    Add<FireBoosterUseEventOnIncomingMessageSystem>(services);
    Add<AnnounceStrikingBoosterSystem>(services);
}

} // namespace Game::Gameplay
