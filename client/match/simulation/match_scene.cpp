/*
 * Gathers the scene objects that the board draws into and aims its effects at. The pool mediator
 * is looked up by its type and the rest by their tags, straight into the structure that is
 * returned. An exception in the search by tag ends that search, goes to analytics and the log, and
 * is not thrown on, so the caller gets what was found until then.
 */
#include "client/match/simulation/match_scene.h"

#include "client/match/simulation/effect_targets.h"
#include "client/services/analytics/i_analytics_service.h"
#include "platform/core/type_name.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_tree.h"

namespace Game::Gameplay {
namespace {

void FindTaggedObjects(const SceneTree& scenes, MatchScene& found) {
    // The helpers return addresses because a lambda's deduced return type drops a reference, and
    // would ask for a copy of the view.
    const auto scoreBoard = [&](std::string_view tag) { return &scenes.GetWithTag(tag).Get<IScoreBoardView>(); };
    const auto boosterBar = [&](std::string_view tag) { return &scenes.GetWithTag(tag).Get<IBoosterBarView>(); };

    // Each handle is set as soon as its object is found. If "VfxContainer" is missing, the first
    // two containers are set, and it and the four handles after it stay empty.
    found.PieceContainer = scenes.GetWithTag("PieceContainer");
    found.GridTileContainer = scenes.GetWithTag("GridTileContainer");
    found.VfxContainer = scenes.GetWithTag("VfxContainer");
    found.PlayerScoreHandle = scoreBoard("PlayerScoreBoard")->GetScoreHandleTransform();
    found.RivalScoreHandle = scoreBoard("RivalScoreBoard")->GetScoreHandleTransform();
    found.PlayerBoosterPieceIcon = boosterBar("PlayerBoosterBarContainer")->PlayerBoosterPieceIcon();
    found.RivalBoosterPieceIcon = boosterBar("RivalBoosterBarContainer")->RivalBoosterPieceIcon();
}

void ReportFailure(const IServiceLayer& client, const std::exception& error, std::string_view label) {
    struct Detail {
        std::string_view Stage;
        std::string_view Heading;
        // This one owns its characters, since the formatted text is a temporary that a view would
        // outlive.
        std::string Text;
    };
    // An exception carries no stack trace, but the report has its place for one.
    const std::array<Detail, 3> details{{
        {"MESSAGE", "Message", error.what()},
        {"STACKTRACE", "StackTrace", ""},
        {"EXCEPTION", "Exception", fmt::format("{}: {}", ShortTypeName(typeid(error)), error.what())},
    }};

    auto& analytics = client.GetService<Analytics::IAnalyticsService>();
    EngineLog& log = client.GetOwner().GetEngine().Log();
    // One failure thus makes three analytics events and three lines in the log.
    for (const Detail& detail : details) {
        analytics.SendSpecialEvent("CTOR_ERROR", detail.Stage, detail.Text, label, Analytics::ParentTable::GAMEEVENT);
        log.Write(Severity::Error, fmt::format("{} : {}  {}", detail.Heading, detail.Text, label));
    }
}

} // namespace

MatchScene FindMatchScene(const IServiceLayer& client, std::string_view label) {
    const SceneTree& scenes = client.GetOwner().GetEngine().Scenes();
    // Looked up ahead of the tags, so a missing tagged object does not leave it unset.
    MatchScene found{.PoolMediator = scenes.Find<IPoolMediator>()};
    try {
        FindTaggedObjects(scenes, found);
    } catch (const std::exception& error) {
        ReportFailure(client, error, label);
    }
    return found;
}

} // namespace Game::Gameplay
