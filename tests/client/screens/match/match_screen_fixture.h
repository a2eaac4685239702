#pragma once

#include "client/board_view/sync/sync_events.h"
#include "client/match/turns/turn_events.h"
#include "platform/engine/scene/scene_tree.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "tests/support/match/match_fixture.h"
#include "tests/support/play/shown.h"

namespace Game::Screens {

/// Reads the match screen as a player does. Paths lead from the canvas of "GameUI".
class MatchScreenFixture : public Testing::MatchFixture {
public:
    /// An online match that no server ever starts, so that the screen hears only what the test fires.
    void OpenIdleScreen() { OpenMatch({.IsOnline = true, .ShowsScreen = true}); }

    void OpenSettledScreen() {
        OpenIdleScreen();
        StepSeconds(4.5f);
    }

    void ChangeTurn(const Gameplay::TurnChangedEvent& turn) { Fire(EventNames::ChangeTurn, turn); }
    void SyncTurn(const Gameplay::TurnSyncedEvent& turn) { Fire(EventNames::TurnSynced, turn); }

    SceneObject& At(std::string_view path) {
        return GetEngine().Scenes().GetWithTag("BoardFlasher").Parent()->Parent()->Child(path);
    }

    bool IsShown(std::string_view path) { return At(path).IsActiveInTree(); }

    /// These two take a name, or the end of a path. See shown.h.
    bool Sees(std::string_view name) { return !Testing::FindAllShown(GetEngine(), name).empty(); }

    /// Also waits for a panel to spring open.
    void Tap(std::string_view name) {
        Player().Touch().Tap(Testing::GetShown(GetEngine(), name));
        StepSeconds(0.3f);
    }

    auto CountSent(GameMessageTag tag) { return std::ranges::count(Hub.Sent, tag, &Gameplay::HubMessage::Tag); }

    /// All the texts that can be seen at the path and below it.
    std::vector<std::string> Words(std::string_view path) {
        std::vector<std::string> words;
        for (const Text* text : At(path).FindAllInChildren<Text>()) {
            if (text->Object().IsActiveInTree()) words.push_back(text->GetText());
        }
        return words;
    }

    /// From left to right: "o" for a ball, "." for an empty socket, "~" for one that is in between.
    std::string Moves(bool isPlayer) {
        std::string row;
        for (const SceneObject* slot :
             At(isPlayer ? "SafeArea/MoveCount/PlayerMoves/Slots" : "SafeArea/MoveCount/RivalMoves/Slots").Children()) {
            const SceneObject& ball = slot->Child("Ball");
            const bool isWhole = std::abs(ball.LocalScale().X - 1) < 1e-3f;
            row += !ball.Get<Image>().IsEnabled() ? '.' : isWhole ? 'o' : '~';
        }
        return row;
    }
};

} // namespace Game::Screens
