// Shared helpers of the lamp-ring tests: round answers built from a plain exit round, and a bonus scene
// with the 5 × 3 machine of the slot core tests (its symbol table gives engine numbers 1..14 ranks), a
// game state whose spin result holds the bet, the lamp ring (26 lamps with an image and an animator
// each, four inner reels of nine slots), its texts and sources, and an effect pool whose win effects
// "A_O1_Win_Effect" .. "A_O8_Win_Effect" play for half a second.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/state/PlayerProxy.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/LocalRandEngine.h"
#include "slot/flow/SlotFlowTestSupport.h"
#include "titles/lamp_ring/LampRingBonusGame.h"
#include "titles/lamp_ring/LampRingInnerReel.h"

namespace lamp_ring_test {

using platform::Json;

// A round on the exit lamp with nothing won and no round left.
inline Json ExitRound() {
    return Json{{"inner_obj", {3, 4, 5, 6}},
                {"inner_pos", {255, 255, 255, 255}},
                {"inner_win", 0},
                {"outer_inner_same_pos", {255, 255, 255, 255}},
                {"outer_inner_same_win", 0},
                {"outer_obj", 11},
                {"outer_wild_inner_same_pos",
                 {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}}},
                {"outer_wild_obj", {3, 3, 3, 3}},
                {"outer_wild_win", {0, 0, 0, 0}},
                {"outer_win", 0},
                {"times", 0},
                {"win", 0}};
}

inline std::string Answer(const Json& round) {
    return Json{{"bg_script", round}}.dump();
}

class LampRingFixture : public slot_flow_test::SlotFlowFixture {
  protected:
    static constexpr double kBet = 900;

    void TearDown() override {
        StandInRandEngine::Reset();
        slot_flow_test::SlotFlowFixture::TearDown();
    }

    // Builds the scene with a game of type T; `settings` adjusts it before it starts.
    template <class T>
    T* BuildGame(std::function<void(T*)> settings = {}, double spinWin = 0) {
        T* made = nullptr;
        BuildSlot([&](platform::Scene& s, SlotsMachine*) {
            s.CreateObject("Player")->AddComponent<PlayerProxy>();
            game = s.CreateObject("Game")->AddComponent<GameProxy>();
            auto* root = s.CreateObject("LampRing");
            made = root->AddComponent<T>();
            auto* source = platform::SceneObject::Create("Source", root->transform());
            for (int i = 0; i < SlotModule::kLampRingLampCount; ++i) {
                auto* lamp = platform::SceneObject::Create("Lamp" + std::to_string(i), source->transform());
                lamp->AddComponent<platform::Image>()->setEnabled(false);
                lamp->AddComponent<platform::Animator>();
            }
            auto* inside = platform::SceneObject::Create("SourceInside", root->transform());
            for (int r = 0; r < 4; ++r) {
                auto* holder = platform::SceneObject::Create("Holder" + std::to_string(r), inside->transform());
                auto* reelObject = platform::SceneObject::Create("Reel", holder->transform());
                reelObject->AddComponent<platform::Animator>();
                auto* reel = reelObject->AddComponent<SlotModule::DozevUvorad_SlotModule_Reel>();
                reel->_OrderIndex = r;
                for (int v = 0; v < 9; ++v) {
                    auto* view = platform::SceneObject::Create("S" + std::to_string(v), reelObject->transform());
                    view->AddComponent<platform::Image>();
                    view->AddComponent<SlotModule_Symbol>();
                }
            }
            for (int t = 0; t < 4; ++t) {
                auto* text = platform::SceneObject::Create("Text" + std::to_string(t), root->transform());
                made->UIText.emplace_back(text->AddComponent<platform::Text>());
            }
            for (int p = 0; p < 8; ++p) {
                auto* rate = platform::SceneObject::Create("Rate" + std::to_string(p), root->transform());
                rate->AddComponent<platform::Image>();
                made->RateImage.emplace_back(rate->AddComponent<platform::Animator>());
            }
            for (int p = 0; p < 3; ++p) {
                auto* rate = platform::SceneObject::Create("Line" + std::to_string(p), root->transform());
                rate->AddComponent<platform::Image>();
                made->LineRateImage.emplace_back(rate->AddComponent<platform::Animator>());
            }
            made->Source = source;
            made->SourceInside = inside;
            auto* sounds = platform::SceneObject::Create("Sounds", root->transform());
            made->OuterReelScource = sounds->AddComponent<platform::AudioSource>();
            made->WinTipScource =
                platform::SceneObject::Create("Tips", root->transform())->AddComponent<platform::AudioSource>();
            for (int c = 0; c < 14; ++c)
                made->OuterReelClip.push_back(
                    std::make_shared<platform::AudioClip>("outer" + std::to_string(c), 0.1f, 44100, 1));
            for (int c = 0; c < 4; ++c)
                made->WinTipClip.push_back(
                    std::make_shared<platform::AudioClip>("tip" + std::to_string(c), 0.1f, 44100, 1));
            // endless effects have no animation to end them
            auto controller = endlessEffects ? nullptr : effectController;
            for (int n = 1; n <= 8; ++n) {
                scenes::AddPoolTemplate(pool->transform(), "A_O" + std::to_string(n) + "_Win_Effect",
                                        [controller](platform::SceneObject& o) {
                                            auto* animator = o.AddComponent<platform::Animator>();
                                            if (controller) animator->setRuntimeAnimatorController(controller);
                                            o.AddComponent<AnimationEffect>();
                                        });
            }
            auto spin = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
            spin->Bet = kBet;
            spin->CurrentScore = spinWin;
            spin->TotalScore = 100;
            game->SlotModule_Response(spin);
            engine->_libRandEngineClassName = StandInRandEngine::kClassName;
            made->_End.AddListener([this] { ++ends; });
            if (settings) settings(made);
        });
        return made;
    }

    // Steps frames until the game ended or `seconds` of game time passed.
    void PlayUntilEnd(const SlotModule::LampRingBonusGame* g, double seconds = 120) {
        const double end = platform::Time::time() + seconds;
        while (!g->Ended() && platform::Time::time() < end) Step();
    }

    GameProxy* game = nullptr;
    int ends = 0;
    bool endlessEffects = false;  // the win effects never stop
};

}  // namespace lamp_ring_test
