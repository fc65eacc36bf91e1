/*
 * Exercises the dialog service on the scene's own templates. SetUp builds a manager under a
 * canvas; the tests open dialogs through it and check the lists, the texts on the clones and the
 * actions that ran, which are noted in calls. Buttons are pressed by calling the Window's methods
 * or by a PointerHarness tap on the widget, and Step and Advance move the frames on which prompts
 * close. Closed windows can be handed out again, so tests that loop over cases close each dialog
 * before opening the next.
 */
#include "foundation/dialogs/WindowManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/I18n.h"
#include "foundation/core/CountDownTimerManager.h"
#include "foundation/dialogs/Window.h"
#include "foundation/dialogs/WindowPool.h"
#include "platform/app/Screen.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/PointerHarness.h"
#include "platform/testing/UIBuilder.h"
#include "platform/ui/Text.h"
#include "scenes/DialogTemplates.h"

using platform::Ref;
using platform::SceneObject;

namespace {

class WindowManagerTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        // The texts differ from their keys, so a button that showed the bare key "ok" would fail
        // the checks.
        Mgl::I18n::InitConfig(R"({"ok":"OK","confirm":"Yes","cancel":"No"})");
        LoadScene([this](platform::Scene&) {
            platform::Canvas* canvas = platform::testing::MakeCanvas();
            SceneObject* root = SceneObject::Create(scenes::kWindowManager, canvas->transform());
            scenes::BuildWindowManager(*root);
            manager = root->GetComponent<WindowManager>();
        });
        // Lets a frame pass, so the manager has started before a test uses it.
        Step();
    }
    void TearDown() override {
        // The texts are static state; they are reset here so that they do not reach the next test.
        Mgl::I18n::reInit();
        EngineFixture::TearDown();
    }

    // A widget's text on the window's own clone.
    static std::string TextOf(Window* w, const char* path) {
        platform::Transform* t = w->transform()->Find(path);
        return t ? t->sceneObject()->GetComponent<platform::Text>()->text() : "<none>";
    }
    // False also for a Ref that no longer holds a window, so a closed window counts as not shown
    // whether it was deactivated or destroyed.
    static bool Shown(const Ref<Window>& w) { return w && w->sceneObject()->activeInHierarchy(); }

    Ref<WindowManager> manager;
    std::vector<std::string> calls;
};

TEST_F(WindowManagerTest, AlertButtonShowsTheGivenTextOrOk) {
    struct Case {
        const char* name;
        std::string btnName;
        std::string title;
        std::string button;
        bool titleShown;
    };
    // An empty button text falls back to the text of "ok", and the title object is active only
    // when there is a title.
    const std::vector<Case> cases = {
        {"content only", "", "", "OK", false},
        {"with a button text", "Retry", "", "Retry", false},
        {"with a title", "", "Notice", "OK", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->Alert("Lost connection", c.btnName, {}, c.title);
        Window* w = manager->alertPool.back().get();
        EXPECT_EQ(w->windowType, WindowType::TypeAlert);
        EXPECT_EQ(TextOf(w, "Content"), "Lost connection");
        EXPECT_EQ(TextOf(w, "OkButton/Text"), c.button);
        EXPECT_EQ(w->transform()->Find("Title")->sceneObject()->activeSelf(), c.titleShown);
        // Confirm takes the entry off and hides the window, so back() in the next case is that
        // case's own alert.
        w->Confirm();
    }
    EXPECT_TRUE(manager->alertPool.empty());
}

TEST_F(WindowManagerTest, AlertsCloseInTheReverseOrderOfOpening) {
    manager->Alert("first", [this] { calls.push_back("first"); });
    manager->Alert("second", [this] { calls.push_back("second"); });
    Ref<Window> lower = manager->alertPool[0];
    Ref<Window> upper = manager->alertPool[1];

    // The tap reaches the upper dialog's button, which lies over the lower one's.
    platform::testing::PointerHarness pointer(*this);
    // Both clones have this same path, so the path does not tell them apart; the word in calls
    // shows whose button was hit.
    pointer.Tap("Canvas/Alert(Clone)/OkButton");
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    ASSERT_EQ(manager->alertPool.size(), 1u);
    EXPECT_EQ(manager->alertPool[0], lower);
    EXPECT_FALSE(Shown(upper));
    EXPECT_TRUE(Shown(lower));

    manager->CloseAllAlert();
    EXPECT_FALSE(Shown(lower));
    EXPECT_TRUE(manager->alertPool.empty());
    EXPECT_EQ(calls.size(), 1u);  // closing a whole kind runs no callback
}

TEST_F(WindowManagerTest, ConfirmSetsItsButtonTextsBeforeTheDefaultNameEvents) {
    // A first confirmation leaves its clone in the pool; listeners added to it stay for the next taker and
    // note what the buttons showed when the default-name events came.
    manager->Confirm("warm up");
    Ref<Window> clone = manager->confirmPool.back();
    clone->_OnFirstBunntonNameDefault.AddListener(
        [&] { calls.push_back("first default at " + TextOf(clone.get(), "ConfirmButton/Text")); });
    clone->_OnSecondBunntonNameDefault.AddListener(
        [&] { calls.push_back("second default at " + TextOf(clone.get(), "CancelButton/Text")); });
    // Puts the clone back into the pool. The ASSERT in the loop checks that the next Confirm gets
    // the same one, since on another clone the listeners would note nothing.
    clone->Cancel();

    struct Case {
        const char* name;
        std::string btnName, btnName2;
        std::string first, second;
        std::vector<std::string> defaults;
    };
    // The noted text proves the order: with "Buy" and "", one default-name event comes, for the
    // second button, and it already finds "No" there because SetButtonName2 ran before Show.
    const std::vector<Case> cases = {
        {"no texts", "", "", "Yes", "No", {"first default at Yes", "second default at No"}},
        {"given texts", "Buy", "Later", "Buy", "Later", {}},
        {"one given", "Buy", "", "Buy", "No", {"second default at No"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        manager->Confirm("Buy the pack?", c.btnName, c.btnName2);
        ASSERT_EQ(manager->confirmPool.back(), clone);
        EXPECT_EQ(TextOf(clone.get(), "ConfirmButton/Text"), c.first);
        EXPECT_EQ(TextOf(clone.get(), "CancelButton/Text"), c.second);
        EXPECT_EQ(calls, c.defaults);
        clone->Cancel();
    }
}

TEST_F(WindowManagerTest, ConfirmButtonsRunTheirOwnActions) {
    struct Case {
        const char* name;
        const char* button;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"confirm", "ConfirmButton", {"yes"}},
        {"cancel", "CancelButton", {"no"}},
    };
    platform::testing::PointerHarness pointer(*this);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // The two actions note different words, so next and next2 filed the wrong way round would
        // show.
        manager->Confirm(
            "Leave?", "", "", "Exit", [this] { calls.push_back("yes"); }, [this] { calls.push_back("no"); });
        Ref<Window> w = manager->confirmPool.back();
        EXPECT_EQ(TextOf(w.get(), "Title"), "Exit");
        // A tap, unlike a direct call of Confirm or Cancel, also checks that the template binds
        // this button to the right method.
        EXPECT_TRUE(pointer.Tap(std::string("Canvas/Confirm(Clone)/") + c.button));
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(Shown(w));
        EXPECT_TRUE(manager->confirmPool.empty());
    }
}

TEST_F(WindowManagerTest, PromptsCloseThemselves) {
    manager->Prompt("Saved", [this] { calls.push_back("prompt done"); });
    manager->PromptSuccess("Bought");
    Ref<Window> prompt = manager->promptPool.back();
    Ref<Window> success = manager->promptSuccessPool.back();
    // CloseTime is 3 seconds: at 2.9 both prompts are still up, and at 3.1 the elapsed time has
    // passed it.
    Advance(2.9);
    EXPECT_TRUE(Shown(prompt));
    EXPECT_TRUE(Shown(success));
    Advance(0.2);
    EXPECT_FALSE(Shown(prompt));
    EXPECT_FALSE(Shown(success));
    EXPECT_EQ(calls, (std::vector<std::string>{"prompt done"}));
    EXPECT_TRUE(manager->promptPool.empty());
    // A success prompt closed by time, not by its button, stays listed until Reset.
    EXPECT_EQ(manager->promptSuccessPool.size(), 1u);
    manager->Reset();
    EXPECT_TRUE(manager->promptSuccessPool.empty());
}

TEST_F(WindowManagerTest, SkippedPromptClosesOnTheNextFrameAndStillFinishes) {
    manager->Prompt("Saved", [this] { calls.push_back("done"); });
    Ref<Window> prompt = manager->promptPool.back();
    Step(10);
    // SelfClose looks at the flag once a frame, so a single Step is enough, and Finish still runs
    // before the window is hidden.
    prompt->setIsSkip(true);
    Step();
    EXPECT_FALSE(Shown(prompt));
    EXPECT_EQ(calls, (std::vector<std::string>{"done"}));
}

TEST_F(WindowManagerTest, QuestPromptRunsItsActionAtOnce) {
    manager->PromptQuest("Quest done", [this] { calls.push_back("quest"); });
    manager->PromptGift("Gift", [this] { calls.push_back("gift"); });
    // PromptGift accepts an action without running it, so only "quest" is noted, while both
    // windows are listed in promptPool.
    EXPECT_EQ(calls, (std::vector<std::string>{"quest"}));
    EXPECT_EQ(manager->promptPool.size(), 2u);
}

TEST_F(WindowManagerTest, MaintenanceAndUpdateStayOpen) {
    using Open =
        void (WindowManager::*)(const std::string&, const std::string&, const std::string&, WindowManager::Action);
    struct Case {
        const char* name;
        Open open;
        const char* clone;
        std::string btnName;
        std::string button;
    };
    // The member pointer type picks the overloads that take a button text, as the names
    // Maintenance and ForceUpdate alone would be ambiguous.
    const std::vector<Case> cases = {
        {"maintenance", &WindowManager::Maintenance, "Maintenance(Clone)", "Open store", "Open store"},
        {"forced update", &WindowManager::ForceUpdate, "Update(Clone)", "Update now", "Update now"},
        {"maintenance, the template's own text", &WindowManager::Maintenance, "Maintenance(Clone)", "", "OK"},
    };
    platform::testing::PointerHarness pointer(*this);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        (manager.get()->*c.open)("Back soon", "Maintenance", c.btnName, [this] { calls.push_back("next"); });
        Ref<Window> w = manager->newAlertPool.back();
        EXPECT_EQ(w->sceneObject()->name(), c.clone);
        EXPECT_EQ(TextOf(w.get(), "OkButton/Text"), c.button);
        EXPECT_TRUE(pointer.Tap(std::string("Canvas/") + c.clone + "/OkButton"));
        EXPECT_EQ(calls, (std::vector<std::string>{"next"}));
        EXPECT_TRUE(Shown(w));
        // The press took the entry off although the window is still up. CloseAllNewAlert goes by
        // the list, so it reaches this window only after it is listed again.
        EXPECT_TRUE(manager->newAlertPool.empty());
        // Listed again, then closed as a kind.
        manager->newAlertPool.push_back(w);
        manager->CloseAllNewAlert();
        EXPECT_FALSE(Shown(w));
    }
}

TEST_F(WindowManagerTest, CountDownAlertRestartsTheTemplateTimer) {
    manager->CDTimeAlert("Try again later", 90, "Wait");
    Ref<Window> w = manager->CDAlertPool.back();
    EXPECT_EQ(w->windowType, WindowType::TypeCDAlert);
    // 90 seconds are 1 minute 30. After 1.5 seconds 88.5 are left, and the timer shows 00:01:28,
    // without rounding up.
    EXPECT_EQ(TextOf(w.get(), "TimerGroup/Timer"), "00:01:30");
    Advance(1.5);
    EXPECT_EQ(TextOf(w.get(), "TimerGroup/Timer"), "00:01:28");
    w->Confirm();
    EXPECT_FALSE(Shown(w));
    EXPECT_TRUE(manager->CDAlertPool.empty());
}

TEST_F(WindowManagerTest, PostureChoosesThePortraitTemplates) {
    struct Case {
        const char* name;
        bool judgment;
        platform::ScreenOrientation orientation;
        platform::Vector3 acceleration;
        const char* alert;
    };
    // Each acceleration has one axis within the tolerance of 0.1 and the other far outside, so the
    // attitude angle plays no part. With y level in portrait or x level in landscape, Horizontal
    // is judged and the alert takes "_v".
    const std::vector<Case> cases = {
        {"portrait, x level", true, platform::ScreenOrientation::Portrait, {0.05f, 0.95f, 0}, "Alert(Clone)"},
        {"portrait, y level", true, platform::ScreenOrientation::Portrait, {0.95f, 0.05f, 0}, "Alert_v(Clone)"},
        {"landscape, x level", true, platform::ScreenOrientation::LandscapeLeft, {0.05f, 0.95f, 0}, "Alert_v(Clone)"},
        {"judgement off", false, platform::ScreenOrientation::Portrait, {0.95f, 0.05f, 0}, "Alert(Clone)"},
    };
    // Comes before the scene is loaded again, because Start reads the support once and the manager
    // from SetUp has already done so.
    platform::Input::SetGyroscopeSupported(true);
    LoadScene([this](platform::Scene&) {
        SceneObject* root = SceneObject::Create(scenes::kWindowManager, platform::testing::MakeCanvas()->transform());
        scenes::BuildWindowManager(*root);
        manager = root->GetComponent<WindowManager>();
    });
    Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back so that a case does not begin with the Horizontal judged in the one before.
        manager->_GyroType = WindowManager::PhoneGyroType::Vertical;
        manager->setGyroJudgment(c.judgment);
        platform::Screen::setOrientation(c.orientation);
        platform::Input::SetAcceleration(c.acceleration);
        // Update has to judge the new posture before Alert picks its template.
        Step();
        manager->Alert("held");
        EXPECT_EQ(manager->alertPool.back()->sceneObject()->name(), c.alert);
        manager->CloseAllAlert();
    }
}

TEST_F(WindowManagerTest, MissingTemplateOpensNothing) {
    // With no source to clone, Open returns null and Alert leaves before Show, so nothing is
    // listed. The expected error is logged below WindowManager, whose own messages read
    // differently.
    manager->_objPool->_SourceGameObject.clear();
    manager->Alert("nothing");
    EXPECT_TRUE(manager->alertPool.empty());
    EXPECT_TRUE(LoggedError("no template Alert"));
}

}  // namespace
