#include "tests/support/engine/asset_check.h"
#include "tests/support/engine/engine_fixture.h"

namespace {

using GameAssets = Testing::EngineFixture;

TEST_F(GameAssets, EverySceneAndTemplateLoads) {
    Settings.Components = Platform::Engine::EngineComponents();
    UseGameAssets();
    EXPECT_THAT(Testing::FindBrokenAssets(GetEngine()), testing::IsEmpty());
}

} // namespace
