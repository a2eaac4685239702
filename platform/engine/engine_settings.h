#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/engine/assets/component_table.h"
#include "platform/engine/device/log.h"

namespace Platform::Engine {

/// The engine's own components, to which a game adds its own.
ComponentTable EngineComponents();

struct EngineSettings {
    std::filesystem::path AssetFolder;
    /// Without one, the preferences and the device id last only as long as the engine.
    std::optional<std::filesystem::path> ProfileFolder;
    /// The components that scenes and templates may name.
    ComponentTable Components = EngineComponents();
    LogSink Log = WriteToConsole;
    /// Without one, every run looks a little different.
    std::optional<std::uint32_t> VisualSeed;
    /// Switches on the development keys and the debug panel.
    bool IsDebug = false;
};

} // namespace Platform::Engine
