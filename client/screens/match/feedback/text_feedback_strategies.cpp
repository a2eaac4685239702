/*
 * Builds the animations that show words over the board, one strategy for each kind of message.
 * Three of them get their text and words through SpeechOf and return an empty tween if either is
 * of the wrong kind; the extra-move one animates its target as it stands. The shuffle strategies
 * chain their words with AppendWord, while the other two share Swell and AppendLeaving. Each
 * returns its tween, so that the caller can wait for the end.
 */
#include "client/screens/match/feedback/text_feedback_strategies.h"

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"

namespace Game::Screens {
namespace {

// From the middle of the screen's top edge.
constexpr Vector2 RestPosition{0, -1095};
constexpr Vector2 ShufflePosition{0, -1500};

constexpr float GrowDuration = 0.5f;
constexpr float StepDuration = 0.3f;
constexpr float WordHoldDuration = 0.4f;
constexpr float BurstScale = 4;
constexpr float PopScale = 2;
constexpr float TimesUpLingerScale = 1.8f;
constexpr float TimesUpLingerDuration = 0.25f;

/// A text, and what it is to say.
struct Speech {
    Text& Speaker;
    const std::vector<std::string>& Words;
};

// The result only refers to the target and to the strings inside the payload, so it must not
// outlive either.
std::optional<Speech> SpeechOf(Component& target, const Payload& data) {
    auto* text = dynamic_cast<Text*>(&target);
    const auto* words = data.Find<CustomTextFeedbackEventData>();
    if (!text || !words) return std::nullopt;
    return Speech{*text, words->IncommingStrings};
}

void PutAway(Text& text) {
    text.SetColor(Color::White());
    text.Object().SetActive(false);
    text.Object().SetLocalScale(0);
}

// Adds one word to the sequence: 0.5 seconds to grow, 0.4 to hold and 0.3 to burst, so 1.2 for a
// word and 2.4 for two. The callback takes its own copy of the word, because it runs when the
// caller's temporary list is already gone.
void AppendWord(const Sequence& sequence, Text& text, const std::string& word) {
    const Handle<Graphic> graphic = text;
    sequence
        .AppendCallback([&text, word] {
            text.SetText(word);
            text.Object().SetActive(true);
        })
        .Append(TweenScale(text, 1, GrowDuration).Ease(Ease::OutBounce))
        .Join(TweenAlpha(graphic, 1, StepDuration))
        .AppendInterval(WordHoldDuration)
        .Append(TweenScale(text, BurstScale, StepDuration).Ease(Ease::OutQuint))
        .Join(TweenAlpha(graphic, 0, StepDuration).Ease(Ease::OutQuint))
        .AppendCallback([&text] {
            PutAway(text);
            RectTransform::Of(text.Object()).SetAnchoredPosition(RestPosition);
        });
}

Tween AnnounceShuffle(Text& text, const std::vector<std::string>& words) {
    RectTransform::Of(text.Object()).SetAnchoredPosition(ShufflePosition);
    const Sequence sequence(text);
    for (const std::string& word : words) AppendWord(sequence, text, word);
    return sequence;
}

// Grows from whatever scale the target has now, so the caller decides the starting size.
Sequence Swell(Component& target) {
    target.Object().SetActive(true);
    return Sequence(target).Append(TweenScale(target, PopScale, GrowDuration).Ease(Ease::Linear));
}

// Back to normal size, a pause, and away to nothing, at 0.3 seconds each: 0.9 in all.
Sequence AppendLeaving(const Sequence& sequence, Component& target) {
    return sequence.Append(TweenScale(target, 1, StepDuration))
        .AppendInterval(StepDuration)
        .Append(TweenScale(target, 0, StepDuration).Ease(Ease::Linear));
}

} // namespace

Tween TextFeedbackAutoShuffleStrategy::Use(Component& target, const Payload& data) const {
    const std::optional<Speech> speech = SpeechOf(target, data);
    // Needs two words, as at() throws when the index is out of range.
    return speech ? AnnounceShuffle(speech->Speaker, {speech->Words.at(1), speech->Words.at(0)}) : Tween();
}

Tween TextFeedbackToolShuffleStrategy::Use(Component& target, const Payload& data) const {
    const std::optional<Speech> speech = SpeechOf(target, data);
    return speech ? AnnounceShuffle(speech->Speaker, {speech->Words.at(0)}) : Tween();
}

Tween TextFeedbackTimesUpStrategy::Use(Component& target, const Payload& data) const {
    const std::optional<Speech> speech = SpeechOf(target, data);
    if (!speech) return {};

    Text& text = speech->Speaker;
    text.SetText(speech->Words.at(0));
    // Swell does not reset the scale, so it is set here to make the text grow from nothing.
    text.Object().SetLocalScale(0);
    const Sequence pop = Swell(text);
    pop.Append(TweenScale(text, TimesUpLingerScale, TimesUpLingerDuration).Ease(Ease::Linear));
    // The whole run takes 0.5 + 0.25 + 0.9 = 1.65 seconds.
    return AppendLeaving(pop, text).OnComplete([&text] { PutAway(text); });
}

Tween TextFeedbackExtraMoveStrategy::Use(Component& target, const Payload&) const {
    if (!dynamic_cast<RectTransform*>(&target)) return {};

    return AppendLeaving(Swell(target), target).OnComplete([&target] {
        target.Object().SetActive(false);
        // The shrinking ends at 0, so the scale is put back to 1 for the hidden target, and the
        // next Swell takes it from 1 to 2.
        target.Object().SetLocalScale(1);
    });
}

} // namespace Game::Screens
