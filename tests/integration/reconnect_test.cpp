// The road back into a machine the player left: a guest spins the sample machine 9001 once and the
// client stops; the next start on the same data folder goes from "Boot" straight into "SampleMainGame",
// shows the last spin's window and tells what it won; its exit frees the seat on the server, and the
// start after that reaches the lobby. A refused exit keeps the player at the machine.
#include <filesystem>
#include <string>
#include <vector>

#include "LobbyClientTest.h"
#include "platform/text/Culture.h"
#include "platform/text/Format.h"
#include "platform/ui/Text.h"
#include "scenes/SampleMainGameScene.h"
#include "slot/core/MachineExit.h"
#include "slot/core/SlotModule_Symbol.h"

namespace {

using platform::Json;

constexpr const char* kReconnectAlertButton = "LoadingCanvas/Alert(Clone)/OkButton";
constexpr const char* kReconnectAlertContent = "LoadingCanvas/Alert(Clone)/Content";
const std::string kReconnectMainScene(scenes::kSampleMainGame);

class ReconnectTest : public glix::integration::LobbyClientTest {
  protected:
    void SetUp() override {
        LobbyClientTest::SetUp();
        // one data folder for every start of the test
        UseOwnDataFolder("reconnect");
    }
    void StartOnTheFolder() override {
        LobbyClientTest::StartOnTheFolder();
        scenes_.clear();
    }
    // The client stops and starts again on the same folder, as far as the scene the boot leads to.
    void Restart(const std::string& expected) {
        StartOnTheFolder();
        StartAtBoot();
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() == expected || ActiveScene() == "ExitRoom"; }));
        ASSERT_EQ(ActiveScene(), expected) << RpcRequester::_SaveData.errorMsg;
    }
    void EveryFrame() override {
        const std::string scene = ActiveScene();
        if (scenes_.empty() || scenes_.back() != scene) scenes_.push_back(scene);
    }
    static std::vector<SlotModule::SlotModule_SymbolRank> Window() {
        std::vector<SlotModule::SlotModule_SymbolRank> out;
        for (auto* view : SlotsMachine::Instance()->SlotModule_GetWindowSymbols()) out.push_back(view->Rank());
        return out;
    }
    Json Server() { return glix::integration::Control("GET", "/__control/game?uid=" + uid_); }
    // A guest at the sample machine after one spin: its window and what the server keeps of it.
    void SpinOnce(std::vector<SlotModule::SlotModule_SymbolRank>& window, int64_t& win) {
        ASSERT_NO_FATAL_FAILURE(BootToLobby());
        ASSERT_NO_FATAL_FAILURE(EnterByTile(scenes::kLobbySampleGameId, kReconnectMainScene));
        ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
        window = Window();
        const Json server = Server();
        ASSERT_TRUE(server["lastSpin"].is_object()) << server.dump();
        win = server["lastSpin"]["allTotalWin"].get<int64_t>();
        ASSERT_GT(win, 0);  // a guest's first spin wins on the top row
        EXPECT_EQ(server["lastSpin"]["symbolRecord"]["mg"]["symbol"].size(), 15u);
    }
    void ConfirmExit() {
        ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSlotTitleExitButton));
        ASSERT_TRUE(StepUntil([&] { return engine_->Find(scenes::kSlotLeaveConfirmButton) != nullptr; }));
        ASSERT_TRUE(Tap(scenes::kSlotLeaveConfirmButton));
    }

    std::vector<std::string> scenes_;
};

TEST_F(ReconnectTest, TheNextStartGoesBackIntoTheMachineWithTheLastWindowAndItsWin) {
    std::vector<SlotModule::SlotModule_SymbolRank> window;
    int64_t win = 0;
    ASSERT_NO_FATAL_FAILURE(SpinOnce(window, win));

    // the client stops; the next start enters the machine again from the boot scene, not the lobby
    ASSERT_NO_FATAL_FAILURE(Restart(kReconnectMainScene));
    EXPECT_EQ(scenes_, (std::vector<std::string>{"Boot", kReconnectMainScene}));
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(kReconnectAlertButton) != nullptr; }));
    const std::string text = engine_->FindComponent<platform::Text>(kReconnectAlertContent)->text();
    const std::string amount = platform::Format(platform::CultureInfo::CurrentCulture(), " {0:N0} ", win);
    EXPECT_NE(text.find(amount), std::string::npos) << text;
    EXPECT_EQ(Window(), window);
    const auto entries = http_->Of("/api/slotMac/entry");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].body["reconnect"], true);
    ASSERT_TRUE(Tap(kReconnectAlertButton));

    // the exit frees the seat and the start after that reaches the lobby
    ASSERT_NO_FATAL_FAILURE(ConfirmExit());
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));
    ASSERT_EQ(http_->Of(MachineExit::kExitPath).size(), 1u);
    EXPECT_NE(http_->Of(MachineExit::kExitPath)[0].url.find("gameId=9001"), std::string::npos);
    EXPECT_EQ(Server()["exits"], 1);
    EXPECT_EQ(Server()["gameExits"], (Json::array({{{"gameId", "9001"}}})));
    ASSERT_NO_FATAL_FAILURE(Restart("Lobby"));
    EXPECT_TRUE(http_->Of("/api/slotMac/entry").empty());
}

TEST_F(ReconnectTest, ARefusedExitKeepsThePlayerAtTheMachine) {
    std::vector<SlotModule::SlotModule_SymbolRank> window;
    int64_t win = 0;
    ASSERT_NO_FATAL_FAILURE(SpinOnce(window, win));
    glix::integration::Control("POST", "/__control/game/exit",
                               Json{{"uid", uid_}, {"code", "201.005"}, {"message", "Finish the spin first"}});
    ASSERT_NO_FATAL_FAILURE(ConfirmExit());
    const std::string prompt = "LoadingCanvas/Prompt(Clone)/Content";
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(prompt) != nullptr; }));
    EXPECT_EQ(engine_->FindComponent<platform::Text>(prompt)->text(), "Finish the spin first");
    for (int f = 0; f < 30; ++f) engine_->Step();
    EXPECT_EQ(ActiveScene(), kReconnectMainScene);
    EXPECT_TRUE(Server()["seat"].is_object());
    EXPECT_EQ(Server()["exits"], 0);
    // the seat is kept: the next start comes back into it
    ASSERT_NO_FATAL_FAILURE(Restart(kReconnectMainScene));
}

}  // namespace
