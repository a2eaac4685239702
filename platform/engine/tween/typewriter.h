#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {

class VisualRandom;

/// The stages of a rich text that is being typed.
class Typewriter {
public:
    /// The letters of `scramble`, less its tags and blanks, stand in for those not typed yet.
    Typewriter(std::string_view text, std::string_view scramble);

    /// Good until the next call.
    const std::string& At(float progress, VisualRandom& random);

private:
    /// Each one letter or one whole tag.
    std::vector<std::string> _pieces;
    std::vector<std::string> _standIns;
    std::string _shown;
};

} // namespace Platform::Engine
