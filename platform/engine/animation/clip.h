#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/sprite.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/tween/keyframes.h"

namespace Platform::Engine {

/// Keyframes in seconds. A list of bare values is refused: it has no times, and could be taken for one vector.
template <class T>
class Track : public Keyframes<T> {
public:
    void ReadJson(const JsonReader& json) {
        if (json.IsList() && json.Size() > 0 && !json.Element(0).IsList()) json.FailExpecting("keys: [[time, value]]");
        Keyframes<T>::ReadJson(json);
    }

    /// `fallback` if there are no keys.
    T At(float time, T fallback) const { return this->IsEmpty() ? fallback : Keyframes<T>::At(time); }
};

/// What a clip does to one object. Its placement changes relative to its rest; the other values are replaced.
struct Tracks {
    RECORD(Tracks);
    /// Added to the position; `X` and `Y` are added as well, and can each have their own eases.
    FIELD(Track<Vector2>, Position);
    FIELD(Track<float>, X);
    FIELD(Track<float>, Y);
    /// Degrees added.
    FIELD(Track<float>, Rotation);
    /// A factor.
    FIELD(Track<Vector2>, Scale);
    /// Leaves the alpha alone.
    FIELD_AS("Color", Track<Color>, Hue);
    /// The canvas group's, if the object has one.
    FIELD(Track<float>, Alpha);
    FIELD_AS("Sprite", Track<Sprite>, Picture);
    FIELD(Track<bool>, Active);

    /// The time of the last key.
    float End() const;
};

/// One named animation of an object and those below it.
class Clip {
public:
    struct Part {
        Handle<SceneObject> Object;
        Tracks Keys;
    };

    Clip(std::string name, const JsonReader& json);

    const std::string& Name() const { return _name; }
    /// In seconds: `length` if that is given, or else up to the last key.
    float Duration() const { return _duration; }
    bool Loops() const { return _loops; }
    /// The seconds over which it takes over from what was shown before.
    float Mix() const { return _mix; }
    /// The clip that follows. Without one, the last pose stays.
    const std::optional<std::string>& Next() const { return _next; }

    const std::vector<Part>& Parts() const { return _parts; }
    /// Null if it leaves the object alone.
    const Tracks* TracksOf(const Handle<SceneObject>& object) const;

private:
    void AddPart(std::string_view path, Tracks tracks, const JsonReader& place);

    std::string _name;
    std::vector<Part> _parts;
    float _duration = 0;
    bool _loops = false;
    float _mix = 0;
    std::optional<std::string> _next;
};

/// Clips by name, in the order written. Reading again, as a template's user does, adds clips and replaces namesakes.
class ClipList {
public:
    const std::vector<Clip>& All() const { return _clips; }
    /// Throws `std::invalid_argument` if there is none.
    const Clip& Named(std::string_view name) const;

    void ReadJson(const JsonReader& json);

private:
    std::vector<Clip> _clips;
};

} // namespace Platform::Engine
