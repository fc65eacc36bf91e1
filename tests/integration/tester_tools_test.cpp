// The tester tools against the stand-in, through the client: the lobby's debug tool opens its console
// (secrets masked) and its tester page, whose developer path is refused for a player off the stand-in's
// tester list and raises a tester's gold; the sample machine put on the local engine by the tool's
// switch spins the window of a slot-tool row; recorded spin results replay instead of the server's answers.
#ifdef GLIX_TESTER_TOOLS

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "DevServer.h"
#include "IntegrationSupport.h"
#include "LobbyClientTest.h"
#include "devtools/DebugLogProxy.h"
#include "devtools/DebugToolShell.h"
#include "devtools/GameTool.h"
#include "devtools/HackerTools.h"
#include "devtools/SlotTool.h"
#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "scenes/SampleMainGameScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/GameProxyStorage.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SampleRandEngine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

using platform::Json;

namespace {

constexpr const char* kTesterToolsTool = "LobbyCanvas/DebugTool";

class TesterToolsTest : public glix::integration::LobbyClientTest {
  protected:
    void TearDown() override {
        DebugToolLocalEngine::On(false);
        LobbyClientTest::TearDown();
    }
    bool Shown(const std::string& path) const {
        platform::SceneObject* o = engine_->Find(path);
        return o && o->activeInHierarchy();
    }
    void OpenTool() {
        ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/DebugToolButton"); }));
        ASSERT_TRUE(Tap("LobbyCanvas/DebugToolButton"));
        ASSERT_TRUE(StepUntil([&] { return Shown(kTesterToolsTool); }));
    }
    // The tester page's request has come back (answered or refused).
    bool PageIdle() const {
        if (!HackerToolProxy::IsExist() || !HackerToolProxy::Instance()->_RpcRequester) return false;
        RpcRequester& r = *HackerToolProxy::Instance()->_RpcRequester;
        return r._ResponseDic.empty() && !r.IsCarryingRequest();
    }
};

TEST_F(TesterToolsTest, TheConsoleShowsTheLogMaskedAndTheTesterPageNeedsTheServersPermission) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(OpenTool());
    Debug::LogError("tester-tools probe Authorization: Bearer sekrit.token.value");
    ASSERT_TRUE(Tap(std::string(kTesterToolsTool) + "/ConsoleButton"));
    const std::string rows = std::string(kTesterToolsTool) + "/Console/Rows";
    ASSERT_TRUE(StepUntil([&] {
        auto* t = engine_->FindComponent<platform::Text>(rows);
        return t && t->text().find("tester-tools probe") != std::string::npos;
    }));
    const std::string shown = engine_->FindComponent<platform::Text>(rows)->text();
    EXPECT_EQ(shown.find("sekrit"), std::string::npos);
    EXPECT_NE(shown.find("Bearer ***"), std::string::npos);
    ASSERT_TRUE(Tap(std::string(kTesterToolsTool) + "/Console/CloseButton"));
    ASSERT_TRUE(StepUntil([&] { return !Shown(std::string(kTesterToolsTool) + "/Console"); }));

    ASSERT_TRUE(Tap(std::string(kTesterToolsTool) + "/HackerButton"));
    const std::string page = std::string(kTesterToolsTool) + "/HackerPage";
    ASSERT_TRUE(StepUntil([&] { return Shown(page); }));
    ASSERT_TRUE(Tap(page + "/IncGold/Plus"));
    ASSERT_TRUE(Tap(page + "/IncGold/Plus"));
    const double before = PlayerProxy::Instance()->Gold();

    // not on the tester list: refused, nothing changes
    ASSERT_TRUE(Tap(page + "/IncAssetButton"));
    ASSERT_TRUE(StepUntil([&] { return http_->Of("/hacker/asset/update").size() == 1 && PageIdle(); },
                          std::chrono::seconds(30)));
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), before);

    // a tester's gold rises by the stepper's amount
    glix::integration::Control("POST", "/__control/testers", Json{{"uid", uid_}, {"tester", true}});
    ASSERT_TRUE(Tap(page + "/IncAssetButton"));
    ASSERT_TRUE(StepUntil([&] { return PlayerProxy::Instance()->Gold() == before + 2000; }, std::chrono::seconds(30)));
    // the paid flag follows "Y" only; a premium expiry in the past leaves premium off
    HackerToolProxy& proxy = *HackerToolProxy::Instance();
    proxy.rpcSetAssetPaid("Y");
    ASSERT_TRUE(StepUntil([&] { return PlayerProxy::Instance()->isPaid(); }, std::chrono::seconds(30)));
    proxy.rpcSetAssetPaid("yes");
    ASSERT_TRUE(StepUntil([&] { return !PlayerProxy::Instance()->isPaid(); }, std::chrono::seconds(30)));
    PlayerProxy::Instance()->Premium(true);
    proxy.SetPremiumTs(1000);
    proxy.rpcSetPremiumTs();
    ASSERT_TRUE(StepUntil([&] { return !PlayerProxy::Instance()->Premium(); }, std::chrono::seconds(30)));
    glix::integration::Control("POST", "/__control/testers", Json{{"uid", uid_}, {"tester", false}});
    ASSERT_TRUE(Tap(page + "/CloseButton"));

    // the game tool's mini-game list: a row per entry, the clearing row last; a row's press keeps its key
    // the page's success prompt closes by itself
    ASSERT_TRUE(StepUntil([&] { return !Shown("LoadingCanvas/Prompt(Clone)"); }, std::chrono::seconds(30)));
    ASSERT_TRUE(Tap(std::string(kTesterToolsTool) + "/Page/SlotToolPage/ReadButton"));
    const std::string rowsOf = std::string(kTesterToolsTool) + "/Page/SlotToolPage/Rows/";
    ASSERT_TRUE(
        StepUntil([&] { return Shown(rowsOf + "mary_1") && Shown(rowsOf + "Clean"); }, std::chrono::seconds(30)));
    ASSERT_TRUE(Tap(rowsOf + "mary_1"));
    EXPECT_EQ(GameToolProxy::Instance()->miniGameTargetKey, "mary_1");

    // the older console: the back-quote key shows it with the log
    platform::Input::TapKey(platform::KeyCode::BackQuote);
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/DebugConsole/Window"); }, std::chrono::seconds(10)));
    Debug::LogError("tester-tools older console");
    ASSERT_TRUE(StepUntil(
        [&] {
            auto* t = engine_->FindComponent<platform::Text>("LobbyCanvas/DebugConsole/Window/Rows");
            return t && t->text().find("tester-tools older console") != std::string::npos;
        },
        std::chrono::seconds(10)));
    platform::Input::TapKey(platform::KeyCode::BackQuote);
    ASSERT_TRUE(StepUntil([&] { return !Shown("LobbyCanvas/DebugConsole/Window"); }, std::chrono::seconds(10)));
}

TEST_F(TesterToolsTest, ASlotToolRowForcesTheNextLocalEngineSpinsWindow) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(OpenTool());
    ASSERT_TRUE(Tap(std::string(kTesterToolsTool) + "/LocalEngineToggle"));
    ASSERT_TRUE(DebugToolLocalEngine::On());
    ASSERT_TRUE(Tap(std::string(kTesterToolsTool) + "/CloseButton"));
    ASSERT_TRUE(StepUntil([&] { return !Shown(kTesterToolsTool); }));
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", std::string(scenes::kSampleMainGame)));

    ASSERT_TRUE(Tap("Canvas/SlotToolButton"));
    const std::string row = "Canvas/SlotTool/Rows/mg_bottom_line";
    const bool rowShown = StepUntil([&] { return Shown(row); }, std::chrono::seconds(30));
    if (!rowShown) std::cerr << engine_->DumpTree();
    ASSERT_TRUE(rowShown);
    EXPECT_TRUE(Shown("Canvas/SlotTool/Rows/Clear"));
    ASSERT_TRUE(Tap(row));
    ASSERT_TRUE(Tap("Canvas/SlotTool/CloseButton"));
    ASSERT_TRUE(StepUntil([&] { return !Shown("Canvas/SlotTool"); }));
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    ASSERT_TRUE(GameProxy::Instance()->SlotModule_Response());
    const auto& spin = *GameProxy::Instance()->SlotModule_Response();
    EXPECT_EQ(spin._ResponseType, BackendType::Dll);
    ASSERT_FALSE(spin.SCRIPT_DATA_ST.empty());
    // the bottom row of five wins on its line; nothing else wins
    const auto& lines = spin.SCRIPT_DATA_ST.front().prize.linePrize;
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ(lines->front().number, 2);
    EXPECT_EQ(http_->Of("/api/game/play").size(), 0u);
    // the reels show it: the bottom row's five symbols 1 (rank 4) and the one of the top row
    int ones = 0;
    for (const auto* symbol : SlotsMachine::Instance()->SlotModule_GetWindowSymbols())
        if (symbol && symbol->Rank() == static_cast<SlotModule::SlotModule_SymbolRank>(4)) ++ones;
    EXPECT_EQ(ones, 6);

    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

TEST_F(TesterToolsTest, RecordedSpinResultsReplayInsteadOfTheServersAnswers) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", std::string(scenes::kSampleMainGame)));
    ASSERT_TRUE(Tap("Canvas/ReproduceToolButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/ReproduceTool"); }));
    auto* input = engine_->FindComponent<platform::InputField>("Canvas/ReproduceTool/Input");
    ASSERT_TRUE(input);
    // a text that is no recording changes nothing
    input->setText("[{\"noSpinData\": 1}]");
    ASSERT_TRUE(Tap("Canvas/ReproduceTool/SetButton"));
    EXPECT_FALSE(GameProxyStorage::isReproduceMode);
    Json spins = Json::array();
    for (int32_t stop : {3, 7}) {
        Json answer = Json::parse(SampleRandEngine::ReelAnswer({stop, stop, stop, stop, stop}, 2));
        spins.push_back(Json{{"spinData", {{"reel", answer["reel"]}, {"totalWin", answer["totalWin"]}}}});
    }
    input->setText(spins.dump());
    ASSERT_TRUE(Tap("Canvas/ReproduceTool/SetButton"));
    EXPECT_TRUE(GameProxyStorage::isReproduceMode);
    ASSERT_TRUE(Tap("Canvas/ReproduceTool/CloseButton"));
    ASSERT_TRUE(StepUntil([&] { return !Shown("Canvas/ReproduceTool"); }));
    const size_t sent = http_->Of("/api/game/play").size();
    for (int32_t stop : {3, 7}) {
        ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
        EXPECT_EQ(RandEngineProxy::Instance()->_MainGameResult.stop_pos,
                  SlotModule::SlotIntArray(std::vector<int32_t>(5, stop)));
    }
    EXPECT_EQ(http_->Of("/api/game/play").size(), sent);
    // cleared: the server answers again
    ASSERT_TRUE(Tap("Canvas/ReproduceToolButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/ReproduceTool"); }));
    ASSERT_TRUE(Tap("Canvas/ReproduceTool/ClearButton"));
    EXPECT_FALSE(GameProxyStorage::isReproduceMode);
    EXPECT_EQ(input->text(), "");
    ASSERT_TRUE(Tap("Canvas/ReproduceTool/CloseButton"));
    ASSERT_TRUE(StepUntil([&] { return !Shown("Canvas/ReproduceTool"); }));
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    EXPECT_EQ(http_->Of("/api/game/play").size(), sent + 1);
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

}  // namespace

#endif  // GLIX_TESTER_TOOLS
