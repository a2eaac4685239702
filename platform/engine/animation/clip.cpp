/*
 * Turns JSON into clips and refuses faulty ones while reading, so that playing need not check
 * them. A clip is read as a whole, its paths are resolved to objects one part at a time, and its
 * length is settled last. The list keeps names unique and checks links between clips once all of
 * them are in.
 */
#include "platform/engine/animation/clip.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/engine/animation/appearance.h"
#include "platform/engine/assets/references.h"

namespace Platform::Engine {
namespace {

/// A clip as it is written: the tracks of the player's own object stand beside the settings.
struct ClipText : Tracks {
    RECORD(ClipText, Tracks);
    using TracksByPath = std::map<std::string, Tracks>;
    FIELD(TracksByPath, Parts);
    FIELD(std::optional<float>, Length);
    FIELD_AS("Loop", bool, Loops);
    FIELD(float, Mix);
    FIELD(std::optional<std::string>, Next);
};

} // namespace

float Tracks::End() const {
    float end = 0;
    ForEachField(*this, [&](FieldInfo, const auto& track) { end = std::max(end, track.End()); });
    return end;
}

Clip::Clip(std::string name, const JsonReader& json) : _name(std::move(name)) {
    const auto text = Read<ClipText>(json);
    // Passed by value as plain Tracks, which leaves the settings behind. This part is added even
    // when it has no keys.
    AddPart(".", text, json);
    for (const auto& [path, tracks] : text.Parts) AddPart(path, tracks, json.Member("parts").Member(path));

    // The parts have raised the duration to their last key by now, so this must follow them. Keys
    // ending at 0.8 and 1.2 give 1.2, unless a length says otherwise.
    _duration = text.Length.value_or(_duration);
    _loops = text.Loops;
    _mix = text.Mix;
    _next = text.Next;
    if (_duration < 0 || _mix < 0) json.Fail("a clip's times cannot be negative");
    // The player takes a lap's remainder by the duration, which must not be 0, and prefers a next
    // clip to another lap, so a loop with one would never repeat.
    if (_loops && (_duration == 0 || _next)) json.Fail("a clip that loops needs a length, and has no next one");
}

void Clip::AddPart(std::string_view path, Tracks tracks, const JsonReader& place) {
    SceneObject& object = place.Context<AssetContext>().Resolve(path, place);
    const Appearance appearance(object);
    if (!tracks.Picture.IsEmpty() && !appearance.HasSprite()) place.Fail("the object shows no sprite");
    if (!tracks.Hue.IsEmpty() && !appearance.HasColor()) place.Fail("the object has no colour");
    if (!tracks.Alpha.IsEmpty() && !appearance.HasAlpha()) place.Fail("the object has no alpha");
    // Two paths can lead to one object, and TracksOf finds only the first part, so the second
    // would never be shown.
    if (TracksOf(object)) place.Fail("the clip already has tracks for this object");

    _duration = std::max(_duration, tracks.End());
    _parts.push_back({object, std::move(tracks)});
}

const Tracks* Clip::TracksOf(const Handle<SceneObject>& object) const {
    const auto part = std::ranges::find(_parts, object, &Part::Object);
    return part == _parts.end() ? nullptr : &part->Keys;
}

const Clip& ClipList::Named(std::string_view name) const {
    const auto clip = std::ranges::find(_clips, name, &Clip::Name);
    if (clip == _clips.end()) throw std::invalid_argument(fmt::format("there is no clip \"{}\"", name));
    return *clip;
}

void ClipList::ReadJson(const JsonReader& json) {
    json.ForEachMember([this](const std::string& name, const JsonReader& value) {
        if (const auto namesake = std::ranges::find(_clips, name, &Clip::Name); namesake != _clips.end()) {
            *namesake = Clip(name, value);
        } else {
            _clips.emplace_back(name, value);
        }
    });
    // Checked after the whole list is read, so a clip may name one that is written further down or
    // came from an earlier reading.
    for (const Clip& clip : _clips) {
        if (clip.Next() && std::ranges::count(_clips, *clip.Next(), &Clip::Name) == 0) {
            json.Fail(fmt::format("\"{}\" is to be followed by \"{}\", which is missing", clip.Name(), *clip.Next()));
        }
    }
}

} // namespace Platform::Engine
