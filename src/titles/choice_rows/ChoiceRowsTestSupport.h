// Shared helpers of the choice-row titles' tests: a 5 × 3 machine (reels of five symbol views, symbol
// identities for the base ranks, WildAll and ScatterA), its engine service on engine numbers 1 .. 14,
// and the scene's effect pool. `more` adds the players under test before the creation hooks run.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/effects/EffectPool.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotCoreTestSupport.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

namespace choice_rows_test {

using Rank = SlotModule::SlotModule_SymbolRank;
using SlotModule::Scheme;

// The members are filled by Build, so a test calls Build before Window, Shown or any direct use of
// them.
class ChoiceRowsFixture : public platform::testing::EngineFixture {
  protected:
    // The parameter is complete before the scene loads, and `more` runs last inside the load, so
    // it can already use `engine`, `machine`, `pool` and `root`.
    void Build(std::function<void(platform::Scene&)> more = {}) {
        std::vector<SlotModule::SlotModule_SymbolIdentity> ids;
        auto add = [&ids](Rank r) {
            SlotModule::SlotModule_SymbolIdentity id;
            id._Rank = r;
            ids.push_back(id);
        };
        // Ranks are single bits: 1, 2, 4 and so on up to 1 << 13 = 8192, fourteen in all.
        for (int bit = 0; bit < 14; ++bit) add(static_cast<Rank>(1 << bit));
        add(Rank::WildAll);
        add(Rank::ScatterA);
        parameter = std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>("9211", 3, 5, ids);
        // Each of the five reels gets one strip of 127 for the main game and one for the free
        // game; both lists need an entry per reel.
        for (int r = 0; r < 5; ++r) {
            parameter->_SlotModule_MainGame_ReelRankInfos.push_back({{slot_test::StripOfLength(127)}});
            parameter->_SlotModule_FreeGame_ReelRankInfos.push_back({{slot_test::StripOfLength(127)}});
        }
        LoadScene([this, more](platform::Scene& s) {
            engine = s.CreateObject("Engine")->AddComponent<RandEngineProxy>();
            engine->_GameSlotType = SlotModule::SlotType::MainGame;
            engine->_SlotModule_SlotsMachineParameter = parameter;
            engine->_SymbolRankParameter = slot_test::NumberTable();
            auto* machineObject = s.CreateObject("Machine");
            platform::EnsureRectTransform(*machineObject);
            machine = machineObject->AddComponent<SlotsMachine>();
            machine->_SlotModule_SlotMachineParameter = parameter;
            // Takes the engine's table instead of building another, so that engine and machine
            // read ranks by the same one.
            machine->_SlotModule_SymbolRankParameter = engine->_SymbolRankParameter;
            for (int r = 0; r < 5; ++r) {
                auto* reelObject =
                    platform::SceneObject::Create("Reel" + std::to_string(r), machineObject->transform());
                // Centres the reels around 0: reel 0 lies at x = -300, reel 2 at 0 and reel 4 at
                // 300, so _OrderIndex rises from left to right.
                platform::EnsureRectTransform(*reelObject)
                    ->setAnchoredPosition({150.0f * static_cast<float>(r - 2), 0.0f});
                reelObject->AddComponent<SlotModule_Reel>()->_OrderIndex = r;
                for (int v = 0; v < 5; ++v) {
                    auto* view = platform::SceneObject::Create("S" + std::to_string(v), reelObject->transform());
                    // The views run from top to bottom: view 0 at y = 280, view 2 at 0, view 4 at
                    // -280. There are five views for a window of three rows.
                    platform::EnsureRectTransform(*view)->setAnchoredPosition(
                        {0.0f, 140.0f * static_cast<float>(2 - v)});
                    view->AddComponent<platform::Image>();
                    view->AddComponent<SlotModule_Symbol>();
                }
            }
            auto* poolObject = s.CreateObject("EffectPool");
            poolObject->AddComponent<EffectPool>();
            pool = poolObject->transform();
            auto* rootObject = s.CreateObject("EffectRoot");
            platform::EnsureRectTransform(*rootObject);
            root = rootObject->transform();
            // `more` is empty by default, and calling an empty std::function throws, hence the
            // test.
            if (more) more(s);
        });
        // One step after loading, so that a test starts with a scene that has already run a frame.
        Step();
    }

    // Shows a window: ranks by reel-major cell (reel × 3 + row).
    void Window(const std::vector<Rank>& cells) {
        std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> ranks;
        // Each cell gets its rank with an empty attachment.
        for (Rank r : cells) ranks.push_back({r, {}});
        machine->SlotModule_Initialize(ranks);
    }
    // Reads the ranks back from the symbol views, in the order in which the machine lists its
    // window symbols.
    std::vector<Rank> Shown() const {
        std::vector<Rank> out;
        for (auto* s : machine->SlotModule_GetWindowSymbols()) out.push_back(s->Rank());
        return out;
    }

    std::shared_ptr<SlotModule::SlotModule_SlotsMachineParameter> parameter;
    RandEngineProxy* engine = nullptr;
    SlotsMachine* machine = nullptr;
    platform::Ref<platform::Transform> pool, root;
};

}  // namespace choice_rows_test
