/*
 * Runs the bet chooser, the bet panel, the button guard and the progress points on one small
 * scene. The fixture's listeners write each event as a short text into one shared list, so a test
 * can check both the values and their order. Tests call Take to drop the notes of their
 * preparation before the step they examine. The player record is shared by the chooser and the
 * panel, so what a test stores there decides which room and index they start from.
 */
#include "slot/present/hud/BetLevelControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Button.h"
#include "slot/core/PayTable.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/present/BetLevelAPI.h"
#include "slot/present/hud/CheckStateMahcine.h"

namespace {

// A room table of two rooms (bets 1, 2, 5, 10 and 100, 200, 500), the player record, the chooser with
// its three buttons and the bet panel; every event of the chooser and the panel is noted in order.
class BetLevelControlTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            player = s.CreateObject("Player")->AddComponent<PlayerProxy>();
            table = s.CreateObject("PayTable")->AddComponent<PayTable>();
            auto* o = s.CreateObject("Control");
            control = o->AddComponent<SlotModule::BetLevelControl>();
            for (auto* b : {&plus, &minus, &max}) *b = s.CreateObject("B")->AddComponent<platform::Button>();
            api = s.CreateObject("Panel")->AddComponent<BetLevelAPI>();
        });
        // The table is filled and the listeners are attached after this step, so the notes hold
        // nothing from the scene's start.
        Step();
        table->SlotModule_Bets({{{1, 2, 5, 10}}, {{100, 200, 500}}});
        control->PlusButton = plus;
        control->MinusButton = minus;
        control->MaxBetButton = max;
        control->_OnBetLevel.AddListener([this](int32_t v) { notes.push_back("room " + std::to_string(v)); });
        control->_OnSubBetLevel.AddListener([this](int32_t v) { notes.push_back("sub " + std::to_string(v)); });
        // The cast drops the decimals, so 500.0 is noted as "bet 500".
        control->_OnBet.AddListener([this](double v) { notes.push_back("bet " + std::to_string(int(v))); });
        api->_OnBet.AddListener([this](double v) { notes.push_back("panel " + std::to_string(int(v))); });
    }
    // Hands over the notes and leaves the list empty, so the next check sees just what happened
    // since.
    std::vector<std::string> Take() { return std::exchange(notes, {}); }

    PlayerProxy* player = nullptr;
    PayTable* table = nullptr;
    SlotModule::BetLevelControl* control = nullptr;
    platform::Button *plus = nullptr, *minus = nullptr, *max = nullptr;
    BetLevelAPI* api = nullptr;
    std::vector<std::string> notes;
};

TEST_F(BetLevelControlTest, StoredLevelsOutsideTheTableAreClampedBeforeUse) {
    player->BetLevel(1);
    player->ChildBetLevel(5);  // room 1 has three bets
    // Room 1 is valid and stays. Index 5 is clamped to 2, the last of 100, 200 and 500, which
    // gives the bet 500 and turns plus and maximum off.
    control->Initialize();
    EXPECT_EQ(control->BetLevel(), 1);
    EXPECT_EQ(control->SubBetLevel(), 2);
    EXPECT_EQ(Take().back(), "bet 500");
    EXPECT_FALSE(plus->interactable());
    EXPECT_FALSE(max->interactable());
    EXPECT_TRUE(minus->interactable());
}

TEST_F(BetLevelControlTest, PlusMinusAndMaximumStayInsideTheRoomAndReportTheBet) {
    player->ChildBetLevel(0);
    control->Initialize();
    Take();
    struct Case {
        const char* name;
        void (SlotModule::BetLevelControl::*op)();
        std::vector<std::string> notes;
        bool plusUsable, minusUsable;
    };
    // The cases build on each other: the index goes from 0 to 1, then 3, 3 again and 2. Reordering
    // them changes the expected notes.
    const std::vector<Case> cases = {
        {"plus from the first", &SlotModule::BetLevelControl::BetLevelUp, {"sub 1", "bet 2"}, true, true},
        {"maximum", &SlotModule::BetLevelControl::BetMax, {"sub 3", "bet 10"}, false, true},
        // past the last the write differs from the current index, so it is applied again at the cap
        {"plus at the last", &SlotModule::BetLevelControl::BetLevelUp, {"sub 3", "bet 10"}, false, true},
        {"minus", &SlotModule::BetLevelControl::BetLevelDown, {"sub 2", "bet 5"}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (control->*c.op)();
        EXPECT_EQ(Take(), c.notes);
        EXPECT_EQ(plus->interactable(), c.plusUsable);
        EXPECT_EQ(minus->interactable(), c.minusUsable);
    }
    // Going down from index 0 writes -1, which differs from 0. It is clamped back to 0 and
    // announced again, like plus at the last bet.
    control->SubBetLevel(0);
    Take();
    control->BetLevelDown();
    EXPECT_EQ(Take(), (std::vector<std::string>{"sub 0", "bet 1"}));
    EXPECT_FALSE(minus->interactable());
    // With two rooms, 7 is clamped to 1 and -2 to 0.
    control->BetLevel(7);
    EXPECT_EQ(control->BetLevel(), 1);
    control->BetLevel(-2);
    EXPECT_EQ(control->BetLevel(), 0);
}

TEST_F(BetLevelControlTest, ARoomChangeTakesThatRoomsRememberedSubBet) {
    control->Initialize();
    player->BetLevel(1);
    // The index is written while room 1 is the player's room, so it is remembered for that room.
    // The player then returns to room 0 before the change under test.
    player->ChildBetLevel(1);
    player->BetLevel(0);
    Take();
    control->ChangeMainBet(1);
    // The first "bet 200" is reported as soon as the room changes, with the index the chooser
    // already held. The second follows the remembered index.
    EXPECT_EQ(Take(), (std::vector<std::string>{"room 1", "bet 200", "sub 1", "bet 200"}));
    EXPECT_EQ(player->BetLevel(), 1);
}

TEST_F(BetLevelControlTest, TheBetPanelClampsItsIndexAndReselectsTheReconnectedBet) {
    player->BetLevel(1);
    api->Initialize();
    Take();
    // Room 1 has three bets, so 7 ends at index 2 (500) and -3 at index 0 (100).
    api->SubBetLevel(7);
    EXPECT_EQ(player->ChildBetLevel(), 2);
    api->SubBetLevel(-3);
    EXPECT_EQ(player->ChildBetLevel(), 0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"panel 500", "panel 100"}));
    // Index 0 is already current, so the panel reports nothing.
    api->SubBetLevel(0);
    EXPECT_TRUE(Take().empty());

    // a free-spin voucher at the highest bet, then the bet chosen before again
    api->SubBetLevel(1);
    // The voucher moves the index from 1 to 2, and the reset brings back 1 while the memory index
    // stays 2.
    api->FreeSpinMaxBet();
    EXPECT_EQ(player->ChildBetLevel(), 2);
    api->ResetOriginalBet();
    EXPECT_EQ(player->ChildBetLevel(), 1);
    EXPECT_EQ(player->MemoryChildBetLevel(), 2);

    auto* backend = platform::SceneObject::Create("Backend")->AddComponent<ServerPlatformBackend>();
    api->ServerPlatformBackend = backend;
    backend->IsReconnect(true);
    // The bet is 0 here, and exp holds 100, the first bet of room 1. The index therefore moves
    // from 1 to 0.
    api->SetPlayerBetLevel(platform::Json{{"bet", 0}, {"exp", 100}});
    EXPECT_EQ(player->ChildBetLevel(), 0);
    api->SetPlayerBetLevel(platform::Json{{"bet", 300}});  // no such bet: kept
    EXPECT_EQ(player->ChildBetLevel(), 0);
    backend->IsReconnect(false);
    // 500 is in the table at index 2, but without a reconnect the answer does not move the index.
    api->SetPlayerBetLevel(platform::Json{{"bet", 500}});
    EXPECT_EQ(player->ChildBetLevel(), 0);
}

// The guard checks InSlotGame here, so the player's machine info decides whether a click gets
// through.
TEST_F(BetLevelControlTest, TheGuardRunsTheButtonsListenersOnlyWhileNoSpinRuns) {
    int clicks = 0;
    plus->onClick().AddListener([&] { ++clicks; });
    auto* guard = plus->sceneObject()->AddComponent<CheckStateMahcine>();
    guard->_checkButton = plus;
    guard->FunctionType = FunctionType::InSlotGame;
    // The guard takes over the listeners in its Start, so a frame must pass between adding it and
    // the first click.
    Step();
    player->GetPlayerMachineInfo().GameId = "9001";
    player->GetPlayerMachineInfo().Number = 1;
    plus->onClick().Invoke();
    // The guard decides one frame after the click, so the steps give a wrongly passed click time
    // to be counted.
    Step(3);
    EXPECT_EQ(clicks, 0);  // in a slot game: blocked
    player->GetPlayerMachineInfo().GameId = "";
    plus->onClick().Invoke();
    // The state is clear now, but the listener has not run yet because the guard still waits for
    // its frame.
    EXPECT_EQ(clicks, 0);  // a frame later
    Step(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(BetLevelControlTest, PointsShowAndHideTheirFirstNAndCountsPastTheRowTakeThemAll) {
    auto* points = platform::SceneObject::Create("Points")->AddComponent<PointController>();
    for (int k = 0; k < 5; ++k) points->_pointList.push_back(platform::SceneObject::Create("P" + std::to_string(k)));
    // Writes the row as digits from the first point on, 1 for shown and 0 for hidden.
    auto shown = [&] {
        std::string out;
        for (auto& p : points->_pointList) out += p->activeSelf() ? '1' : '0';
        return out;
    };
    // Close shows the whole row and then hides the first two. Open does the reverse.
    points->Close(2);
    EXPECT_EQ(shown(), "00111");
    points->Open(3);
    EXPECT_EQ(shown(), "11100");
    // UnLock and Lock touch just the first n points and leave the rest as they were. 9 is cut to
    // the five points there are.
    points->UnLock(9);
    EXPECT_EQ(shown(), "11111");
    points->Lock(1);
    EXPECT_EQ(shown(), "01111");
    points->zero();
    EXPECT_EQ(shown(), "00000");
}

}  // namespace
