/*
 * Shows a game mode's picture and description by setting both while they are transparent and then
 * fading them in. The text's spacing and size come from the mode's row of adjustments, if it has
 * one.
 */
#include "client/screens/meta/reveal/reveal_object_game_mode_view_controller.h"

#include "platform/core/lists.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Screens {
namespace {

constexpr float ImageTime = 0.4f;
constexpr float ImageFadeDuration = 1;
constexpr float TextTime = 0.75f;
constexpr float TextFadeDuration = 0.25f;

} // namespace

void RevealObjectGameModeViewController::Show(GameMode mode, std::string_view description) {
    const int index = ToNumber(mode);
    _image->SetSprite(index >= 0 && index < std::ssize(_sprites) ? _sprites.at(index) : Sprite());
    _text->SetText(description);
    // Without a row for the mode, the text keeps the spacing and size it already has.
    if (const auto layout = FindFirst(_textAdjustments, &GameModeTextAdjustmentModel::GameMode, mode))
        AdjustText(*layout);

    // The tweens below change only the alpha, so the red, green and blue set here are the ones
    // that remain.
    _image->SetColor(_transparentColor);
    _text->SetColor(_transparentColor);
    // Insert counts from the start of the sequence, so the fades overlap: the picture runs from
    // 0.4 to 1.4 s, the text from 0.75 to 1 s.
    Sequence(*this)
        .Insert(ImageTime, TweenAlpha(_image, 1, ImageFadeDuration))
        .Insert(TextTime, TweenAlpha(_text, 1, TextFadeDuration));
}

void RevealObjectGameModeViewController::AdjustText(const GameModeTextAdjustmentModel& layout) {
    _text->SetCharacterSpacing(layout.charSpace);
    _text->SetWordSpacing(layout.wordSpace);
    _text->SetLineSpacing(layout.lineSpace);
    _text->SetParagraphSpacing(layout.paragraphSpace);
    if (layout.isAutoSize) {
        _text->SetAutoSize(layout.minSize, layout.maxSize);
    } else {
        _text->SetFixedSize(layout.preferredSize);
    }
}

} // namespace Game::Screens
