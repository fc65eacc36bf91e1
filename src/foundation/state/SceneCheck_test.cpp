/*
 * Tests the scene checks in a scene with slot services and a router, then the app status events,
 * the platform codes, the bet-level events and the device model. The tables of cases change shared
 * singletons in place, so a pass has to overwrite what the one before it left behind. The last two
 * tests use no player state and start a bare engine of their own.
 */
#include <gtest/gtest.h>

#include "fish/net/FishMachineProxy.h"
#include "foundation/state/ApplicationStatusProxy.h"
#include "foundation/state/DeviceModel.h"
#include "foundation/state/LockManagerProxy.h"
#include "foundation/state/StateTestSupport.h"
#include "foundation/state/VexloPlatform.h"
#include "lobby/CallerProxy.h"
#include "platform/app/Application.h"
#include "platform/app/Device.h"
#include "slot/core/GameProxy.h"
#include "slot/present/AutoSpiner.h"
#include "slot/present/GameControlPanel.h"

namespace {

// One game of each kind the tests need: 1001 is the slot game, 2001 the bet game and 3001 the fish
// game. The id 9999 is left out on purpose, for the unknown-game case.
std::shared_ptr<GameNameParameter> Games() {
    return std::make_shared<GameNameParameter>(platform::FromJson<GameNameParameter>(platform::Json::parse(R"(
        {"_GameNameParameterInformation": [{"GameId": "1001", "gameType": 0}, {"GameId": "3001", "gameType": 2},
                                           {"GameId": "2001", "gameType": 1}]})")));
}

class SceneCheckTest : public state_test::StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        LoadStateScene([](platform::Scene& s) {
            auto* slot = s.CreateObject("Slot");
            slot->AddComponent<GameProxy>();
            slot->AddComponent<AutoSpiner>();
            slot->AddComponent<GameControlPanel>();
            // The router gets an object of its own, so that a case can destroy it and leave the
            // slot services on "Slot" in place.
            s.CreateObject("Router")->AddComponent<CallerProxy>()->_GameNameParameter = Games();
        });
    }
    // Writes into the live player record, which outlasts a pass of a case loop; setting all three
    // fields together keeps an old number or table id from leaking into the next case.
    void SitAt(const std::string& gameId, int32_t number, const std::string& tableId) {
        auto& m = Player().GetPlayerMachineInfo();
        m.GameId = gameId;
        m.Number = number;
        m.TableId = tableId;
    }
};

}  // namespace

TEST_F(SceneCheckTest, TheSeatRecordAndTheGameTableTellTheKindOfGame) {
    struct Case {
        const char* name;
        std::string gameId;
        int32_t number;
        std::string tableId;
        bool withRouter;
        bool inGame, inSlot, inFish;
    };
    // The number and table id are often filled in where the answer is still no, to show which
    // condition decides. Without a game id, number 5 and table "T1" count for nothing; the bet
    // game 2001 meets both seat conditions, yet its kind matches neither check.
    const Case cases[] = {
        {"no game id", "", 5, "T1", true, false, false, false},
        {"slot machine", "1001", 3, "", true, true, true, false},
        {"slot machine without a number", "1001", 0, "", true, true, false, false},
        {"fish table", "3001", 5, "T1", true, true, false, true},
        {"bet game", "2001", 5, "T1", true, true, false, false},
        {"unknown game is a slot game", "9999", 2, "T1", true, true, true, false},
        {"without the router any kind", "3001", 5, "T1", false, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CallerProxy::Instance()->sceneObject()->SetActive(true);
        // Nothing in the loop creates the router again, and each pass begins by using it, so the
        // case without a router has to stay last. The destruction is immediate because the checks
        // follow in the same pass.
        if (!c.withRouter) platform::Object::DestroyImmediate(CallerProxy::Instance()->sceneObject());
        SitAt(c.gameId, c.number, c.tableId);
        EXPECT_EQ(SceneCheck::CheckInGame(), c.inGame);
        EXPECT_EQ(SceneCheck::CheckInSlotGame(), c.inSlot);
        EXPECT_EQ(SceneCheck::CheckInFishGame(), c.inFish);
    }
}

TEST_F(SceneCheckTest, ASpinRunsWhileTheResultSaysSoOrAutoSpinGoesOn) {
    struct Case {
        const char* name;
        bool hasResult, inSloting, panelFlag, autoSpin;
        bool withAuto, withoutAuto;  // CheckIsSlotSpinningState(true), (false)
        bool runningWithAuto, running;  // IsSlotSpinRunning(true), (false)
    };
    // The second row shows where the two checks part: the result's flag is still true while the
    // panel and auto spin are off, so CheckIsSlotSpinningState says true and IsSlotSpinRunning
    // says false. In the third row only auto spin is on, so both say true with checkAutoSpin and
    // false without it.
    const Case cases[] = {
        {"idle", true, false, false, false, false, false, false, false},
        {"result whose spin has ended", true, true, false, false, true, true, false, false},
        {"between two auto spins", true, false, false, true, true, false, true, false},
        {"the panel says a spin runs", true, true, true, false, true, true, true, true},
        {"no result yet, auto spin", false, false, false, true, true, false, true, false},
        {"no result, nothing running", false, false, false, false, false, false, false, false},
    };
    SitAt("1001", 3, "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<SlotModule::SlotModule_SlotsResponse> result;
        if (c.hasResult) {
            result = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
            result->IsInSloting = c.inSloting;
        }
        // A null pointer is passed for the cases without a result, which also removes the result
        // of the previous case.
        GameProxy::Instance()->SlotModule_Response(result);
        // The panel's setter drives the static SceneCheck::isSlotSpinningState. That flag outlives
        // the scene, so the table ends on a case that leaves it false for later tests.
        Find("Slot")->GetComponent<GameControlPanel>()->IsSlotSpinningState(c.panelFlag);
        AutoSpiner::Instance()->isInAutoSpinState = c.autoSpin;
        EXPECT_EQ(SceneCheck::CheckIsSlotSpinningState(true), c.withAuto);
        EXPECT_EQ(SceneCheck::CheckIsSlotSpinningState(false), c.withoutAuto);
        EXPECT_EQ(SceneCheck::IsSlotSpinRunning(true), c.runningWithAuto);
        EXPECT_EQ(SceneCheck::IsSlotSpinRunning(false), c.running);
    }
    // Outside a slot game nothing spins.
    AutoSpiner::Instance()->isInAutoSpinState = true;
    // The number stays 3, so the empty game id alone turns both answers to false although auto
    // spin is on.
    SitAt("", 3, "");
    EXPECT_FALSE(SceneCheck::CheckIsSlotSpinningState(true));
    EXPECT_FALSE(SceneCheck::IsSlotSpinRunning(true));
}

TEST_F(SceneCheckTest, TheFishTableHoldsThePlayerWhileCoinsOrWeaponsAreOut) {
    EXPECT_FALSE(SceneCheck::CheckIsFishFlyingCoin());
    EXPECT_TRUE(SceneCheck::CheckIsSelfCanLeaveFishScene());  // no fish table

    // Adding the component is what makes the fish service exist; from here on the checks read the
    // table's state instead of taking the answer for no table.
    auto* table = Find("Slot")->AddComponent<FishMachineProxy>();
    table->_groupControl = Find("Slot")->AddComponent<PlayersGroupControl>();
    table->OwnerFortIndex(1);
    table->_PlayersDic[1] = FishMachinePlayerInfo{};
    table->_PlayersDic[2].bulletCount = 3;  // another seat's bullets do not count
    EXPECT_TRUE(SceneCheck::CheckIsSelfCanLeaveFishScene());

    table->_PlayersDic[1].keepScore = 10;
    EXPECT_TRUE(SceneCheck::CheckIsFishFlyingCoin());

    table->_PlayersDic[1].bulletCount = 1;
    EXPECT_FALSE(SceneCheck::CheckIsSelfCanLeaveFishScene());
    // The bullets go back to 0 first, so that the two waiting icons of seat 1 are the only thing
    // left to hold the player.
    table->_PlayersDic[1].bulletCount = 0;
    table->_groupControl->_waitSpecIconCount[1] = 2;
    EXPECT_FALSE(SceneCheck::CheckIsSelfCanLeaveFishScene());
}

TEST_F(SceneCheckTest, TheAppStatusRaisesOnPauseAndOnGainingFocusOnly) {
    auto* status = ApplicationStatusProxy::Instance();
    state_test::EventLog log;
    status->_OnPasueevent.AddListener([&] { log.push_back("pause"); });
    status->_OnFocusEvent.AddListener([&] { log.push_back("focus"); });
    Pause(true);
    Pause(false);
    Focus(false);
    Focus(true);
    // Four calls leave two entries: resuming and losing focus add nothing. Comparing the whole log
    // also catches a repeated event or a wrong order.
    EXPECT_EQ(log, (state_test::EventLog{"pause", "focus"}));
}

TEST(VexloPlatform, CodesFollowTheRuntimePlatform) {
    using P = platform::RuntimePlatform;
    struct Case {
        P runtime;
        const char* request;
        const char* gate;
    };
    // The two codes differ only on some platforms: Android gives "a" and "android", while an
    // editor gives "u" for both. The OSX and Linux players share Android's pair, and WebGL shares
    // that of the Windows player.
    const Case cases[] = {
        {P::Android, "a", "android"},   {P::IPhonePlayer, "i", "ios"},    {P::OSXEditor, "u", "u"},
        {P::WindowsEditor, "u", "u"},   {P::LinuxEditor, "u", "u"},       {P::WindowsPlayer, "pc", "pc"},
        {P::OSXPlayer, "a", "android"}, {P::LinuxPlayer, "a", "android"}, {P::WebGLPlayer, "pc", "pc"},
    };
    platform::testing::TestEngine engine;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.runtime));
        platform::Application::setPlatform(c.runtime);
        EXPECT_EQ(RozirErazu::VexloPlatform::PlatformCode(), c.request);
        EXPECT_EQ(RozirErazu::VexloPlatform::GatePlatformCode(), c.gate);
    }
}

TEST(SmallStateComponents, LevelEventsTakeTheBetsAfterTheFirstAndTheModelIsAnnounced) {
    platform::testing::TestEngine engine;
    // The model has to be set before the scene loads, because the announcement is expected to have
    // arrived by the time LoadScene returns.
    platform::Device::setDeviceModel("Pixel 9");
    std::vector<int32_t> levels;
    std::string model;
    engine.LoadScene([&](platform::Scene& s) {
        auto* o = s.CreateObject("Lock");
        auto* lock = o->AddComponent<LockManagerProxy>();
        lock->_OnLevelEvent.resize(3);
        for (auto& e : lock->_OnLevelEvent) e.AddListener([&](int32_t bet) { levels.push_back(bet); });
        o->AddComponent<DeviceModel>()->_OnDeviceEvent.AddListener([&](const std::string& m) { model = m; });
    });
    EXPECT_EQ(model, "Pixel 9");

    LockManagerProxy::Instance()->SetBetStatus({1, 10, 20});  // shorter than the events: stops at its end
    // The first bet, 1, is passed over; 10 and 20 are heard, and one of the three events stays
    // silent.
    EXPECT_EQ(levels, (std::vector<int32_t>{10, 20}));
    levels.clear();
    LockManagerProxy::Instance()->SetBetStatus({1, 10, 20, 30, 40});
    // Four bets follow the first but there are only three events, so 40 reaches no listener.
    EXPECT_EQ(levels, (std::vector<int32_t>{10, 20, 30}));
}
