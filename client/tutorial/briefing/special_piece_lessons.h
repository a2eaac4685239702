#pragma once

#include <string_view>

#include "client/app/game_namespace.h"
#include "client/tutorial/progress/tutorial_steps.h"
#include "shared/state/piece/special_piece_type.h"

namespace Game::Tutorial {

/// What the tutorial says about one kind of special piece, and the step that records it.
struct SpecialPieceLesson {
    SpecialPieceType Type;
    StageStepKey Step;
    std::string_view TextKey;
};

inline constexpr SpecialPieceLesson SpecialPieceLessons[] = {
    {SpecialPieceType::Propeller, Steps::FirstPropeller, "PropellerMatchText"},
    {SpecialPieceType::Lightning, Steps::FirstLightning, "LightningMatchText"},
    {SpecialPieceType::Bomb, Steps::FirstBomb, "BombMatchText"},
    {SpecialPieceType::HorizontalRocket, Steps::FirstHorizontalRocket, "HorizontalRocketMatchText"},
    {SpecialPieceType::VerticalRocket, Steps::FirstVerticalRocket, "VerticalRocketMatchText"},
};

/// Null for a kind that has none.
constexpr const SpecialPieceLesson* FindLesson(SpecialPieceType type) {
    for (const SpecialPieceLesson& lesson : SpecialPieceLessons) {
        if (lesson.Type == type) return &lesson;
    }
    return nullptr;
}

} // namespace Game::Tutorial
