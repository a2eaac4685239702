#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/record.h"

namespace VelkorGameAnalyticsSDK {

/// The attributes of a device event. What is not known is 0.
struct HardwareInfo {
    RECORD(HardwareInfo);
    FIELD_AS("graphicsDeviceVendorID", int, GraphicsDeviceVendorID);
    FIELD_AS("graphicsMemorySize", int, GraphicsMemorySize);
    FIELD_AS("graphicsMultiThreaded", int, GraphicsMultiThreaded);
    FIELD_AS("maxTextureSize", int, MaxTextureSize);
    FIELD_AS("operatingSystemFamily", std::string, OperatingSystemFamily);
    FIELD_AS("processorCount", int, ProcessorCount);
    /// In megahertz.
    FIELD_AS("processorFrequency", int, ProcessorFrequency);
    /// In megabytes.
    FIELD_AS("systemMemorySize", int, SystemMemorySize);
};

/// What the host tells the SDK, once, about the device and the application.
struct HookedPlatformInfo {
    static constexpr std::string_view ANDROID_OS = "Android";
    static constexpr std::string_view IPHONE_OS = "iPhone OS";

    /// One of the two above, or none.
    std::optional<std::string> Platform;
    std::string Model;
    std::string PlatformVersion;
    /// The system language's name: "English".
    std::string Locale;
    std::string DeviceIdentifier;
    HardwareInfo Hardware;
    std::string AppVersion;
    /// The folder of the event database and the session file.
    std::filesystem::path PersistentDataPath;
};

} // namespace VelkorGameAnalyticsSDK
