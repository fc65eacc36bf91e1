/*
 * Exercises the small widgets one by one in an engine whose frames and game time the tests move on
 * themselves. A typical test builds an image on a canvas, adds the widget to it, attaches
 * listeners that count or log, and then steps time, calls the widget or sends pointer input. The
 * logs hold the events in the order they were raised, so comparing a whole log checks order and
 * number at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/widgets/ButtonClick.h"
#include "foundation/widgets/ButtonClickCheck.h"
#include "foundation/widgets/ButtonGroup.h"
#include "foundation/widgets/ButtonPointer.h"
#include "foundation/widgets/GreenHandControl.h"
#include "foundation/widgets/PointerEvents.h"
#include "foundation/widgets/SwitchButton.h"
#include "foundation/widgets/ToggleSetting.h"
#include "foundation/widgets/TransformChildrenChangeCount.h"
#include "platform/core/Scene.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/PointerHarness.h"
#include "platform/testing/UIBuilder.h"

using platform::Ref;
using platform::Scene;
using platform::SceneObject;
using Log = std::vector<std::string>;

namespace {

class SmallWidgetsTest : public platform::testing::EngineFixture {
  protected:
    // A canvas with an image "Canvas/Area" of 400 by 300 in the middle of the screen.
    SceneObject* BuildArea() {
        // Filled in by the scene builder below, which has to run before LoadScene returns, since
        // the pointer is handed out right after it.
        SceneObject* area = nullptr;
        LoadScene([&](Scene&) {
            platform::Canvas* canvas = platform::testing::MakeCanvas();
            area = platform::testing::MakeImage(canvas->transform(), "Area", {0, 0}, {400, 300})->sceneObject();
        });
        return area;
    }
};

TEST_F(SmallWidgetsTest, LongPressFiresOnceAfterPingSecondsOfGameTime) {
    struct Case {
        const char* name;
        float ping;
        double releaseAfter;  // < 0: held throughout
        int fired;
    };
    const Case cases[] = {
        {"held past the ping", 0.5f, -1, 1},
        {"released before the ping", 0.5f, 0.3, 0},
        {"ping 0 never fires", 0.0f, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<ButtonClickCheck> check = BuildArea()->AddComponent<ButtonClickCheck>();
        check->Ping = c.ping;
        int fired = 0;
        check->_OnLongPress.AddListener([&] { ++fired; });
        Advance(1.0);  // the press begins at a game time after 0
        check->LongPress(true);
        // LastTime is expected above 0 while pressed and 0 after the release, which is why the
        // clock was moved off 0 first.
        EXPECT_GT(check->LastTime, 0);
        if (c.releaseAfter >= 0) {
            Advance(c.releaseAfter);
            check->LongPress(false);
            EXPECT_EQ(check->LastTime, 0);
        }
        Advance(0.4);
        if (c.releaseAfter < 0) EXPECT_EQ(fired, 0);  // not yet at 0.4 s
        Advance(2.0);
        // In the held case the button has been down for 2.4 s by now, almost five pings, and still
        // one event is expected.
        EXPECT_EQ(fired, c.fired);
        // The flag has to be down once the press has fired; the cases that expect no event are not
        // checked for it.
        EXPECT_FALSE(check->IsLongPressStart && c.fired == 1);
    }
}

TEST_F(SmallWidgetsTest, ReleaseWithoutPressOnlyClearsTheFlag) {
    Ref<ButtonClickCheck> check = BuildArea()->AddComponent<ButtonClickCheck>();
    // The flag is raised by hand, so the release finds it set although no press was made.
    check->IsLongPressStart = true;
    check->LongPress(false);
    EXPECT_FALSE(check->IsLongPressStart);
    EXPECT_EQ(check->LastTime, 0);
}

TEST_F(SmallWidgetsTest, SelectionReportsTheCameraEveryFrame) {
    Ref<ButtonClickCheck> check = BuildArea()->AddComponent<ButtonClickCheck>();
    platform::Camera* camera = SceneObject::Create("Main Camera")->AddComponent<platform::Camera>();
    check->_mainCamera = camera;
    std::vector<platform::Camera*> seen;
    check->_OnCameraEvent.AddListener([&](platform::Camera* c) { seen.push_back(c); });
    check->CheckTarget(true);
    Step(3);
    check->CheckTarget(false);
    Step(2);
    // Three frames with the target set give three entries; the two frames after CheckTarget(false)
    // add none.
    EXPECT_EQ(seen, (std::vector<platform::Camera*>(3, camera)));
}

TEST_F(SmallWidgetsTest, PointerStateIsRaisedEveryFrame) {
    Ref<ButtonPointer> pointer = BuildArea()->AddComponent<ButtonPointer>();
    int down = 0, up = 0;
    pointer->_OnDownState.AddListener([&] { ++down; });
    pointer->_OnUpState.AddListener([&] { ++up; });
    Step(2);
    EXPECT_EQ(up, 2);
    platform::testing::PointerHarness finger(*this);
    finger.Down({640, 360});
    EXPECT_TRUE(pointer->DownState);
    // Reset after the press, so that only the four frames below are counted.
    down = 0;
    Step(4);
    EXPECT_EQ(down, 4);
    // Four frames of 1/60 s make about 0.0667 s; the small margin absorbs float rounding.
    EXPECT_GT(pointer->timer, 4.0f / 60.0f - 1e-4f);
    finger.Up({640, 360});
    EXPECT_FALSE(pointer->DownState);
    up = 0;
    Step(3);
    EXPECT_EQ(up, 3);
    EXPECT_EQ(pointer->timer, 0);
}

TEST_F(SmallWidgetsTest, PointerClickOnTheAreaIsForwarded) {
    Ref<PointerEvents> events = BuildArea()->AddComponent<PointerEvents>();
    int clicks = 0;
    events->_OnPointerClick.AddListener([&] { ++clicks; });
    platform::testing::PointerHarness finger(*this);
    EXPECT_TRUE(finger.Tap("Canvas/Area"));
    finger.TapAt({10, 10});  // outside the area
    EXPECT_EQ(clicks, 1);
}

TEST_F(SmallWidgetsTest, ButtonGroupAppliesItsStateAtStartAndOnEverySet) {
    Ref<ButtonGroup> group;
    std::vector<Ref<platform::Button>> buttons;
    LoadScene([&](Scene&) {
        platform::Canvas* canvas = platform::testing::MakeCanvas();
        group = canvas->sceneObject()->AddComponent<ButtonGroup>();
        for (int i = 0; i < 2; ++i) {
            buttons.push_back(platform::testing::MakeButton(canvas->transform(), "B" + std::to_string(i), {0, 0}));
        }
        // The empty entry sits in the middle, so the group has to pass over it to reach the second
        // button.
        group->_Buttons = {buttons[0], nullptr, buttons[1]};
    });
    Log log;
    // The listeners are attached before the first Step, as the start events are raised during it.
    group->_OnGroupEnable.AddListener([&](bool v) { log.push_back(v ? "enable" : "disable"); });
    group->_OnGroupOpposite.AddListener([&](bool v) { log.push_back(v ? "opposite on" : "opposite off"); });
    group->_OnStartEvent.AddListener([&] { log.push_back("start"); });
    Step();
    EXPECT_EQ(log, (Log{"disable", "opposite on", "start"}));
    EXPECT_FALSE(buttons[0]->interactable());
    EXPECT_FALSE(buttons[1]->interactable());
    log.clear();
    // No Step follows: the setter itself must raise both events and switch the buttons, without a
    // second start event.
    group->setGroupEnable(true);
    EXPECT_EQ(log, (Log{"enable", "opposite off"}));
    EXPECT_TRUE(buttons[0]->interactable());
    EXPECT_TRUE(buttons[1]->interactable());
}

TEST_F(SmallWidgetsTest, SwitchShowsItsStateAndReportsOnlyASwitch) {
    Ref<SwitchButton> sw = BuildArea()->AddComponent<SwitchButton>();
    Log log;
    auto entry = [&](eSwitchState state, std::string name) {
        SwitchStateEvent e;
        e.State = state;
        // The name is captured by value because the listeners outlive this call, while log lives
        // as long as the test.
        e.OnUIState.AddListener([&log, name] { log.push_back("show " + name); });
        e.OnEvent.AddListener([&log, name](bool v) { log.push_back("report " + name + (v ? " true" : " false")); });
        sw->_OnStateEvents.push_back(std::move(e));
    };
    entry(eSwitchState::eTurnOff, "off");
    entry(eSwitchState::eTurnOn, "on");
    // Initialize shows the state without reporting it; Switch below does both, showing first.
    sw->Initialize(true);
    EXPECT_EQ(log, (Log{"show on"}));
    EXPECT_EQ(sw->SwitchState(), eSwitchState::eTurnOn);
    log.clear();
    sw->Switch(false);
    EXPECT_EQ(log, (Log{"show off", "report off false"}));
    EXPECT_EQ(sw->SwitchState(), eSwitchState::eTurnOff);

    // A state without an entry: nothing shown or reported, the state still reads back.
    sw->_OnStateEvents.erase(sw->_OnStateEvents.begin() + 1);
    log.clear();
    // The entry for on is gone, so the lookup finds none and the requested value is what
    // SwitchState returns.
    sw->Switch(true);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(sw->_OnCurrentStatus(), nullptr);
    EXPECT_EQ(sw->SwitchState(), eSwitchState::eTurnOn);
}

TEST_F(SmallWidgetsTest, ForwardersRaiseWhatTheirObjectShows) {
    SceneObject* area = BuildArea();
    Ref<ToggleSetting> toggle = area->AddComponent<ToggleSetting>();
    std::vector<bool> toggled;
    toggle->_OnToggle.AddListener([&](bool v) { toggled.push_back(v); });
    toggle->Trigger(false);
    toggle->Trigger(true);
    EXPECT_EQ(toggled, std::vector<bool>{true});

    Ref<TransformChildrenChangeCount> counter = area->AddComponent<TransformChildrenChangeCount>();
    std::vector<int32_t> counts;
    counter->_OnChildrenCount.AddListener([&](int32_t n) { counts.push_back(n); });
    SceneObject::Create("One", area->transform());
    SceneObject* two = SceneObject::Create("Two", area->transform());
    platform::Object::Destroy(two);
    // The destroyed child is expected to leave the count by the end of this step, giving 1 after 1
    // and 2.
    Step();
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 2, 1}));
}

TEST_F(SmallWidgetsTest, VisibilitySwitchesAndReports) {
    SceneObject* area = BuildArea();
    SceneObject* child = SceneObject::Create("Child", area->transform());
    Ref<ButtonClick> click = child->AddComponent<ButtonClick>();
    Log log;
    click->_gameObjectActive.AddListener([&] { log.push_back("shown"); });
    click->_gameObjectNotActive.AddListener([&] { log.push_back("hidden"); });
    click->_OnClick.AddListener([&] { log.push_back("click"); });
    click->GameObjectActiveEvent();
    click->SetActiveSwitch();
    EXPECT_FALSE(child->activeSelf());
    click->GameObjectActiveEvent();
    click->SetActiveSwitch();
    EXPECT_TRUE(child->activeSelf());
    // Hidden by its parent: the switch shows it in itself.
    area->SetActive(false);
    // The child's own flag is still true here, yet hidden is expected: the event goes by what is
    // really shown, parents included.
    click->GameObjectActiveEvent();
    click->SetActiveSwitch();
    EXPECT_TRUE(child->activeSelf());
    click->ClickEvent();
    EXPECT_EQ(log, (Log{"shown", "hidden", "hidden", "click"}));

    Ref<GreenHandControl> hand = area->AddComponent<GreenHandControl>();
    // The area was hidden above, so a value of 2 has to show it again; 0 hides it.
    hand->ShowCtrl(2);
    EXPECT_TRUE(area->activeSelf());
    hand->ShowCtrl(0);
    EXPECT_FALSE(area->activeSelf());
}

}  // namespace
