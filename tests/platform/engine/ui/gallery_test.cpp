/*
 * Builds two large pages from scene text and uses them to check sizes, touch and memory. Inspect
 * lets a page settle, compares its texts with their boxes and its controls with what a finger can
 * reach, then draws it and saves the picture. The last test puts both pages up together and checks
 * that a frame in which nothing changes needs no heap memory. A style or template added to a page
 * is covered by these checks without further code.
 */
#include "platform/core/installation.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/ui/controls/text_input.h"
#include "tests/support/allocations/allocation_count.h"
#include "ui_fixture.h"

namespace Platform::Engine {
namespace {

// Besides showing the styles, the page holds cases that tend to break a layout: letters with marks
// above and below, sprites and colour tags inside text, a button that is not interactable, and a
// bar filled to only 0.04. Texts have to fit the sizes given here, so a longer word or a smaller
// box can fail the test.
constexpr std::string_view Controls = R"(
children:
  - {template: UI/Background}
  - name: Column
    rect: {anchor: stretch, margin: 50}
    layout: {spacing: 26}
    children:
      - {name: Display, style: [display, gold-text], text: VICTORY!}
      - name: Type
        layout: {direction: horizontal, spacing: 40}
        children:
          - {name: Title, style: title, text: Çağrı}
          - {name: Heading, style: [heading, blue-text], text: YOUR TURN}
          - {name: Label, style: label, text: '<sprite="Currencies" index="1"> 1250'}
          - {name: Caption, style: caption, text: Round 2}
      - {template: UI/Button, style: gold, rect: {size: [560, 180]}, text: {value: PLAY, size: 88}}
      - name: Buttons
        layout: {direction: horizontal, spacing: 20}
        children:
          - {template: UI/Button, style: blue, rect: {size: [310, 140]}, text: Rematch}
          - {template: UI/Button, style: red, rect: {size: [310, 140]}, text: TESLİM OL}
          - {template: UI/Button, style: green, rect: {size: [310, 140]}, text: Claim}
      - name: SmallButtons
        layout: {direction: horizontal, spacing: 20}
        children:
          - {template: UI/SmallButton, text: Settings}
          - {template: UI/SmallButton, style: green, text: '<sprite="Currencies" index="1"> 50'}
          - {template: UI/SmallButton, style: gold, text: Disabled, button: {interactable: false}}
      - name: Icons
        layout: {direction: horizontal, spacing: 24}
        children:
          - {template: UI/IconButton}
          - {template: UI/IconButton, style: blue, children: [{name: Icon, image: icons/chat}]}
          - {template: UI/RoundButton}
          - {template: UI/CloseButton}
          - {template: UI/Toggle}
          - {template: UI/Toggle, toggle: {isOn: true}}
      - {template: UI/ProgressBar, rect: {size: [900, 64]}, slider: 0.7, text: YOUR TURN}
      - name: Bars
        layout: {direction: horizontal, spacing: 20}
        children:
          - {template: UI/Slider, rect: {size: [460, 96]}, style: gold, slider: 0.4}
          - {template: UI/ThinProgressBar, style: red, slider: 0.6, text: 3/5}
          - {template: UI/ThinProgressBar, style: green, slider: 0.04}
      - name: Fields
        layout: {direction: horizontal, spacing: 20}
        children:
          - {template: UI/TextField, rect: {size: [470, 112]}, input: {value: Işıl Öğüt}}
          - {template: UI/TextField, rect: {size: [470, 112]}, text: Your name}
      - name: Plates
        layout: {direction: horizontal, spacing: 20}
        children:
          - {name: Card, style: [card, gold], children: [{name: Piece, rect: {position: [0, 8]}, image: rewards/trophy}]}
          - {name: Plate, style: [plate, blue], rect: {size: [150, 240]}}
          - name: Panel
            style: panel
            rect: {size: [580, 240]}
            children:
              - name: Words
                style: body
                rect: {anchor: stretch, margin: 32}
                text: Match four to earn an <color=#60EA7D>extra move</color>, and fill your booster.
)";

// The scroll view takes a share of the height that the words and the button leave over. Its rows
// are 130 high, 520 together before any spacing, and they are clipped by a mask set 6 in from the
// edge.
constexpr std::string_view Popup = R"(
template: UI/Popup
rect: {size: [920, 1000]}
text: BİLDİRİMLER
children:
  - name: Panel/Content
    layout: {spacing: 30, stretch: true}
    children:
      - {name: Words, style: body, text: 'Rakibin seni bekliyor. Şimdi oynamak ister misin?'}
      - template: UI/ScrollView
        layoutElement: {share: 1}
        style: well
        mask: {margin: 6}
        layout: {padding: 20, spacing: 10}
        children:
          - name: Content
            children:
              - {name: One, style: [plate, gold, heading], rect: {size: 130}, text: Deniz}
              - {name: Two, style: [plate, heading], rect: {size: 130}, text: Ada}
              - {name: Three, style: [plate, heading], rect: {size: 130}, text: Mert}
              - {name: Four, style: [plate, heading], rect: {size: 130}, text: Ece}
      - {template: UI/Button, style: green, text: TAMAM}
)";

/// Shows every shared style and template, and leaves the pictures beside the test program.
class GalleryTest : public UiFixture {
protected:
    // The page must lie on top when this is called, because a control covered by something else
    // counts as not touchable. The file name is joined to the program's folder, so the picture
    // does not depend on the working directory.
    void Inspect(const SceneObject& page, std::string_view file) {
        // Layouts give the rectangles their final sizes during a frame, so measuring before this
        // would compare texts with old boxes.
        Step();
        for (Text* text : page.FindAllInChildren<Text>()) {
            // Positive where the text is larger than its box. Less than one unit is let through,
            // so rounding in the layout does not fail the test.
            const Vector2 overhang = text->Layout().Size - text->Rectangle().Size();
            EXPECT_LT(std::max(overhang.X, overhang.Y), 1) << text->Object().Path();
        }
        for (const Control* control : page.FindAllInChildren<Control>()) {
            // Compared both ways: a control that takes touches must be reachable, and one that
            // does not, such as a progress bar, must let them pass.
            EXPECT_EQ(User().CanTouch(control->Object()), control->TakesTouches()) << control->Object().Path();
        }
        // The picture saved next is the one drawn here, with the page already settled.
        Draw();
        Backend().SavePng(ProgramFolder() / file);
    }
};

TEST_F(GalleryTest, EveryTextFitsAndEveryControlCanBeTouched) {
    const SceneObject& controls = Add(Controls);
    // Puts a field into editing and sends Shift, Control and Left, so that the picture also shows
    // a field in use.
    controls.FindInChildren<TextInput>()->BeginEditing();
    User().PressKey({.Pressed = Key::Left, .Shift = true, .Control = true});
    Inspect(controls, "gallery-controls.png");

    // The popup is inspected at half the screen size, which tests the fit at another scale. The
    // controls page stays beneath it and was inspected first, while nothing covered it.
    Backend().Resize({540, 960});
    Inspect(Add(Popup), "gallery-popup.png");
}

TEST_F(GalleryTest, ASteadyFrameAllocatesNothing) {
    Add(Controls);
    Add(Popup);
    // The finger stays down through the frames measured, so a held press is part of what must not
    // allocate.
    User().Press(Middle);
    // Builds the render data directly and does not draw, so the count covers the engine's own work
    // for a frame.
    const auto runFrame = [this] {
        Step();
        GetEngine().Get<Renderer>().Build();
    };
    // The first frames may allocate while layouts settle and buffers grow. Only the third is
    // counted, when there is nothing left to set up.
    runFrame();
    runFrame();
    EXPECT_EQ(Testing::AllocationsOf(runFrame), 0u);
}

} // namespace
} // namespace Platform::Engine
