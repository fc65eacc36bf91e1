// Shared helpers of the slot core's tests: a 5 × 3 machine with its engine service, symbol-rank table and
// strips, built into a fresh scene of the test engine.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotsMachine.h"

namespace slot_test {

using SlotModule::SlotModule_SymbolRank;

// Ranks Zero .. Nine repeated: strip position p holds the base rank of bit (p mod 10).
inline SlotModule::SlotModule_ReelRankMode StripOfLength(int length) {
    SlotModule::SlotModule_ReelRankMode strip;
    for (int p = 0; p < length; ++p)
        strip.SymbolAndAttachementRanks.push_back(static_cast<SlotModule_SymbolRank>(1 << (p % 10)));
    return strip;
}

// Five reels, each with one mode of `length` positions (main game) and one of `length / 2` (free game).
inline std::shared_ptr<SlotModule::SlotModule_SlotsMachineParameter> FiveByThree(int length = 40) {
    std::vector<SlotModule::SlotModule_SymbolIdentity> ids;
    for (int bit = 0; bit < 14; ++bit) {
        SlotModule::SlotModule_SymbolIdentity id;
        id._Rank = static_cast<SlotModule_SymbolRank>(1 << bit);
        id._HitEffectName = "hit" + std::to_string(bit);
        ids.push_back(id);
    }
    auto p = std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>("9001", 3, 5, ids);
    for (int r = 0; r < 5; ++r) {
        p->_SlotModule_MainGame_ReelRankInfos.push_back({{StripOfLength(length)}});
        p->_SlotModule_FreeGame_ReelRankInfos.push_back({{StripOfLength(length / 2)}});
    }
    return p;
}

// Engine numbers n = 1 .. 14 stand for the base ranks of bit n − 1.
inline std::shared_ptr<SlotModule::SlotModule_SymbolRankParameter> NumberTable() {
    auto t = std::make_shared<SlotModule::SlotModule_SymbolRankParameter>();
    for (int n = 1; n <= 14; ++n)
        t->_ServerSymbolRank.push_back({std::to_string(n), static_cast<SlotModule_SymbolRank>(1 << (n - 1))});
    return t;
}

// A scene with "Machine" (SlotsMachine) and "Engine" (RandEngineProxy) on the 5 × 3 machine. `more` adds
// to the scene before its creation hooks run.
class SlotCoreFixture : public platform::testing::EngineFixture {
  protected:
    void BuildMachine(std::function<void(platform::Scene&, SlotsMachine*)> more = {}) {
        LoadScene([this, more](platform::Scene& s) {
            auto* engineObject = s.CreateObject("Engine");
            engine = engineObject->AddComponent<RandEngineProxy>();
            engine->_GameSlotType = SlotModule::SlotType::MainGame;
            engine->_SlotModule_SlotsMachineParameter = parameter;
            engine->_SymbolRankParameter = NumberTable();
            auto* machineObject = s.CreateObject("Machine");
            machine = machineObject->AddComponent<SlotsMachine>();
            machine->_SlotModule_SlotMachineParameter = parameter;
            machine->_SlotModule_SymbolRankParameter = engine->_SymbolRankParameter;
            if (more) more(s, machine);
        });
    }

    std::shared_ptr<SlotModule::SlotModule_SlotsMachineParameter> parameter = FiveByThree();
    RandEngineProxy* engine = nullptr;
    SlotsMachine* machine = nullptr;
};

}  // namespace slot_test
