/*
 * Turns names into sprites. A name becomes a drawing's path and perhaps a palette; the drawing is
 * read, recoloured if asked, and wrapped in a shared source that the library then keeps by name,
 * so that asking again touches no file. Sprites made from images or cut-outs share the same id
 * counter, but are not kept here. The two YAML files are read when first needed.
 */
#include "platform/engine/render/sprite_library.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/file.h"
#include "platform/core/yaml.h"
#include "platform/engine/render/sprite_source.h"

namespace Platform::Engine {
namespace {

constexpr std::string_view Extension = ".svg";
constexpr char PaletteMark = '@';

// Reading stands outside the try: only what the parser reports, which knows no file, gets the path
// put before it.
SvgDrawing ReadDrawing(const std::filesystem::path& file) {
    const std::string text = ReadFile(file);
    try {
        return SvgDrawing(text);
    } catch (const std::runtime_error& problem) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), problem.what()));
    }
}

// Alpha shrinks along with the colours, as premultiplied pixels need. Under a cover of alpha 128,
// a channel of 200 becomes 200 * 128 / 255 = 100, rounded down.
Pixel Covered(Pixel pixel, Pixel cover) {
    const auto channel = [&](int value) { return static_cast<std::uint8_t>(value * cover.A / 255); };
    return {channel(pixel.R), channel(pixel.G), channel(pixel.B), channel(pixel.A)};
}

} // namespace

SpriteLibrary::SpriteLibrary(std::filesystem::path folder, const IRasterizer& rasterizer)
    : _folder(std::move(folder)), _rasterizer(rasterizer) {}

const Sprite& SpriteLibrary::Get(std::string_view name) {
    if (const auto known = _sprites.find(name); known != _sprites.end()) return known->second;
    // If loading throws, nothing is kept and the next call tries again. Entries of a map do not
    // move, so references handed out earlier outlive later insertions.
    return _sprites.emplace(name, Load(name)).first->second;
}

const Sprite& SpriteLibrary::FromSheet(const std::string& sheet, int index) {
    const std::filesystem::path file = _folder / "sheets.yaml";
    if (_sheets.empty()) _sheets = LoadYaml<decltype(_sheets)>(file);

    const auto names = _sheets.find(sheet);
    if (names == _sheets.end() || index < 0 || index >= std::ssize(names->second)) {
        throw std::runtime_error(fmt::format("{}: there is no {}[{}]", file.string(), sheet, index));
    }
    return Get(names->second[static_cast<std::size_t>(index)]);
}

std::vector<std::string> SpriteLibrary::NamesIn(std::string_view subfolder) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder / subfolder)) {
        if (entry.path().extension() != Extension) continue;
        // Relative to the whole folder, not to the subfolder, and with forward slashes, so that
        // `Get` takes the name as it is.
        names.push_back(entry.path().lexically_relative(_folder).replace_extension().generic_string());
    }
    // A directory is walked in no set order.
    std::ranges::sort(names);
    return names;
}

Sprite SpriteLibrary::FromImage(std::string name, std::string_view bytes) {
    return FromBitmap(std::move(name), _rasterizer.DecodeImage(bytes));
}

Sprite SpriteLibrary::CutOut(const Sprite& picture, const Sprite& shape) {
    const auto* drawing = std::get_if<SvgDrawing>(&shape.Source().Content);
    if (!drawing) throw std::invalid_argument(fmt::format("The shape {} is no drawing.", shape.Name()));

    Bitmap cut = ToBitmap(picture);
    // Drawn at the picture's own size and without a frame, so that the two hold the same number of
    // pixels and pair up one to one.
    const Bitmap cover = _rasterizer.RasterizeSvg(drawing->DocumentOf(cut.Size()), Framing::Bare);
    std::ranges::transform(cut.Pixels(), cover.Pixels(), cut.Pixels().begin(), Covered);
    return FromBitmap(picture.Name(), std::move(cut));
}

Bitmap SpriteLibrary::ToBitmap(const Sprite& sprite) const {
    return sprite.Source().Rasterize(_rasterizer, 1);
}

std::string SpriteLibrary::ToPng(const Sprite& sprite) const {
    return _rasterizer.EncodePng(ToBitmap(sprite));
}

Sprite SpriteLibrary::FromBitmap(std::string name, Bitmap picture) {
    const Vector2 size{static_cast<float>(picture.Width()), static_cast<float>(picture.Height())};
    return Sprite(std::make_shared<SpriteSource>(
        SpriteSource{_nextId++, std::move(name), size, Vector2::All(0.5f), {}, std::move(picture)}));
}

Sprite SpriteLibrary::Load(std::string_view name) {
    // "pieces/bomb@red" splits into pieces/bomb.svg and the palette "red". Without a mark,
    // `substr` takes the whole name.
    const std::size_t mark = name.find(PaletteMark);
    SvgDrawing drawing = ReadDrawing(_folder / fmt::format("{}{}", name.substr(0, mark), Extension));
    if (mark != std::string_view::npos) {
        // Both arguments are references into `_palettes`. Whichever call fills the map leaves it
        // filled, so the other does not load it anew and the first reference holds.
        drawing.Recolour(PaletteNamed("key"), PaletteNamed(std::string(name.substr(mark + 1))));
    }
    // Braces evaluate from left to right, so the size, pivot and borders are read before the
    // drawing is moved from.
    return Sprite(std::make_shared<SpriteSource>(SpriteSource{_nextId++, std::string(name), drawing.Size(),
                                                              drawing.Pivot(), drawing.Borders(), std::move(drawing)}));
}

const Palette& SpriteLibrary::PaletteNamed(const std::string& name) {
    const std::filesystem::path file = _folder / "palettes.yaml";
    if (_palettes.empty()) _palettes = LoadYaml<decltype(_palettes)>(file);

    const auto palette = _palettes.find(name);
    if (palette == _palettes.end()) {
        throw std::runtime_error(fmt::format("{}: there is no palette \"{}\"", file.string(), name));
    }
    return palette->second;
}

} // namespace Platform::Engine
