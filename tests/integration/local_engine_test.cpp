// The local engine against the stand-in: 9011 is seated by the stand-in and spun on the client's own
// engine; the sample title's in-game jackpots roll from the stand-in's list and hold a won jackpot until
// its spin has been shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "DevServer.h"
#include "IntegrationSupport.h"
#include "LobbyClientTest.h"
#include "app/ScriptPlayer.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "scenes/SampleMainGameScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/GameProxyStorage.h"
#include "slot/core/InGameJackpotProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SampleRandEngine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/machines/PachiSlotsMachine.h"
#include "slot/flow/spin/PachiReelListenPlayer.h"

using platform::Json;

namespace {

class LocalEngineTest : public glix::integration::LobbyClientTest {
  protected:
    std::string JackpotText(int n, const char* which) const {
        auto* text =
            engine_->FindComponent<platform::Text>("Canvas/InGameJackpot/Jp" + std::to_string(n) + "/" + which);
        return text ? text->text() : "";
    }
    // The jackpot a text shows, its digit groups taken out ("2,900,000,000" reads 2900000000).
    long long JackpotValue(int n, const char* which) const {
        std::string digits = JackpotText(n, which);
        digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
        return digits.empty() ? 0 : std::stoll(digits);
    }
    bool JackpotShown(int n, const char* which) const {
        auto* text =
            engine_->FindComponent<platform::Text>("Canvas/InGameJackpot/Jp" + std::to_string(n) + "/" + which);
        return text && text->sceneObject()->activeInHierarchy();
    }
    // The spins this client sent ("/api/game/play"); the stand-in's own log is the device uid's, which
    // tests running beside this one share.
    size_t SpinsSent() const { return http_->Of("/api/game/play").size(); }
};

TEST_F(LocalEngineTest, TheLocalGameSpinsOnTheClientAndItsJackpotsGrow) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    SampleRandEngine::Seed(11);
    ASSERT_NO_FATAL_FAILURE(
        EnterByTile(std::string(scenes::kSampleLocalGameId), std::string(scenes::kSampleLocalGame)));
    const std::string first = JackpotText(1, "Score");
    ASSERT_FALSE(first.empty());
    EXPECT_GE(JackpotValue(1, "Score"), 50000);
    const long long firstValue = JackpotValue(1, "Score");
    for (int i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    ASSERT_TRUE(GameProxy::Instance()->SlotModule_Response());
    const auto& last = *GameProxy::Instance()->SlotModule_Response();
    EXPECT_EQ(last._ResponseType, BackendType::Dll);
    EXPECT_FALSE(last.SCRIPT_DATA_ST.empty());
    EXPECT_GT(last.Bet, 0);
    EXPECT_GT(JackpotValue(1, "Score"), firstValue);
    // seated by the stand-in, and not one spin sent to it
    EXPECT_EQ(SpinsSent(), 0u);
    EXPECT_FALSE(http_->Of("/api/slotMac/entry").empty());
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

TEST_F(LocalEngineTest, TheSampleTitlesJackpotWinIsHeldUntilItsSpinWasShown) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", std::string(scenes::kSampleMainGame)));
    // the list's values roll in (the first jackpot is beyond 32 bits)
    ASSERT_TRUE(StepUntil([&] { return !JackpotText(1, "Score").empty() && JackpotText(1, "Score") != "0"; }));
    EXPECT_GT(JackpotValue(1, "Score"), 2'900'000'000LL);
    // the next spin wins jackpot 2
    Json answer = Json::parse(SampleRandEngine::ReelAnswer({0, 0, 0, 0, 0}, 2));
    Json spinData = {{"reel", answer["reel"]}, {"totalWin", 0}, {"sampleWin", 123456}, {"sampleJpPrizeType", 2}};
    glix::integration::Control("POST", "/__control/game/play", Json{{"uid", uid_}, {"spinData", spinData}});
    ASSERT_TRUE(Tap(std::string("Canvas/") + scenes::kSampleSpinButton));
    ASSERT_TRUE(StepUntil([&] { return JackpotShown(2, "CurrentScore"); }));
    EXPECT_EQ(JackpotText(2, "CurrentScore"), "123,456");
    EXPECT_FALSE(JackpotShown(2, "Score"));
    // held while shown, then back to the rolling value
    ASSERT_TRUE(StepUntil([&] { return !JackpotShown(2, "CurrentScore"); }));
    EXPECT_TRUE(JackpotShown(2, "Score"));
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

TEST_F(LocalEngineTest, AFreeGameReplaysTheResultsStoredBeforeItsSceneWithoutAskingTheServer) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", std::string(scenes::kSampleMainGame)));
    // the feature's two spins arrive with the main game, before the scene changes
    Json spins = Json::array();
    for (int32_t stop : {3, 7})
        spins.push_back(Json::parse(SampleRandEngine::ReelAnswer({stop, stop, stop, stop, stop}, 2, true))["reel"]);
    GameProxyStorage::Instance()->SetFreeGameResult(spins.dump());
    // the scene changes while the player keeps the seat (leaving the machine ends its game, and its stored
    // results with it)
    engine_->LoadScene(std::string(scenes::kSampleMainGame));
    engine_->Step();
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == std::string(scenes::kSampleMainGame); }));
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    const size_t before = SpinsSent();
    // the scene plays as a free game whose spins cost nothing
    RandEngineProxy::Instance()->GameSlotType(SlotModule::SlotType::FreeGame);
    SlotsMachine::Instance()->FreeSpin(true);
    for (int32_t stop : {3, 7}) {
        ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
        const auto& r = GameProxy::Instance()->SlotModule_Response();
        ASSERT_TRUE(r);
        ASSERT_FALSE(r->SCRIPT_DATA_ST.empty());
        const Json stored = Json::parse(SampleRandEngine::ReelAnswer({stop, stop, stop, stop, stop}, 2, true))["reel"];
        EXPECT_EQ(GameProxyStorage::Instance()->_FreeGameResultData.FreeGameIndex, stop == 3 ? 1 : 2);
        EXPECT_EQ(RandEngineProxy::Instance()->_FreeGameResult.stop_pos,
                  SlotModule::SlotIntArray(stored["stop_pos"].get<std::vector<int32_t>>()));
    }
    // past the stored spins: the spin ends without an answer (so the machine debits nothing) and the
    // button comes back
    const auto last = GameProxy::Instance()->SlotModule_Response();
    int answered = 0;
    SlotsMachine::Instance()->_SlotModule_OnSpin.AddListener([&](const auto&) { ++answered; });
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(GameProxy::Instance()->SlotModule_Response(), last);
    EXPECT_EQ(GameProxyStorage::Instance()->_FreeGameResultData.FreeGameIndex, 2);
    EXPECT_EQ(SpinsSent(), before);
}

TEST_F(LocalEngineTest, ThePachiSampleTakesMedalsAndStopsItsReelsInItsOrderUnderTheEnginesChoiceState) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    SampleRandEngine::Seed(5);
    ASSERT_NO_FATAL_FAILURE(
        EnterByTile(std::string(scenes::kSampleLocalGameId), std::string(scenes::kSampleLocalGame)));
    engine_->LoadScene(std::string(scenes::kSamplePachiGame));
    engine_->Step();
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == std::string(scenes::kSamplePachiGame); }));
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    ASSERT_TRUE(PachiSlotsMachine::IsExist());
    auto* listen = platform::Object::FindObjectOfType<PachiReelListenPlayer>();
    ASSERT_NE(listen, nullptr);
    std::vector<int32_t> stopped;
    listen->_ReelListenStop.AddListener([&](int32_t order) { stopped.push_back(order); });
    for (int spin = 0; spin < 3; ++spin) {
        const double medals = PlayerProxy::Instance()->Mai();
        PachiSlotsMachine::choiceState = -1;
        stopped.clear();
        ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
        // a normal game costs three medals
        EXPECT_DOUBLE_EQ(PlayerProxy::Instance()->Mai(), medals - 3);
        // the engine's state of the spin, taken from its answer
        const auto& r = GameProxy::Instance()->SlotModule_Response();
        ASSERT_TRUE(r && !r->SCRIPT_DATA_ST.empty());
        const auto& stops = RandEngineProxy::Instance()->_MainGameResult.stop_pos;
        ASSERT_TRUE(stops && !stops->empty());
        EXPECT_EQ(PachiSlotsMachine::choiceState, stops->front() % 3);
        // the pass went right to left; the reels land on the engine's stops by themselves, so those that
        // stopped before their turn are not waited for
        ASSERT_FALSE(stopped.empty());
        EXPECT_TRUE(std::is_sorted(stopped.rbegin(), stopped.rend()));
        EXPECT_EQ(std::adjacent_find(stopped.begin(), stopped.end()), stopped.end());
        EXPECT_TRUE(listen->StopReelOrder().empty());
    }
    EXPECT_EQ(SpinsSent(), 0u);
}

// The pachi sample's play, in the scene it opens: its three games take three medals each and send nothing.
TEST_F(LocalEngineTest, ThePlayOfThePachiSampleRuns) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(
        EnterByTile(std::string(scenes::kSampleLocalGameId), std::string(scenes::kSampleLocalGame)));
    engine_->LoadScene(std::string(scenes::kSamplePachiGame));
    engine_->Step();
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == std::string(scenes::kSamplePachiGame); }));
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    ASSERT_TRUE(PachiSlotsMachine::IsExist());
    // enough medals for the three games, so that none is topped up between them
    PlayerProxy::Instance()->Mai(30);
    std::ifstream file(std::string(glix::integration::DevServer::SourceDir()) + "/scripts/plays/pachi-slot.play");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ScriptPlayer play;
    std::string error;
    ASSERT_TRUE(play.Load(text, error)) << error;
    ASSERT_TRUE(
        StepUntil([&] { return !play.Step(platform::Time::realtimeSinceStartup()); }, std::chrono::seconds(120)));
    EXPECT_FALSE(play.failed()) << play.failure();
    EXPECT_DOUBLE_EQ(PlayerProxy::Instance()->Mai(), 30 - 3 * 3);
    EXPECT_EQ(SpinsSent(), 0u);
}

// Opened cold (no sign-in, so no server address), the pachi sample plays game after game: the machine's
// activity list, which has no server to ask, is not asked, rather than sent to a bare path that fails as a
// malformed address and takes the player to the exit scene.
TEST_F(LocalEngineTest, ThePachiSampleOpenedColdPlaysOnWithoutAskingForItsActivities) {
    engine_->LoadScene(std::string(scenes::kSamplePachiGame));
    engine_->Step();
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == std::string(scenes::kSamplePachiGame); }));
    ASSERT_TRUE(StepUntil([&] { return ReelsStill() && SpinButtonShown(); }));
    for (int spin = 0; spin < 3; ++spin) {
        ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
        ASSERT_EQ(ActiveScene(), std::string(scenes::kSamplePachiGame)) << RpcRequester::_SaveData.errorMsg;
    }
    EXPECT_TRUE(http_->Of("/api/activity/getActivityList").empty());
}

}  // namespace
