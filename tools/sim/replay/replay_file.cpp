/*
 * Turns the JSON text of a replay into match terms and a list of actions. The file supplies the
 * game definition, two boosters and one charge for both players; the players' ids are the fixed
 * ones of `TwoPlayers`, and all delays are zero. Actions keep the order of the file.
 */
#include "tools/sim/replay/replay_file.h"

#include "platform/core/json.h"
#include "tools/sim/players/sample_terms.h"

namespace GlimoraSim {
namespace {

using Platform::JsonReader;
using Platform::Read;

void RequirePair(const JsonReader& json) {
    if (json.Size() != 2) json.FailExpecting("a list of two");
}

PieceIndex ReadCell(const JsonReader& json) {
    // Horizontal first: [3, 5] is X 3 and Y 5.
    const auto [x, y] = Read<std::array<int, 2>>(json);
    return {x, y};
}

template <class TEnumeration>
TEnumeration ReadKind(const JsonReader& json) {
    const auto kind = Read<TEnumeration>(json);
    // A value can be read and still be no member of the enumeration, so it is checked here, where
    // the reader can still report the place.
    if (!Platform::IsDefined(kind)) json.Fail(fmt::format("there is no kind {}", kind));
    return kind;
}

Action ReadAction(const JsonReader& json) {
    const auto swap = json.FindMember("Swap");
    const auto tool = json.FindMember("Tool");
    const auto booster = json.FindMember("Booster");
    // Each bool adds 0 or 1: an action with both a swap and a tool gives 2, an empty one 0, and
    // both are refused.
    if (swap.has_value() + tool.has_value() + booster.has_value() != 1) {
        json.Fail(R"(an action is exactly one of "Swap", "Tool" and "Booster")");
    }
    if (swap) {
        RequirePair(*swap);
        return SwapAction{ReadCell(swap->Element(0)), ReadCell(swap->Element(1))};
    }
    if (booster) return BoosterAction{ReadCell(*booster)};
    const auto cell = json.FindMember("At");
    // A tool may leave out "At" or set it to null, and then gets the cell (0, 0).
    return ToolAction{ReadKind<ToolType>(*tool), cell && !cell->IsNull() ? ReadCell(*cell) : PieceIndex{0, 0}};
}

PlayersData ReadPlayers(const JsonReader& file) {
    const JsonReader boosters = file.Member("Boosters");
    RequirePair(boosters);
    // The first booster goes to the player who starts.
    return TwoPlayers(ReadKind<BoosterType>(boosters.Element(0)), ReadKind<BoosterType>(boosters.Element(1)),
                      Read<int>(file.Member("Charge")));
}

Platform::JsonTree Parse(std::string_view json, const std::string& source) {
    try {
        return Platform::ParseJson(json);
    } catch (const Platform::JsonError& error) {
        // The text is parsed before there is a reader that knows the source, so the name is put in
        // front by hand.
        throw Platform::JsonError(fmt::format("{}: {}", source, error.what()));
    }
}

} // namespace

ReplayFile ParseReplay(std::string_view json, std::string source) {
    const JsonReader file(Parse(json, source), {.Source = source});
    ReplayFile replay{
        .Terms = {Read<GameDefinitionModel>(file.Member("GameDefinition")), ReadPlayers(file), NoDelays()}};
    const JsonReader actions = file.Member("Actions");
    for (std::size_t index = 0; index < actions.Size(); ++index) {
        replay.Actions.push_back(ReadAction(actions.Element(index)));
    }
    return replay;
}

} // namespace GlimoraSim
