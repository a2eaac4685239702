/*
 * Turns a piece's colour, and its kind if it is special, into a sprite. Both lookups share one
 * index rule, and `at` guards the lists.
 */
#include "client/app/data/piece_variables_container.h"

#include "client/app/data/singleton_data_asset_instance.h"
#include "platform/core/json.h"

namespace Game::Containers {

namespace {

// Red gives 0 and the colour numbered one above it gives 1. The subtraction is unsigned, so a
// colour numbered below Red wraps to a huge index, which `at` rejects.
std::size_t IndexOf(PieceColor color) {
    return static_cast<std::size_t>(ToNumber(color)) - ToNumber(PieceColor::Red);
}

} // namespace

const Sprite& SpecialPieceSpriteCollection::GetSpriteOfColor(PieceColor color) const {
    return Sprites.at(IndexOf(color));
}

const Sprite& PieceVariablesContainer::GetSimplePieceSprite(PieceColor color) const {
    return SimplePieceSprites.at(IndexOf(color));
}

const Sprite& PieceVariablesContainer::GetSpecialPieceSprite(SpecialPieceType type, PieceColor color) const {
    const auto* collection = FindRow(SpecialPieceSprites, &SpecialPieceSpriteCollection::Type, type);
    if (!collection) throw std::out_of_range(fmt::format("There are no sprites for the special piece {}.", type));
    return collection->GetSpriteOfColor(color);
}

DEFINE_OUT_OF_LINE_READER(PieceVariablesContainer);

} // namespace Game::Containers

template class Game::Containers::SingletonDataAsset<Game::Containers::PieceVariablesContainer>;
