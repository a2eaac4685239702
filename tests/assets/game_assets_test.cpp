/*
 * Lists the client's broken assets and fails with that list unless it is empty.
 */
#include "tests/support/client/client_fixture.h"
#include "tests/support/engine/asset_check.h"

namespace {

using GameAssets = Testing::ClientFixture;

TEST_F(GameAssets, EverySceneAndTemplateLoads) {
    EXPECT_THAT(Testing::FindBrokenAssets(GetEngine()), testing::IsEmpty());
}

} // namespace
