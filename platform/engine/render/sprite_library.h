#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/backend/rasterizer.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/svg_drawing.h"

namespace Platform::Engine {

/// The sprites of a folder, by name. It reads and checks a file when first asked, and rasterises nothing.
class SpriteLibrary {
public:
    SpriteLibrary(std::filesystem::path folder, const IRasterizer& rasterizer);

    /// "pieces/heart" is pieces/heart.svg; "pieces/bomb@red" is that drawing in the palette "red".
    /// A missing or broken one throws, naming the file.
    const Sprite& Get(std::string_view name);
    /// An entry of sheets.yaml.
    const Sprite& FromSheet(const std::string& sheet, int index);
    /// The names of all drawings in a subfolder and below it.
    std::vector<std::string> NamesIn(std::string_view subfolder = {}) const;

    /// A sprite from the bytes of a PNG or JPEG file, with its pivot at the centre. It lives as long as its copies.
    Sprite FromImage(std::string name, std::string_view bytes);
    /// The part of a picture that a shape, stretched over it, covers: a round avatar from a square photograph.
    Sprite CutOut(const Sprite& picture, const Sprite& shape);

    /// A sprite at its own size.
    Bitmap ToBitmap(const Sprite& sprite) const;
    /// The same as the bytes of a PNG file.
    std::string ToPng(const Sprite& sprite) const;

private:
    Sprite Load(std::string_view name);
    Sprite FromBitmap(std::string name, Bitmap picture);
    const Palette& PaletteNamed(const std::string& name);

    std::filesystem::path _folder;
    const IRasterizer& _rasterizer;
    std::map<std::string, Sprite, std::less<>> _sprites;
    std::map<std::string, Palette> _palettes;
    std::map<std::string, std::vector<std::string>> _sheets;
    std::uint32_t _nextId = 0;
};

} // namespace Platform::Engine
