/*
 * Starts the game: `main` parses the command line and hands the launch options to `Play`, which
 * builds the parts of the program on its stack and runs the engine loop. The profile folder ties
 * them together: it is locked first, then read for settings, then passed to the engine. Errors
 * thrown along the way end up in `main`, which prints them and returns a failure code.
 */
#include <csignal>
#include <cstdlib>
#include <exception>

#include "client/app/application.h"
#include "client/main/command_line.h"
#include "client/main/server_access.h"
#include "client/services/local_layers/local_layers.h"
#include "platform/core/clock.h"
#include "platform/core/installation.h"
#include "platform/engine/backend/main_loop.h"
#include "platform/engine/device/device.h"
#include "platform/engine/render/sprite_library.h"
#include "platform/process/folder_lock.h"
#include "platform/providers/adjust/local_adjust.h"
#include "platform/providers/firebase/local_firebase.h"
#include "platform/sdl/window_backend.h"

namespace {

using namespace Game;

// Turns an empty result into an exception, so a second game on the same profile stops before it
// reads settings or starts a server there.
FolderLock LockProfile(const std::filesystem::path& profile) {
    if (auto lock = FolderLock::TryTake(profile)) return std::move(*lock);
    throw std::runtime_error(fmt::format(
        "The profile {} is in use. Close the other game, or give this one --profile DIR.", profile.string()));
}

// Locals are destroyed in reverse order, so each object must be declared after the ones it
// borrows. The lock comes before the server and thus outlasts it, and the application goes before
// the window, clock and providers it uses.
void Play(const LaunchOptions& options) {
    SystemClock clock;
    const auto profile = options.ProfileFolder ? *options.ProfileFolder : UserDataFolder("glimora");
    const FolderLock lock = LockProfile(profile);
    ServerAccess server(profile, options.Server);
    Providers::LocalAdjust adjust;
    Providers::LocalFirebase firebase(clock);
    LocalLayers localLayers;
    Sdl::WindowBackend window("Glimora");

    ApplicationSettings settings;
    settings.ForEngine.ProfileFolder = profile;
    settings.ForEngine.IsDebug = options.IsDebug;
    // The lambda captures these locals by reference, which is why they are all declared above
    // `application`. `ProvideTo` can block here until a local server listens, and what it throws
    // leaves through `Play`.
    settings.ProvideModules = [&](Game::Engine& engine) {
        if (lock.SetAside()) engine.GetDevice().SetAside.push_back(*lock.SetAside());
        server.ProvideTo(engine);
        engine.Provide<Providers::IAdjustClient>(adjust);
        engine.Provide<Providers::IFirebaseClient>(firebase);
        localLayers.ProvideTo(engine);
    };
    Application application(std::move(settings), window, clock);

    // Drawing the icon takes about as long as a frame, so it waits until the first frame has started the boot.
    auto& engine = application.GetEngine();
    Platform::Engine::Owner iconSetting(engine);
    engine.EachFrame(Platform::Engine::Phase::BetweenFrames, iconSetting, [&] {
        // Makes this a one-time job; otherwise the icon would be drawn again between later frames.
        iconSetting.EndOwnedWork();
        auto& sprites = engine.Get<SpriteLibrary>();
        window.SetIcon(sprites.ToBitmap(sprites.Get("brand/icon")));
    });
    RunInRealTime(engine);
}

} // namespace

int main(int argumentCount, char** arguments) {
    const auto request = ParseCommandLine(argumentCount, arguments);
    // The result holds either an exit code or launch options. An exit code ends the program before
    // any profile is locked.
    if (const auto* exit = std::get_if<ExitCode>(&request)) return exit->Value;

    // The game goes on when whoever reads its log, or the far end of a connection, has gone.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        Play(std::get<LaunchOptions>(request));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // By now unwinding has destroyed the locals of `Play`, so the profile lock is already
        // released when the message appears.
        WriteToConsole(Severity::Error, fmt::format("glimora: {}", error.what()));
        return EXIT_FAILURE;
    }
}
