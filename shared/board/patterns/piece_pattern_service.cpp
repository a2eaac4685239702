#include "shared/board/patterns/piece_pattern_service.h"

namespace ZQ::Tessaro::SharedSimulation {

// clang-format off
PiecePatternService::PiecePatternService() {
    _lShapePatterns = {
        {{{ 1, 0}, { 2, 0}, {0,  1}, {0,  2}}}, // └
        {{{ 1, 0}, { 2, 0}, {0, -1}, {0, -2}}}, // ┌
        {{{-1, 0}, {-2, 0}, {0,  1}, {0,  2}}}, // ┘
        {{{-1, 0}, {-2, 0}, {0, -1}, {0, -2}}}, // ┐
    };

    _tShapePatterns = {
        {{{ 1, 0}, {-1, 0}, {0,  1}, {0,  2}}}, // ┴
        {{{ 1, 0}, {-1, 0}, {0, -1}, {0, -2}}}, // ┬
        {{{-1, 0}, {-2, 0}, {0,  1}, {0, -1}}}, // ┤
        {{{ 1, 0}, { 2, 0}, {0, -1}, {0,  1}}}, // ├
    };

    _squarePatterns = {
        {{{0,  1}, { 1,  1}, { 1, 0}}}, // above, to the right
        {{{0, -1}, { 1, -1}, { 1, 0}}}, // below, to the right
        {{{0, -1}, {-1, -1}, {-1, 0}}}, // below, to the left
        {{{0,  1}, {-1,  1}, {-1, 0}}}, // above, to the left
    };

    _bombPattern = {{
                            {0,  2},
                  {-1,  1}, {0,  1}, {1,  1},
        {-2,  0}, {-1,  0},          {1,  0}, {2,  0},
                  {-1, -1}, {0, -1}, {1, -1},
                            {0, -2},
    }};

    // The bottom row is off centre on every side of a match, so it cannot be put right on one alone.
    _bigBombPattern = {{
                  {-1,  2}, {0,  2}, {1,  2},
        {-2,  1}, {-1,  1}, {0,  1}, {1,  1}, {2,  1},
        {-2,  0}, {-1,  0},          {1,  0}, {2,  0},
        {-2, -1}, {-1, -1}, {0, -1}, {1, -1}, {2, -1},
        {-2, -2}, {-1, -2}, {0, -2},
    }};

    _propellerPattern = {{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}}; // left, up, right, down
}
// clang-format on

} // namespace ZQ::Tessaro::SharedSimulation
