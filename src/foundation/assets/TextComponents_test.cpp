/*
 * Drives the text components on real scene objects and checks what they raise or what the engine
 * components hold afterwards. The appender, filter, error and colour tests build their objects in
 * the test body; the style tests share a fixture that loads the packaged style table, and the
 * input field test has one that logs each event with a prefix. Some tests walk through a list of
 * cases on the same objects, so a case can start from what the one before it left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/InputFieldTool.h"
#include "foundation/assets/TextAppender.h"
#include "foundation/assets/TextColorCtrl.h"
#include "foundation/assets/TextError.h"
#include "foundation/assets/TextFilter.h"
#include "foundation/assets/TextTypeControl.h"
#include "foundation/assets/TextTypeParameter.h"
#include "platform/assets/PackagedResources.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffects.h"

using platform::Color;

namespace {

class TextComponentsTest : public platform::testing::EngineFixture {};

}  // namespace

TEST_F(TextComponentsTest, AppenderFilterAndErrorRaiseTheirTexts) {
    auto* o = platform::SceneObject::Create("Texts");
    auto* appender = o->AddComponent<TextAppender>();
    auto* filter = o->AddComponent<TextFilter>();
    auto* error = o->AddComponent<TextError>();
    std::vector<std::string> raised;
    // One listener serves all three components, so `raised` also proves the order of the events
    // across them.
    auto note = [&](const std::string& t) { raised.push_back(t); };
    appender->_OnAppend.AddListener(note);
    filter->_OnText.AddListener(note);
    error->_OnError.AddListener(note);

    appender->Append("first");
    appender->Append("second");
    EXPECT_EQ(appender->Text(), "first\nsecond\n");
    // The setter replaces the whole text and adds no line break, unlike Append.
    appender->Text("reset");
    // The text holds two backslash-n pairs, one real line break and a lone backslash at the end.
    // The pairs become line breaks; the other two come through unchanged.
    filter->SetText("a\\nb\nc\\n\\");
    ErrorInfo info;
    info.Code = "404";
    info.Message = "gone";
    error->ErrorInfo(info);
    EXPECT_EQ(raised, (std::vector<std::string>{"first\n", "first\nsecond\n", "reset", "a\nb\nc\n\\",
                                                "Code: 404 Message: gone"}));
}

TEST_F(TextComponentsTest, ColorCtrlKeepsTheColourForATextThatIsNoColour) {
    auto* o = platform::SceneObject::Create("Label");
    auto* text = o->AddComponent<platform::Text>();
    auto* ctrl = o->AddComponent<TextColorCtrl>();
    ctrl->_text = text;
    struct Case {
        std::string hex;
        Color expected;
    };
    // The order matters: each text that is no colour expects the colour set by the case before it.
    // In "#00f8" each digit is doubled, so the alpha is 0x88 of 255; "#12345" has five digits,
    // which is no valid form.
    const Case cases[] = {
        {"#FF0000", Color(1, 0, 0, 1)},
        {"not a colour", Color(1, 0, 0, 1)},
        {"#00f8", Color(0, 0, 1, 0x88 / 255.0f)},
        {"", Color(0, 0, 1, 0x88 / 255.0f)},
        {"white", Color(1, 1, 1, 1)},
        {"#12345", Color(1, 1, 1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        ctrl->Color(c.hex);
        EXPECT_EQ(text->color(), c.expected);
    }
}

namespace {

class TextTypeTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        auto json = platform::PackagedResources::ReadText("parameters/TextTypeParameter.json");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // unset control.
        ASSERT_TRUE(json.has_value());
        parameter = std::make_shared<TextTypeParameter>(TextTypeParameter::FromJson(platform::Json::parse(*json)));
        label = platform::SceneObject::Create("Label");
        control = label->AddComponent<TextTypeControl>();
        // The effects are added later by each test, and have to be there before its first
        // SelectType.
        control->_text = label->AddComponent<platform::Text>();
        control->_parameter = parameter;
    }

    std::shared_ptr<TextTypeParameter> parameter;
    platform::SceneObject* label = nullptr;
    TextTypeControl* control = nullptr;
};

}  // namespace

TEST_F(TextTypeTest, RestylesEachEffectTheTextCarries) {
    auto* gradient = label->AddComponent<platform::UIGradient>();
    // Added ahead of both outlines on purpose: an outline also counts as a Shadow, and the first
    // one found becomes _shadow.
    auto* shadow = label->AddComponent<platform::Shadow>();
    auto* fine = label->AddComponent<platform::Outline8>();
    auto* plain = label->AddComponent<platform::Outline>();

    control->SelectType("0");
    EXPECT_EQ(control->_color.get(), gradient);
    EXPECT_EQ(gradient->mode(), platform::UIGradient::Mode::TextArea);
    EXPECT_EQ(gradient->colorMode(), platform::UIGradient::ColorMode::Multiply);
    EXPECT_EQ(gradient->firstColor(), Color(1, 0.9f, 0.4f, 1));
    // The style gives the fine outline, the plain outline and the shadow the distances 1, 2 and 3,
    // so values written to the wrong effect would show.
    EXPECT_EQ(fine->effectDistance(), (platform::Vector2{1, -1}));
    EXPECT_EQ(fine->effectColor(), Color(0.4f, 0.1f, 0, 1));
    EXPECT_EQ(plain->effectDistance(), (platform::Vector2{2, -2}));
    EXPECT_EQ(control->_shadow.get(), shadow);
    EXPECT_EQ(shadow->effectDistance(), (platform::Vector2{3, -3}));
    EXPECT_FALSE(shadow->useGraphicAlpha());

    // The number and its text select the same style.
    control->SetIndexKey(3);
    EXPECT_EQ(control->SelectType(), "3");
    EXPECT_EQ(gradient->direction(), platform::UIGradient::Direction::Horizontal);
    platform::Vector2 byNumber = shadow->effectDistance();
    // Going back to "0" sets the distance to {3, -3} again, so the comparison below cannot pass on
    // what SetIndexKey(3) left.
    control->SetIndexKey("0");
    control->SetIndexKey("3");
    EXPECT_EQ(shadow->effectDistance(), byNumber);
    EXPECT_EQ(shadow->effectDistance(), (platform::Vector2{0, -4}));

    // An unknown key applies the all-default record: everything transparent and zero.
    control->SelectType("missing");
    EXPECT_EQ(gradient->firstColor(), Color(0, 0, 0, 0));
    EXPECT_EQ(gradient->mode(), platform::UIGradient::Mode::PerGlyph);
    EXPECT_EQ(fine->effectColor(), Color(0, 0, 0, 0));
    EXPECT_EQ(plain->effectDistance(), (platform::Vector2{0, 0}));
    EXPECT_FALSE(shadow->useGraphicAlpha());
}

// With no plain Shadow on the object, the lookup for one finds the Outline8, so _outline and
// _shadow are the same component. It is written twice: first with the outline's {1, -1}, then with
// the shadow's {3, -3}, which stays.
TEST_F(TextTypeTest, AnOutlineBeforeAnyShadowTakesTheShadowValues) {
    auto* fine = label->AddComponent<platform::Outline8>();
    control->SelectType("0");
    EXPECT_EQ(control->_outline.get(), fine);
    EXPECT_EQ(control->_shadow.get(), fine);
    EXPECT_EQ(control->_outlineOri.get(), nullptr);
    EXPECT_EQ(control->_color.get(), nullptr);
    EXPECT_EQ(fine->effectDistance(), (platform::Vector2{3, -3}));   // the shadow's, after the outline's
    EXPECT_EQ(label->GetComponents<platform::Shadow>().size(), 1u);  // nothing added

    // Without a parameter table SelectType leaves the effects alone; style "3" would otherwise
    // have set the distance to {0, -4}.
    control->_parameter = nullptr;
    control->SelectType("3");
    EXPECT_EQ(fine->effectDistance(), (platform::Vector2{3, -3}));
}

namespace {

class InputFieldToolTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            auto* o = platform::SceneObject::Create("Name");
            field = o->AddComponent<platform::InputField>();
            tool = o->AddComponent<InputFieldTool>();
        });
        // Anything raised during this first frame goes unrecorded, since the listeners are bound
        // after it.
        Step();
        // The prefix tells the events apart and keeps the text each one carried, so "cancel:"
        // means a cancel with an empty text.
        tool->_OnEndEditor.AddListener([this](const std::string& t) { raised.push_back("end:" + t); });
        tool->_OnCancel.AddListener([this](const std::string& t) { raised.push_back("cancel:" + t); });
        tool->_OnEmptyEditor.AddListener([this] { raised.push_back("empty"); });
    }

    platform::Ref<platform::InputField> field;
    platform::Ref<InputFieldTool> tool;
    std::vector<std::string> raised;
};

}  // namespace

// Each case opens the keyboard on the same field, types, closes it in one way and compares the
// whole log. Typing, closing and releasing the key are followed by a frame each.
TEST_F(InputFieldToolTest, ConfirmsOnlyWhenTheKeyboardClosesWithDone) {
    enum class Close { Done, Cancel, LoseFocus, Enter };
    struct Case {
        const char* name;
        std::string typed;
        Close close;
        // Lets an empty text confirm: with it, Done on nothing typed raises the end event instead
        // of the cancel event.
        bool clickEmpty;
        // Adds the "empty" event after the end or cancel event when the text is empty; it does not
        // replace either.
        bool checkEmpty;
        // The expected log; inside the loop `raised` alone is the fixture's and `c.raised` is this
        // one.
        std::vector<std::string> raised;
    };
    const std::vector<Case> cases = {
        {"done", "abc", Close::Done, false, false, {"end:abc"}},
        {"cancelled", "abc", Close::Cancel, false, false, {"cancel:"}},  // the text is put back
        {"tapped away", "abc", Close::LoseFocus, false, false, {"cancel:abc"}},
        {"hardware Enter", "abc", Close::Enter, false, false, {"end:abc"}},
        {"done with nothing typed", "", Close::Done, false, true, {"cancel:", "empty"}},
        {"empty confirms when asked", "", Close::Done, true, true, {"end:", "empty"}},
        {"empty without the check", "", Close::Done, false, false, {"cancel:"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        raised.clear();
        // The field keeps its text between cases, for example "abc" after "tapped away", which
        // would spoil the cases that type nothing.
        field->SetTextWithoutNotify("");
        tool->_clickEmptyEvent = c.clickEmpty;
        tool->_checkEmpty = c.checkEmpty;
        field->ActivateInputField();
        // Stops the test here, because the next line dereferences the keyboard.
        ASSERT_NE(field->touchScreenKeyboard(), nullptr);
        field->touchScreenKeyboard()->Type(c.typed);
        Step();
        switch (c.close) {
            case Close::Done:
                field->touchScreenKeyboard()->Done();
                break;
            case Close::Cancel:
                field->touchScreenKeyboard()->Cancel();
                break;
            case Close::LoseFocus:
                field->touchScreenKeyboard()->LoseFocus();
                break;
            case Close::Enter:
                // The keyboard closes just as in the "tapped away" case; only the held Return key
                // makes this a confirmation.
                platform::Input::PressKey(platform::KeyCode::Return);
                field->touchScreenKeyboard()->LoseFocus();
                break;
        }
        Step();
        // Released in every case, so that a held Return cannot turn a later case's cancel into a
        // confirmation.
        platform::Input::ReleaseKey(platform::KeyCode::Return);
        Step();
        EXPECT_EQ(raised, c.raised);
    }
    EXPECT_EQ(tool->InputField(), field.get());
    // Once the keyboard has closed, the tool no longer holds one.
    EXPECT_EQ(tool->MobileKey(), nullptr);
}
