#pragma once

#include <filesystem>
#include <memory>

namespace Platform {
class JsonReader;
}

namespace Platform::Engine {

/// A loaded sound, cheap to copy. As a field it reads a name: `match` is assets/audio/match.wav or .ogg.
/// An empty one throws when asked about itself.
class Sound {
public:
    Sound() = default;
    Sound(std::filesystem::path file, float seconds);

    explicit operator bool() const { return _recording != nullptr; }
    bool operator==(const Sound&) const = default;

    const std::filesystem::path& File() const { return Get().File; }
    /// In seconds.
    float Length() const { return Get().Seconds; }

    void ReadJson(const JsonReader& json);

private:
    struct Recording {
        std::filesystem::path File;
        float Seconds;
    };

    const Recording& Get() const;

    std::shared_ptr<const Recording> _recording;
};

} // namespace Platform::Engine
