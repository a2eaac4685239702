#pragma once

#include <string>
#include <string_view>

#include "platform/engine/render/paint.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/ui/graphic.h"

namespace Platform::Engine {

ENUMERATION(FillOrigin, Left, Right);

/// A sprite over its rectangle, nine-sliced if the sprite has borders; without a sprite, a flat colour.
/// A rectangle with no size of its own takes the sprite's.
class Image final : public Graphic {
public:
    const Sprite& GetSprite() const { return _sprite; }
    /// An image that has had a sprite draws nothing when given an empty one.
    void SetSprite(Sprite sprite);
    /// By name: "ui/button@gold". Throws when there is none.
    void SetSprite(std::string_view name);
    /// The same drawing in another palette.
    void SetPalette(std::string_view palette);

    /// The part of its width that is shown, 0 to 1. A sliced sprite keeps both of its ends; any other is cut.
    float FillAmount() const { return _fill; }
    void SetFillAmount(float amount);
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    /// The filled part of its rectangle.
    Rect FilledRect() const;

    /// 1 is the sprite's own colours, 0 grey.
    float Saturation() const { return _saturation; }
    void SetSaturation(float saturation) { _saturation = saturation; }

    void Draw(DrawList& list, const UiContext& context) override;
    std::optional<Vector2> ContentSize() override;

private:
    void OnLoaded() override;
    void TakeSpriteSize();
    Rect SpriteArea() const;

    RECORD(Image, Graphic);
    FIELD(Sprite, _sprite);
    /// Replaces the palette in the sprite's name, so that one style can colour any drawing.
    FIELD(std::optional<std::string>, _palette);
    FIELD(float, _fill, 1);
    FIELD(FillOrigin, _fillOrigin, FillOrigin::Left);
    FIELD(float, _saturation, 1);
    FIELD(BlendMode, _blend, BlendMode::Normal);
    /// Fits a sprite without borders into the rectangle rather than stretching it.
    FIELD(bool, _keepAspect);
    FIELD(float, _borderScale, 1);

    bool _hasHadSprite = false;
};

} // namespace Platform::Engine
