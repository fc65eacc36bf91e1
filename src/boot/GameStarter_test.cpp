/*
 * Plays the server to a starter and checks when _OnStart is raised and which player values the
 * profile replaces. The fixture's Start builds the objects the case needs, fills the player state
 * with known values, adds counting listeners and runs one frame. An online test then answers the
 * open request, steps some frames and compares the player state with both the old and the new
 * values. The request has to be open before it is answered, and frames have to pass before the
 * results are read.
 */
#include "boot/GameStarter.h"

#include <gtest/gtest.h>

#include "classic_slot/core/SlotsResponse.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/NewbieManager.h"
#include "net/http/RpcTestKit.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"

namespace {

using platform::Json;

// A profile answer: new balances, level, premium, tutorial step, no machine and a blind box.
std::string GameStarterProfile(int64_t d) {
    // The values differ from those Start puts into the player state (gold 777 against 100, level 9
    // against 3), so a test can tell which side won. No machine is included, so a profile that is
    // applied in full empties the machine record.
    return rpc_test::Envelope("200", d, "/api/me/profile",
                              Json{{"data", {{"gold", 777}, {"chip", 5}, {"lv", 9}, {"isPremium", true}}},
                                   {"rookieStatus", {{"rookieCurrentStep", 7}}},
                                   {"bindBox", {{"id", 1}}},
                                   {"miniGameCd", 30}});
}

class GameStarterTest : public rpc_test::RpcFixture {
  protected:
    // The starter in a scene of the given kind: none (the lobby), a main-game or a free-game slot scene.
    // `classic`: a machine of the older slot layer instead, presenting a spin when `spinning`.
    GameStarter* Start(GamePlayType type, std::optional<SlotModule::SlotType> slot, bool spinning, bool classic = false,
                       bool secondPass = false) {
        SignIn();
        // The older layer keeps its spin in one of two places, State for the first pass and
        // SecondState for the second. Exactly one is set, so each is shown to hold the profile
        // back by itself.
        if (classic) {
            auto* game = platform::SceneObject::Create("GameProxy")->AddComponent<GameProxy>();
            SlotsResponse response;
            if (spinning && secondPass) response.SecondState(SecondProcessState::Spin);
            if (spinning && !secondPass) response.State(ProcessState::Spin);
            game->Response(response);
        }
        // Without a slot type and without `classic` no GameProxy is created at all, which is what
        // makes the scene a lobby.
        if (slot) {
            auto* engine = platform::SceneObject::Create("Engine")->AddComponent<RandEngineProxy>();
            engine->_GameSlotType = *slot;
            auto* game = platform::SceneObject::Create("GameProxy")->AddComponent<GameProxy>();
            auto response = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
            response->IsInSloting = spinning;
            game->SlotModule_Response(response);
        }
        // These stand for what the player had before the profile; a value still at 100, 3 or
        // "9001" afterwards was not overwritten.
        PlayerProxy* player = PlayerProxy::Instance();
        player->Gold(100);
        player->Level(3);
        auto& seat = player->GetPlayerMachineInfo();
        seat.GameId = "9001";
        seat.Number = 4;
        player->_OnBlindBoxEvent.AddListener([this](const Json&) { ++blindBoxes_; });
        auto* starter = platform::SceneObject::Create("GameStarter")->AddComponent<GameStarter>();
        // Type and listener are in place before the first Step, because a Single starter has
        // raised _OnStart by the end of that frame.
        starter->_GamePlayType = type;
        starter->_OnStart.AddListener([this] { ++started_; });
        Step();
        return starter;
    }
    int started_ = 0;
    int blindBoxes_ = 0;
};

TEST_F(GameStarterTest, ASingleStarterStartsAtOnceWithoutAsking) {
    Start(GamePlayType::Single, std::nullopt, false);
    EXPECT_EQ(started_, 1);
    EXPECT_EQ(http_.count(), 0u);
}

// Example: in a main game during a spin gold stays 100, level 3 and the machine "9001", while
// premium becomes true and the tutorial step 7. The same spin in a free game lets everything
// through.
TEST_F(GameStarterTest, WhatTheProfileOverwritesDependsOnTheSpinThatRuns) {
    struct Case {
        const char* name;
        std::optional<SlotModule::SlotType> slot;
        bool spinning;
        bool everything;  // balances, level and the machine record follow the profile
        int32_t rookieStep;
        bool classic = false;
        bool secondPass = false;
    };
    const Case cases[] = {
        {"the lobby", std::nullopt, false, true, 7},
        {"a main game between spins", SlotModule::SlotType::MainGame, false, true, 7},
        {"a main game during a spin", SlotModule::SlotType::MainGame, true, false, 7},
        {"a free game during a spin", SlotModule::SlotType::FreeGame, true, true, 7},
        {"an older machine between spins", std::nullopt, false, true, 7, true},
        // the tutorial stage is not applied there
        {"an older machine presenting its first pass", std::nullopt, true, false, -1, true},
        {"an older machine presenting its second pass", std::nullopt, true, false, -1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins in a newly loaded scene with both counters at zero, so the 1 expected
        // below counts this case alone.
        LoadScene([this](platform::Scene&) { Build(); }, "Lobby");
        Step();
        started_ = blindBoxes_ = 0;
        Start(GamePlayType::Online, c.slot, c.spinning, c.classic, c.secondPass);
        EXPECT_EQ(started_, 0);  // not before the profile
        ASSERT_EQ(http_.open(), 1u);
        EXPECT_NE(http_.last().url.find("/api/me/profile"), std::string::npos);
        http_.Answer(200, GameStarterProfile(RpcRequester::_RpcId));
        Step(2);
        PlayerProxy* player = PlayerProxy::Instance();
        EXPECT_EQ(started_, 1);
        EXPECT_EQ(blindBoxes_, 1);  // once for each profile
        EXPECT_TRUE(player->Premium());
        EXPECT_EQ(player->Gold(), c.everything ? 777 : 100);
        EXPECT_EQ(player->Level(), c.everything ? 9 : 3);
        EXPECT_EQ(player->GetPlayerMachineInfo().GameId, c.everything ? "" : "9001");
        // A step of -1 in the table means that the case makes no claim about the tutorial.
        if (c.rookieStep >= 0) EXPECT_EQ(player->_NewbieInfo.rookieCurrentStep, c.rookieStep);
    }
}

// The profile's tutorial stage sets the tutorial's current step where the tutorial runs.
TEST_F(GameStarterTest, TheProfilesTutorialStageSetsTheTutorialsCurrentStep) {
    auto* newbie = platform::SceneObject::Create("NewbieManager")->AddComponent<NewbieManager>();
    // The marker shows that the step was written at all; the last check then compares it with what
    // the manager works out from the new stage.
    newbie->_stepCurrent = "unset";
    Start(GamePlayType::Online, std::nullopt, false);
    ASSERT_EQ(http_.open(), 1u);
    http_.Answer(200, GameStarterProfile(RpcRequester::_RpcId));
    Step(2);
    EXPECT_EQ(PlayerProxy::Instance()->_NewbieInfo.rookieCurrentStep, 7);
    EXPECT_NE(newbie->_stepCurrent, "unset");
    EXPECT_EQ(newbie->_stepCurrent, newbie->CheckCurrentStep());
}

TEST_F(GameStarterTest, AProfileTheBusyRequesterRefusesIsSentOnceItIsFree) {
    SignIn();
    // another request holds the shared requester
    rpc_->Request(
        "/api/other", "GET", Json(), Json(), [](const Json&) {}, [](const ErrorInfo&) {});
    ASSERT_EQ(http_.count(), 1u);
    auto* starter = platform::SceneObject::Create("GameStarter")->AddComponent<GameStarter>();
    starter->_GamePlayType = GamePlayType::Online;
    starter->_OnStart.AddListener([this] { ++started_; });
    Step(3);
    // Three frames of refused attempts add nothing to the count: the one request is still
    // "/api/other". Only its answer frees the requester for the profile.
    EXPECT_EQ(http_.count(), 1u);
    http_.Answer(200, rpc_test::Envelope("200", 0, "/api/other"));
    Step(3);
    ASSERT_EQ(http_.count(), 2u);
    EXPECT_NE(http_.last().url.find("/api/me/profile"), std::string::npos);
    http_.Answer(200, GameStarterProfile(1));
    Step(2);
    EXPECT_EQ(started_, 1);
}

TEST_F(GameStarterTest, AFailedProfileLeavesTheSceneUnstarted) {
    Start(GamePlayType::Online, std::nullopt, false);
    // The HTTP exchange succeeds with 200; it is the code inside the envelope that reports the
    // failure.
    http_.Answer(200, rpc_test::Envelope("999.001", RpcRequester::_RpcId, "/api/me/profile"));
    Step(3);
    EXPECT_EQ(started_, 0);
}

}  // namespace
