/*
 * Runs small but whole clients on a headless backend and reads from a journal in which order their
 * parts come and go. A service, a mediator in the first scene and a start command each write to
 * the journal, which they reach through the engine as a provided module. The tests compare its
 * lines after one client's start and shutdown, twice on one profile, and between two clients that
 * live at the same time.
 */
#include "client/app/application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/framework/framework_tables.h"
#include "client/framework/persistence/i_persistence_service.h"
#include "platform/core/clock.h"
#include "platform/engine/scene/scene_tree.h"
#include "platform/sdl/headless_backend.h"
#include "tests/support/files/temporary_folder.h"

namespace Game {
namespace {

using Journal = std::vector<std::string>;

class IWitnessService : public IService {};

class WitnessService final : public BaseService, public IWitnessService {
public:
    // Uses the pointer kept since Initialized, so it needs no lookup in an engine that is shutting
    // down.
    ~WitnessService() override { _journal->push_back("service goes"); }

private:
    void Initialized() override {
        _journal = &GetEngine().Get<Journal>();
        _journal->push_back("service comes");
    }

    Journal* _journal = nullptr;
};

class WitnessMediator final : public BaseMediator {
    void OnCreate() override { GetEngine().Get<Journal>().push_back("scene comes"); }
    void OnDestroy() override {
        // The result is dropped: the call shows that a service can still be reached while the
        // scene goes.
        GetService<IWitnessService>();
        GetEngine().Get<Journal>().push_back("scene goes");
    }
};

class CountStartsCommand final : public BaseCommand {
    void Execute(const Payload&) override {
        auto& store = GetService<IPersistenceService>();
        // The count is kept in the profile folder, so a second client on the same folder reads 1
        // and writes "start 2".
        store.SaveData("Starts", store.GetInt("Starts") + 1);
        GetEngine().Get<Journal>().push_back(fmt::format("start {}", store.GetInt("Starts")));
    }
};

/// A small client, with all that it borrows.
struct Client {
    Client(const Testing::TemporaryFolder& folder, Journal& journal)
        : Running(SettingsFor(folder, journal), Backend, Clock) {}

    static ApplicationSettings SettingsFor(const Testing::TemporaryFolder& folder, Journal& journal) {
        folder.Write("scenes/First.yaml", "- {name: Witness, components: [WitnessMediator]}");
        ApplicationSettings settings;
        settings.ForEngine.AssetFolder = folder.Path();
        settings.ForEngine.ProfileFolder = folder.Path() / "profile";
        settings.ForEngine.Components.Add<WitnessMediator>();
        settings.Parts = {.StartPoint = &RunCommand<CountStartsCommand>};
        // Created at the start, the service writes its line before the scene does, without anyone
        // asking for it.
        settings.Parts.Services.Add<WitnessService, IWitnessService>(Created::AtStart);
        AddFrameworkServices(settings.Parts.Services);
        // The journal is held by reference and must outlive the client, whose shutdown still
        // writes to it.
        settings.ProvideModules = [&journal](Engine& engine) { engine.Provide(journal); };
        settings.FirstScene = "First";
        return settings;
    }

    void Step() { Running.GetEngine().Step(0.02f); }

    // Backend and Clock stand before Running, which borrows them: members are built in this order
    // and destroyed in reverse.
    Sdl::HeadlessBackend Backend;
    SystemClock Clock;
    Application Running;
};

TEST(Application, StartsAndShutsDownInOrderAndAgainOnTheSameProfile) {
    Testing::TemporaryFolder folder;
    for (const char* start : {"start 1", "start 2"}) {
        Journal journal;
        // The client is a temporary that dies at the end of this statement, so its shutdown is in
        // the journal before the check. The folder outlives the loop's passes and carries the
        // count.
        Client(folder, journal).Step();
        EXPECT_THAT(journal, testing::ElementsAre("service comes", "scene comes", start, "scene goes", "service goes"));
    }
}

TEST(Application, TwoSideBySideShareNothing) {
    Testing::TemporaryFolder firstFolder, secondFolder;
    Journal firstJournal, secondJournal;
    Client first(firstFolder, firstJournal), second(secondFolder, secondJournal);
    EventLayer listener(second.Running.GetEngine());
    listener.Subscribe("Ping", [] { ADD_FAILURE() << "An event crossed over."; });

    first.Step();
    EventLayer(first.Running.GetEngine()).Fire("Ping");
    // The second client has not stepped yet, so its scene and its start command are still to come,
    // whatever the first has done.
    EXPECT_THAT(secondJournal, testing::ElementsAre("service comes"));

    second.Step();
    // Equal journals include "start 1" in both, so the counts are kept apart as well.
    EXPECT_EQ(secondJournal, firstJournal);
}

} // namespace
} // namespace Game
