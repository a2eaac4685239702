/*
 * Dims the board, slows the game and puts a briefing's words beside the match or tool they are
 * about. BriefPanelFadeIn opens the panel, a Show method fills it, and BriefPanelFadeOut closes
 * it; OnFadedOut then clears the words, tells listeners and restores the speed. A tool's briefing
 * takes two calls, one to raise the bars with their buttons disabled and one to explain the tool,
 * after which it closes the panel by itself. The background object being active marks an open
 * briefing.
 */
#include "client/tutorial/briefing/in_game_tutorial_view_controller.h"

#include <algorithm>

#include "client/app/localization/i_localization_service.h"
#include "client/app/names/event_names.h"
#include "client/tutorial/briefing/special_piece_lessons.h"
#include "client/tutorial/finger/tutorial_variables.h"
#include "platform/engine/engine.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/task/waits.h"
#include "platform/engine/tween/tweens.h"

namespace Game::Tutorial {
namespace {

constexpr float FadeInAmount = 0.8f;
constexpr float LightFadeInAmount = 0.4f;
constexpr float FadeInDuration = 0.25f;
constexpr float BriefingTimeScale = 0.8f;
constexpr float BoosterUnlockStartDelay = 3;
constexpr float BoosterUnlockShakeDuration = 1;
constexpr Vector2 LockShakeStrength{20, 0};
constexpr Shake LockShake{.Vibrato = 20, .Randomness = 0};
constexpr float ToolBriefDuration = 5;
// Counted back from half the canvas height: on a canvas 1920 high the text is centred at Y 960 -
// 500 = 460.
constexpr float UnalignedTextDepth = 500;
constexpr float ScreenMargin = 20;

/// The end of a special piece's sprite tag, by the order of colours in assets/sprites/sheets.yaml.
std::string_view InsertSpecialPieceColor(PieceColor color) {
    // The result is appended to the localized word, which therefore has to end inside the tag.
    // Colours not listed take index 0, so the tag gets closed for any value.
    switch (color) {
        case PieceColor::Green: return R"(index="1">)";
        case PieceColor::Orange: return R"(index="2">)";
        case PieceColor::Purple: return R"(index="3">)";
        case PieceColor::Red: return R"(index="4">)";
        case PieceColor::Yellow: return R"(index="5">)";
        default: return R"(index="0">)";
    }
}

// For a text beside a match, pivot and alignment go together: the edge nearest the match stays
// fixed, and longer words grow away from it.
struct TextPlace {
    Vector2 Position;
    Vector2 Pivot{0.5f, 0.5f};
    HorizontalAlignment Horizontal = HorizontalAlignment::Center;
    VerticalAlignment Vertical = VerticalAlignment::Middle;
};

TextPlace LeftOf(Vector2 position) {
    return {position, {1, 0.5f}, HorizontalAlignment::Right};
}

TextPlace RightOf(Vector2 position) {
    return {position, {0, 0.5f}, HorizontalAlignment::Left};
}

/// On the side of the match that has the most room.
TextPlace PlaceText(Vector2 match, MatchBoardAlignment alignment, bool isSpecialPieceText, float canvasHeight,
                    const TutorialVariables& variables) {
    if (isSpecialPieceText) match += variables.SpecialPieceOffset;
    const float gap = variables.BriefingGenericMatchTextOffset;
    switch (alignment) {
        case MatchBoardAlignment::Upper:
            return {match - Vector2{0, gap}, {0.5f, 1}, HorizontalAlignment::Center, VerticalAlignment::Top};
        case MatchBoardAlignment::Lower:
            return {match + Vector2{0, gap}, {0.5f, 0}, HorizontalAlignment::Center, VerticalAlignment::Bottom};
        case MatchBoardAlignment::Left: return RightOf(match + Vector2{gap, 0});
        case MatchBoardAlignment::Right: return LeftOf(match - Vector2{gap, 0});
        case MatchBoardAlignment::None:
            if (!isSpecialPieceText) return {{match.X, canvasHeight / 2 - UnalignedTextDepth}};
            match.Y += variables.BriefingSpecialPieceTextOffset;
            // X counts from the middle of the canvas, so a match at 150 gets its words on the
            // left, and one at -150, or at exactly 0, on the right.
            return match.X > 0 ? LeftOf(match) : RightOf(match);
    }
    return {match};
}

} // namespace

void InGameTutorialViewController::OnDestroy() {
    // The time scale belongs to the engine and outlasts this object, so a screen closed in
    // mid-briefing has to put the normal speed back here.
    if (GetFadeBackgroundObject().IsActive()) GetEngine().Time().SetScale(1);
}

Task InGameTutorialViewController::LockBoosters() {
    co_await NextFrame();
    for (const auto& booster : _boosterViewControllers) booster->LockForTutorialMode();
    for (const auto& lock : _boosterLockObjects) lock->SetActive(true);
}

Task InGameTutorialViewController::UnlockBoostersWithAnimation() {
    co_await Delay(BoosterUnlockStartDelay);
    // The shakes are only started here; the wait after them has the same length, so the locks
    // vanish as the shaking ends, 3 + 1 = 4 seconds after the call.
    for (const auto& lock : _boosterLockObjects)
        ShakePosition(lock, LockShakeStrength, BoosterUnlockShakeDuration, LockShake);
    co_await Delay(BoosterUnlockShakeDuration);

    for (const auto& lock : _boosterLockObjects) lock->SetActive(false);
    for (const auto& booster : _boosterViewControllers) booster->UnlockForTutorialMode();
    for (const auto& unlock : _unlockAnimationObjects) {
        unlock->Object().SetActive(true);
        unlock->PlayUnlockAnimation();
    }
}

void InGameTutorialViewController::HideTools() {
    _toolMediator->SetEnabled(false);
    _playerTools->SetActive(false);
    _rivalTools->SetActive(false);
}

void InGameTutorialViewController::BriefPanelFadeIn(bool lightFade) {
    // The end of an earlier briefing would otherwise take this one's words away.
    _fadeOut.Complete();

    // Read only after the old fade-out has been completed, since its end sets the scale to 1. A
    // normal speed of 1 becomes 0.8 here.
    FrameTime& time = GetEngine().Time();
    time.SetScale(time.Scale() * BriefingTimeScale);
    GetFadeBackgroundObject().SetActive(true);
    _fadeIn.Kill();
    _fadeIn = TweenAlpha(Handle<Graphic>(*_tutorialLayerBackground), lightFade ? LightFadeInAmount : FadeInAmount,
                         FadeInDuration);
    Fire(EventNames::HideTutorialFinger);
}

void InGameTutorialViewController::BriefPanelFadeOut() {
    _fadeIn.Kill();
    // Killed, not completed: a second close starts the fade over and leaves the clearing up to the
    // new sequence.
    _fadeOut.Kill();
    _fadeOut = Sequence(*this)
                   .Append(TweenAlpha(Handle<Graphic>(*_briefText), 0, FadeInDuration))
                   .Join(TweenAlpha(Handle<Graphic>(*_tutorialLayerBackground), 0, FadeInDuration))
                   .OnComplete([this] { OnFadedOut(); });
}

void InGameTutorialViewController::OnFadedOut() {
    // The fade left the alpha at 0; without this the next briefing's words would stay invisible.
    _briefText->SetColor(Color::White());
    for (const auto& text : {_briefText, _toolText}) {
        text->SetText("");
        text->Object().SetActive(false);
    }
    HideExtraMoveMatchText();
    _toolIndicatorArrow->Object().SetActive(false);
    // Done before the event, so a listener that asks for the background finds the briefing closed.
    GetFadeBackgroundObject().SetActive(false);
    Fire(EventNames::BriefPanelClosed);
    GetEngine().Time().SetScale(1);
}

void InGameTutorialViewController::ShowMatchText(const TutorialMatchEvent& match, std::string_view key) {
    ShowMatchTutorialText(match.MatchPosition, match.MatchAlignment, GetWord(key), false);
}

void InGameTutorialViewController::ShowSpecialPieceContentByType(const TutorialSpecialPieceCreatedEvent& created) {
    const SpecialPieceLesson* lesson = FindLesson(created.SpecialPiece.Type);
    const std::string text =
        lesson ? GetWord(lesson->TextKey).append(InsertSpecialPieceColor(created.PieceColor)) : GetWord("Error");
    ShowMatchTutorialText(created.MatchPosition, created.MatchAlignment, text, true);
}

void InGameTutorialViewController::ShowMatchTutorialText(Vector2 worldPosition, MatchBoardAlignment alignment,
                                                         const std::string& text, bool isSpecialPieceText) {
    const TextPlace place = PlaceText(ToCanvas(worldPosition), alignment, isSpecialPieceText,
                                      _tutorialLayerCanvas->Size().Y, TutorialVariables::Instance(GetEngine()));
    _briefText->SetAlignment(place.Horizontal, place.Vertical);
    _briefText->SetText(text);

    RectTransform& rect = RectTransform::Of(_briefText->Object());
    // The pivot has to be in place first, as ShowWithinCanvas works out the text's left and right
    // edges from it.
    rect.SetPivot(place.Pivot);
    ShowWithinCanvas(rect, place.Position);
}

void InGameTutorialViewController::ShowExtraMoveMatchText(const TutorialMatchEvent& match) {
    Screens::GameElementsExtension::UpdateRectsPivotByMatchType(*_extraMoveRect, match.MatchAlignment);
    ShowWithinCanvas(*_extraMoveRect,
                     ToCanvas(match.MatchPosition) + TutorialVariables::Instance(GetEngine()).ExtraHardMoveOffset);
}

void InGameTutorialViewController::ShowHammerTool(bool isInitial) {
    const auto& variables = TutorialVariables::Instance(GetEngine());
    ShowTool({0, "HammerShowText", variables.HammerToolTextOffset, variables.HammerToolArrowIndicatorOffset},
             isInitial);
}

void InGameTutorialViewController::ShowShuffleTool(bool isInitial) {
    const auto& variables = TutorialVariables::Instance(GetEngine());
    ShowTool({1, "ShuffleShowText", variables.ShuffleToolTextOffset, variables.ShuffleToolArrowIndicatorOffset},
             isInitial);
}

// Takes the lesson by value because its callers return while it may still be waiting for the
// buttons.
Task InGameTutorialViewController::ShowTool(ToolLesson lesson, bool isInitial) {
    const auto haveButtons = [this, index = lesson.ButtonIndex] {
        return _playerTools->ChildCount() > index && _rivalTools->ChildCount() > index;
    };
    co_await Until(haveButtons);

    // Not `SetInteractable`, which the tool bar itself sets with every turn.
    for (SceneObject* tool : _playerTools->Children()) tool->Get<Button>().SetEnabled(!isInitial);
    // The second call relies on the first to have raised the bars, and only explains. The buttons
    // are enabled by now, so the tap that ends the briefing can reach the tool.
    if (!isInitial) {
        ExplainTool(lesson);
        co_return;
    }

    // The later sibling first, so that each remembers its true place.
    Raise(_raisedRivalTools, *_rivalTools);
    Raise(_raisedPlayerTools, *_playerTools);
    for (int index = 0; index < lesson.ButtonIndex; ++index) {
        // A tween still running on the button could overwrite the zero. ExplainTool sets the scale
        // back to 1.
        KillTweens(_playerTools->Child(index));
        _playerTools->Child(index).SetLocalScale(0);
    }
}

Task InGameTutorialViewController::ExplainTool(ToolLesson lesson) {
    const Handle<Button> tool = _playerTools->Child(lesson.ButtonIndex).Get<Button>();
    const Vector2 position = ToCanvas(tool->Object().WorldPosition());
    _toolText->SetText(GetWord(lesson.TextKey));
    ShowWithinCanvas(RectTransform::Of(_toolText->Object()), position + lesson.TextOffset);
    ShowWithinCanvas(*_toolIndicatorArrow, position + lesson.ArrowOffset);

    // Cleared before the handlers are connected, so a tap from an earlier briefing does not end
    // this one at once.
    _isToolBriefClosed = false;
    const auto close = [this] { _isToolBriefClosed = true; };
    tool->Clicked.Connect(*this, close);
    _fadeInPanelButton->Clicked.Connect(*this, close);
    const auto isOver = [this, end = GetEngine().Time().Now() + ToolBriefDuration] {
        return _isToolBriefClosed || GetEngine().Time().Now() >= end;
    };
    co_await Until(isOver);

    tool->Clicked.Disconnect(*this);
    _fadeInPanelButton->Clicked.Disconnect(*this);
    BriefPanelFadeOut();
    // Back in the reverse order of the raising, so each bar finds its remembered place: with bars
    // at 3 and 4, the one at 3 must return before 4 is right again.
    _raisedPlayerTools.Restore();
    _raisedRivalTools.Restore();
    for (int index = 0; index < lesson.ButtonIndex; ++index) _playerTools->Child(index).SetLocalScale(1);
}

Vector2 InGameTutorialViewController::ToCanvas(Vector2 worldPosition) const {
    return _tutorialLayerCanvas->ScreenToLocal(Camera::Main(GetEngine()).WorldToScreen(worldPosition));
}

void InGameTutorialViewController::ShowWithinCanvas(RectTransform& rect, Vector2 position) const {
    // On a canvas 1080 wide, reach is 540 - 20 = 520. A rect 400 wide with its pivot at 0.5 may
    // then lie between -320 and 320, so 450 becomes 320. Only X is limited.
    const float reach = _tutorialLayerCanvas->Size().X / 2 - ScreenMargin;
    const float leftOfPivot = rect.Size().X * rect.Pivot().X;
    // The right limit is applied last, so a rect wider than the room keeps its right edge in view
    // and runs over on the left.
    position.X = std::min(std::max(position.X, leftOfPivot - reach), reach - (rect.Size().X - leftOfPivot));
    rect.SetAnchoredPosition(position);
    rect.Object().SetActive(true);
}

std::string InGameTutorialViewController::GetWord(std::string_view key) const {
    return GetService<Localization::ILocalizationService>().GetWord(key);
}

} // namespace Game::Tutorial
