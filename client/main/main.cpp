#include <csignal>
#include <cstdlib>
#include <exception>

#include "client/app/application.h"
#include "client/main/command_line.h"
#include "platform/core/clock.h"
#include "platform/core/installation.h"
#include "platform/engine/backend/main_loop.h"
#include "platform/engine/render/sprite_library.h"
#include "platform/sdl/window_backend.h"

namespace {

using namespace Platform::Engine;

void Play(const Game::LaunchOptions& options) {
    Platform::Sdl::WindowBackend window("Glimora");
    Platform::SystemClock clock;

    Game::ApplicationSettings settings;
    settings.ForEngine.ProfileFolder =
        options.ProfileFolder ? *options.ProfileFolder : Platform::UserDataFolder("glimora");
    settings.ForEngine.IsDebug = options.IsDebug;
    Game::Application application(std::move(settings), window, clock);
    Engine& engine = application.GetEngine();

    auto& sprites = engine.Get<SpriteLibrary>();
    window.SetIcon(sprites.ToBitmap(sprites.Get("brand/icon")));

    RunInRealTime(engine);
}

} // namespace

int main(int argumentCount, char** arguments) {
    const auto request = Game::ParseCommandLine(argumentCount, arguments);
    if (const auto* exit = std::get_if<Game::ExitCode>(&request)) return exit->Value;

    // The game goes on when whoever reads its log, or the far end of a connection, has gone.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        Play(std::get<Game::LaunchOptions>(request));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        WriteToConsole(Severity::Error, fmt::format("glimora: {}", error.what()));
        return EXIT_FAILURE;
    }
}
