// Tests of the older slot layer: a scene with the machine, its classic reels (each with the reel animation
// and its slots), the effect pool with a hit, a win and a hint effect of 0.4 s, and responses written as
// letters ('a' Zero, 'b' One, ..., 'o' ScatterA, 'w' WildAll), reel by reel, each reel top to bottom.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classic_slot/core/ClassicAnimations.h"
#include "classic_slot/core/Reel.h"
#include "classic_slot/core/ReelState.h"
#include "classic_slot/core/SlotsMachineParameter.h"
#include "classic_slot/core/SlotsResponse.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/EffectState.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/PoolTemplates.h"
#include "slot/core/SlotsMachine.h"

namespace classic_test {

inline SymbolRank Rank(char c) {
    if (c == '.') return SymbolRank{};
    if (c == 'o') return SymbolRank::ScatterA;
    if (c == 'w') return SymbolRank::WildAll;
    return static_cast<SymbolRank>(1 << (c - 'a'));
}

inline std::vector<SymbolAndAttachementRank> Ranks(const std::string& letters) {
    std::vector<SymbolAndAttachementRank> ranks;
    for (char c : letters) ranks.push_back({Rank(c), SymbolRank{}});
    return ranks;
}

class ClassicMachineFixture : public platform::testing::EngineFixture {
  protected:
    // A machine of `reels` reels of `rows` rows; reel i gets the order index orders[i] (i when not given).
    // `extra` builds the test's own objects in the same scene.
    void BuildMachine(int32_t reels = 5, int32_t rows = 3, std::vector<int32_t> orders = {},
                      std::function<void(platform::Scene&)> extra = {}) {
        RegisterClassicReelStateBehaviour();
        RegisterEffectStateBehaviours();
        parameter = std::make_shared<SlotsMachineParameter>();
        parameter->_ReelCount = static_cast<uint32_t>(reels);
        parameter->_ReelSymbolCount = parameter->_WindowRowCount = static_cast<uint32_t>(rows);
        parameter->_WindowColumnCount = static_cast<uint32_t>(reels);
        for (int32_t bit = 0; bit <= 13; ++bit)
            parameter->_SymbolIdentities.emplace_back(static_cast<SymbolRank>(1 << bit), "Hit", "Win", "");
        parameter->_SymbolIdentities.emplace_back(SymbolRank::ScatterA, "Hit", "Win", "Hint");
        parameter->_SymbolIdentities.emplace_back(SymbolRank::WildAll, "Hit", "Win", "");
        LoadScene([this, reels, rows, orders, extra](platform::Scene& s) {
            platform::SceneObject* poolObject = s.CreateObject("EffectPool");
            poolObject->AddComponent<EffectPool>();
            auto controller = ClassicCellEffectController();
            for (const char* name : {"Hit", "Win", "Hint", "Wild"}) {
                scenes::AddPoolTemplate(poolObject->transform(), name, [controller](platform::SceneObject& root) {
                    platform::EnsureRectTransform(root);
                    root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(controller);
                    auto* effect = root.AddComponent<AnimationEffect>();
                    effect->_OnStopEffect.AddPersistentListener(effect,
                                                                [](AnimationEffect& e, Effect*) { e.Despawn(); });
                });
            }
            platform::SceneObject* machineObject = s.CreateObject("Machine");
            platform::EnsureRectTransform(*machineObject);
            machine = machineObject->AddComponent<SlotsMachine>();
            machine->_SlotsMachineParameter = parameter;
            auto reelController = ClassicReelController();
            for (int32_t r = 0; r < reels; ++r) {
                platform::SceneObject* reelObject = machineObject->CreateChild("Reel" + std::to_string(r));
                platform::EnsureRectTransform(*reelObject);
                reelObject->transform()->setLocalPosition({100.0f * static_cast<float>(r), 0, 0});
                reelObject->AddComponent<platform::Animator>()->setRuntimeAnimatorController(reelController);
                // the slots and images are set here, as scene data, so that the reel shows its strip at once
                std::vector<platform::Ref<Symbol>> slots;
                for (int32_t v = 0; v < rows + 2; ++v) {
                    platform::SceneObject* slot = reelObject->CreateChild("Symbol" + std::to_string(v));
                    platform::EnsureRectTransform(*slot);
                    auto* symbol = slot->AddComponent<Symbol>();
                    symbol->_Image = slot->AddComponent<platform::Image>();
                    symbol->_Parameter = parameter;
                    slots.emplace_back(symbol);
                }
                auto* reel = reelObject->AddComponent<Reel>();
                reel->_Symbols = slots;
                reel->_OrderIndex = static_cast<size_t>(r) < orders.size() ? orders[static_cast<size_t>(r)] : r;
                reel->Initialize(Ranks(std::string(static_cast<size_t>(rows + 3), 'b')), rows);
                machine->Reels.emplace_back(reel);
            }
            if (extra) extra(s);
        });
        Step();
    }

    // A response of the window `letters` (reel by reel) with the flags `state`; each reel's sequence is
    // its window followed by a few other symbols.
    std::shared_ptr<SlotsResponse> Response(const std::string& letters, ProcessState state) {
        auto response = std::make_shared<SlotsResponse>();
        response->WindowSymbolAndAttachementRanks = Ranks(letters);
        const size_t rows = parameter->ReelSymbolCount();
        std::vector<ReelRank> reels;
        for (size_t r = 0; r * rows < letters.size(); ++r) {
            ReelRank rr;
            rr.Type = static_cast<int32_t>(r);
            rr.SymbolAndAttachementRanks = Ranks(letters.substr(r * rows, rows) + "cdec");
            reels.push_back(rr);
        }
        response->ReelRanks = reels;
        response->State(state);
        return response;
    }

    // The window the classic reels show, as letters.
    std::string Window() const {
        std::string s;
        for (Symbol* symbol : machine->GetWindowSymbols()) {
            const int32_t v = static_cast<int32_t>(symbol->Rank());
            if (symbol->Rank() == SymbolRank::ScatterA)
                s += 'o';
            else if (symbol->Rank() == SymbolRank::WildAll)
                s += 'w';
            else if (v == 0)
                s += '.';
            else {
                int bit = 0;
                for (int32_t x = v; x > 1; x >>= 1) ++bit;
                s += static_cast<char>('a' + bit);
            }
        }
        return s;
    }

    // Steps until `done` (at most `seconds` of game time); false when it never came.
    bool AdvanceUntil(const std::function<bool()>& done, double seconds = 20) {
        for (double t = 0; t < seconds; t += frameSeconds()) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    std::shared_ptr<SlotsMachineParameter> parameter;
    platform::Ref<SlotsMachine> machine;
};

}  // namespace classic_test
