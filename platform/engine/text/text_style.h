#pragma once

#include <optional>

#include "platform/core/enumeration.h"
#include "platform/core/record.h"
#include "platform/engine/backend/rasterizer.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/vector2.h"

namespace Platform::Engine {

ENUMERATION(HorizontalAlignment, Left, Center, Right);
ENUMERATION(VerticalAlignment, Top, Middle, Bottom);

/// What decides where the characters of a text go. Spacings are in hundredths of the font size.
struct TextStyle {
    FontWeight Weight = FontWeight::Heavy;
    float Size = 48;
    /// Takes the largest size from `MinSize` to `MaxSize` that fits the box, in place of `Size`.
    bool AutoSize = false;
    float MinSize = 18;
    float MaxSize = 72;
    HorizontalAlignment Horizontal = HorizontalAlignment::Center;
    VerticalAlignment Vertical = VerticalAlignment::Middle;
    bool Wrap = true;
    /// Off, tags are shown as they stand: for names and whatever else comes from outside.
    bool RichText = true;
    float CharacterSpacing = 0;
    float WordSpacing = 0;
    float LineSpacing = 0;
    float ParagraphSpacing = 0;

    bool operator==(const TextStyle&) const = default;
};

struct TextGradient {
    RECORD(TextGradient);
    FIELD(Color, Top, Color::White());
    FIELD(Color, Bottom, Color::White());
};

/// How a text is coloured. Lengths are fractions of the font size. Changing it needs no new layout.
struct TextPaint {
    /// A colour tag replaces its hue. Its alpha fades everything: outline, shadow and inline sprites too.
    Color Tint = Color::White();
    std::optional<TextGradient> Gradient;
    Color OutlineColor = Color::FromBytes(0x1b, 0x0c, 0x47);
    float OutlineWidth = 0.1f;
    /// Transparent for no shadow.
    Color ShadowColor = Color::Clear();
    Vector2 ShadowOffset = {0, -0.07f};
};

} // namespace Platform::Engine
