#include "titles/hold_spin/HoldSpinBonusMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/state/PlayerProxy.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "slot/core/DllSlotMachineBackend.h"
#include "titles/hold_spin/ZORadav.h"

namespace {

using namespace SlotModule;

// The local engine's backend as its parse leaves it: the strip data of the answer in its arrays, the
// answer at once.
class ParsedEngineBackend : public DllSlotMachineBackend {
  public:
    // The arrays have to be filled before onResponse is called, since the machine reads them
    // inside that handler.
    void Request(const SlotsRequest& request, ResponseHandler onResponse) override {
        ++requests;
        _ReelIndex = {4, 5};
        _ReelMode = {1, 2};
        _ReelStartPos = {1, 7};
        _ReelMaxRange = {9};  // one column short: the other has none
        auto r = std::make_shared<SlotModule_SlotsResponse>();
        r->_ResponseType = BackendType::Dll;
        r->Bet = request.Bet;
        onResponse(r);
    }
    int requests = 0;
};

// The client's random window: an answer at once, with no strips of its own.
class RandomWindowBackend : public SlotModule_SlotMachineBackend {
  public:
    BackendType Type() const override { return BackendType::Clinet; }
    void Request(const SlotsRequest&, ResponseHandler onResponse) override {
        // The record is empty but not null; a null one would be dropped by the machine and no spin
        // event would follow.
        onResponse(std::make_shared<SlotModule_SlotsResponse>());
    }
};

class HoldSpinBonusMachineTest : public platform::testing::EngineFixture {};

TEST_F(HoldSpinBonusMachineTest, ALocalAnswerPutsTheLocalEnginesStripsOnTheCellReels) {
    struct Case {
        const char* name;
        BackendType type;
    };
    const Case cases[] = {{"the local engine", BackendType::Dll},
                          {"the random window, on the strips the engine left", BackendType::Clinet}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZORadav_BonusGameSlotsMachine* machine = nullptr;
        ParsedEngineBackend* engine = nullptr;
        std::vector<SlotModule_Reel*> cells;
        LoadScene([&](platform::Scene& s) {
            s.CreateObject("Player")->AddComponent<PlayerProxy>();
            platform::SceneObject* o = s.CreateObject("ZORadav_BonusGameSlotsMachine");
            machine = o->AddComponent<ZORadav_BonusGameSlotsMachine>();
            // two columns of three cells, one reel per cell
            auto p = std::make_shared<SlotModule_SlotsMachineParameter>("1031", 1, 6,
                                                                        std::vector<SlotModule_SymbolIdentity>{});
            // Three rows by two columns make six cells, one for each reel created below. The strip
            // arrays have two entries, so the machine takes its per-cell path.
            p->_WindowRowCount = 3;
            p->_WindowColumnCount = 2;
            machine->_SlotModule_SlotMachineParameter = p;
            for (int32_t order = 0; order < 6; ++order) {
                auto* reel = platform::SceneObject::Create("SlotModule_Reel" + std::to_string(order), o->transform())
                                 ->AddComponent<SlotModule_Reel>();
                // The machine finds its reels by this number, so cells[i] is the reel of cell i.
                reel->_OrderIndex = order;
                machine->SlotModule_Reels.emplace_back(reel);
                cells.push_back(reel);
            }
            engine = o->AddComponent<ParsedEngineBackend>();
            machine->_DllBackend = engine;
            machine->_ClinetBackend = o->AddComponent<RandomWindowBackend>();
            machine->_BackendType = c.type;
            // Skips the credit test and the debit, so the scene needs neither a pay table nor any
            // credit.
            machine->_FreeSpin = true;
        });
        Step();
        // The handler does nothing because only the arrays filled by the request matter here.
        // Without this call they would be empty, and the machine would log an error and leave the
        // reels unchanged.
        if (c.type == BackendType::Clinet) engine->Request({}, [](auto) {});  // an earlier engine answer
        int spins = 0;
        machine->_SlotModule_OnSpin.AddListener([&spins](const auto&) { ++spins; });
        machine->SlotModule_Spin();
        ASSERT_EQ(spins, 1);

        // a column's cells show consecutive strip positions, never below 0
        const int32_t index[] = {4, 4, 4, 5, 5, 5};
        const int32_t mode[] = {1, 1, 1, 2, 2, 2};
        // Each row takes one off the column's start. The first column gives 1, 0 and then 0 in
        // place of -1; the second gives 7, 6 and 5.
        const int32_t start[] = {1, 0, 0, 7, 6, 5};
        // The range array has an entry for the first column only, so the second column's cells get
        // 0.
        const int32_t range[] = {9, 9, 9, 0, 0, 0};
        for (size_t i = 0; i < cells.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(cells[i]->_ReelIndex, index[i]);
            EXPECT_EQ(cells[i]->_ReelMode, mode[i]);
            EXPECT_EQ(cells[i]->_ReelStartPos, start[i]);
            EXPECT_EQ(cells[i]->_ReelMaxRange, range[i]);
        }
    }
}

}  // namespace
