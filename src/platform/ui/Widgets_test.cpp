/*
 * Checks the widgets by what they show and what their listeners hear, with simulated pointer and
 * keyboard input where a test needs it. The fixture makes a fresh canvas for each test, which then
 * builds its widgets in code and reads back state, text and colour. Listeners append to local
 * strings or vectors, so one comparison covers the order of notifications, repeats and those that
 * must not come. Starting values are set before the listeners are added, which keeps the set-up
 * out of those records.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/TouchScreenKeyboard.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/PointerHarness.h"
#include "platform/testing/UIBuilder.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CircularScrollingList.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace platform {
namespace {

using testing::EngineFixture;
using testing::PointerHarness;

class WidgetsTest : public EngineFixture {
  protected:
    // Null until SetUp has loaded the scene that makes it; the tests parent their widgets to it.
    Canvas* canvas = nullptr;
    PointerHarness pointer{*this};
    void SetUp() override {
        LoadScene([this](Scene&) { canvas = testing::MakeCanvas(); });
        Step();
    }
    // Offsets from the point where a widget placed at {0, 0} is hit, so At(200, 0) is the pixel
    // (840, 360).
    static Vector2 At(float x, float y) { return {640 + x, 360 + y}; }
};

// The press is checked before the release because the two states differ: letting go leaves the
// button Selected, not back at its normal state. The last step needs no pointer, as switching
// interactable off changes state and tint by itself.
TEST_F(WidgetsTest, ButtonsTintTheirGraphicByState) {
    Button* b = testing::MakeButton(canvas->transform(), "Button", {0, 0});
    ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.disabledColor = {1, 1, 1, 0.25f};
    b->setColors(colors);
    pointer.Down(At(0, 0));
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(b->image()->shownColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    pointer.Up(At(0, 0));
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Selected);
    b->setInteractable(false);
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Disabled);
    EXPECT_FLOAT_EQ(b->image()->shownColor().a, 0.25f);
}

TEST_F(WidgetsTest, WhatIsShownCombinesColourFadeAndCanvasGroups) {
    RectTransform* outer = testing::MakeStretched(canvas->transform(), "Outer");
    RectTransform* inner = testing::MakeStretched(outer, "Inner");
    Image* image = testing::MakeImage(inner, "Image", {0, 0}, {10, 10});
    image->setColor({1, 1, 1, 0.5f});
    auto* outerGroup = outer->sceneObject()->AddComponent<CanvasGroup>();
    auto* innerGroup = inner->sceneObject()->AddComponent<CanvasGroup>();
    outerGroup->setAlpha(0.5f);
    innerGroup->setAlpha(0.8f);
    // The image's own 0.5 is multiplied by both groups: 0.5 * 0.8 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(image->shownColor().a, 0.5f * 0.8f * 0.5f);
    // From here the outer group's 0.5 drops out and 0.5 * 0.8 = 0.4 remains.
    innerGroup->setIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(image->shownColor().a, 0.5f * 0.8f);
    // No frame is stepped before the check, so the expected 0.2 already holds the fade's target of
    // 0.5 although the fade is given 0.2 seconds.
    image->CrossFadeAlpha(0.5f, 0.2f, true);
    EXPECT_FLOAT_EQ(image->shownColor().a, 0.5f * 0.8f * 0.5f);
    EXPECT_TRUE(image->isShown());
    canvas->setEnabled(false);  // a disabled canvas draws nothing
    EXPECT_FALSE(image->isShown());
    // The canvas is enabled again first, so that only the group's zero alpha can account for the
    // image not being shown.
    canvas->setEnabled(true);
    innerGroup->setAlpha(0);
    EXPECT_FALSE(image->isShown());
}

TEST_F(WidgetsTest, ToggleGroupKeepsOneToggleOn) {
    auto* group = canvas->sceneObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::string changes;
    for (int i = 0; i < 3; ++i) {
        Image* box =
            testing::MakeImage(canvas->transform(), "Toggle" + std::to_string(i), {-200.0f + 200 * i, 0}, {100, 100});
        Image* check = testing::MakeImage(box->transform(), "Check", {0, 0}, {50, 50});
        // The check mark covers the middle of its box; left as a raycast target it would lie in
        // the way of the taps aimed at the toggle.
        check->setRaycastTarget(false);
        auto* t = box->sceneObject()->AddComponent<Toggle>();
        t->setGraphic(check);
        // Only toggle 0 starts on. State and group are set before the listener is added, so
        // neither can add to the recorded changes.
        t->setIsOn(i == 0);
        t->setGroup(group);
        t->onValueChanged().AddListener([&changes, i](bool on) { changes += std::to_string(i) + (on ? "+" : "-"); });
        toggles.push_back(t);
    }
    Step();
    pointer.TapAt(At(200, 0));
    // One tap gives two notifications, in this order: the toggle that was on goes off, then the
    // tapped one reports on.
    EXPECT_EQ(changes, "0-2+");
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);
    EXPECT_FLOAT_EQ(toggles[0]->graphic()->shownColor().a, 0);
    EXPECT_FLOAT_EQ(toggles[2]->graphic()->shownColor().a, 1);

    changes.clear();
    pointer.TapAt(At(200, 0));  // the one that is on stays on
    EXPECT_TRUE(toggles[2]->isOn());
    group->setAllowSwitchOff(true);
    pointer.TapAt(At(200, 0));
    EXPECT_FALSE(group->AnyTogglesOn());
    // The tap that left toggle 2 on is still reported, as "2+"; "2-" comes from the tap made once
    // the group allows switching off.
    EXPECT_EQ(changes, "2+2-");
}

// The track is 200 px wide and centred, so its left end is at x = -100 and each pixel is worth
// 0.05 of the 0 to 10 range.
TEST_F(WidgetsTest, SliderFollowsTheFingerInWholeNumbers) {
    RectTransform* track = testing::MakeImage(canvas->transform(), "Slider", {0, 0}, {200, 20})->rectTransform();
    RectTransform* fillArea = testing::MakeStretched(track, "Fill Area");
    RectTransform* fill = testing::MakeStretched(fillArea, "Fill");
    auto* slider = track->sceneObject()->AddComponent<Slider>();
    slider->setFillRect(fill);
    slider->setMinValue(0);
    slider->setMaxValue(10);
    slider->setWholeNumbers(true);
    std::vector<float> seen;
    slider->onValueChanged().AddListener([&](float v) { seen.push_back(v); });

    // Values set in code obey the same rules as dragged ones: 3.4 is rounded to 3, and 42 is held
    // to the maximum of 10.
    slider->setValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    slider->setValue(42);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1);

    // The press at 46 px gives 2.3, rounded to 2, and the release at 151 px gives 7.55, rounded to
    // 8. The fill follows the rounded value, hence 0.8 and not 0.755.
    pointer.Drag(At(-100 + 46, 0), At(-100 + 151, 0), 1);  // 23 % and then 75.5 % along
    EXPECT_FLOAT_EQ(slider->value(), 8);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.8f);
    EXPECT_EQ(seen, (std::vector<float>{3, 10, 2, 8}));
}

// One table drives all content types. For each row the stored text, the label and the text handed
// to the end-edit listener are compared, since a password's label differs from its text.
TEST_F(WidgetsTest, InputFieldTakesTypingThroughItsRules) {
    struct Case {
        const char* name;
        InputField::ContentType type;
        // In UTF-16 units; 0 sets no limit, as the rows with 0 keep more than that.
        int limit;
        std::string typed;
        std::string text;
        std::string shown;
    };
    // In the emoji row "a" takes one unit and the emoji two, which fills the limit of 3 and shuts
    // out "b". The integer row keeps a minus only at the front, and the decimal row keeps only the
    // first point. The name row fixes the case of each word and reduces the double space to one.
    const Case cases[] = {
        {"limit in UTF-16 units", InputField::ContentType::Standard, 4, "ab中文字", "ab中文", "ab中文"},
        {"an emoji counts two", InputField::ContentType::Standard, 3, "a😀b", "a😀", "a😀"},
        {"integers", InputField::ContentType::IntegerNumber, 0, "-1a2-3.5", "-1235", "-1235"},
        {"decimals", InputField::ContentType::DecimalNumber, 0, "1.2.3", "1.23", "1.23"},
        {"names", InputField::ContentType::Name, 0, "jOHN  smith", "John Smith", "John Smith"},
        {"passwords show stars", InputField::ContentType::Password, 0, "secret", "secret", "******"},
        {"single line drops line breaks", InputField::ContentType::Standard, 0, "a\nb", "ab", "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Image* box = testing::MakeImage(canvas->transform(), "Field", {0, 0}, {300, 50});
        Text* label = testing::MakeText(box->transform(), "Text", "");
        label->setRaycastTarget(false);
        auto* field = box->sceneObject()->AddComponent<InputField>();
        field->setTextComponent(label);
        field->setContentType(c.type);
        field->setCharacterLimit(c.limit);
        std::string ended;
        field->onEndEdit().AddListener([&](const std::string& s) { ended = s; });
        EXPECT_TRUE(pointer.EnterText("Canvas/Field", c.typed));
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(label->text(), c.shown);
        EXPECT_EQ(ended, c.text);
        // Each row reuses the path "Canvas/Field", so the old field must be gone, with a frame
        // stepped, before the next is made; otherwise the path could lead to the wrong one.
        Object::Destroy(box->sceneObject());
        Step();
    }
}

TEST_F(WidgetsTest, InputFieldEndsEditingAsTheKeyboardCloses) {
    Image* box = testing::MakeImage(canvas->transform(), "Field", {0, 0}, {300, 50});
    auto* field = box->sceneObject()->AddComponent<InputField>();
    // Set before the listeners are added, so it is not among the four counted changes. The typed
    // text is added behind it: "old" and "er" make "older".
    field->setText("old");
    struct End {
        std::string text;
        TouchScreenKeyboard::Status status;
    };
    std::vector<End> ends;
    int changes = 0;
    field->onValueChanged().AddListener([&](const std::string&) { ++changes; });
    field->onEndEdit().AddListener([&](const std::string& s) {
        ASSERT_NE(field->touchScreenKeyboard(), nullptr);  // still there, to tell how it closed
        ends.push_back({s, field->touchScreenKeyboard()->status()});
    });

    pointer.EnterText("Canvas/Field", "er", TouchScreenKeyboard::Status::Done);
    pointer.EnterText("Canvas/Field", "!!", TouchScreenKeyboard::Status::Canceled);
    // Visible leaves the keyboard open, so this edit is still running until the tap below ends it,
    // and the status is then LostFocus.
    pointer.EnterText("Canvas/Field", "?", TouchScreenKeyboard::Status::Visible);
    pointer.TapAt(At(500, 300));  // tapping elsewhere leaves the field
    // An ASSERT, because the lines below index three entries and must not run with fewer.
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_EQ(ends[0].text, "older");
    EXPECT_EQ(ends[0].status, TouchScreenKeyboard::Status::Done);
    EXPECT_EQ(ends[1].text, "older");  // a cancelled edit puts the text back
    EXPECT_EQ(ends[1].status, TouchScreenKeyboard::Status::Canceled);
    EXPECT_EQ(ends[2].text, "older?");
    EXPECT_EQ(ends[2].status, TouchScreenKeyboard::Status::LostFocus);
    EXPECT_EQ(changes, 4);  // "older", "older!!", back to "older", "older?"
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(TouchScreenKeyboard::visible());
}

TEST_F(WidgetsTest, DropdownShowsTheChosenOption) {
    Image* box = testing::MakeImage(canvas->transform(), "Dropdown", {0, 0}, {200, 40});
    Text* caption = testing::MakeText(box->transform(), "Label", "");
    caption->setRaycastTarget(false);
    auto* dropdown = box->sceneObject()->AddComponent<Dropdown>();
    dropdown->setCaptionText(caption);
    dropdown->AddOptions(std::vector<std::string>{"English", "日本語", "Español"});
    std::vector<int> chosen;
    dropdown->onValueChanged().AddListener([&](int v) { chosen.push_back(v); });
    // The first option is shown without anything having been chosen.
    EXPECT_EQ(caption->text(), "English");

    pointer.TapAt(At(0, 0));
    EXPECT_TRUE(dropdown->IsExpanded());
    dropdown->SelectOption(2);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(caption->text(), "Español");
    dropdown->setValue(7);  // kept within the options
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->ClearOptions();
    EXPECT_EQ(caption->text(), "");
    // Only the choice of option 2 was notified. Setting 7 is held to 2, which was already the
    // value, and clearing the options adds no entry either.
    EXPECT_EQ(chosen, (std::vector<int>{2}));
}

// Entry 0 reads "1" and entry 20 reads "21", so a shown number is one more than its content ID.
class Numbers : public ListBank {
  public:
    std::string GetListContent(int index) override { return std::to_string(index + 1); }
    int GetListLength() override { return 21; }
};

TEST_F(WidgetsTest, ACircularListWrapsAroundItsEntries) {
    Image* area = testing::MakeImage(canvas->transform(), "List", {0, 0}, {200, 500});
    auto* list = area->sceneObject()->AddComponent<CircularScrollingList>();
    std::vector<Text*> boxes;
    for (int i = 0; i < 5; ++i) {
        boxes.push_back(testing::MakeText(area->transform(), "Box", ""));
        // The boxes lie over the area that takes the drag, so they are kept out of the raycast.
        boxes.back()->setRaycastTarget(false);
    }
    list->setListBoxes(boxes);
    list->setListBank(canvas->sceneObject()->AddComponent<Numbers>());
    // Reads the boxes in the order they were given; the third is the centre one.
    auto shown = [&] {
        std::string s;
        for (Text* b : boxes) s += b->text() + " ";
        return s;
    };
    // Entry 0 is in the centre, and the two boxes before it wrap round to the last entries, 20 and
    // 21.
    EXPECT_EQ(shown(), "20 21 1 2 3 ");
    pointer.Drag(At(0, -100), At(0, 130), 4);  // 230 px up: two entries on
    EXPECT_EQ(list->centeredContentID(), 2);
    EXPECT_EQ(shown(), "1 2 3 4 5 ");
    // Three steps back from ID 2 pass the start: 2 - 3 = -1 wraps to ID 20, which puts "21" in the
    // centre.
    for (int i = 0; i < 3; ++i) list->MoveOneUnit(-1);
    EXPECT_EQ(shown(), "19 20 21 1 2 ");
}

}  // namespace
}  // namespace platform
