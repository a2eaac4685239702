/*
 * Reads the recipe values that JSON may spell in more than one way, and checks a recipe as a
 * whole. Faults in a burst list are reported on the element concerned, while the rules in
 * AfterRead throw invalid_argument. The emitter relies on them when it divides by a life or counts
 * laps.
 */
#include "platform/engine/particles/particle_recipe.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Platform::Engine {
namespace {

constexpr int HighestLimit = 10000;
/// A shorter lap would be many laps a frame.
constexpr float ShortestLap = 0.01f;

void Require(bool holds, const char* rule) {
    if (!holds) throw std::invalid_argument(rule);
}

} // namespace

void Interval::ReadJson(const JsonReader& json) {
    const auto ends =
        json.IsList() ? Read<std::array<float, 2>>(json) : std::array{Read<float>(json), Read<float>(json)};
    // The ends may come in either order: [5, 2] reads as 2 to 5.
    Lowest = std::ranges::min(ends);
    Highest = std::ranges::max(ends);
}

void BurstList::ReadJson(const JsonReader& json) {
    const auto countOf = [](const JsonReader& count) { return static_cast<int>(count.Integer(0, HighestLimit)); };
    Bursts.clear();
    // A bare number is one burst at time 0.
    if (!json.IsList()) return Bursts.push_back({0, countOf(json)});

    for (std::size_t index = 0; index < json.Size(); ++index) {
        const JsonReader burst = json.Element(index);
        if (!burst.IsList() || burst.Size() != 2) burst.FailExpecting("[time, count]");
        const float time = Read<float>(burst.Element(0));
        // Equal times are allowed. The order matters because the emitter stops at the first burst
        // that is not yet due.
        if (time < (Bursts.empty() ? 0 : Bursts.back().Time)) burst.Fail("bursts must be in the order of their times");
        Bursts.push_back({time, countOf(burst.Element(1))});
    }
}

void ParticleRecipe::AfterRead() const {
    Require(Life.Lowest > 0, "life must be above 0");
    Require(std::min({Delay, Rate, PerDistance, Drag, Duration.value_or(0)}) >= 0,
            "delay, rate, perDistance, drag and duration cannot be negative");
    Require(Limit > 0 && Limit <= HighestLimit, "limit must be from 1 to 10000");
    // An empty optional compares as less than any number, so a loop without a duration fails here
    // as well.
    Require(!Loops || Duration >= ShortestLap, "a loop needs a duration");
    Require(std::max({SizeOverLife.End(), ColorOverLife.End(), AlphaOverLife.End()}) <= 1,
            "the keys of a curve over life are at times from 0 to 1");
    for (const auto& burst : Bursts.Bursts) {
        Require(burst.Count <= Limit, "a burst is larger than the limit");
        Require(!Loops || burst.Time < Duration, "a burst lies beyond the end of the loop");
    }
}

} // namespace Platform::Engine
