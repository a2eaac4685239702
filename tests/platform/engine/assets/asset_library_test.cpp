/*
 * Tests how YAML templates, styles, scenes and data files turn into objects and records. The
 * fixture registers its own components and writes small asset files, which tests then extend,
 * override, refer into or break. Values are merged from the template, then the styles, then the
 * keys of the object itself, and references are resolved among the objects built together. Files
 * are read once per engine run, so a test that rewrites a file already in use has to shut the
 * engine down first.
 */
#include "platform/engine/assets/asset_library.h"

#include "platform/engine/math/color.h"
#include "tests/support/engine/asset_check.h"
#include "tests/support/engine/engine_fixture.h"

namespace Platform::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Lets a handle or a search find a component by what it can do, so Caption and Headline are both
// accepted where an ICaptioned is wanted.
class ICaptioned {
public:
    virtual ~ICaptioned() = default;
    virtual std::string Describe() const = 0;
};

class Caption : public Component, public ICaptioned {
public:
    std::string Describe() const override { return fmt::format("{} {} {}", _text, _size, _color); }

private:
    // Checks two fields together, so it has to run on the merged result: the style "big" brings
    // size 40 without a text and is valid only once another layer supplies one. A size of exactly
    // 30 still passes without a text.
    void AfterRead() const {
        if (_size > 30 && _text.empty()) throw std::invalid_argument("a large caption needs a text");
    }

    RECORD(Caption, Component);
    FIELD(std::string, _text);
    // The third argument is the value used when no layer sets the field.
    FIELD(int, _size, 10);
    FIELD(Color, _color);
};

// Adds no fields and uses those recorded for Caption. It is registered without a short key, so
// assets name it under "components".
class Headline final : public Caption {};

// Covers the three kinds of reference: an object, a list of components found through an interface,
// and a template.
struct Wiring final : Component {
    RECORD(Wiring, Component);
    FIELD(Handle<SceneObject>, Target);
    FIELD(std::vector<Handle<ICaptioned>>, Captions);
    FIELD(Template, Effect);
};

// A record that is not a component. It is read from the data file that bears its name.
struct Hints {
    RECORD(Hints);
    FIELD(std::vector<Template>, Pages);
    FIELD(Vector2, Spacing);
};

class AssetLibraryTest : public Testing::EngineFixture {
protected:
    AssetLibraryTest() {
        Settings.Components.Add<Caption>({.ShortKey = "caption", .MainField = "text"});
        Settings.Components.Add<Headline>();
        Settings.Components.Add<Wiring>({.ShortKey = "wiring"});
        // The style "loop" includes itself. That is reported only when an object uses it, so the
        // other styles of the file stay usable.
        WriteAsset("styles/type.yaml", R"(
            big: {caption: {size: 40}}
            loud: {style: big, caption: {color: "#ff0000"}, scale: 2}
            loop: {style: loop})");
        // The forward entry sends a caption given to the button on to its label, which is how the
        // dialog's "No" gets the text Cancel.
        WriteAsset("templates/Test/Button.yaml", R"(
            forward: {caption: Plate/Label}
            wiring: {captions: [Label]}
            children:
              - name: Plate
                children: [{name: Label, caption: {text: OK, size: 20}}])");
        WriteAsset("templates/Test/Dialog.yaml", R"(
            children:
              - {name: Yes, template: Test/Button}
              - {name: No, template: Test/Button, caption: Cancel})");
    }

    AssetLibrary& Assets() { return GetEngine().Assets(); }
    // The search starts at the object itself and goes down. The object must hold a caption
    // somewhere, because the result is dereferenced unchecked.
    static std::string CaptionOf(const SceneObject& object) { return object.FindInChildren<ICaptioned>()->Describe(); }
};

TEST_F(AssetLibraryTest, TheTemplateThenTheStylesThenTheOwnKeysFillEachField) {
    // The order in which keys are written does not matter. In the third case the template gives OK
    // and 20, the style gives 40 and red, and the object's own size gives 5. In the fifth, the
    // size that the style forwards, 40, beats the 1 written on the child itself.
    const std::pair<const char*, const char*> cases[] = {
        {"template: Test/Button", "OK 20 #ffffff"},
        {"{template: Test/Button, style: loud}", "OK 40 #ff0000"},
        {"{caption: {size: 5}, style: [loud], template: Test/Button}", "OK 5 #ff0000"},
        {"{template: Test/Button, style: big, children: [{name: Plate/Label, caption: {size: 7}}]}", "OK 7 #ffffff"},
        {"{style: big, forward: {caption: L}, children: [{name: L, caption: {text: A, size: 1}}]}", "A 40 #ffffff"},
        {"components: {Headline: {text: Inherited}}", "Inherited 10 #ffffff"},
        {"{style: big, caption: Whole}", "Whole 40 #ffffff"},
        {"components: [Headline]", " 10 #ffffff"},
    };
    for (const auto& [yaml, expected] : cases) EXPECT_EQ(CaptionOf(Build(yaml)), expected) << yaml;
}

TEST_F(AssetLibraryTest, AUseCanChangeAddAndRemoveDeepInsideWithoutTouchingTheTemplate) {
    // A known name changes the inherited child, a path reaches deeper, "wiring: false" removes a
    // component, and an entry with only a template adds a child named after it. Plate ends with
    // its label and two new dots, which may share a name.
    SceneObject& changed = Build(R"(
        template: Test/Dialog
        children:
          - {name: Yes, caption: Buy, wiring: false}
          - {name: No/Plate, children: [{name: Dot}, {name: Dot}]}
          - {template: Test/Button})");
    EXPECT_EQ(CaptionOf(changed.Child("Yes")), "Buy 20 #ffffff");
    EXPECT_EQ(changed.Child("Yes").Find<Wiring>(), nullptr);
    EXPECT_EQ(changed.Child("No/Plate").ChildCount(), 3);
    EXPECT_EQ(changed.Child(2).Name(), "Button");

    // A fresh instance shows that the overrides stayed with their use and did not reach the shared
    // template.
    SceneObject& plain = Assets().GetTemplate("Test/Dialog").Instantiate();
    EXPECT_EQ(CaptionOf(plain.Child("Yes")), "OK 20 #ffffff");
    EXPECT_EQ(plain.ChildCount(), 2);
}

TEST_F(AssetLibraryTest, AReferenceFindsTheNearestObjectOfItsName) {
    // The scene and one of its objects are both called Home, so the path of that object is
    // Home/Home. From "No", the path ../../A goes up past the dialog to the top level of the
    // scene.
    const Scene& scene = LoadScene("Home", R"(
        - {name: A, wiring: {target: Home, captions: [No/Plate/Label], effect: Test/Button}}
        - template: Test/Dialog
          children: [{name: Yes, wiring: {target: ..}}, {name: No, wiring: {target: ../../A}}]
        - {name: Home, wiring: {target: .}})");
    const auto wiring = [&](const char* path) -> Wiring& { return scene.Object(path).Get<Wiring>(); };

    EXPECT_EQ(wiring("A").Target->Path(), "Home/Home");
    EXPECT_EQ(wiring("A").Effect.Instantiate().Name(), "Button");
    // "A" reaches the label by a path into the dialog, and "No" by the plain name inherited from
    // its template. Both find the same component, not the label under "Yes".
    EXPECT_EQ(wiring("A").Captions, wiring("Dialog/No").Captions);
    EXPECT_EQ(wiring("Dialog/No").Captions.at(0)->Describe(), "Cancel 20 #ffffff");
    EXPECT_EQ(wiring("Dialog/Yes").Captions.at(0)->Describe(), "OK 20 #ffffff");
    EXPECT_EQ(wiring("Dialog/Yes").Target->Name(), "Dialog");
    EXPECT_EQ(wiring("Dialog/No").Target->Name(), "A");
    EXPECT_EQ(wiring("Home").Target->Name(), "Home");
}

TEST_F(AssetLibraryTest, EveryMistakeIsReportedWithItsFileAndPathAndLeavesNothingBehind) {
    // The expected text starts with the path of the faulty key, including list positions. In the
    // last case both buttons of the dialog hold a Label, so the name alone does not decide.
    const std::pair<const char*, const char*> cases[] = {
        {"caption: {sise: 3}", "caption.sise: no such field"},
        {"components: {Headline: {size: 40}}", "components.Headline: a large caption needs a text"},
        {"caption: {color: red}", "caption.color: the text is not a Color"},
        {"children: [{name: A, position: [1]}]", "children[0].position: expected a list of 2"},
        {"children: [{tag: T}]", "children[0]: an object needs a name"},
        {"captoin: Hi", "captoin: \"captoin\" is neither"},
        {"template: Nope", "template: there is no template \"Nope\""},
        {"children: [{template: Bad}]", "children[0].template: the template includes itself"},
        {"style: [big, nope]", "style[1]: there is no style \"nope\""},
        {"forward: {caption: Nope}", "forward.caption: there is no child"},
        {"{template: Test/Button, children: [{name: Plate/Nope}]}", "children[0].name: there is no inherited object"},
        {"{template: Test/Button, children: [{name: Plate, template: Test/Button}]}",
         "children[0].template: only a new"},
        {"wiring: {target: Outside}", "wiring.target: there is no object \"Outside\""},
        {"wiring: {target: ..}", "wiring.target: there is no object \"..\""},
        {"wiring: {captions: [.]}", "wiring.captions[0]: Bad has no ICaptioned"},
        {"wiring: {effect: Nope}", "wiring.effect: there is no template"},
        {"{template: Test/Dialog, wiring: {target: Label}}", "wiring.target: several objects are named \"Label\""},
    };
    for (const auto& [yaml, expected] : cases) {
        WriteAsset("templates/Bad.yaml", yaml);
        // The parent really is called Outside, yet neither that name nor ".." finds it: references
        // inside a template do not reach beyond its own objects.
        SceneObject& outside = Create("Outside");
        EXPECT_THAT([&] { Assets().GetTemplate("Bad").Instantiate(outside); },
                    ThrowsMessage<JsonError>(HasSubstr(std::string("templates/Bad.yaml: ") + expected)));
        // The frame gives any removal that was put off a chance to finish before the children are
        // counted.
        Step();
        EXPECT_EQ(outside.ChildCount(), 0) << yaml;
        // Each case rewrites the same file, so the engine has to end here for the next one to be
        // read.
        ShutDown();
    }
}

TEST_F(AssetLibraryTest, AMistakeInAStyleNamesTheStylesFile) {
    // The message points to the file that holds the faulty style, not to the object that asked for
    // it.
    EXPECT_THAT([&] { Build("style: loop"); }, ThrowsMessage<JsonError>(HasSubstr("styles/type.yaml: loop.style")));
    ShutDown();
    // A second style of the same name is an error, and the message tells where the first one was
    // defined.
    WriteAsset("styles/z.yaml", "big: {}");
    EXPECT_THAT([&] { Build("style: big"); }, ThrowsMessage<JsonError>(HasSubstr("defined at styles/type.yaml")));
}

TEST_F(AssetLibraryTest, EachAssetIsReadOnce) {
    WriteAsset("data/Hints.yaml", "{pages: [Test/Button], spacing: 4}");
    const Hints& hints = Assets().Data<Hints>();
    // Both files become invalid once the data is loaded, so a second read would fail. The button
    // must already be loaded at this point, because Hints refers to it.
    WriteAsset("data/Hints.yaml", "{");
    WriteAsset("templates/Test/Button.yaml", "{");

    EXPECT_EQ(&Assets().Data<Hints>(), &hints);
    // A single number fills both axes of the vector.
    EXPECT_EQ(hints.Spacing, Vector2::All(4));
    EXPECT_THAT(hints.Pages, ElementsAre(Assets().GetTemplate("Test/Button")));
    // A file already read as one type cannot be asked for as another.
    EXPECT_THROW(Assets().Data<Vector2>("Hints"), std::logic_error);
    // A missing name gives an empty template here instead of an exception.
    EXPECT_FALSE(Assets().FindTemplate("Nope"));
}

TEST_F(AssetLibraryTest, TheCheckOfAllAssetsFindsEachBrokenOne) {
    WriteAsset("scenes/Good.yaml", "- template: Test/Dialog");
    // The object is inactive and its target does not exist, so the check must resolve references
    // in objects that never wake.
    WriteAsset("scenes/Bad.yaml", "- {name: A, active: false, wiring: {target: B}}");
    WriteAsset("templates/Deep/Bad.yaml", "caption: {size: big}");
    // Just these two are listed, so the good scene and the fixture's templates pass, and the style
    // "loop", which no asset here uses, is not reported.
    EXPECT_THAT(Testing::FindBrokenAssets(GetEngine()),
                ElementsAre(HasSubstr("scenes/Bad.yaml"), HasSubstr("templates/Deep/Bad.yaml")));
}

} // namespace
} // namespace Platform::Engine
