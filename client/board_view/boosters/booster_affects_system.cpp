/*
 * Takes booster effects that arrive as messages and shows the paint brush's on the pieces. The
 * first system only puts the message into the queue of board events. The second picks the paint
 * brush's events from that queue, gives each piece its new colour together with a delay, and
 * creates a splash that sets out in time to cover the change.
 */
#include "client/board_view/boosters/booster_affects_system.h"

#include "client/app/data/vfx_variables.h"
#include "client/board_view/boosters/booster_events.h"
#include "client/board_view/effects/vfx_extensions.h"
#include "client/board_view/geometry/position_helper.h"
#include "client/board_view/pieces/piece_extensions.h"
#include "client/board_view/pieces/piece_pools.h"
#include "client/match/simulation/visual_system.h"
#include "platform/engine/device/visual_random.h"
#include "platform/engine/engine.h"

namespace Game::Gameplay {
namespace {

// Does not touch the pieces itself: the effect takes its turn among the other board events.
class QueueBoosterUseAffectOnIncomingMessageSystem final
    : public BaseIncomingMessageReactiveSystem<GameplayMessageType::BoosterAffect> {
public:
    using VisualSystem::VisualSystem;

private:
    void ProcessIncomingMessage(const SharedModel<BoosterAffectModel>& affect) override {
        BoardEvents().QueueBoosterAffectEvent(affect);
        LogInfo(fmt::format("Received booster use affect: {}", TypeOf(*affect)));
    }
};

/// Throws paint at one piece after another. Each shows its new colour when the paint lands.
class ProcessPaintbrushBoosterSystem final : public BaseProcessBoardEventSystem {
public:
    explicit ProcessPaintbrushBoosterSystem(const VisualServices& services)
        : BaseProcessBoardEventSystem(services, BoardEventType::BoosterAffect) {}

private:
    static constexpr float FirstThrow = 1;
    static constexpr float BetweenThrows = 0.35f;
    static constexpr float LongestHesitation = 0.5f;
    static constexpr float FlightSeconds = 0.75f;
    static constexpr int FirstSortingOrder = 5;

    // Effects of other boosters come under the same event type and are left alone here. The
    // std::get in ProcessBoardEvent relies on this test.
    bool BoardEventFilter(GameEntity boardEvent) override {
        return TypeOf(*boardEvent.boosterAffectEventInfo().Value) == BoosterType::PaintBrush;
    }

    void ProcessBoardEvent(GameEntity boardEvent) override {
        const auto affect = std::get<PaintbrushAffectModel>(*boardEvent.boosterAffectEventInfo().Value);
        for (int place = 0; place < std::ssize(affect.AffectedPieceIds); ++place) {
            const GameEntity piece = PieceExtensions::FindPiece(Context(), affect.AffectedPieceIds.at(place), *this);
            // A piece without a cell gets no paint, but its place still counts, so the later
            // throws keep their times.
            if (piece.hasPieceIndex()) Paint(piece, affect.ChangedColor, place);
        }
    }

    void Paint(const GameEntity& piece, PieceColor color, int place) {
        Engine& engine = GetEngine();
        const float earliest = FirstThrow + BetweenThrows * static_cast<float>(place);
        // Place 2 may start from 1 + 2 * 0.35 = 1.7 up to 2.2 seconds. The hesitation is longer
        // than the gap between throws, so neighbours can swap their order.
        const float start = engine.Random().Range(earliest, earliest + LongestHesitation);

        piece.ReplacePiece(color);
        // The delay lasts until the paint has flown: a start at 1.7 gives 2.45 seconds.
        piece.ReplaceDelay(start + FlightSeconds);
        // Asked for after ReplacePiece, when the piece already has its new colour.
        piece.ReplaceDisposeVfx(VfxExtensions::GetDisposeVfxPoolType(engine, Context(), piece));

        // The piece keeps the colour as the message names it. Only the splash and the event use
        // the colour that the local player sees.
        const PieceColor shownColor = PieceExtensions::GetVisualPieceColor(Context(), color);
        const GameEntity splash = VfxExtensions::CreateInstantVfxEntity(
            Context(), PositionHelper::GetPositionForPieceIndex(engine, piece.pieceIndex().Value),
            PoolTypes::PaintBrushSplashVFX, Containers::VfxVariables::Instance(engine).PaintBrushSplashVfxDuration,
            start);
        splash.AddColor(shownColor);
        // A later place is drawn over an earlier one.
        splash.AddSortingLayer("VfxOverUi", FirstSortingOrder + place);

        // Fired once per painted piece, without waiting for the throw to start.
        Fire(EventNames::BoosterActivated, BoosterActivatedEvent{BoosterType::PaintBrush, shownColor});
    }
};

} // namespace

BoosterAffectsSystem::BoosterAffectsSystem(const VisualServices& services) {
    Add<QueueBoosterUseAffectOnIncomingMessageSystem>(services);
    Add<ProcessPaintbrushBoosterSystem>(services);
}

} // namespace Game::Gameplay
