// Machine entry against the stand-in server: a "/game/" path from the lobby's router enters the sample
// machine, writes the seat into the player state and the entered-machine record and loads the title's
// scene; a machine group is entered by its id alone; a game locked above the player's level is refused
// with "034" and prompts the level-lock text, and the player stays in the lobby.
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
#include "hall/MachineEntry.h"
#include "lobby/CallerProxy.h"
#include "net/http/RpcRequester.h"
#include "net/http/WebRequester.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "slot/core/SlotMachineProxy.h"
#include "store/MoneyFlow.h"

namespace {

using glix::integration::DevServer;
using platform::Json;

class MachineEntryIntegrationTest : public glix::integration::TokenLobbyTest {
  protected:
    std::string Texts() const override { return R"({"ok": "OK", "levelLockInfo": "Reach {0} to play"})"; }
    Json Seat() {
        return glix::integration::Control("GET", "/__control/game?uid=" + uid_)["seat"];
    }

    // What the lobby's entry wrote, as the entering event found it.
    struct Written {
        std::string scene, gameId, groupId, endPoint, recordGameId, recordGroup;
        int32_t room = -1, number = -1;
    };
    void RecordEntering(Written& w) {
        MachineEntry::Instance()->_enteringFromLobby.AddListener([&w](const std::string& scene) {
            const auto& seat = PlayerProxy::Instance()->GetPlayerMachineInfo();
            w = {scene,
                 seat.GameId,
                 seat.GroupId,
                 PlayerProxy::Instance()->GameEndPoint(),
                 SlotMachineProxy::Instance()->PlayerGameId(),
                 SlotMachineProxy::Instance()->PlayerSlotMacGroup(),
                 seat.Room,
                 seat.Number};
        });
    }

};

TEST_F(MachineEntryIntegrationTest, AGamePathEntersTheMachineWritesTheSeatAndLoadsTheTitlesScene) {
    Written w;
    RecordEntering(w);
    CallerProxy::Instance()->Analysis("/game/9001");
    EXPECT_TRUE(MachineEntry::Instance()->IsEntering());
    ASSERT_TRUE(StepUntil([] {
        const std::string s = glix::integration::ActiveSceneName();
        return s == "SampleMainGame" || s == "ExitRoom";
    }));
    ASSERT_EQ(glix::integration::ActiveSceneName(), "SampleMainGame");
    EXPECT_EQ(w.scene, "SampleMainGame");
    EXPECT_EQ(w.gameId, "9001");
    EXPECT_EQ(w.room, 0);
    EXPECT_EQ(w.number, 1);  // the server's choice
    EXPECT_EQ(w.groupId, "");
    EXPECT_EQ(w.endPoint, server().Url(""));
    EXPECT_EQ(w.recordGameId, "9001");
    EXPECT_EQ(Seat(), (Json{{"gameId", "9001"}, {"room", 0}, {"number", 1}, {"groupId", "9001_0_1"}}));
    // The title's scene reads the entered machine that the lobby stored.
    ASSERT_TRUE(SlotMachineProxy::IsExist());
    EXPECT_EQ(SlotMachineProxy::Instance()->PlayerGameId(), "9001");
    EXPECT_EQ(SlotMachineProxy::Instance()->PlayerSlotMacNumber(), 1);
}

TEST_F(MachineEntryIntegrationTest, AMachineGroupIsEnteredByItsIdAlone) {
    Written w;
    RecordEntering(w);
    MachineEntry::Instance()->SpecifyEntry("1/9001/0/9001_0_12");
    ASSERT_TRUE(StepUntil([] { return glix::integration::ActiveSceneName() == "SampleMainGame"; }));
    EXPECT_EQ(w.groupId, "9001_0_12");
    EXPECT_EQ(w.recordGroup, "9001_0_12");
    EXPECT_EQ(Seat()["groupId"], "9001_0_12");
    EXPECT_EQ(SlotMachineProxy::Instance()->PlayerSlotMacGroupNumber(), 12);
}

TEST_F(MachineEntryIntegrationTest, AGameServerAddressThatFailsTheAddressCheckEntersNothingAndSendsNothing) {
    // the second address names this stand-in as the host an HTTP client reads from it, under a path of this
    // test's own, so that anything sent there would show in the stand-in's request log
    const std::string prefix = "/" + glix::integration::OwnTestPath("leak-");
    const std::string hidden = "http://localhost:1@127.0.0.1:" + std::to_string(server().port) + prefix;
    for (const std::string& address : {std::string("http://127.attacker.example"), hidden}) {
        SCOPED_TRACE(address);
        glix::integration::Control("POST", "/__control/game/endPoint", Json{{"uid", uid_}, {"gameEndPoint", address}});
        Written w;
        RecordEntering(w);
        CallerProxy::Instance()->Analysis("/game/9001");
        ASSERT_TRUE(StepUntil([] { return !MachineEntry::Instance()->IsEntering(); }));
        engine_->Advance(1.0);
        EXPECT_EQ(glix::integration::ActiveSceneName(), "Lobby");
        EXPECT_EQ(w.scene, "");
        EXPECT_EQ(PlayerProxy::Instance()->GameEndPoint(), "");
        EXPECT_EQ(PlayerProxy::Instance()->GetPlayerMachineInfo().GameId, "");
        MachineEntry::Instance()->_enteringFromLobby.RemoveAllListeners();
    }
    for (const auto& request : glix::integration::Control("GET", "/__control/requests"))
        EXPECT_NE(request.value("path", "").rfind(prefix, 0), 0u) << request.dump();
    glix::integration::Control("POST", "/__control/game/endPoint", Json{{"uid", uid_}, {"gameEndPoint", nullptr}});
}

TEST_F(MachineEntryIntegrationTest, ALockedGamePromptsTheLevelLockTextAndStaysInTheLobby) {
    std::vector<std::string> errors;
    MachineEntry::Instance()->_enterError.AddListener([&](const ErrorInfo& e) { errors.push_back(e.Code); });
    CallerProxy::Instance()->Analysis("/game/9002");
    ASSERT_TRUE(StepUntil([] { return !WindowManager::Instance()->promptPool.empty(); }));
    EXPECT_EQ(errors, (std::vector<std::string>{"034"}));
    const platform::Ref<Window>& prompt = WindowManager::Instance()->promptPool.front();
    platform::Transform* content = prompt->transform()->Find("Content");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->sceneObject()->GetComponent<platform::Text>()->text(), "Reach LV 30 to play");
    EXPECT_FALSE(MachineEntry::Instance()->IsEntering());
    engine_->Advance(1.0);
    EXPECT_EQ(glix::integration::ActiveSceneName(), "Lobby");
    EXPECT_EQ(PlayerProxy::Instance()->GetPlayerMachineInfo().GameId, "");
}

}  // namespace
