/*
 * Drives a Window through showing, confirming, hiding, disconnect checks and reboot, and compares
 * what happened with the expected result. The fixture builds a scene with a window whose listeners
 * append lines to `calls`, so a test can check both which events came and in what order. Load can
 * be called again within a test; it then points `window` at the new scene's window, while `calls`
 * keeps its lines until the test clears them.
 */
#include "foundation/dialogs/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lobby/CallerProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneRegistry.h"
#include "platform/testing/EngineFixture.h"
#include "platform/time/WallClock.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"

using platform::Ref;
using platform::SceneObject;

namespace {

// SetUp gives every test a lobby scene; a test that needs something else on the dialog's object
// loads its own scene over it.
class WindowTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        Load("Lobby", [](SceneObject&) {});
    }
    void TearDown() override {
        // The flag is static, so a value left by a reboot would carry over into the next test.
        RpcRequester::isChangeScene = false;
        EngineFixture::TearDown();
    }

    // A scene `name` with a window (built outside any pool) and whatever `extra` adds to its object.
    void Load(const std::string& name, std::function<void(SceneObject&)> extra) {
        LoadScene(
            [this, extra](platform::Scene&) {
                SceneObject* o = SceneObject::Create("Dialog");
                window = o->AddComponent<Window>();
                window->_TitleSet.AddListener([this](const std::string& t) { calls.push_back("title " + t); });
                window->_OnTitleObjShow.AddListener(
                    [this](bool shown) { calls.push_back(shown ? "title shown" : "title hidden"); });
                window->_FirstButtonNameSet.AddListener([this](const std::string& t) { calls.push_back("b1 " + t); });
                window->_OnFirstBunntonNameDefault.AddListener([this] { calls.push_back("b1 default"); });
                window->_SecondButtonNameSet.AddListener([this](const std::string& t) { calls.push_back("b2 " + t); });
                window->_OnSecondBunntonNameDefault.AddListener([this] { calls.push_back("b2 default"); });
                window->_ContentSet.AddListener([this](const std::string& t) { calls.push_back("content " + t); });
                window->_Show.AddListener([this] { calls.push_back("show"); });
                window->_OnSaveSpinInfo.AddListener([this](const DisconnectedInfo&) { calls.push_back("save spin"); });
                extra(*o);
            },
            name);
        Step();
    }

    // Makes a response that appends `what`, captured by value because the response runs after this
    // call has returned.
    Window::ConfirmResponse Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }

    Ref<Window> window;
    std::vector<std::string> calls;
};

TEST_F(WindowTest, ShowHandsTheTextsOnInOrder) {
    window->Show(WindowType::TypeConfirm, 3, "", "Sure?", std::string("Yes"), std::nullopt, Note("confirm"),
                 Note("cancel"));
    // The empty title is still passed on, as the bare prefix "title ", but its object is hidden.
    // The second button was given no name and so raises its default event instead of a text.
    // "show" comes last, when the texts are already set.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"title ", "title hidden", "b1 Yes", "b2 default", "content Sure?", "show"}));
    EXPECT_EQ(window->windowType, WindowType::TypeConfirm);
    calls.clear();
    window->Confirm();
    window->Cancel();
    window->Finish();  // none filed
    EXPECT_EQ(calls, (std::vector<std::string>{"confirm", "cancel"}));
}

TEST_F(WindowTest, DialogsShownInOneSecondShareAnId) {
    // 1'700'000'000'200 ms is 1'700'000'000 whole seconds, the id expected below; the 200 ms are
    // cut off. The clock is not advanced between the first two Show calls, so both get this id and
    // the second response replaces the first.
    platform::WallClock::SetUnixTimeMilliseconds(1'700'000'000'200);
    window->Show(WindowType::TypeAlert, 0, "", "one", Note("first"), nullptr, nullptr);
    const int64_t firstId = window->windowID;
    EXPECT_EQ(firstId, 1'700'000'000);
    window->Show(WindowType::TypeAlert, 0, "", "two", Note("second"), nullptr, nullptr);
    calls.clear();
    window->Confirm();
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));

    // A second later the new dialog has its own id; the old entry stays filed under the old one.
    platform::WallClock::Advance(platform::TimeSpan::FromSeconds(1));
    window->Show(WindowType::TypeAlert, 0, "", "three", Note("third"), nullptr, nullptr);
    EXPECT_EQ(window->windowID, firstId + 1);
    // Two entries: one for the first second, shared by "one" and "two" and still there after
    // Confirm, and one for "three".
    EXPECT_EQ(window->_ConfirmAct.size(), 2u);
}

TEST_F(WindowTest, HideLetsTheTemplateListenersRunFirstThenDropsTheOthers) {
    int templateHides = 0;
    Load("Lobby", [&](SceneObject& o) {
        o.GetComponent<Window>()->_OnHideAlert.AddPersistentListener(&o, [&](SceneObject&) { ++templateHides; });
    });
    int codeHides = 0;
    window->_OnHideAlert.AddListener([&] { ++codeHides; });
    window->Hide();
    EXPECT_EQ(templateHides, 1);
    EXPECT_EQ(codeHides, 1);
    // The count covers run-time listeners only: the persistent one is still bound, as the second
    // Hide shows by raising templateHides to 2 while codeHides stays at 1.
    EXPECT_EQ(window->_OnHideAlert.GetListenerCount(), 0);
    EXPECT_FALSE(window->sceneObject()->activeSelf());  // a window outside any pool is only hidden
    window->sceneObject()->SetActive(true);
    window->Hide();
    EXPECT_EQ(templateHides, 2);
    EXPECT_EQ(codeHides, 1);
}

TEST_F(WindowTest, DisconnectChecksSeeASpinInPlay) {
    using SlotModule::SlotModule_SlotsResponse;
    struct Case {
        const char* name;
        bool game;
        bool engine;
        bool windowFilled;
        int32_t classicState;
        bool saves;
    };
    // With the engine component the filled window decides: state 3 with an empty window saves
    // nothing. Without it the state decides: 3 saves though the window is empty, 0 does not though
    // it is filled. Outside a slot game nothing is saved.
    const std::vector<Case> cases = {
        {"no slot game", false, false, false, 0, false},
        {"engine scene with a result", true, true, true, 0, true},
        {"engine scene with an empty window", true, true, false, 3, false},
        {"classic scene mid-spin", true, false, false, 3, true},
        {"classic scene idle", true, false, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load("Slot", [&](SceneObject& o) {
            if (c.engine) o.AddComponent<RandEngineProxy>();
            if (!c.game) return;
            auto* game = o.AddComponent<GameProxy>();
            // the results are the case's own, not those the last case's scene stored
            game->NeedSaveResponsePlayerPrefsUtility = false;
            auto result = std::make_shared<SlotModule_SlotsResponse>();
            if (c.windowFilled) result->WindowSymbolAndAttachementRanks.resize(15);
            game->SlotModule_Response(result);
            game->Response().State(static_cast<ProcessState>(c.classicState));
        });
        calls.clear();
        window->CheckDisconnectSpinInfo();
        EXPECT_EQ(calls, c.saves ? std::vector<std::string>{"save spin"} : std::vector<std::string>{});
    }
    calls.clear();
    // The wheel is not rolling yet, so the single line expected below comes from the second call,
    // made after the flag is set.
    window->CheckDisconnectLuckyWheelInfo();
    window->setWheelIsRolling(true);
    window->CheckDisconnectLuckyWheelInfo();
    EXPECT_EQ(calls, (std::vector<std::string>{"save spin"}));
}

TEST_F(WindowTest, RebootRestartsExceptFromTheErrorScene) {
    platform::SceneRegistry::Register("Boot", [](platform::Scene& s) { s.CreateObject("BootMarker"); });
    struct Case {
        const char* scene;
        bool router;  // the scene has its path router
        bool restarts;
    };
    // Without a router nothing restarts, and later request errors must still reach the error scene.
    const std::vector<Case> cases = {{"ExitRoom", true, false}, {"Lobby", true, true}, {"Lobby", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.router ? "" : " without router"));
        // Reset for each case, since the lobby case that restarts leaves it true and the case
        // after it expects false.
        RpcRequester::isChangeScene = false;
        Load(c.scene, [&c](SceneObject& o) {
            if (c.router) o.AddComponent<CallerProxy>();
        });
        window->Reboot();
        Step();
        EXPECT_EQ(RpcRequester::isChangeScene, c.restarts);
        EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), c.restarts ? "Boot" : c.scene);
    }
}

}  // namespace
