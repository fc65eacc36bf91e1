/*
 * Spins the two local backends of a 5 × 3 machine and checks what each answers. The fixture builds
 * the machine, ties the dll backend to the engine and initialises it; Ask then sends one request
 * and hands back the answer given within the call. The dll tests cover seeded spins, unusable
 * engine text and, with GLIX_TESTER_TOOLS, a tester's own stops or window. The client test covers
 * a window filled from a template. Both random engines keep state outside the fixture, so it is
 * seeded or reset where a result depends on it.
 */
#include <gtest/gtest.h>

#include "foundation/state/PlayerProxy.h"
#include "slot/core/ClinetSlotMachineBackend.h"
#include "slot/core/DllSlotMachineBackend.h"
#include "slot/core/LocalRandEngine.h"
#include "slot/core/SampleRandEngine.h"
#include "slot/core/SlotCoreTestSupport.h"
#include "slot/core/SlotModule_Reel.h"

namespace {

using platform::Json;
using SlotModule::SlotModule_SymbolAndAttachementRank;
using SlotModule::SlotModule_SymbolRank;

// The 5 × 3 machine with five reels and both local backends.
class LocalBackends : public slot_test::SlotCoreFixture {
  protected:
    void SetUp() override {
        SampleRandEngine::Register();
        StandInRandEngine::Reset();
        BuildMachine([this](platform::Scene& s, SlotsMachine* m) {
            s.CreateObject("Player")->AddComponent<PlayerProxy>();
            for (int r = 0; r < 5; ++r)
                m->sceneObject()->CreateChild("Reel" + std::to_string(r))->AddComponent<SlotModule_Reel>();
            dll = m->sceneObject()->AddComponent<DllSlotMachineBackend>();
            clinet = m->sceneObject()->AddComponent<ClinetSlotMachineBackend>();
        });
        WireDllBackendToEngine(*engine, *dll);
        // The engine looks its library up by this name, so the name has to be set before
        // Initialize asks that library for the machine's data.
        engine->_libRandEngineClassName = SampleRandEngine::kClassName;
        ASSERT_TRUE(engine->Initialize());
    }
    void TearDown() override {
        StandInRandEngine::Reset();
        slot_test::SlotCoreFixture::TearDown();
    }
    // A request, and the answer it got before returning.
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> Ask(SlotModule_SlotMachineBackend& backend) {
        std::shared_ptr<SlotModule::SlotModule_SlotsResponse> got;
        // The callback writes to a local by reference, which holds only because these backends
        // answer before Request returns. A backend that gives no answer leaves the pointer null,
        // and the last client check relies on that.
        backend.Request(SlotsRequest{0, 1, 50}, [&](auto r) { got = std::move(r); });
        return got;
    }
    DllSlotMachineBackend* dll = nullptr;
    ClinetSlotMachineBackend* clinet = nullptr;
};

TEST_F(LocalBackends, TheLocalEngineAnswersWithinTheRequestAndItsStopsReachTheReels) {
    EXPECT_EQ(engine->RandomEngine.max_line_num, 5);
    SampleRandEngine::Seed(3);
    auto r = Ask(*dll);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->_ResponseType, BackendType::Dll);
    EXPECT_TRUE(r->IsInSloting);
    EXPECT_DOUBLE_EQ(r->Bet, 50);
    ASSERT_EQ(r->SCRIPT_DATA_ST.size(), 1u);
    EXPECT_EQ(dll->GetDllWindowRank.size(), 15u);
    EXPECT_EQ(dll->ReelStopPos().size(), 5u);
    // the same seed draws the same spin
    const auto stops = dll->ReelStopPos();
    // Seeding again restarts the draw; without it the second spin would carry on from the first
    // and could stop elsewhere.
    SampleRandEngine::Seed(3);
    Ask(*dll);
    EXPECT_EQ(dll->ReelStopPos(), stops);
}

TEST_F(LocalBackends, BadEngineTextAnswersAnEmptySpinAndLogs) {
    // The swap comes after SetUp has initialised the engine from the sample library, so only the
    // spins below read the queued text.
    engine->_libRandEngineClassName = StandInRandEngine::kClassName;
    for (const char* text : {"not json", R"({"no_reel": 1})", R"({"reel": {"script": [1]}})"}) {
        SCOPED_TRACE(text);
        StandInRandEngine::Queue("Rand_GetMainGameResult", text);
        auto r = Ask(*dll);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->SCRIPT_DATA_ST.empty());
        EXPECT_TRUE(dll->ReelIndex().empty());
    }
    EXPECT_FALSE(errors().empty());
    ClearLog();
}

#ifdef GLIX_TESTER_TOOLS
TEST_F(LocalBackends, TestModeWithResetUsesTheTestersStopsForOneSpinOnly) {
    dll->OpenTestMode = true;
    dll->_ResetTestMode = true;
    dll->InputData(Json{{"stop_pos", {1, 2, 3, 4, 5}}});
    Ask(*dll);
    EXPECT_EQ(dll->ReelStopPos(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(dll->OpenTestMode);
    SampleRandEngine::Seed(5);
    // A random spin may happen to land on the tester's stops again, so up to three spins are
    // allowed before the check fails.
    for (int i = 0; i < 3 && dll->ReelStopPos() == std::vector<int32_t>{1, 2, 3, 4, 5}; ++i) Ask(*dll);
    EXPECT_NE(dll->ReelStopPos(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    // test mode without input asks nothing: the spin goes out without strip data
    dll->OpenTestMode = true;
    // With the reset flag off, test mode is still on after the spin, unlike in the first half.
    dll->_ResetTestMode = false;
    dll->InputData(Json::object());
    auto r = Ask(*dll);
    ASSERT_TRUE(r);
    EXPECT_TRUE(dll->ReelIndex().empty());
    EXPECT_TRUE(dll->OpenTestMode);
}

TEST_F(LocalBackends, ACheckedRollIsTheSpinsWindowAndAWrongRollAnswersNothing) {
    dll->OpenTestMode = true;
    // a window the strips show (stops 3, 0, 17, 13, 5)
    const std::vector<int32_t> window{5, 1, 3, 9, 3, 9, 4, 4, 5, 9, 1, 1, 1, 1, 1};
    dll->InputData(Json{{"roll", window}, {"bet_per_line", 10}});
    auto r = Ask(*dll);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->SCRIPT_DATA_ST.size(), 1u);
    // the entry's window is reel-major
    std::vector<int32_t> byReel;
    // Turns the row-major roll into columns: the cell of a row and column c is read from row * 5 +
    // c, so reel 0 becomes 5, 9, 1 from places 0, 5 and 10.
    for (int c = 0; c < 5; ++c)
        for (int row = 0; row < 3; ++row) byReel.push_back(window[static_cast<size_t>(row * 5 + c)]);
    EXPECT_EQ(r->SCRIPT_DATA_ST.front().symbol, SlotModule::SlotIntArray(byReel));
    // only the bottom line pays: five of a kind at 20 bets per line
    const auto& lines = r->SCRIPT_DATA_ST.front().prize.linePrize;
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ(lines->front().number, 2);
    EXPECT_EQ(lines->front().win, 200);
    EXPECT_EQ(dll->ReelStopPos(), (std::vector<int32_t>{3, 0, 17, 13, 5}));
    // Three ways to be wrong: too few cells, fifteen entries with one that is no number, and
    // fifteen numbers that no stops of the strips show together.
    Json notNumbers = Json(std::vector<int32_t>(14, 1));
    notNumbers.push_back("x");
    Json offTheStrips = Json(std::vector<int32_t>(15, 1));
    for (const Json& roll : {Json{1, 2, 3}, notNumbers, offTheStrips}) {
        SCOPED_TRACE(roll.dump());
        dll->InputData(Json{{"roll", roll}});
        EXPECT_TRUE(Ask(*dll)->SCRIPT_DATA_ST.empty());
    }
    ClearLog();
}
#endif

TEST_F(LocalBackends, TheClientWindowFillsOnlyItsBlankCellsAndShowsAJackpotAsKing) {
    std::vector<SlotModule_SymbolAndAttachementRank> templ(15, {SlotModule_SymbolRank::Nine, {}});
    // Zero marks a blank cell. Four of the fifteen are blanked, so eleven Nines must come through
    // untouched.
    for (int i : {0, 4, 9, 14}) templ[static_cast<size_t>(i)].Rank = SlotModule_SymbolRank::Zero;
    clinet->GetClinetWindowRank = templ;
    clinet->_Types = {1, 1, 1, 1, 1};
    clinet->_Indices = {0, 1, 2, 3, 4};
    auto r = Ask(*clinet);
    ASSERT_TRUE(r);
    // Both local backends label their answer Dll, so the type does not tell them apart.
    EXPECT_EQ(r->_ResponseType, BackendType::Dll);
    ASSERT_EQ(r->WindowSymbolAndAttachementRanks.size(), 15u);
    int kept = 0;
    for (size_t i = 0; i < 15; ++i) {
        const auto rank = r->WindowSymbolAndAttachementRanks[i].Rank;
        if (templ[i].Rank == SlotModule_SymbolRank::Nine) {
            kept += rank == SlotModule_SymbolRank::Nine;
        } else {
            EXPECT_NE(rank, SlotModule_SymbolRank::Jackpot);
            EXPECT_NE(machine->FindIdentity(rank), nullptr);
        }
    }
    EXPECT_EQ(kept, 11);
    ASSERT_EQ(r->ReelRanks.size(), 5u);
    EXPECT_EQ(r->ReelRanks[3].Index, 3);
    // a table of jackpots only shows kings
    auto only =
        std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>(*machine->SlotModule_SlotMachineParameter());
    SlotModule::SlotModule_SymbolIdentity jp;
    jp._Rank = SlotModule_SymbolRank::Jackpot;
    only->_SymbolIdentities = {jp};
    machine->SlotModule_SlotMachineParameter(only);
    auto window = clinet->RamdomWindowSymbolRank(templ);
    ASSERT_TRUE(window);
    // Cell 0 is blank and the jackpot is the only identity to draw, so King here can only be its
    // replacement.
    EXPECT_EQ((*window)[0].Rank, SlotModule_SymbolRank::King);
    // strip types shorter than the reels: no answer
    clinet->_Types = {1, 1};
    EXPECT_FALSE(Ask(*clinet));
    ClearLog();
}

}  // namespace
