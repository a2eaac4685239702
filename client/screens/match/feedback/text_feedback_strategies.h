#pragma once

#include <string>
#include <vector>

#include "client/app/game_namespace.h"
#include "client/framework/event/payload.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/tween/tween.h"

namespace Game::Screens {

/// What a feedback says, already in the player's language.
struct CustomTextFeedbackEventData {
    std::vector<std::string> IncommingStrings;
};

/// One way of showing words over the board.
class TextFeedbackBaseStrategy {
public:
    /// Starts the animation. With a target or data of the wrong kind there is none, and awaiting it goes straight on.
    virtual Tween Use(Component& target, const Payload& data) const = 0;

protected:
    ~TextFeedbackBaseStrategy() = default;
};

/// On a `Text`: the second string, which gives the reason, and then the first.
class TextFeedbackAutoShuffleStrategy final : public TextFeedbackBaseStrategy {
public:
    Tween Use(Component& target, const Payload& data) const override;
};

/// On a `Text`: the first string bounces in and bursts.
class TextFeedbackToolShuffleStrategy final : public TextFeedbackBaseStrategy {
public:
    Tween Use(Component& target, const Payload& data) const override;
};

/// On a `Text`: the first string swells and shrinks away.
class TextFeedbackTimesUpStrategy final : public TextFeedbackBaseStrategy {
public:
    Tween Use(Component& target, const Payload& data) const override;
};

/// On a `RectTransform`, which has its own words.
class TextFeedbackExtraMoveStrategy final : public TextFeedbackBaseStrategy {
public:
    Tween Use(Component& target, const Payload& data) const override;
};

} // namespace Game::Screens
