#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/app/audio/audio_events.h"
#include "client/app/data/vfx_variables.h"
#include "client/board_view/geometry/position_helper.h"
#include "client/board_view/views/base_view_controller.h"
#include "client/tutorial/progress/i_game_tutorial_service.h"
#include "platform/engine/scene/scene_tree.h"
#include "tests/support/match/match_fixture.h"

namespace Game::Gameplay {

/// A match against a rival who only watches, for a player who is past the tutorial.
class EffectsFixture : public Testing::MatchFixture {
public:
    static constexpr PieceIndex Middle{3, 3};
    static constexpr PieceIndex AboveMiddle{3, 4};

    /// Swapping `AboveMiddle` with `Middle` brings `above` into `row`, the middle row of the board.
    static Testing::BoardPicture Around(const std::string& above, std::string_view row) {
        constexpr std::string_view Plain = ". . . . . . .";
        // The yellow corner offers a move whatever the rest is, so that the board is not shuffled.
        return {". . . " + above + " . . .", row, Plain, ". . . . . . Y", ". . . . Y Y ."};
    }

    void Start(Testing::MatchOptions options) {
        options.IsRivalBot = false;
        GetService<Tutorial::IGameTutorialService>().CompleteTutorial();
        StartMatch(options);
        StepSeconds(1);
    }

    /// Steps until the systems have played the next board event of a kind.
    void AwaitPlayed(BoardEventType type) {
        const auto isActive = [this, type] {
            const GameEntity event = Board().currentBoardEventEntity();
            return event.isActive() && event.boardEvent().Type == type;
        };
        StepUntil(isActive, 10);
        Step();
    }

    /// The views that are out of their pools, by the name of their template.
    std::vector<SceneObject*> Shown(std::string_view name) {
        std::vector<SceneObject*> views;
        for (const auto* view : GetEngine().Scenes().FindAll<BaseViewController>()) {
            if (view->Object().Name() == name) views.push_back(&view->Object());
        }
        return views;
    }

    GameEntity PieceAt(PieceIndex cell) { return Board().GetEntityWithPieceIndex(cell); }
    Vector2 PositionOf(PieceIndex cell) { return PositionHelper::GetPositionForPieceIndex(GetEngine(), cell); }
    const Containers::VfxVariables& Timings() { return Containers::VfxVariables::Instance(GetEngine()); }

    static int CountSounds(const std::vector<Payload>& sounds, Audio::AudioKey key) {
        const auto isKey = [key](const Payload& sound) { return sound.As<Audio::AudioEvent>().Key == key; };
        return static_cast<int>(std::ranges::count_if(sounds, isKey));
    }
};

} // namespace Game::Gameplay
