#include "tests/support/framework/framework_fixture.h"

#include <algorithm>

#include "client/framework/framework_tables.h"

namespace Testing {

using namespace Com::Orbelin::Framework;

FrameworkFixture::FrameworkFixture() : Clock(DateTime::Parse("2024-03-01T12:00:00Z")) {
    AddFrameworkServices(Parts.Services);
    AddFrameworkCommands(Parts.Commands);
    AddFrameworkComponents(Settings.Components);
    Settings.Log = [this, noteErrors = Settings.Log](Severity severity, std::string_view text) {
        _logLines.emplace_back(text);
        noteErrors(severity, text);
    };
}

EventLayer& FrameworkFixture::Events() {
    return GetEngine().Use<EventLayer>();
}

const std::vector<Payload>& FrameworkFixture::Watch(std::string_view eventName) {
    auto& fired = *_watched.emplace_back(std::make_unique<std::vector<Payload>>());
    Events().Subscribe(eventName, [&fired](const Payload& event) { fired.push_back(event); });
    return fired;
}

int FrameworkFixture::CountLogged(std::string_view text) const {
    const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(_logLines, holdsText));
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
