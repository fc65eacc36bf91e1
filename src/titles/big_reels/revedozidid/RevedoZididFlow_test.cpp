/*
 * Checks that RevedoZidid_ReconnectSymbol puts the coin values of a last roll back on the symbols,
 * and only from the part of the record that was asked for. The fixture builds a slot whose symbol
 * views report each number set on them into a map. The test runs several records through
 * MGReconnect and FGReconnect and compares that map with the cells and values expected.
 */
#include "titles/big_reels/revedozidid/RevedoZididFlow.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/flow/SlotFlowTestSupport.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"

namespace {

using platform::Json;

// The machine's reels also stand as its first out-of-frame set; each view carries a value attachment
// whose shown numbers are kept by the row-major cell it shows them on.
class RevedoZididReconnectSymbolTest : public slot_flow_test::SlotFlowFixture {
  protected:
    void Build() {
        BuildSlot([this](platform::Scene& s, SlotsMachine* m) {
            auto table = std::make_shared<SlotModule::SlotModule_SymbolAttachParameter>();
            table->_SymbolAttachData.push_back({1, SlotModule::SlotModule_SymbolAttachType::Number, "", nullptr});
            m->_SymbolAttachParameter = table;
            m->_isSymbolAttachUse = true;
            for (int r = 0; r < m->transform()->childCount(); ++r) {
                platform::Transform* reel = m->transform()->GetChild(r);
                for (int v = 0; v < reel->childCount(); ++v) {
                    auto* attach = platform::SceneObject::Create("Value", reel->GetChild(v))
                                       ->AddComponent<SlotModule_SymbolAttach>();
                    // The cell is asked for when a number arrives, not while building, so the map
                    // key is the view's place at that moment.
                    attach->_SetNumber.AddListener(
                        [this, attach](const int32_t& value) { shown[attach->FinalSymbolIndex()] = value; });
                }
            }
            frame = s.CreateObject("OutFrame")->AddComponent<SlotsMachineOutFrame>();
            m->_SlotsMachineOutFrameInfo.push_back({frame});
            symbols = s.CreateObject("Players")->AddComponent<RevedoZidid_ReconnectSymbol>();
        });
        for (const auto& reel : machine->SlotModule_Reels) frame->Reels.push_back(reel);
        // Numbers reported while the slot was being built are dropped, so a test sees only what it
        // causes itself.
        shown.clear();
    }

    SlotsMachineOutFrame* frame = nullptr;
    RevedoZidid_ReconnectSymbol* symbols = nullptr;
    std::map<int32_t, int32_t> shown;  // row-major cell -> the number shown there
};

TEST_F(RevedoZididReconnectSymbolTest, TheLastRollsCoinValuesShowOnlyWhenItHoldsBothListsInThirtyTwoBits) {
    Build();
    Json prize = Json::array(), win = Json::array();
    for (int c = 0; c < 15; ++c) {
        prize.push_back(c == 2 || c == 11 ? 1 : 0);
        win.push_back(c == 2 ? 500 : c == 11 ? 1200 : 0);
    }
    // Cells 2 and 11 of 15 hold coins, worth 500 and 1200. In the last case 500 would fit, but
    // 5000000000 is above 2147483647, and the expected map is empty: one oversized value keeps the
    // whole list from showing.
    struct Case {
        const char* name;
        Json sp;
        std::map<int32_t, int32_t> shown;
    } cases[] = {
        {"both lists", {{"scoreObjPrize", prize}, {"scoreObjWin", win}}, {{2, 500}, {11, 1200}}},
        {"the values alone", {{"scoreObjWin", win}}, {}},
        {"a value beyond 32 bits", {{"scoreObjPrize", prize}, {"scoreObjWin", {500, 5000000000LL}}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        // The machine's attachment data is emptied along with the map, so no case starts with the
        // values of the one before.
        machine->_SymbolAttachGameData.clear();
        symbols->MGReconnect(Json{{"symbolRecord", {{"mg", {{"sp", c.sp}}}}}});
        EXPECT_EQ(shown, c.shown);
        // the free game's part of the record is not this one
        shown.clear();
        symbols->FGReconnect(Json{{"symbolRecord", {{"mg", {{"sp", c.sp}}}}}});
        EXPECT_TRUE(shown.empty());
    }
}

}  // namespace
