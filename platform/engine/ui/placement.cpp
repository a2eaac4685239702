/*
 * Reads points, anchors and insets from JSON. A list of four is taken as edges, a text as a name
 * from the table, and the rest as a vector. RelativePoint reads itself as Anchors and accepts only
 * those whose two corners meet, so that both share the same names.
 */
#include "platform/engine/ui/placement.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/core/json.h"

namespace Platform::Engine {
namespace {

struct NamedAnchors {
    std::string_view Name;
    Anchors Place;
};

// Both corners lie on one point, so the rectangle stretches along neither axis.
constexpr Anchors At(float x, float y) {
    return {{x, y}, {x, y}};
}

constexpr auto Names = std::to_array<NamedAnchors>({
    {"center", At(0.5f, 0.5f)},
    {"top", At(0.5f, 1)},
    {"bottom", At(0.5f, 0)},
    {"left", At(0, 0.5f)},
    {"right", At(1, 0.5f)},
    {"top-left", At(0, 1)},
    {"top-right", At(1, 1)},
    {"bottom-left", At(0, 0)},
    {"bottom-right", At(1, 0)},
    {"stretch", Anchors::Stretched()},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
});

using Edges = std::array<float, 4>;

bool HoldsEdges(const JsonReader& json) {
    return json.IsList() && json.Size() == Edges().size();
}

Anchors Named(const JsonReader& json) {
    const auto named = std::ranges::find(Names, json.Text(), &NamedAnchors::Name);
    // The dereference below relies on this call not returning.
    if (named == Names.end()) json.FailExpecting("a place such as center, top-left, stretch or stretch-top");
    return named->Place;
}

} // namespace

void RelativePoint::ReadJson(const JsonReader& json) {
    Anchors anchors;
    anchors.ReadJson(json);
    // "top" puts both corners at (0.5, 1) and passes; "stretch-top" runs from (0, 1) to (1, 1) and
    // is refused.
    if (anchors.Min != anchors.Max) json.FailExpecting("a point such as center, top-left or [0.5, 1]");
    Fraction = anchors.Min;
}

void Anchors::ReadJson(const JsonReader& json) {
    if (json.IsText()) {
        *this = Named(json);
    } else if (HoldsEdges(json)) {
        // The order differs from that of Insets, where top comes second: here [0, 0, 1, 0.5] is
        // the lower half of the parent.
        const auto [left, bottom, right, top] = Read<Edges>(json);
        *this = {{left, bottom}, {right, top}};
    } else {
        Min = Max = Read<Vector2>(json);
    }
}

void Insets::ReadJson(const JsonReader& json) {
    if (HoldsEdges(json)) {
        const auto [left, top, right, bottom] = Read<Edges>(json);
        *this = {left, top, right, bottom};
    } else {
        // [10, 4] gives 10 on the left and right, and 4 at the top and bottom.
        const auto each = Read<Vector2>(json);
        *this = {each.X, each.Y, each.X, each.Y};
    }
}

} // namespace Platform::Engine
