/*
 * Runs a wave of bounces across the pieces once the round banner has finished. The first system
 * turns the banner's event into a PlayPieceAnimation request whose direction tells whose turn it
 * is. The second spends the request: it gives each piece a start time by its column, sets its
 * saturation, and schedules the event that reports the wave as done.
 */
#include "client/board_view/bounce/bounce_wave_systems.h"

#include "client/board_view/saturation/board_saturation.h"
#include "client/match/delayed_events/delayed_events.h"
#include "client/match/simulation/visual_system.h"
#include "shared/state/game/game_definition_model.h"

namespace Game::Gameplay {
namespace {

constexpr float SecondsPerColumn = 0.1f;

class TriggerPieceAnimationOnRoundBannerAnimationCompleteSystem final : public InitializeSystem {
public:
    using InitializeSystem::InitializeSystem;

private:
    void Initialize() override {
        Subscribe(EventNames::RoundBannerAnimationCompleted, [this] {
            // Right stands for the local player's wave and Left for the rival's.
            // PlayPieceAnimationsSystem reads the direction back in this sense.
            Context().ReplacePlayPieceAnimation(IsMyTurn(Context()) ? BounceDirection::Right : BounceDirection::Left);
        });
    }
};

class PlayPieceAnimationsSystem final : public ReactiveSystem {
public:
    explicit PlayPieceAnimationsSystem(const VisualServices& services)
        : ReactiveSystem(services,
                         Added(GameMatcher::AllOf(GameMatcher::PlayPieceAnimation()).NoneOf(GameMatcher::Delay()))) {}

private:
    void Execute(Entities requests) override {
        const GameEntity request = requests.front();
        request.isMarkedForDispose(true);
        const bool isMyWave = request.playPieceAnimation().Direction == BounceDirection::Right;
        // The local player's wave starts at column 0, the rival's at the last column.
        const int originColumn = isMyWave ? 0 : Services().GameDefinition.BoardWidth - 1;

        // Stays 0 on a board without pieces, and the event then follows without a wait.
        float lastStart = 0;
        for (const GameEntity& piece :
             Context().GetEntities(GameMatcher::AllOf(GameMatcher::Piece(), GameMatcher::PieceIndex()))) {
            // On a board 7 columns wide, column 6 starts after 0.6 seconds in the local player's
            // wave and at once in the rival's.
            const float start =
                static_cast<float>(std::abs(piece.pieceIndex().Value.X - originColumn)) * SecondsPerColumn;
            piece.ReplacePieceAnimation(PieceAnim::Bounce, start);
            // Set for all pieces now, not as the wave reaches them.
            piece.ReplaceSaturation(TurnSaturation(GetEngine(), isMyWave));
            lastStart = std::max(lastStart, start);
        }
        // Counted to the moment when the farthest piece starts. The length of its bounce is not
        // included.
        CreateDelayedEvent(Context(), EventNames::PieceAnimationCompleted, {}, lastStart);
    }
};

} // namespace

BounceWaveSystems::BounceWaveSystems(const VisualServices& services) {
    Add<TriggerPieceAnimationOnRoundBannerAnimationCompleteSystem>(services);
    Add<PlayPieceAnimationsSystem>(services);
}

} // namespace Game::Gameplay
