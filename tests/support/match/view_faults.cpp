/*
 * Compares the pieces drawn on a match's board with the pieces that the rules hold, and tells
 * whether the drawn ones have come to rest. FindViewFaults pairs each piece of the rules with a
 * view by position, checks its sprite and size, and strikes the view off a list, so that what
 * remains at the end is stray. AreViewsStill has to hold first, since a view on its way is not yet
 * in the middle of its cell. Neither changes the match.
 */
#include "tests/support/match/view_faults.h"

#include <algorithm>
#include <map>

#include "client/board_view/geometry/position_helper.h"
#include "client/board_view/pieces/piece_controller.h"
#include "client/game_state/contexts.h"
#include "client/match/simulation/visual_services.h"
#include "shared/board/simulation/simulation_services.h"
#include "shared/state/context/server_context.h"

namespace Testing {
namespace {

using namespace Game;
using namespace Game::Gameplay;

// One bound for two uses: how far a view may be from the middle of its cell, and how far its scale
// may be from one.
constexpr float Tolerance = 1e-3f;

struct ColorArt {
    std::string Shape;
    std::string Palette;
};

// Said here once more, so that a fault in the game's own tables shows.
std::string ExpectedSprite(const ServerEntity& piece, bool didIStart) {
    static const std::map<PieceColor, ColorArt> Colors{
        {PieceColor::Red, {"heart", "red"}},      {PieceColor::Yellow, {"star", "yellow"}},
        {PieceColor::Blue, {"drop", "blue"}},     {PieceColor::Orange, {"hexagon", "orange"}},
        {PieceColor::Green, {"square", "green"}}, {PieceColor::Purple, {"diamond", "purple"}}};
    static const std::map<SpecialPieceType, std::string> Kinds{
        {SpecialPieceType::Propeller, "propeller"},
        {SpecialPieceType::HorizontalRocket, "rocket_horizontal"},
        {SpecialPieceType::VerticalRocket, "rocket_vertical"},
        {SpecialPieceType::Bomb, "bomb"},
        {SpecialPieceType::Lightning, "lightning"}};
    // The player who did not start sees red and blue exchanged: a Red piece is then expected as
    // pieces/drop, and a Blue bomb as pieces/bomb@red.
    static const std::map<PieceColor, PieceColor> Exchanged{{PieceColor::Red, PieceColor::Blue},
                                                            {PieceColor::Blue, PieceColor::Red}};
    const PieceColor color = piece.piece().Color;
    // at() throws for a colour that the table lacks, so an unknown one stops the check instead of
    // passing unseen.
    const ColorArt& art = Colors.at(!didIStart && Exchanged.contains(color) ? Exchanged.at(color) : color);
    return piece.hasSpecialPiece() ? fmt::format("pieces/{}@{}", Kinds.at(piece.specialPiece().Type), art.Palette)
                                   : "pieces/" + art.Shape;
}

std::vector<PieceController*> ViewsOf(const GameController& match) {
    return match.Board().Scene.PieceContainer->FindAllInChildren<PieceController>();
}

const Animator& AnimatorOf(const PieceController& view) {
    return view.Object().Child("Body").Get<Animator>();
}

bool IsWhole(const PieceController& view) {
    const SpriteRenderer& sprite = view.GetSpriteRenderer();
    // During Stretch the scale is read from the view's own object, so that scaling applied below
    // it does not count as a fault.
    const SceneObject& measured = AnimatorOf(view).IsPlaying("Stretch") ? view.Object() : sprite.Object();
    return Distance(measured.WorldScale(), Vector2::One()) < Tolerance && sprite.Alpha() == 1;
}

} // namespace

bool AreViewsStill(const GameController& match) {
    return std::ranges::none_of(ViewsOf(match), [](const PieceController* view) {
        const Animator& animator = AnimatorOf(*view);
        const bool isPerforming = animator.IsPlaying() && !animator.IsPlaying("idle") && !animator.IsPlaying("Stretch");
        return isPerforming || IsTweening(*view) || IsTweening(view->GetSpriteRenderer());
    });
}

std::vector<std::string> FindViewFaults(const GameController& match) {
    const bool didIStart = match.Board().Contexts.game.myPlayerEntity().isMarkedForStartingPlayer();
    std::vector<PieceController*> views = ViewsOf(match);
    std::vector<std::string> faults;

    for (const ServerEntity& piece : match.Rules().Context.GetEntities(ServerMatcher::PieceIndex())) {
        const PieceIndex cell = piece.pieceIndex().Value;
        const Vector2 middle = PositionHelper::GetPositionForPieceIndex(match.GetEngine(), cell);
        const auto view = std::ranges::find_if(views, [&](const PieceController* one) {
            return Distance(one->Object().WorldPosition(), middle) < Tolerance;
        });
        // A view that is off its middle by more than the tolerance gives two faults: its cell
        // shows nothing, and the view itself is stray.
        if (view == views.end()) {
            faults.push_back(fmt::format("{} shows nothing", cell.ToString()));
            continue;
        }

        const std::string shown((*view)->GetSpriteRenderer().GetSprite().Name());
        const std::string expected = ExpectedSprite(piece, didIStart);
        if (shown != expected) faults.push_back(fmt::format("{} shows {} for {}", cell.ToString(), shown, expected));
        if (!IsWhole(**view)) faults.push_back(fmt::format("{} is shrunk or faded", cell.ToString()));
        // Comes last, as it invalidates the iterator. A second view in the same cell stays in the
        // list and is reported as stray.
        views.erase(view);
    }
    for (const PieceController* stray : views) {
        const Vector2 place = stray->Object().WorldPosition();
        faults.push_back(fmt::format("A stray {} is at ({}, {})", stray->Object().Name(), place.X, place.Y));
    }
    return faults;
}

} // namespace Testing
