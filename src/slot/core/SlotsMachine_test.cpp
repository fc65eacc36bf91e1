/*
 * Runs the slot machine's spin cycle on a five-reel scene whose backend answers only when a test
 * asks, so that the state before and after an answer can be checked apart. A test seats the player
 * with levels and money, spins, looks at the recorded request and then calls Answer, whose record
 * comes back through the machine to the spin listeners. A refused spin shows up as an out-of-coins
 * event or a logged error instead. The remaining tests use the same scene for the window set-up,
 * the reels' spin state, the game id and the free-spin box.
 */
#include "slot/core/SlotsMachine.h"

#include <gtest/gtest.h>

#include "foundation/state/PlayerProxy.h"
#include "slot/core/GameProxy.h"
#include "slot/core/PayTable.h"
#include "slot/core/SlotCoreTestSupport.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "social/FreeSpinBoxProxy.h"

namespace {

using SlotModule::SlotModule_SlotsResponse;
using SlotModule::SlotModule_SymbolAndAttachementRank;
using SlotModule::SlotModule_SymbolRank;

// A spin source that keeps the requests and answers when told to.
class RecordingBackend : public SlotModule_SlotMachineBackend {
  public:
    BackendType Type() const override { return BackendType::Dll; }
    // Keeps all requests but only the latest handler: a second request before Answer would take
    // the place of the first one's handler.
    void Request(const SlotsRequest& request, ResponseHandler onResponse) override {
        requests.push_back(request);
        pending = std::move(onResponse);
    }
    // Needs at least one recorded request. The levels and the bet are echoed from that request,
    // not read from the player, which lets a test change the player's levels between spin and
    // answer.
    void Answer() {
        auto response = std::make_shared<SlotModule_SlotsResponse>();
        response->BetLevel = requests.back().BetLevel;
        response->SubBetLevel = requests.back().ChildBetLevel;
        response->Bet = requests.back().Bet;
        response->IsInSloting = true;
        pending(response);
    }
    std::vector<SlotsRequest> requests;
    ResponseHandler pending;
};

class MachineSpin : public slot_test::SlotCoreFixture {
  protected:
    void SetUp() override {
        BuildMachine([this](platform::Scene& s, SlotsMachine* m) {
            backend = m->sceneObject()->AddComponent<RecordingBackend>();
            s.CreateObject("Player")->AddComponent<PlayerProxy>();
            s.CreateObject("PayTable")->AddComponent<PayTable>();
            // Each reel gets five views for a window of three rows, so two of them lie outside the
            // window. The order index follows the creation order, which makes cell r * 3 + row
            // belong to reel r.
            for (int r = 0; r < 5; ++r) {
                auto* reelObject = platform::SceneObject::Create("Reel" + std::to_string(r), m->transform());
                reelObject->AddComponent<SlotModule_Reel>()->_OrderIndex = r;
                for (int v = 0; v < 5; ++v) {
                    auto* view = platform::SceneObject::Create("S" + std::to_string(v), reelObject->transform());
                    auto* symbol = view->AddComponent<SlotModule_Symbol>();
                    auto* over =
                        platform::SceneObject::Create("A", view->transform())->AddComponent<SlotModule_Symbol>();
                    symbol->_Attachement = over;
                }
            }
        });
        Step();
        // Room 0 offers the bets 10 and 100, room 1 only 1000. Seat(0, 1, ...) therefore plays for
        // 100, and room 1 with sub-bet 1 has no bet at all.
        PayTable::Instance()->SlotModule_Bets({BetArray{{10, 100}}, BetArray{{1000}}});
        machine->_SlotModule_OnSpin.AddListener(
            [this](std::shared_ptr<SlotModule_SlotsResponse> r) { spun.push_back(r); });
        machine->_OnOutOfCoins.AddListener([this](double credit) { outOfCoins.push_back(credit); });
    }
    PlayerProxy& Player() { return *PlayerProxy::Instance(); }
    // Chip and gold together are the credit a spin is checked against, and both are set anew so
    // that no case inherits the money left by the one before.
    void Seat(int32_t room, int32_t sub, double chip, double gold) {
        Player().BetLevel(room);
        Player().ChildBetLevel(sub);
        Player().Chip(chip);
        Player().Gold(gold);
    }

    RecordingBackend* backend = nullptr;
    std::vector<std::shared_ptr<SlotModule_SlotsResponse>> spun;
    std::vector<double> outOfCoins;
};

// The bet is 100 in each case. With 30 chips and 500 gold the answer takes the 30 chips and then
// 70 gold, leaving 0 and 430; with 40 and 59 the credit is 99 and no request goes out.
TEST_F(MachineSpin, CreditCheckThenChipFirstDebitWhenTheAnswerComes) {
    struct Case {
        const char* name;
        double chip, gold;
        bool freeSpin, spins;
        double chipAfter, goldAfter;
    };
    const Case cases[] = {
        {"credit equal to the bet spins", 40, 60, false, true, 0, 0},
        {"one unit below is out of coins", 40, 59, false, false, 40, 59},
        {"chip first, gold for the rest", 30, 500, false, true, 0, 430},
        {"chip covers it", 250, 0, false, true, 150, 0},
        {"a free spin costs nothing", 0, 0, true, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one machine and one backend, so the records are emptied first; otherwise
        // the counts below would include the earlier cases.
        backend->requests.clear();
        spun.clear();
        outOfCoins.clear();
        machine->FreeSpin(c.freeSpin);
        Seat(0, 1, c.chip, c.gold);
        machine->SlotModule_Spin();
        ASSERT_EQ(backend->requests.size(), c.spins ? 1u : 0u);
        if (c.spins) {
            // Holds for the free spin too: the request still carries the bet of 100, and only the
            // debit is left out.
            EXPECT_EQ(backend->requests[0].Bet, 100);
            EXPECT_EQ(backend->requests[0].ChildBetLevel, 1);
            EXPECT_EQ(Player().Chip(), c.chip);  // nothing taken before the answer
            backend->Answer();
            ASSERT_EQ(spun.size(), 1u);
            EXPECT_TRUE(outOfCoins.empty());
        } else {
            // The event carries the whole credit, here 40 + 59 = 99, and not the one unit that is
            // lacking.
            EXPECT_EQ(outOfCoins, (std::vector<double>{c.chip + c.gold}));
            EXPECT_TRUE(spun.empty());
        }
        EXPECT_EQ(Player().Chip(), c.chipAfter);
        EXPECT_EQ(Player().Gold(), c.goldAfter);
    }
}

// The spin is made for 100 and the player then moves to the bet of 1000 before the answer. 5000 -
// 100 = 4900 shows that the bet of the request was charged; the later levels would have left 4000.
TEST_F(MachineSpin, TheDebitUsesTheLevelsOfTheSpinNotThoseOfTheAnswersTime) {
    Seat(0, 1, 0, 5000);
    machine->SlotModule_Spin();
    Player().BetLevel(1);
    Player().ChildBetLevel(0);
    backend->Answer();
    EXPECT_EQ(Player().Gold(), 4900);
}

// Valid rooms are 0 and 1, and room 1 has sub-bet 0 only. The player holds far more than any bet,
// so a refusal can't come from the credit check, and no out-of-coins event may appear.
TEST_F(MachineSpin, BetLevelsOutsideTheBetTableRefuseTheSpinWithAnError) {
    struct Case {
        const char* name;
        int32_t room, sub;
    };
    const Case cases[] = {{"room beyond", 2, 0}, {"sub-bet beyond", 1, 1}, {"negative sub-bet", 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Seat(c.room, c.sub, 1e9, 1e9);
        // The error list is compared by its growth, so an error logged by an earlier case can't
        // satisfy this one.
        const size_t errorsBefore = errors().size();
        machine->SlotModule_Spin();
        EXPECT_TRUE(backend->requests.empty());
        EXPECT_TRUE(outOfCoins.empty());
        EXPECT_EQ(Player().Chip(), 1e9);
        EXPECT_GT(errors().size(), errorsBefore);
    }
}

TEST_F(MachineSpin, WindowSetUpSplitsPerReelAndTakesTopsFromTheFrontWhenMissing) {
    ASSERT_EQ(machine->SlotModule_Reels.size(), 5u);
    std::vector<SlotModule_SymbolAndAttachementRank> window;
    // Ranks are single bits, and fourteen different ones fill fifteen cells: cell 14 repeats the
    // rank of cell 0. Cells 6 to 8 hold 64, 128 and 256, so a wrong split between reels would be
    // seen.
    for (int i = 0; i < 15; ++i) window.push_back({static_cast<SlotModule_SymbolRank>(1 << (i % 14)), {}});
    std::vector<std::vector<SlotModule_SymbolAndAttachementRank>> initiated;
    machine->_OnSymbolInitiated.AddListener([&](const auto& r) { initiated.push_back(r); });
    machine->SlotModule_Initialize(window);
    ASSERT_EQ(initiated.size(), 1u);
    // Fifteen window cells plus one top symbol for each of the five reels.
    EXPECT_EQ(initiated[0].size(), 20u);
    auto* reel2 = machine->SlotModule_Reels[2].get();
    // The list is reel-major with three rows, so reel 2 owns the cells 2 * 3 = 6 up to 8.
    EXPECT_EQ(reel2->FrontSymbols(),
              (std::vector<SlotModule_SymbolAndAttachementRank>(window.begin() + 6, window.begin() + 9)));
    EXPECT_EQ(reel2->WindoiwTopSymbol(), window[2]);  // the third rank again, as reel 2's top
    auto views = machine->SlotModule_GetWindowSymbols();
    ASSERT_EQ(views.size(), 15u);
    EXPECT_EQ(views[7]->Rank(), window[7].Rank);  // reel 2, row 1

    // with no ranks, every reel draws from the first reel's first strip
    std::vector<std::vector<SlotModule_SymbolAndAttachementRank>> drawn;
    // Added after the first set-up, so it hears only the one that has to draw its own ranks.
    machine->_SlotModule_SymbolAndAttachementRankArrayInvoke.AddListener([&](const auto& r) { drawn.push_back(r); });
    machine->SlotModule_Initialize(std::vector<SlotModule_SymbolAndAttachementRank>{});
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].size(), 15u);
    // The start on the strip is not fixed, so the test checks the step between the first two rows
    // instead of exact ranks: 4 must be followed by 8, and 512 by 1.
    for (int reel = 0; reel < 5; ++reel) {
        // consecutive strip positions: each next rank is the next bit, wrapping after Nine
        auto first = static_cast<int32_t>(drawn[0][reel * 3].Rank);
        auto second = static_cast<int32_t>(drawn[0][reel * 3 + 1].Rank);
        EXPECT_TRUE(second == first * 2 || (first == 512 && second == 1));
    }
    // Both ways of setting up the window report their symbols, once each.
    EXPECT_EQ(initiated.size(), 2u);
}

// The player has no money, so the first spin can pass only through the voucher flag that the box
// hands to the machine. Once the flag is taken back, the same spin is refused with a credit of 0.
TEST_F(MachineSpin, AFreeSpinVoucherInUseMakesTheMachinesSpinsFree) {
    auto* box = platform::SceneObject::Create("FreeSpinBox")->AddComponent<FreeSpinBoxProxy>();
    Seat(0, 1, 0, 0);
    box->IsUseFreeSpin(true);
    EXPECT_TRUE(machine->FreeSpin());
    machine->SlotModule_Spin();
    ASSERT_EQ(backend->requests.size(), 1u);
    backend->Answer();
    EXPECT_EQ(Player().Gold(), 0);
    box->IsUseFreeSpin(false);
    machine->SlotModule_Spin();
    EXPECT_EQ(outOfCoins, (std::vector<double>{0}));
}

TEST_F(MachineSpin, TheFreeSpinBoxKeepsItsVouchersAndFindsTheOneInUse) {
    auto* box = platform::SceneObject::Create("FreeSpinBox")->AddComponent<FreeSpinBoxProxy>();
    box->IsUseFreeSpin(true);
    // Setting the flag on the box also writes it to the player's kept free-spin state.
    EXPECT_TRUE(Player()._FreeSpinKeepInfo().isFreeSpin);
    // Room 4294967297 is 2^32 + 1 and would turn into room 1 if cut to 32 bits, so it has to be
    // refused. The other refused entries have a number as bet, no remaining count, or an array in
    // place of an object.
    box->SetFreeSpinBoxDataList(platform::Json::parse(R"([
        {"room": 2, "gameId": "9001", "bet": "min", "remaining": 3, "total": 10},
        {"room": -1, "gameId": "9001", "bet": "max", "remaining": 5, "total": 10},
        {"room": 1, "gameId": "all", "bet": "min", "remaining": 7, "total": 10},
        {"room": 1, "gameId": "9001", "bet": "min", "remaining": 9, "total": 10},
        {"room": 1, "gameId": "9001", "bet": "max", "remaining": 8, "total": 10},
        {"room": 4294967297, "gameId": "9001", "bet": "min", "remaining": 1, "total": 1},
        {"room": 1, "gameId": "9001", "bet": 5, "remaining": 1, "total": 1},
        {"room": 1, "gameId": "9001", "bet": "min", "total": 1},
        [1, 2]])"));
    ASSERT_EQ(box->freeSpinDataList.size(), 5u);  // the last four are refused
    EXPECT_FALSE(box->GetCurUseFreeSpinPlayInfo());  // none in use

    box->curUseFreeSpinInfo = box->freeSpinDataList[0];
    struct Case {
        const char* name;
        int32_t room;
        int32_t remaining;  // of the voucher found; 0 for none
    };
    // Bets compare as text, so "max" comes before "min". Room 1 has 9 left on "min" and 8 on
    // "max", and finds 8. Room 3 has no voucher of its own and chooses between 5 on "max" for any
    // room and 7 on "min" for every game, and finds 5.
    const Case cases[] = {
        {"room and game, lowest bet text first", 1, 8},
        {"none of room and game: any room or every game, lowest bet", 3, 5},
        {"the voucher's own room", 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Player().BetLevel(c.room);
        auto found = box->GetCurUseFreeSpinPlayInfo();
        ASSERT_TRUE(found);
        EXPECT_EQ(found->remaining, c.remaining);
    }

    // a refill brings the voucher in use back by room, game and bet; one gone leaves none in use
    box->ResetData();
    // The new entry differs from the voucher in use only in its remaining count, 2 instead of 3,
    // so finding it shows that the counts take no part in the match.
    box->SetFreeSpinBoxDataList(platform::Json::parse(
        R"([{"room": 2, "gameId": "9001", "bet": "min", "remaining": 2, "total": 10}])"));
    auto again = box->UpdateUseFreeSpin();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->remaining, 2);
    box->ResetData();
    EXPECT_FALSE(box->UpdateUseFreeSpin());
    EXPECT_FALSE(box->curUseFreeSpinInfo);
    box->SetFreeSpinBoxDataList(platform::Json::parse(R"({"room": 2})"));  // no list: nothing added
    EXPECT_TRUE(box->freeSpinDataList.empty());
}

// Four spinning reels out of five are not enough; the fifth one turns the answer.
TEST_F(MachineSpin, TheMachineSpinsOnlyWhenEveryReelSpins) {
    EXPECT_FALSE(machine->SlotModule_IsSpin());
    for (int r = 0; r < 4; ++r) machine->SlotModule_Reels[r]->StartSpin();
    EXPECT_FALSE(machine->SlotModule_IsSpin());
    machine->SlotModule_Reels[4]->StartSpin();
    EXPECT_TRUE(machine->SlotModule_IsSpin());
}

// The parameter's own id comes first. When it is empty the id is taken from GameProxy, and without
// one in the scene it stays empty.
TEST_F(MachineSpin, ShapeAndGameIdComeFromTheMachineParameter) {
    EXPECT_EQ(machine->SlotModule_ReelCount(), 5u);
    EXPECT_EQ(machine->SlotModule_WindowRowCount(), 3u);
    EXPECT_EQ(machine->GameId(), "9001");
    parameter->_GameId = "";
    EXPECT_EQ(machine->GameId(), "");  // no game state in the scene
    platform::SceneObject::Create("GameProxy")->AddComponent<GameProxy>()->GameId("9002");
    EXPECT_EQ(machine->GameId(), "9002");
    EXPECT_NE(machine->Backend(), nullptr);
}

}  // namespace
