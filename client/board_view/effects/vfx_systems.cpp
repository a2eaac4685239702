#include "client/board_view/effects/vfx_systems.h"

#include "client/app/data/booster_vfx_variables.h"
#include "client/app/data/piece_variables_container.h"
#include "client/app/data/sfx_variables.h"
#include "client/board_view/effects/vfx_extensions.h"
#include "client/board_view/flyers/flyer_systems.h"
#include "client/board_view/matches/match_event_system.h"
#include "client/board_view/matches/match_extensions.h"
#include "client/board_view/pieces/dispose_delays.h"
#include "platform/engine/device/visual_random.h"
#include "platform/engine/engine.h"

namespace Game::Gameplay {
namespace {

using Containers::VfxVariables;
using PieceExtensions::GetDelay;
using VfxExtensions::CreateInstantVfxEntity;

/// Reads what effects and their sounds are tuned by before the first of them plays: reading a file in the middle of a
/// combination would hold its first frame up by a millisecond or more. A file that cannot be read fails where it is
/// used, as it would otherwise.
class ReadEffectDataSystem final : public InitializeSystem {
public:
    using InitializeSystem::InitializeSystem;

private:
    void Initialize() override {
        Engine& engine = GetEngine();
        engine.Log().Guard([&engine] {
            VfxVariables::Instance(engine);
            Containers::PieceVariablesContainer::Instance(engine);
            Containers::BoosterVfxVariables::Instance(engine);
            Containers::SfxVariables::Instance(engine);
        });
    }
};

/// An effect's entity goes in the step after its view was made. The view stays for its `ViewDisposeDelay`.
class MarkForDisposeVfxEntities final : public ReactiveSystem {
public:
    explicit MarkForDisposeVfxEntities(const VisualServices& services)
        : ReactiveSystem(services, Added(GameMatcher::Vfx())) {}

private:
    void Execute(Entities effects) override {
        for (const GameEntity& effect : effects) effect.isMarkedForDispose(true);
    }
};

class CreateSpawnVfxOnSpawnedPieces final : public ReactiveSystem {
public:
    explicit CreateSpawnVfxOnSpawnedPieces(const VisualServices& services)
        : ReactiveSystem(services, Added(GameMatcher::SpawnVfx())) {}

private:
    void Execute(Entities pieces) override {
        const float duration = VfxVariables::Instance(GetEngine()).SpawnVfxDuration;
        for (const GameEntity& piece : pieces)
            CreateInstantVfxEntity(Context(), piece.position().Value, piece.spawnVfx().Value, duration);
    }
};

/// A piece bursts when its view has shrunk.
class CreateDisposeVfxOnDisposedPieces final : public ReactiveSystem {
public:
    explicit CreateDisposeVfxOnDisposedPieces(const VisualServices& services)
        : ReactiveSystem(services, Added(GameMatcher::Dispose())) {}

private:
    bool Filter(GameEntity piece) override { return piece.hasDisposeVfx() && piece.hasDisposePosition(); }

    void Execute(Entities pieces) override {
        const float shrinkTime = Containers::PieceVariablesContainer::Instance(GetEngine()).PieceScaleDownTime;
        for (const GameEntity& piece : pieces) {
            CreateInstantVfxEntity(Context(), piece.disposePosition().Value, piece.disposeVfx().Value,
                                   VfxExtensions::GetDisposeVfxDuration(GetEngine(), piece),
                                   VfxExtensions::GetTimeUntilShrinking(piece) + shrinkTime);
        }
    }
};

/// A piece glows from the moment it is doomed.
class CreateMarkerVfxOnToBeDisposedPieces final : public ReactiveSystem {
public:
    explicit CreateMarkerVfxOnToBeDisposedPieces(const VisualServices& services)
        : ReactiveSystem(services, Added(GameMatcher::Dispose())) {}

private:
    bool Filter(GameEntity piece) override {
        return piece.hasPiece() && piece.isMarkedForDispose() && piece.hasDisposePosition();
    }

    void Execute(Entities pieces) override {
        const float duration = VfxVariables::Instance(GetEngine()).DisposeMarkerDespawnDuration;
        for (const GameEntity& piece : pieces) {
            CreateInstantVfxEntity(Context(), piece.disposePosition().Value, PoolTypes::PieceDestroyGlow, duration,
                                   GetDelay(piece));
        }
    }
};

/// Spawns the requests that wait for nothing, among those that its trigger brings.
class SpawnInstantVfxSystem final : public ReactiveSystem {
public:
    using ReactiveSystem::ReactiveSystem;

private:
    // A request whose delay ended before the first of the two systems saw it reaches both.
    bool Filter(GameEntity request) override {
        return request.hasInstantVfx() && !request.hasDelay() && !request.isMarkedForDispose();
    }

    void Execute(Entities requests) override {
        for (const GameEntity& request : requests)
            VfxExtensions::SpawnVfxFromInstantVfxEntity(Context(), *Services().Scene.VfxContainer, request);
    }
};

/// A bolt strikes each of the thunder's pieces shortly before it goes.
class CreateThunderLightningVfxOnDisposedPieces final : public MatchEventSystem {
public:
    using MatchEventSystem::MatchEventSystem;

private:
    static constexpr float ShortestLead = 0.6f;
    static constexpr float LongestLead = 0.75f;
    static constexpr float BoltDuration = 0.75f;
    static constexpr float ImpactDelay = 0.2f;
    static constexpr float ImpactDuration = 1;

    bool Shows(const MatchGroupModel& group) const override {
        return MatchExtensions::IsMadeBy(group, BoosterType::Thunder);
    }

    void Show(const MatchGroupModel& group) override {
        for (const MatchModel& match : group.Matches) {
            for (const int id : match.PieceIds) {
                LogInfo(fmt::format("{}", match.PieceIds.size()));
                if (const GameEntity piece = FindPiece(id)) Strike(piece);
            }
        }
    }

    void Strike(const GameEntity& piece) const {
        const Vector2 position = PositionOf(MatchExtensions::GetCell(piece));
        const float start = GetDelay(piece) - GetEngine().Random().Range(ShortestLead, LongestLead);
        CreateInstantVfxEntity(Context(), position, PoolTypes::ThunderLightningVFX, BoltDuration, start);
        CreateInstantVfxEntity(Context(), position, PoolTypes::ThunderDisposeVFX, ImpactDuration, start + ImpactDelay);
    }
};

} // namespace

VfxSystems::VfxSystems(const VisualServices& services) {
    Add<ReadEffectDataSystem>(services);
    Add<MarkForDisposeVfxEntities>(services);
    Add<CreateSpawnVfxOnSpawnedPieces>(services);
    Add<CreateDisposeVfxOnDisposedPieces>(services);
    Add<CreateMarkerVfxOnToBeDisposedPieces>(services);
    Add<SpawnInstantVfxSystem>(services, Added(GameMatcher::InstantVfx()));
    Add<SpawnInstantVfxSystem>(services, Removed(GameMatcher::Delay()));
    Add<RewardFlyerSystems>(services);
    Add<CreateThunderLightningVfxOnDisposedPieces>(services);
}

} // namespace Game::Gameplay
