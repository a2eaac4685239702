/*
 * Dresses and tints the figure through the same parts that clips animate, so skins change resting
 * sprites and the tint lies over any clip's colours. Loading gathers the slots with their own
 * sprites, and everything later works from that set.
 */
#include "platform/engine/animation/skeleton.h"

#include <stdexcept>

#include "platform/engine/assets/references.h"

namespace Platform::Engine {

void Skin::ReadJson(const JsonReader& json) {
    json.ForEachMember([this](const std::string& path, const JsonReader& sprite) {
        SceneObject& object = sprite.Context<AssetContext>().Resolve(path, sprite);
        if (!Appearance(object).HasSprite()) sprite.Fail("the object shows no sprite");
        Slots.push_back({object, Read<Sprite>(sprite)});
    });
}

const Clip& Skeleton::LastClip() const {
    if (Clips().empty()) throw std::logic_error(fmt::format("{} has no clips.", Object().Path()));
    return Clips().back();
}

void Skeleton::SetColor(Color color) {
    _color = color;
    ShowTint(IsRunning());
}

void Skeleton::SetSkins(std::initializer_list<std::string_view> names) {
    // Looks every name up first, so that an unknown one throws before any sprite changes.
    for (const std::string_view name : names) SkinNamed(name);
    // Takes off the earlier skins, whose slots the new ones may not cover.
    Wear(_bare);
    for (const std::string_view name : names) Wear(SkinNamed(name));
}

void Skeleton::OnLoaded() {
    ClipPlayer::OnLoaded();
    AddSlots(Object());
    // Needs the slots gathered above; they stay hidden until OnEnable.
    ShowTint(false);
}

void Skeleton::AddSlots(SceneObject& bone) {
    // Asks for a colour rather than a sprite, so that texts are tinted too; their sprite is empty.
    if (const Appearance appearance(bone); appearance.HasColor()) _bare.Slots.push_back({bone, appearance.GetSprite()});
    for (SceneObject* child : bone.Children()) {
        // A skeleton further down keeps its own slots.
        if (!child->Find<Skeleton>()) AddSlots(*child);
    }
}

const Skin& Skeleton::SkinNamed(std::string_view name) const {
    const auto skin = _skins.find(name);
    if (skin == _skins.end()) throw std::invalid_argument(fmt::format("{} has no skin \"{}\".", Object().Path(), name));
    return skin->second;
}

void Skeleton::Wear(const Skin& skin) {
    for (const auto& [object, sprite] : skin.Slots) {
        if (object) PartFor(*object).SetRestingSprite(sprite);
    }
}

void Skeleton::ShowTint(bool isShown) {
    for (const Skin::Slot& slot : _bare.Slots) {
        // The clear tint hides the slot without losing its colour, which the part's appearance
        // keeps.
        if (slot.Object) PartFor(*slot.Object).SetTint(isShown ? _color : Color::Clear());
    }
}

} // namespace Platform::Engine
