#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/file.h"
#include "platform/engine/device/graphics_card.h"
#include "platform/engine/lifetime/signal.h"

namespace Platform::Engine {

enum class DevicePlatform { Android, IPhone, MacOS };

/// The phone that the game takes itself to be on. The fields are plain so that a test can play another one.
class Device {
public:
    static constexpr int DefaultFrameRate = 60;

    /// Makes the profile folder and the id in it if they are not there yet.
    explicit Device(const std::optional<std::filesystem::path>& profileFolder);

    void CopyToClipboard(std::string_view text) { ClipboardWritten.Emit(text); }
    void OpenUrl(std::string_view url) { UrlOpened.Emit(url); }

    /// The files of the profile that could not be used in this run, and were moved aside so that the game could
    /// start anew. Whoever finds one adds it; the game tells the player of each. First, since the id may add one.
    std::vector<SetAsideFile> SetAside;
    /// Where files that outlast the run belong; none when nothing is to be kept.
    const std::optional<std::filesystem::path> ProfileFolder;
    /// Random, and the same in every run with this profile.
    std::string UniqueId;
    /// The user's language as two lower-case letters: "tr".
    std::string Language;
    std::string Model;
    std::string OperatingSystem;
    DevicePlatform RunsOn = DevicePlatform::Android;
    /// The pixels of the screen's height that lie outside its safe area, as under a notch.
    float UnsafeHeight = 0;
    GraphicsCard Graphics;

    int TargetFrameRate = DefaultFrameRate;
    bool VerticalSync = true;
    bool KeepsScreenAwake = false;
    /// While it is off, a window's loop draws nothing, and spends the frames' time reading the network instead.
    bool DrawsFrames = true;

    /// The back end listens to these.
    Signal<std::string_view> ClipboardWritten;
    Signal<std::string_view> UrlOpened;
};

} // namespace Platform::Engine
