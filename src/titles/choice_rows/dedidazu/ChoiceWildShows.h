// The chosen wild's gifts in the free games of the choose-your-free-game titles, two players of the free
// game's spin chain (Store: the title's result store; Wild: its chosen wild; Move: its mover):
//
//   ChoiceFreeSpinAdd     (FreeSpinAdd)    the free spins the wild adds: a result whose current feature
//                                          is the free game (1) with the store's WildTimes spins
//   ChoiceWildMultiShow   (WildMultiShow)  the wild's win multiplier: a paid result with a wild on the
//                                          window while the store's WildMulti is above 1
//
// Each takes its effect from the effect pool on the wild's cell (the last wild cell, else cell 0), shows
// the chosen wild (child k - 1 of the effect's child 0) and lets its picture (child 2) fly to
// _EffectTarget; the chain goes on when the effect stops, after _MaxWaitSeconds at the latest.
//
//   pay table → ChoiceWildMultiShow.Play(r) → _OnStop / _OnPass → ChoiceFreeSpinAdd.Play(r) → …
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Debug.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/effects/Effect.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "slot/flow/features/SchemeSteps.h"

namespace SlotModule {

// The MultiTexture entry of a multiplier: 2, 3, 5, 8, 10, 15, 30 → 0 to 6; any other → 0.
inline size_t ChoiceMultiTextureIndex(int32_t multi) {
    constexpr int32_t kMultis[] = {2, 3, 5, 8, 10, 15, 30};
    for (size_t i = 0; i < std::size(kMultis); ++i)
        if (kMultis[i] == multi) return i;
    return 0;
}

// The shared body: the effect on the wild's cell, its wild, its flying picture and the wait.
template <class Wild, class Move>
class ChoiceWildShowBase : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    platform::Ref<platform::Transform> _EffectRoot;
    platform::Ref<platform::SceneObject> _EffectTarget;  // where the picture flies to
    float _MaxWaitSeconds = 10.0f;
    SlotModule_SlotsResponseEvent _OnStop, _OnPass;

    // The last cell of the result's window holding WildAll; 0 when there is none. The result, not the
    // reels' symbol objects, says where the wild is: it is what the reels land on.
    static int32_t WildCell(const SlotModule_SlotsResponse& r) {
        const auto& window = r.WindowSymbolAndAttachementRanks;
        for (size_t i = window.size(); i-- > 0;)
            if (window[i].Rank == SlotModule_SymbolRank::WildAll) return static_cast<int32_t>(i);
        return 0;
    }
    static bool WindowHasWild(const SlotModule_SlotsResponse& r) {
        for (const auto& cell : r.WindowSymbolAndAttachementRanks)
            if (cell.Rank == SlotModule_SymbolRank::WildAll) return true;
        return false;
    }

  protected:
    // Steps 1 to 5 and 7 to 8 around `picture` (step 6); `onlyChosen`: the other wilds stay as they are;
    // `hideChosenAtStop`: the chosen wild's picture is hidden again when the effect stops.
    template <class Picture>
    platform::Routine Show(Response r, std::string effectName, bool onlyChosen, Picture picture,
                           bool hideChosenAtStop = false) {
        const auto window = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_GetWindowSymbols()
                                                    : std::vector<SlotModule_Symbol*>{};
        const int32_t cell = r ? WildCell(*r) : 0;
        SlotModule_Symbol* symbol =
            static_cast<size_t>(cell) < window.size() ? window[static_cast<size_t>(cell)] : nullptr;
        Effect* effect = SchemeSteps::SpawnAt(effectName, symbol, _EffectRoot.get());
        if (!effect) {
            // nothing to show: the chain goes on
            Debug::LogError("wild show: no effect " + effectName);
            _OnStop.Invoke(r);
            co_return;
        }
        platform::Transform* t = effect->transform();
        const int32_t chosen = Wild::IsExist() ? Wild::Instance()->WildIndex() : 0;
        platform::Ref<platform::SceneObject> chosenPicture;
        if (t->childCount() > 0) {
            platform::Transform* wilds = t->GetChild(0);
            if (!onlyChosen)
                for (int i = 0; i < wilds->childCount(); ++i) wilds->GetChild(i)->sceneObject()->SetActive(false);
            if (chosen >= 1 && chosen - 1 < wilds->childCount()) {
                chosenPicture = wilds->GetChild(chosen - 1)->sceneObject();
                chosenPicture->SetActive(true);
            }
        }
        platform::Image* image = nullptr;
        if (t->childCount() > 2) {
            platform::Transform* flying = t->GetChild(2);
            flying->setPosition({});
            if (auto* move = flying->sceneObject()->template GetComponent<Move>()) {
                const platform::Vector3 from = t->position();
                const platform::Vector3 to = _EffectTarget ? _EffectTarget->transform()->position() : from;
                move->SetStartEnd(from.x, from.y, from.z, to.x, to.y, to.z);
            }
            image = flying->sceneObject()->template GetComponent<platform::Image>();
        }
        auto running = std::make_shared<bool>(true);
        effect->OnStop().AddListener(effect, [running, chosenPicture, hideChosenAtStop] {
            if (hideChosenAtStop && chosenPicture) chosenPicture->SetActive(false);
            *running = false;
        });
        picture(image);
        effect->Play();
        if (auto* source = sceneObject()->template GetComponent<platform::AudioSource>()) source->Play();
        bool held = false;
        co_await SlotBoundedWait([running] { return !*running; }, _MaxWaitSeconds, &held);
        if (!held) Debug::LogError("wild show: " + effectName + " never stopped");
        _OnStop.Invoke(r);
    }
};

template <class Store, class Wild, class Move>
class ChoiceFreeSpinAdd : public ChoiceWildShowBase<Wild, Move> {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    float _addOneTimesDuration = 0.3f;
    std::string _WildFreeSpinEffect;
    std::vector<std::shared_ptr<platform::Sprite>> FreeSpinTexture;  // entry k - 1: k added spins
    FloatEvent _OnAddTimesSec;

    void Play(Response r) {
        const auto& features = r ? r->FeatureGameResult : std::vector<SlotModule_FeatureGameResult>{};
        const int32_t index = r ? r->FeatureGameResultIndex : -1;
        if (!r || index < 0 || static_cast<size_t>(index) >= features.size() ||
            features[static_cast<size_t>(index)].FeatureID != 1 ||
            features[static_cast<size_t>(index)].PlayTimes != Store::WildTimes) {
            this->_OnPass.Invoke(r);
            return;
        }
        const int32_t k = Store::WildTimes;
        this->StartCoroutine(this->Show(r, _WildFreeSpinEffect, false, [this, k](platform::Image* image) {
            size_t entry = 0;
            if (k >= 1) {
                _OnAddTimesSec.Invoke(_addOneTimesDuration * static_cast<float>(k));
                entry = static_cast<size_t>(k - 1);
            }
            // a count past the pictures shows the first one
            if (image && !FreeSpinTexture.empty())
                image->setSprite(FreeSpinTexture[entry < FreeSpinTexture.size() ? entry : 0]);
        }));
    }
};

template <class Store, class Wild, class Move>
class ChoiceWildMultiShow : public ChoiceWildShowBase<Wild, Move> {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    std::string _WildMulti;
    std::vector<std::shared_ptr<platform::Sprite>> MultiTexture;  // by multiplier (ChoiceMultiTextureIndex)

    void Play(Response r) {
        if (!r || Store::WildMulti <= 1 || !this->WindowHasWild(*r)) {
            this->_OnPass.Invoke(r);
            return;
        }
        const size_t entry = ChoiceMultiTextureIndex(Store::WildMulti);
        this->StartCoroutine(this->Show(
            r, _WildMulti, true,
            [this, entry](platform::Image* image) {
                if (image && entry < MultiTexture.size()) image->setSprite(MultiTexture[entry]);
            },
            hideChosenAtStop_));
    }

  protected:
    // the title's show hides the chosen wild's picture again at the effect's stop
    bool hideChosenAtStop_ = false;
};

}  // namespace SlotModule
