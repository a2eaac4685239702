/*
 * Sends taps, typed text and key events to text fields and checks the resulting text, the caret
 * and the order of the selected and ended notices. AddField builds each field and connects its
 * events to one shared log, so tests with two fields see how their events interleave. A field has
 * to be selected, by a tap or by BeginEditing, before keys reach it. The backend is asked as well
 * whether text input is on, since it must go off however editing ends.
 */
#include "platform/engine/ui/controls/text_input.h"

#include "platform/engine/ui/controls/button.h"
#include "ui_fixture.h"

namespace Platform::Engine {
namespace {

using testing::ElementsAre;

class TextInputTest : public UiFixture {
protected:
    // The fields argument is YAML for the input component, and y moves the field so that two of
    // them don't overlap. Doubled braces are fmt's escape for single ones.
    TextInput& AddField(std::string_view fields = "{}", float y = 0) {
        const auto yaml = fmt::format("{{template: UI/TextField, input: {}, rect: {{position: [0, {}]}}}}", fields, y);
        auto& field = Add(yaml).Get<TextInput>();
        field.Selected.Connect(Root(), [this] { Notices.push_back("selected"); });
        field.EditEnded.Connect(Root(), [this](const std::string& text) { Notices.push_back("ended " + text); });
        return field;
    }

    static KeyEvent Plain(Key key) { return {.Pressed = key}; }
    static KeyEvent Shifted(Key key) { return {.Pressed = key, .Shift = true}; }
    static KeyEvent WithControl(Key key) { return {.Pressed = key, .Control = true}; }

    std::vector<std::string> Notices;
};

TEST_F(TextInputTest, EditsByCharactersNotBytes) {
    // Each case starts with the caret at the end, and the typed bar then marks where the keys left
    // it. A selection is replaced by the bar: two Shift+Left select the last two letters, so
    // "ışık" becomes "ış|". Letters such as ğ and ı take two bytes in UTF-8, so a step by bytes
    // would split them.
    const std::pair<std::vector<KeyEvent>, std::string_view> cases[] = {
        {{Plain(Key::Backspace)}, "Çağrı ışı|"},
        {{Plain(Key::Left), Plain(Key::Left), Plain(Key::Delete)}, "Çağrı ış|k"},
        {{Plain(Key::Home), Plain(Key::Backspace), Plain(Key::Right)}, "Ç|ağrı ışık"},
        {{Shifted(Key::Left), Shifted(Key::Left)}, "Çağrı ış|"},
        {{Shifted(Key::Left), Shifted(Key::Left), Plain(Key::Left)}, "Çağrı ış|ık"},
        {{WithControl(Key::Backspace)}, "Çağrı |"},
        {{Plain(Key::Home), WithControl(Key::Right), Shifted(Key::End)}, "Çağrı|"},
        {{WithControl(Key::A), WithControl(Key::X), WithControl(Key::V), WithControl(Key::V)}, "Çağrı ışıkÇağrı ışık|"},
        {{Plain(Key::A), Plain(Key::X), Plain(Key::Delete)}, "Çağrı ışık|"},
    };
    TextInput& field = AddField();
    field.BeginEditing();
    for (const auto& [keys, expected] : cases) {
        // One field serves all cases, so this must also clear the selection and put the caret back
        // at the end.
        field.SetText("Çağrı ışık");
        for (const KeyEvent& key : keys) User().PressKey(key);
        User().Type("|");
        EXPECT_EQ(field.GetText(), expected);
    }
}

TEST_F(TextInputTest, APasteIsCutToOneLineOfTheAllowedLengthAndShownLiterally) {
    TextInput& field = AddField("{maxLength: 18}");
    User().Tap(field.Object());
    // The line break and the tab are dropped, then the limit counts characters: 10 for the tag, 7
    // for "İğneada" and 1 for "g" make 18.
    Backend().SetClipboard("<size=75%>\r\nİğneada\tgölü");
    User().PressKey(WithControl(Key::V));

    EXPECT_EQ(field.GetText(), "<size=75%>İğneadag");
    // One glyph for each character shows that the tag is drawn as text and not obeyed as markup.
    EXPECT_EQ(field.Object().Child("Window/Label").Get<Text>().Layout().Glyphs.size(), 18u);
}

TEST_F(TextInputTest, OnlyTheTouchedFieldTakesKeys) {
    TextInput& first = AddField();
    TextInput& second = AddField("{}", 300);
    // No field is selected yet, so this must vanish without a notice.
    User().Type("lost");
    User().Tap(first.Object());
    User().Type("one");
    // The first field ends before the second is selected, and the log depends on that order.
    User().Tap(second.Object());
    EXPECT_TRUE(Backend().IsTextInputOn());
    User().Type("two");
    // Enter ends the edit, so the next text is lost. The field keeps "two", which is why the later
    // tap outside reports "ended two" again.
    User().PressKey(Plain(Key::Enter));
    User().Type("lost");
    User().Tap(second.Object());
    User().Tap({0, 0});

    EXPECT_THAT(Notices, ElementsAre("selected", "ended one", "selected", "ended two", "selected", "ended two"));
    EXPECT_FALSE(Backend().IsTextInputOn());

    Notices.clear();
    User().Tap(first.Object());
    User().Type("!");
    // Hiding or destroying a field in use must end its edit, report the text and switch text input
    // off.
    first.Object().SetActive(false);
    EXPECT_FALSE(Backend().IsTextInputOn());
    first.Object().SetActive(true);
    User().Tap(first.Object());
    first.Object().Destroy();
    Step();
    EXPECT_FALSE(Backend().IsTextInputOn());
    EXPECT_THAT(Notices, ElementsAre("selected", "ended one!", "selected", "ended one!"));
}

TEST_F(TextInputTest, ATapOnAButtonThatEndingTheEditBringsOutPressesIt) {
    TextInput& field = AddField();
    SceneObject& standIn = Add("{name: CannotSave, template: UI/Button, style: grey, rect: {position: [0, -300]}}");
    standIn.Get<Button>().SetInteractable(false);
    SceneObject& save =
        Add("{name: Save, template: UI/Button, style: green, active: false, rect: {position: [0, -300]}}");
    field.EditEnded.Connect(Root(), [&](const std::string&) {
        standIn.SetActive(false);
        save.SetActive(true);
    });
    save.Get<Button>().Clicked.Connect(Root(), [this] { Notices.push_back("saved"); });

    User().Tap(field.Object());
    User().Type("Ada");
    User().Tap(standIn);
    EXPECT_THAT(Notices, ElementsAre("selected", "ended Ada", "saved"));
}

TEST_F(TextInputTest, ATouchPlacesTheCaretAndADragSelects) {
    TextInput& field = AddField("{value: Deniz}");
    // The touch is left of the text, so the caret goes before its first letter.
    User().Tap(Middle - Vector2{300, 0});
    User().Type(">");
    EXPECT_EQ(field.GetText(), ">Deniz");

    // The drag runs from right of the text to left of it, selecting all of it backwards; typing
    // then replaces the selection.
    User().Drag(Middle + Vector2{300, 0}, Middle - Vector2{400, 0});
    User().Type("Ada");
    EXPECT_EQ(field.GetText(), "Ada");
}

TEST_F(TextInputTest, ALongTextSlidesToKeepTheCaretInView) {
    TextInput& field = AddField();
    // The caret is a child of the label, which slides, while the window stays put, so its bounds
    // can be read once.
    const Rect window = field.Object().Child("Window").Get<RectTransform>().ScreenBounds();
    const SceneObject& caret = field.Object().Child("Window/Label/Caret");
    field.BeginEditing();

    // Forty wide letters overrun the window, so the label must slide left until the caret sits at
    // the right edge. Home has to slide it back.
    User().Type(std::string(40, 'W'));
    EXPECT_NEAR(caret.WorldPosition().X, window.Right(), 0.1);
    User().PressKey(Plain(Key::Home));
    EXPECT_NEAR(caret.WorldPosition().X, window.Left(), 0.1);
}

} // namespace
} // namespace Platform::Engine
