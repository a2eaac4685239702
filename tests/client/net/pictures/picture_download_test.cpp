/*
 * Checks that a download awaited by an object ends together with the object's scene, while another
 * scene's download of the same picture goes on to its end. Both requests wait in the memory
 * network, so one scene can be unloaded while they are pending.
 */
#include "client/net/pictures/picture_download.h"

#include <gmock/gmock.h>

#include "client/framework/view/base_mediator.h"
#include "platform/engine/scene/scene_tree.h"
#include "platform/net/memory/memory_network.h"
#include "tests/support/framework/framework_fixture.h"
#include "tests/support/net/scripted_server.h"

namespace Game::Network {
namespace {

class Portrait final : public BaseMediator {
public:
    // The pointer is taken by value, so the suspended coroutine owns a share of it and the test
    // can tell from the count whether the coroutine still exists.
    Task Fetch(std::shared_ptr<bool> hasEnded) {
        PictureDownload download(*this, "http://pictures.test/rival", "rival");
        co_await download;
        *hasEnded = true;
    }
};

/// Nothing travels until the test polls the network. The server answers with no picture.
class Pictures : public Testing::FrameworkFixture {
protected:
    Pictures() { Link.Serve("http://pictures.test", Server.Endpoint()); }

    void ProvideModules(Engine& engine) override { engine.Provide<Net::IHttpClient>(Link); }

    std::shared_ptr<bool> FetchInScene(const std::string& scene) {
        // Both objects are called Portrait, so the scene's name serves as the tag that tells them
        // apart.
        LoadScene(scene, fmt::format("- {{name: Portrait, tag: {}}}", scene));
        auto hasEnded = std::make_shared<bool>(false);
        GetEngine().Scenes().FindWithTag(scene)->Add<Portrait>().Fetch(hasEnded);
        return hasEnded;
    }

    Testing::ScriptedServer Server;
    Net::MemoryNetwork Link{Clock};
};

TEST_F(Pictures, ADownloadEndsWithItsSceneAndHarmsNoOther) {
    const auto staying = FetchInScene("Staying");
    const auto leaving = FetchInScene("Leaving");

    GetEngine().Scenes().Unload("Leaving");
    Step(3);
    EXPECT_EQ(leaving.use_count(), 1) << "the waiting task is freed";

    for (int poll = 0; poll < 3; ++poll) Link.Poll();
    EXPECT_FALSE(*leaving);
    EXPECT_TRUE(*staying);
    // Only the download that stayed reports the missing picture.
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

} // namespace
} // namespace Game::Network
