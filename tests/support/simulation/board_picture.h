#pragma once

#include <initializer_list>
#include <iosfwd>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "shared/state/context/server_context.h"

namespace Testing {

/// A board as text, from the top row down, with blanks between the cells.
///
///     R Y B O G P   a piece of that colour; after it   - | rocket   * bomb   + propeller   ! lightning
///     .             background: orange, green and purple in stripes, which offer neither a match nor a move
///     _             an empty cell
///
/// A picture with fewer rows than the board shows the bottom rows; those above are background.
class BoardPicture {
public:
    /// All background.
    BoardPicture() = default;
    BoardPicture(std::initializer_list<std::string_view> rows);

    /// The board as it stands, with the pieces of `backgroundIds` as background while they are ordinary.
    static BoardPicture Of(const ZQ::Tessaro::SharedSimulation::ServerContext& context,
                           const std::set<int>& backgroundIds = {});

    /// Repaints a full board. No piece moves or gets a new id, so the rules notice nothing but the emptied cells.
    /// Gives the ids of the background's pieces.
    std::set<int> PaintOn(const ZQ::Tessaro::SharedSimulation::ServerContext& context) const;

    bool operator==(const BoardPicture& other) const;
    friend std::ostream& operator<<(std::ostream& stream, const BoardPicture& picture);

private:
    std::string_view CellAt(int x, int y) const;

    /// From the bottom row up.
    std::vector<std::vector<std::string>> _rows;
};

} // namespace Testing
