/*
 * Adds the framework's tables to the engine fixture and boots the framework in a fixed order:
 * clock, modules, main, then OnStarted.
 */
#include "tests/support/framework/framework_fixture.h"

#include "client/framework/framework_tables.h"

namespace Testing {

using namespace Com::Orbelin::Framework;

FrameworkFixture::FrameworkFixture() : Clock(DateTime::Parse("2024-03-01T12:00:00Z")) {
    AddFrameworkServices(Parts.Services);
    AddFrameworkCommands(Parts.Commands);
    AddFrameworkComponents(Settings.Components);
    // Keeps a copy of the base class's handler and calls it, so logged errors still fail the test.
    Settings.Log = [this, noteErrors = Settings.Log](Severity severity, std::string_view text) {
        NoteLogLine(text);
        noteErrors(severity, text);
    };
}

void FrameworkFixture::OnBoot(Platform::Engine::Engine& engine) {
    engine.Provide<IClock>(Clock);
    engine.EachFrame(Phase::Input, engine.Scenes(), [this, &engine] {
        Clock.Advance(std::chrono::round<TimeSpan>(Seconds(engine.Time().Delta(Timeline::Real))));
    });
    ProvideModules(engine);
    LoadMain(engine, Parts);
    OnStarted(engine);
}

} // namespace Testing
