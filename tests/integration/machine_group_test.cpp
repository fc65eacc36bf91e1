// The machine group's activity hub against the stand-in server: the sample title's scene asks at its start
// for the dart board of the player's machine, whose answer sets the board's opening bet and time; a board
// that has ended shows its end text after the reload wait, and the alert's button reloads the title.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "DevServer.h"
#include "IntegrationSupport.h"
#include "TokenLobbyTest.h"
#include "content/I18n.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/dialogs/Window.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "foundation/state/SystemProxy.h"
#include "hall/DartBoardProxy.h"
#include "hall/MechActivityProxy.h"
#include "lobby/CallerProxy.h"
#include "net/http/RpcRequester.h"
#include "net/http/WebRequester.h"
#include "platform/testing/PointerHarness.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "scenes/SlotTitleScene.h"
#include "slot/present/hud/ButtonSwitcher.h"
#include "store/MoneyFlow.h"

namespace {

using glix::integration::DevServer;
using platform::Json;

class MachineGroupIntegrationTest : public glix::integration::TokenLobbyTest {
  protected:
    std::string Texts() const override { return R"({"ok": "OK", "dartIsEnd": "The dart board has ended"})"; }

    void TearDown() override {
        glix::integration::Control("POST", "/__control/slotMac/pokeInfo", {{"uid", uid_}});
        TokenLobbyTest::TearDown();
    }
    void EnterSampleMachine() {
        CallerProxy::Instance()->Analysis("/game/9001");
        ASSERT_TRUE(StepUntil([] {
            const std::string s = glix::integration::ActiveSceneName();
            return s == "SampleMainGame" || s == "ExitRoom";
        }));
        ASSERT_EQ(glix::integration::ActiveSceneName(), "SampleMainGame");
        ASSERT_TRUE(MechActivityProxy::IsExist());
    }
    static std::string AlertText() {
        auto& alerts = WindowManager::Instance()->alertPool;
        if (alerts.empty() || !alerts.back()) return "";
        platform::Transform* content = alerts.back()->transform()->Find("Content");
        return content ? content->sceneObject()->GetComponent<platform::Text>()->text() : "";
    }
};

TEST_F(MachineGroupIntegrationTest, TheTitlesStartAsksForTheDartBoardOfThePlayersMachine) {
    glix::integration::Control("POST", "/__control/slotMac/pokeInfo",
                               {{"uid", uid_}, {"pokeData", {{"cells", Json::array()}}}, {"openBet", 3'000'000'000}});
    EnterSampleMachine();
    ASSERT_TRUE(StepUntil([] { return DartBoardProxy::IsExist() && DartBoardProxy::Instance()->OpenBetValue() > 0; }));
    EXPECT_EQ(DartBoardProxy::Instance()->OpenBetValue(), 3'000'000'000);
    const Json seen = glix::integration::Control("GET", "/__control/requests?path=/api/slotMac/pokeInfo");
    ASSERT_TRUE(seen.is_object() || seen.is_array()) << seen.dump();
    EXPECT_NE(seen.dump().find("\"slotMacNumber\":\"1\""), std::string::npos) << seen.dump();
    EXPECT_FALSE(MechActivityProxy::Instance()->IsReloading());
}

TEST_F(MachineGroupIntegrationTest, AnEndedDartBoardShowsItsEndTextAndTheAlertReloadsTheTitle) {
    glix::integration::Control("POST", "/__control/slotMac/pokeInfo", {{"uid", uid_}, {"status", false}});
    EnterSampleMachine();
    ASSERT_TRUE(StepUntil([] { return MechActivityProxy::Instance()->IsReloading(); }));
    engine_->Advance(4.0);
    EXPECT_EQ(AlertText(), "");
    ASSERT_TRUE(StepUntil([] { return !AlertText().empty(); }));
    EXPECT_EQ(AlertText(), "The dart board has ended");

    // The board of the reloaded scene runs on.
    glix::integration::Control("POST", "/__control/slotMac/pokeInfo", {{"uid", uid_}});
    platform::Ref<MechActivityProxy> before(MechActivityProxy::Instance());
    WindowManager::Instance()->alertPool.back()->Confirm();
    ASSERT_TRUE(StepUntil([&] { return !before && MechActivityProxy::IsExist(); }));
    ASSERT_TRUE(StepUntil([] { return glix::integration::ActiveSceneName() == "SampleMainGame"; }));
    engine_->Advance(6.0);
    EXPECT_FALSE(MechActivityProxy::Instance()->IsReloading());
}

TEST_F(MachineGroupIntegrationTest, AfterASpinAnActivitysEndShowsItsTextOnceTheSpinHasEnded) {
    // chips to spin with, on the server and as the client knows them
    glix::integration::Control("POST", "/__control/game/balance", {{"uid", uid_}, {"gold", 100000}, {"chip", 5000}});
    PlayerProxy::Instance()->Gold(100000);
    PlayerProxy::Instance()->Chip(5000);
    EnterSampleMachine();
    const std::string spin = std::string("Canvas/") + scenes::kSlotTitleSpinButton;
    // the button is back and ready for the next spin (its win counted up)
    auto shown = [&] {
        platform::SceneObject* button = engine_->Find(spin);
        auto* states = engine_->FindComponent<ButtonSwitcher>(spin);
        return button && button->activeInHierarchy() && states && states->State() == ButtonSwitcher::kSpin;
    };
    ASSERT_TRUE(StepUntil(shown));
    platform::testing::PointerHarness pointer(*engine_);
    // The first spin ends; a second one runs while the activity ends.
    ASSERT_TRUE(pointer.Tap(spin));
    ASSERT_TRUE(StepUntil(shown));
    ASSERT_TRUE(pointer.Tap(spin));
    ASSERT_FALSE(shown());
    MechActivityProxy::Instance()->ReloadSceneByDartEnd("dartIsEnd");
    ASSERT_TRUE(MechActivityProxy::Instance()->IsReloading());
    EXPECT_EQ(AlertText(), "");
    ASSERT_TRUE(StepUntil(shown));
    ASSERT_TRUE(StepUntil([] { return !AlertText().empty(); }, std::chrono::seconds(10)));
    EXPECT_EQ(AlertText(), "The dart board has ended");
}

}  // namespace
