/*
 * Drives controls built from templates with fed touches, keys and text, and checks what they show
 * and report. Where signals matter, a test connects them so that they append words to one shared
 * list, then compares and empties that list in one go. The words must match exactly and in order,
 * so a signal raised for a value that did not change fails a test as surely as a missing one.
 */
#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/ChoiceList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

class ControlTest : public UiTest {
protected:
    // Keeps the value itself as the word: 0.25f is heard as "0.25", 1.0f as "1" and a bool as
    // "true" or "false".
    template <class T>
    void NoteValues(const Signal<T>& signal) {
        signal.Connect(*this, [this](T value) { heard.push_back(fmt::format("{}", value)); });
    }

    void Press(Key key) {
        Input::FeedKey(key, true);
        Input::FeedKey(key, false);
        Step(2);
    }

    void Type(const std::string& text) {
        Input::FeedText(text);
        Step();
    }
};

TEST_F(ControlTest, AButtonShowsItsStateWithoutTouchingItsNodeOrGraphic) {
    auto button = Add(R"({"template": "ui/Button"})").Get<Button>();
    Handle<Graphic> face = button->TargetGraphic();
    Color own = face->GetColor();

    Pull(CenterOf("Button"), {0, 0});
    EXPECT_EQ(face->StateColor(), button->Colors().pressed);
    EXPECT_LT(button->DrawnScale(), 1.0f);
    EXPECT_EQ(button->Node().LocalScale(), Vec2(1.0f));

    // No release is fed after the press, so hiding the button must itself end the pressed look.
    button->Node().SetActive(false);
    EXPECT_EQ(face->StateColor(), button->Colors().normal);
    EXPECT_EQ(button->DrawnScale(), 1.0f);
    button->SetInteractable(false);
    EXPECT_EQ(face->StateColor(), button->Colors().disabled);
    EXPECT_EQ(face->GetColor(), own);
}

TEST_F(ControlTest, ASliderRaisesChangesFromCodeAndFromThePointer) {
    auto slider = Add(R"({"template": "ui/Slider"})").Get<Slider>();
    NoteValues(slider->OnValueChanged);
    // The slider starts at 0, so the first call is silent, as is the second 0.25. 7 is clamped to
    // 1, which makes the last call silent too.
    for (float value : {0.0f, 0.25f, 0.25f, 7.0f, 1.0f}) slider->SetValue(value);
    EXPECT_EQ(TakeHeard(), "0.25 1");

    // The press alone jumps to the middle, 0.5; the single move then runs past the left end and
    // stops at 0.
    Pull(CenterOf("Slider"), {-500, 300}, 1);
    LetGo();
    EXPECT_EQ(TakeHeard(), "0.5 0");
    EXPECT_EQ(Named<Image>("Fill").FillAmount(), 0.0f);

    slider->SetInteractable(false);
    Pull(CenterOf("Slider"), {100, 0});
    EXPECT_EQ(TakeHeard(), "");
}

TEST_F(ControlTest, AToggleFlipsOnAClick) {
    auto toggle = Add(R"({"template": "ui/Toggle"})").Get<Toggle>();
    NoteValues(toggle->OnValueChanged);
    Tap("Toggle");
    // Already on after the tap, so this raises nothing and "true" is heard once.
    toggle->SetIsOn(true);
    EXPECT_TRUE(Scene::FindNode("Check"));
    Tap("Toggle");
    EXPECT_FALSE(Scene::FindNode("Check"));
    EXPECT_EQ(TakeHeard(), "true false");
}

TEST_F(ControlTest, ATextFieldEditsCodePointsWhileItHasTheKeyboard) {
    auto field = Add(R"({"template": "ui/TextField"})").Get<TextField>();
    NoteValues(field->OnValueChanged);
    Note(field->OnEndEdit, "end");
    field->SetText("가나");
    field->SetText("가나");
    // Nothing has the keyboard yet, so this text must be dropped.
    Type("ignored");

    Tap("TextField");
    // The caret starts behind the last character. One step left puts x between the two syllables,
    // Delete then takes the second syllable and Backspace the x.
    Press(Key::Left);
    Type("x");
    Press(Key::Delete);
    Press(Key::Backspace);
    TextField::Focused()->TypeOver("new");
    Press(Key::Enter);
    EXPECT_EQ(TakeHeard(), "가나 가x나 가x 가 new end");

    Tap("TextField");
    TapAt({5, 5});
    EXPECT_EQ(TakeHeard(), "end");
    EXPECT_FALSE(TextField::Focused());
}

TEST_F(ControlTest, ATextFieldFiltersWhatIsTyped) {
    auto field = Add(R"({"template": "ui/TextField", "TextField": {"content": "Integer", "characterLimit": 3}})")
                     .Get<TextField>();
    // The point and the letter are dropped first, leaving -1234; the limit of 3 counts the minus
    // sign, hence -12.
    field->TypeOver("-1.a234");
    EXPECT_EQ(field->Text(), "-12");
}

TEST_F(ControlTest, AChoiceListUnfoldsOverWhatFollowsIt) {
    auto list = Add(R"({"template": "ui/ChoiceList", "ChoiceList": {"options": ["a", "b", "c"]}})").Get<ChoiceList>();
    Note(Add(R"({"template": "ui/Button", "at": [0, -330], "size": 600})").Get<Button>()->OnClick, "covered");
    NoteValues(list->OnValueChanged);
    // Index 9 is past the last option, 2. Whatever it does by itself, the three calls together may
    // raise only one change, to 2.
    for (int value : {0, 9, 2}) list->SetValue(value);

    Tap("ChoiceList");
    TapAt(canvas.WorldToScreen(Named("Content").Children()[1]->Position()));
    EXPECT_EQ(list->ChosenText(), "b");
    Tap("ChoiceList");
    // The open list takes this tap: it folds up, and "covered" is never heard from the button.
    Tap("Button");
    EXPECT_FALSE(list->IsOpen());

    list->ClearOptions();
    list->SetValue(3);
    EXPECT_EQ(list->ChosenText(), "");
    EXPECT_EQ(TakeHeard(), "2 1");
}

}  // namespace
