/*
 * Checks the printed report of a combo of special pieces.
 */
#include "shared/state/match/special_piece_destroy_info.h"

#include <gmock/gmock.h>

namespace ZQ::Tessaro::SharedSimulation {
namespace {

TEST(SpecialPieceComboDestroyInfo, PrintsWhatItStruck) {
    // The triggered pieces are left unset on purpose.
    const SpecialPieceComboDestroyInfo info{.PlayerId = "me",
                                            .ComboIndex = {3, 0},
                                            .OriginPieceIds = {1, 2},
                                            .DestroyedSimplePieceIds = {3, 4},
                                            .AdditionalDestroyedPieceIds = {5}};
    // An empty list still prints its label, with the space after the colon, so the report keeps
    // its five lines. The index {3, 0} is printed as 3-0.
    EXPECT_EQ(info.ToString(), "Special piece combo destroyed on: 3-0 -- by player: me\n"
                               "Origin piece ids: 1, 2\n"
                               "Destroyed simple piece ids: 3, 4\n"
                               "Triggered special piece ids: \n"
                               "Additional destroyed piece ids: 5\n");
}

} // namespace
} // namespace ZQ::Tessaro::SharedSimulation
