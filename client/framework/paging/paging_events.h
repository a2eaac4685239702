#pragma once

#include <string>

namespace Com::Orbelin::Framework {

/// Asks for a screen of the active group.
struct OpenScreenEvent {
    std::string ScreenName;
};

struct ChangeScreenIndexEvent {
    int Index = 0;
    bool Animate = false;
};

struct StartedSnappingToIndexEvent {
    int Index = 0;
};

struct SnappedToIndexEvent {
    int Index = 0;
};

struct ScreenGroupLoadedEvent {
    /// The name of the group.
    std::string ScreenName;
};

} // namespace Com::Orbelin::Framework
