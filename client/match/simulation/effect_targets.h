#pragma once

// The places on the match screen that the board's effects fly to.

#include "client/app/game_namespace.h"
#include "platform/engine/scene/scene_object.h"

namespace Game::Gameplay {

/// On the objects tagged "PlayerScoreBoard" and "RivalScoreBoard".
class IScoreBoardView {
public:
    virtual SceneObject& GetScoreHandleTransform() const = 0;

protected:
    ~IScoreBoardView() = default;
};

/// On the objects tagged "PlayerBoosterBarContainer" and "RivalBoosterBarContainer". Each is asked for its own side.
class IBoosterBarView {
public:
    virtual SceneObject& PlayerBoosterPieceIcon() const = 0;
    virtual SceneObject& RivalBoosterPieceIcon() const = 0;

protected:
    ~IBoosterBarView() = default;
};

/// On the objects tagged "PlayerMoveContainer" and "RivalMoveContainer".
class IMoveCountView {
public:
    /// The slot at which the latest move count ends.
    virtual SceneObject& GetAvailableMoveSlot() const = 0;

protected:
    ~IMoveCountView() = default;
};

} // namespace Game::Gameplay
