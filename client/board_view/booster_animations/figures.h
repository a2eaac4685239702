#pragma once

// How the figure of a booster's animation comes and goes.

#include "client/app/game_namespace.h"
#include "platform/engine/animation/skeleton.h"

namespace Game::Gameplay {

inline void ShowFigure(Skeleton& figure, std::string_view clip) {
    figure.SetEnabled(true);
    figure.SetColor(Color::White());
    figure.Play(clip);
}

/// With its last clip.
inline void ShowFigure(Skeleton& figure) {
    ShowFigure(figure, figure.LastClip().Name());
}

/// It takes its setup pose again unseen.
inline void HideFigure(Skeleton& figure) {
    figure.Clear();
    figure.SetEnabled(false);
}

} // namespace Game::Gameplay
