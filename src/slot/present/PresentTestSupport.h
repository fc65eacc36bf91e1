// Shared helpers of the presentation tests: a 5 × 3 machine with reels and symbol views, whose symbol
// identities name win effects "win<bit>" (and "winS" for the scatter ScatterA), an effect pool holding
// those effects, and an effect root. The test effects begin as soon as they are played and end when a
// test (or a player's stop) ends them, as the effects' animations would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "scenes/PoolTemplates.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotCoreTestSupport.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"

namespace present_test {

using SlotModule::SlotModule_SymbolRank;
using Rank = SlotModule::SlotModule_SymbolRank;

class BeginningEffect : public AnimationEffect {
  public:
    void Play() override {
        AnimationEffect::Play();
        Begin();
    }
};

inline Rank Bit(int bit) {
    return static_cast<Rank>(1 << bit);
}

class PresentFixture : public platform::testing::EngineFixture {
  protected:
    // `more` adds the players under test before the scene's creation hooks run.
    void Build(std::function<void(platform::Scene&)> more = {}) {
        std::vector<SlotModule::SlotModule_SymbolIdentity> ids;
        for (int bit = 0; bit < 14; ++bit) {
            SlotModule::SlotModule_SymbolIdentity id;
            id._Rank = Bit(bit);
            id._WinEffectName = "win" + std::to_string(bit);
            ids.push_back(id);
        }
        SlotModule::SlotModule_SymbolIdentity scatter;
        scatter._Rank = Rank::ScatterA;
        scatter._WinEffectName = "winS";
        scatter._OtherEffectName = "other";
        ids.push_back(scatter);
        // a rank whose effect the pool does not hold
        SlotModule::SlotModule_SymbolIdentity missing;
        missing._Rank = Rank::Lucky;
        missing._WinEffectName = "nowhere";
        ids.push_back(missing);
        parameter = std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>("9001", 3, 5, ids);
        for (int r = 0; r < 5; ++r)
            parameter->_SlotModule_MainGame_ReelRankInfos.push_back({{slot_test::StripOfLength(20)}});

        LoadScene([this, more](platform::Scene& s) {
            s.CreateObject("Game")->AddComponent<GameProxy>();
            auto* machineObject = s.CreateObject("Machine");
            machine = machineObject->AddComponent<SlotsMachine>();
            machine->_SlotModule_SlotMachineParameter = parameter;
            for (int r = 0; r < 5; ++r) {
                auto* reelObject =
                    platform::SceneObject::Create("Reel" + std::to_string(r), machineObject->transform());
                reelObject->AddComponent<SlotModule_Reel>()->_OrderIndex = r;
                for (int v = 0; v < 5; ++v) {
                    auto* view = platform::SceneObject::Create("S" + std::to_string(v), reelObject->transform());
                    view->AddComponent<platform::Image>();
                    auto* symbol = view->AddComponent<SlotModule_Symbol>();
                    symbol->_Attachement =
                        platform::SceneObject::Create("A", view->transform())->AddComponent<SlotModule_Symbol>();
                }
            }
            auto* poolObject = s.CreateObject("EffectPool");
            poolObject->AddComponent<EffectPool>();
            std::vector<std::string> names = {"winS", "other", "big1", "big2", "big3", "big4", "big5"};
            for (int bit = 0; bit < 14; ++bit) names.push_back("win" + std::to_string(bit));
            for (const auto& name : names)
                scenes::AddPoolTemplate(poolObject->transform(), name,
                                        [](platform::SceneObject& root) { root.AddComponent<BeginningEffect>(); });
            root = s.CreateObject("EffectRoot")->transform();
            if (more) more(s);
        });
        Step();
    }

    // Shows a window: ranks by window position (reel × 3 + row).
    void Window(const std::vector<Rank>& cells) {
        std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> ranks;
        for (Rank r : cells) ranks.push_back({r, {}});
        machine->SlotModule_Initialize(ranks);
    }
    void FillWindow(Rank r) { Window(std::vector<Rank>(15, r)); }

    // The effects now playing under the root (or anywhere under `where`).
    std::vector<AnimationEffect*> Playing(platform::Transform* where = nullptr) {
        std::vector<AnimationEffect*> out;
        for (auto* e : (where ? where : root.get())->sceneObject()->GetComponentsInChildren<AnimationEffect>())
            if (e->Status() == EffectStatus::Play) out.push_back(e);
        return out;
    }
    std::vector<std::string> PlayingNames(platform::Transform* where = nullptr) {
        std::vector<std::string> out;
        for (auto* e : Playing(where)) {
            std::string name = e->sceneObject()->name();
            if (auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at);
            out.push_back(name);
        }
        return out;
    }
    // Ends every effect now playing, as their animations would, and steps a frame.
    void EndAll(platform::Transform* where = nullptr) {
        for (auto* e : Playing(where)) e->End();
        Step();
    }

    std::shared_ptr<SlotModule::SlotModule_SlotsMachineParameter> parameter;
    SlotsMachine* machine = nullptr;
    platform::Ref<platform::Transform> root;
};

inline SlotModule::SlotModule_LinePayResult Line(Rank rank, std::vector<int32_t> pos, double prize = 10) {
    SlotModule::SlotModule_LinePayResult l;
    l.Rank = rank;
    l.Position = pos;
    l.LineCountType = static_cast<int32_t>(pos.size());
    l.LineSymbolRanks.assign(pos.size(), rank);
    l.Prize = prize;
    return l;
}

inline SlotModule::SlotModule_FeatureGameResult Feature(Rank rank, std::vector<int32_t> pos, double prize = 10) {
    SlotModule::SlotModule_FeatureGameResult f;
    f.Position = pos;
    f.LineSymbolRanks.assign(pos.size(), rank);
    f.Prize = prize;
    return f;
}

}  // namespace present_test
