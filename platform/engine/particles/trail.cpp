#include "platform/engine/particles/trail.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/engine.h"
#include "platform/engine/scene/scene_object.h"

namespace Platform::Engine {
namespace {

/// The ribbon has at most this many pieces, however quick the frames are.
constexpr int Pieces = 32;
/// The ends of the pieces, the head, and one beyond the tail.
constexpr int MostMarks = Pieces + 3;

} // namespace

void Trail::AfterRead() const {
    if (_life <= 0) throw std::invalid_argument("life must be above 0");
}

void Trail::OnEnable() {
    _marks.reserve(MostMarks);
    _strip.reserve(MostMarks);
}

void Trail::OnLateFrame() {
    for (Mark& mark : _marks) mark.Age += GetEngine().Time().Delta();
    while (_marks.size() > 1 && _marks.at(1).Age >= _life) _marks.erase(_marks.begin());

    // The head is carried along until it is far enough in time from the mark before it to stay.
    if (_marks.size() > 1 && _marks.at(_marks.size() - 2).Age - _marks.back().Age < _life / Pieces) _marks.pop_back();
    _marks.push_back({Object().WorldPosition()});
}

void Trail::Draw(DrawList& list) {
    const float halfWidth = _width * Object().LocalToWorld().AxisX.Length() / 2;
    _strip.clear();
    for (std::size_t index = 0; index < _marks.size(); ++index) {
        const Mark& mark = _marks.at(index);
        const Vector2 before = _marks.at(index == 0 ? 0 : index - 1).Position;
        const Vector2 ahead = (_marks.at(std::min(index + 1, _marks.size() - 1)).Position - before).Normalized();
        if (ahead == Vector2::Zero()) continue;

        const float lived = Clamp01(mark.Age / _life);
        const Vector2 left = Vector2{-ahead.Y, ahead.X} * (halfWidth * _widthOverLife.At(lived));
        const Color tint = _color * _colorOverLife.At(lived) * Color::White().WithAlpha(_alphaOverLife.At(lived));
        _strip.push_back({mark.Position + left, mark.Position - left, 1 - lived, tint});
    }
    const auto sorted = list.Sorted({_layer, _order});
    list.AddStrip(_sprite, list.WorldToScreen(), _strip, _blend);
}

} // namespace Platform::Engine
