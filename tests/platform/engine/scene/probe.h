#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/engine/engine_fixture.h"

namespace Testing {

/// What the probes of one engine were told, as "Object.call", and what they should do on being told.
struct Diary {
    explicit Diary(Platform::Engine::Engine&) {}

    std::vector<std::string> Entries;
    std::map<std::string, std::function<void()>> Reactions;
};

/// Writes each call it gets into the diary.
class Probe final : public Platform::Engine::Component {
    void Note(const std::string& call) {
        Diary& diary = GetEngine().Use<Diary>();
        const std::string entry = Object().Name() + '.' + call;
        diary.Entries.push_back(entry);
        if (diary.Reactions.contains(entry)) diary.Reactions.at(entry)();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnSpawn() override { Note("spawn"); }
    void OnDespawn() override { Note("despawn"); }
};

class ProbeFixture : public EngineFixture {
protected:
    ProbeFixture() { Settings.Components.Add<Probe>({.ShortKey = "probe"}); }

    void On(const std::string& entry, std::function<void()> reaction) {
        GetEngine().Use<Diary>().Reactions[entry] = std::move(reaction);
    }

    /// The entries since the last time, as one line.
    std::string Calls() {
        return fmt::format("{}", fmt::join(std::exchange(GetEngine().Use<Diary>().Entries, {}), " "));
    }

    Platform::Engine::SceneTree& Scenes() { return GetEngine().Scenes(); }
};

} // namespace Testing
