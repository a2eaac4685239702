#include "platform/sdl/window_backend.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include "platform/engine/render/screen.h"
#include "platform/sdl/audio_opening.h"
#include "platform/sdl/event_translator.h"
#include "platform/sdl/leak_check.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_rasterizer.h"
#include "platform/sdl/surface.h"
#include "platform/sdl/window_display.h"

namespace Platform::Sdl {

using Engine::PixelSize;

namespace {

using Window = Owned<SDL_Window, SDL_DestroyWindow>;

/// Leaves room for a title bar.
constexpr float ShareOfDesktop = 0.9f;
constexpr PixelSize SmallestWindow{270, 480};

/// Keeps SDL's video started.
class Video {
public:
    Video() {
        // Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // SDL leaves an ignored signal ignored, and a script starts its background jobs with this one so.
        std::signal(SIGINT, SIG_DFL);

        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            const SdlError error("There is no display to open a window on");
            SDL_Quit();
            throw error;
        }
        // Flat pictures drawn in order need no depth buffer, and one as large as the window costs its whole size again
        // wherever the graphics driver draws in software.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        SDL_StopTextInput();
    }

    Video(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

/// As tall as suits the desktop, in exactly the logical screen's proportions.
PixelSize StartingSize() {
    constexpr PixelSize Proportions{9, 16};
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return SmallestWindow;

    const float height = std::min(static_cast<float>(desktop.h) * ShareOfDesktop, Engine::ScreenSize.Y);
    const int unit = std::min(static_cast<int>(height) / Proportions.Height, desktop.w / Proportions.Width);
    return {Proportions.Width * unit, Proportions.Height * unit};
}

Window OpenWindow(const std::string& title) {
    const PixelSize size = StartingSize();
    Window window(
        Required(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width,
                                  size.Height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
                 "Cannot open a window"));
    SDL_SetWindowMinimumSize(window.get(), SmallestWindow.Width, SmallestWindow.Height);
    return window;
}

/// For a thread of its own.
std::unique_ptr<Engine::IAudioOutput> OpenAudioOnAWorker() {
    auto device = OpenAudio();
    // What SDL keeps for each thread that it did not start, such as its last error, goes only so.
    SDL_TLSCleanup();
    return device;
}

} // namespace

struct WindowBackend::Parts {
    explicit Parts(const std::string& title) : Frame(OpenWindow(title)), Display(WindowDisplay::Open(*Frame)) {}

    Video Library;
    // Opens while the window and its renderer come up, which take as long again.
    AudioOpening Audio{&OpenAudioOnAWorker};
    Window Frame;
    std::unique_ptr<WindowDisplay> Display;
    SdlRasterizer Rasterizer;
    EventTranslator Events;
};

WindowBackend::WindowBackend(const std::string& title) : _parts(std::make_unique<Parts>(title)) {
    KeepGraphicsDriversForTheLeakCheck();
    // Only now, since choosing a graphics driver makes the window anew, which would flicker.
    SDL_ShowWindow(_parts->Frame.get());
}

WindowBackend::~WindowBackend() = default;

void WindowBackend::SetIcon(const Engine::Bitmap& icon) {
    SDL_SetWindowIcon(_parts->Frame.get(), ToSurface(icon).get());
}

Engine::IDisplay& WindowBackend::Display() {
    return *_parts->Display;
}

Engine::IRasterizer& WindowBackend::Rasterizer() {
    return _parts->Rasterizer;
}

Engine::IAudioOutput& WindowBackend::Audio() {
    return _parts->Audio;
}

std::optional<Engine::BackendEvent> WindowBackend::PollEvent() {
    _parts->Audio.TakeOverIfOpen();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        WindowSize size{.Pixels = Display().Size()};
        SDL_GetWindowSize(_parts->Frame.get(), &size.Points.Width, &size.Points.Height);
        if (auto translated = _parts->Events.Translate(event, size)) return translated;
    }
    return std::nullopt;
}

void WindowBackend::SetTextInput(bool isOn) {
    isOn ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::string WindowBackend::Clipboard() const {
    const Owned<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void WindowBackend::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) throw SdlError("Cannot copy to the clipboard");
}

void WindowBackend::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) throw SdlError("Cannot open the link");
}

void WindowBackend::SetVerticalSync(bool isOn) {
    _parts->Display->SetVerticalSync(isOn);
}

void WindowBackend::SetKeepAwake(bool isOn) {
    isOn ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

} // namespace Platform::Sdl
