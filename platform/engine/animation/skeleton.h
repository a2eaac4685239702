#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/animation/clip_player.h"

namespace Platform::Engine {

/// The sprites that a skin gives to some of a skeleton's slots, written as `{Hand: art/glove, Hat: null}`.
struct Skin {
    struct Slot {
        Handle<SceneObject> Object;
        Sprite Worn;
    };

    std::vector<Slot> Slots;

    void ReadJson(const JsonReader& json);
};

/// A figure whose bones are the objects below it, and whose slots are their sprites, images and texts.
/// It is hidden while it is disabled. `Clear()` gives the setup pose: the figure as its template has it.
class Skeleton final : public ClipPlayer {
public:
    /// Throws when there is none.
    const Clip& LastClip() const;

    Color GetColor() const { return _color; }
    /// Multiplies the colour of every slot.
    void SetColor(Color color);

    /// Wears these skins together, the later over the earlier. Other slots show their template's sprites.
    /// An unknown name throws, and changes nothing.
    void SetSkins(std::initializer_list<std::string_view> names);

private:
    void OnLoaded() override;
    void OnEnable() override { ShowTint(true); }
    void OnDisable() override { ShowTint(false); }
    void OnDespawn() override { Clear(); }

    void AddSlots(SceneObject& bone);
    const Skin& SkinNamed(std::string_view name) const;
    void Wear(const Skin& skin);
    /// Shown only while running: one that is disabled before its object first wakes gets no `OnDisable`.
    void ShowTint(bool isShown);

    RECORD(Skeleton, ClipPlayer);
    using Skins = std::map<std::string, Skin, std::less<>>;
    FIELD(Skins, _skins);
    FIELD(Color, _color);

    /// Every slot, with its template's sprite.
    Skin _bare;
};

} // namespace Platform::Engine
