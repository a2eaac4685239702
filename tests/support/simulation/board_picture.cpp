/*
 * Translates between rows of text and the pieces of a simulated board. Painting changes the pieces
 * in place and returns the ids of those painted as background; drawing takes these ids back, to
 * show such pieces as background again. Rows are stored from the bottom up, so that a row's index
 * is its y, while text is read and written from the top down.
 */
#include "tests/support/simulation/board_picture.h"

#include <algorithm>
#include <array>
#include <ostream>

#include "platform/core/text.h"
#include "shared/board/geometry/board_extensions.h"

namespace Testing {
namespace {

using namespace ZQ::Tessaro::SharedSimulation;

constexpr std::string_view Background = ".";
constexpr std::string_view Empty = "_";

// Each sign stands at its enumeration's number.
constexpr std::string_view ColorSigns = " RYBOGP";
// The signs are used both ways: '*' stands at 4, so it is read as kind 4, and kind 4 is drawn as
// '*'.
constexpr std::string_view KindSigns = " +-|*!";

template <class TEnumeration>
TEnumeration ValueOf(char sign, std::string_view signs) {
    const std::size_t number = signs.find(sign);
    if (number == std::string_view::npos) throw std::invalid_argument(fmt::format("Unknown sign '{}'.", sign));
    return static_cast<TEnumeration>(number);
}

// Cell (2, 3) has the sum 5, and 5 % 3 = 2 gives purple. Three neighbours in a line have three
// different colours, and a swap brings in just one piece, so at most two become equal.
PieceColor BackgroundColorAt(PieceIndex cell) {
    constexpr std::array Stripes{PieceColor::Orange, PieceColor::Green, PieceColor::Purple};
    return Stripes.at((cell.X + cell.Y) % Stripes.size());
}

void Paint(const ServerEntity& piece, std::string_view cell) {
    if (cell == Empty) return piece.Destroy();

    const bool isBackground = cell == Background;
    piece.ReplacePiece(isBackground ? BackgroundColorAt(piece.pieceIndex().Value)
                                    : ValueOf<PieceColor>(cell.front(), ColorSigns));
    piece.isSpecialGift(false);
    // An earlier special goes first, so that a cell of one sign leaves an ordinary piece. "R*"
    // then becomes red with a bomb.
    if (piece.hasSpecialPiece()) piece.RemoveSpecialPiece();
    if (cell.size() > 1) piece.AddSpecialPiece(ValueOf<SpecialPieceType>(cell.back(), KindSigns));
}

std::string Draw(const ServerEntity& piece, const std::set<int>& backgroundIds) {
    if (!piece) return std::string(Empty);

    const std::string color(1, ColorSigns.at(Platform::ToNumber(piece.piece().Color)));
    // Comes before the background check: a background piece that has turned special shows its
    // colour and kind.
    if (piece.hasSpecialPiece()) return color + KindSigns.at(Platform::ToNumber(piece.specialPiece().Type));
    return backgroundIds.contains(piece.pieceId().Value) ? std::string(Background) : color;
}

} // namespace

BoardPicture::BoardPicture(std::initializer_list<std::string_view> rows) {
    for (const std::string_view row : rows) {
        // Each row goes in below the earlier ones, so the last one given ends at y = 0.
        std::vector<std::string>& cells = *_rows.emplace(_rows.begin());
        for (const std::string_view cell : Platform::Split(row, ' ')) {
            // Several blanks in a row yield empty words, which are no cells.
            if (!cell.empty()) cells.emplace_back(cell);
        }
    }
}

BoardPicture BoardPicture::Of(const ServerContext& context, const std::set<int>& backgroundIds) {
    BoardPicture picture;
    for (int y = 0; y < GetBoardHeight(context); ++y) {
        std::vector<std::string>& row = picture._rows.emplace_back();
        for (int x = 0; x < GetBoardWidth(context); ++x) {
            row.push_back(Draw(context.GetEntityWithPieceIndex({x, y}), backgroundIds));
        }
    }
    return picture;
}

std::set<int> BoardPicture::PaintOn(const ServerContext& context) const {
    std::set<int> backgroundIds;
    // Visits pieces, not cells, so a cell that is already empty stays empty whatever the picture
    // shows there.
    for (const ServerEntity& piece : context.GetEntities(ServerMatcher::PieceIndex())) {
        const std::string_view cell = CellAt(piece.pieceIndex().Value.X, piece.pieceIndex().Value.Y);
        if (cell == Background) backgroundIds.insert(piece.pieceId().Value);
        Paint(piece, cell);
    }
    return backgroundIds;
}

std::string_view BoardPicture::CellAt(int x, int y) const {
    // Just missing rows count as background. A row that is too short throws, so rows must be as
    // wide as the board.
    return y < std::ssize(_rows) ? std::string_view(_rows.at(y).at(x)) : Background;
}

bool BoardPicture::operator==(const BoardPicture& other) const {
    // Walks the higher picture, so the rows that the other lacks are compared with background.
    const auto& rows = _rows.size() > other._rows.size() ? _rows : other._rows;
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows.at(y)); ++x) {
            if (CellAt(x, y) != other.CellAt(x, y)) return false;
        }
    }
    return true;
}

std::ostream& operator<<(std::ostream& stream, const BoardPicture& picture) {
    for (auto row = picture._rows.rbegin(); row != picture._rows.rend(); ++row) {
        // Pads each cell to two characters, which keeps "R" and "R*" in line.
        stream << fmt::format("\n    {:2}", fmt::join(*row, " "));
    }
    return stream << '\n';
}

} // namespace Testing
