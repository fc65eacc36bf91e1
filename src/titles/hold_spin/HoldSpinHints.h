// The jackpot item hints of the hold-and-spin titles: when a reel stops on a money or jackpot symbol, a
// hint effect spawns on it showing the cell's prize or jackpot label and plays one of three sounds; the
// effects stay until the bonus flow darkens, exits and returns them. Also ZiriroDoror's chance-based
// notice before a feature game and ZORadav's empty jackpot placeholder.
//
// The end check waits until as many hints have ended as were started since the last reset (a hint rank
// symbol without a hint effect starts none, so it cannot hold the check), bounded and logged.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Debug.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "titles/hold_spin/HoldSpinShared.h"

namespace SlotModule {

// One entry of an index table: the event raised for a roll value.
struct HoldSpinIndexAndInvoke {
    int32_t Index = 0;
    LongEvent Invoke;  // the prize: money, 64-bit
};

namespace hold_spin {

// Which sound a hint plays: 0 none, 1 BonusItemAudio, 2 BonusItem6Audio, 3 BonusBigItemAudio.
// `started` counts the hints whose start came before this one.
inline int32_t HintSoundOf(int32_t roll, int32_t started, int32_t minBonusItemNum) {
    if (roll > 1) return 3;
    if (started >= minBonusItemNum - 1) return 2;
    if (roll == 1) return 1;
    return 0;
}

// A per-mille chance from a 0-1 value, halves to even (0.75 → 750).
inline int32_t PerMille(float chance) {
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(chance) * 1000.0));
}

}  // namespace hold_spin

// ZORadav's hint set on each hint effect template.
class ZORadav_JpHintImageSet : public platform::Component {
  public:
    std::vector<HoldSpinIndexAndInvoke> _indexAndInvokes;
    platform::Ref<platform::Image> _BlackImage;
    IntEvent _defaultEvent;
    void Play(int32_t index, int64_t Prize) {
        for (auto& e : _indexAndInvokes)
            if (e.Index == index) {
                e.Invoke.Invoke(Prize);
                break;
            }
        _defaultEvent.Invoke(index);
    }
    void Play(int32_t index) { Play(index, static_cast<int64_t>(index)); }
    void BlackOfSymbol(bool check) {
        if (_BlackImage) _BlackImage->setEnabled(check);
    }
};

// ZiriroDoror's hint set: a normal and a darkened look per roll value.
class ZiriroDoror_SpHintPlayer : public platform::Component {
  public:
    std::vector<HoldSpinIndexAndInvoke> _OnNormal, _OnBlack;
    Event<> _OnInit;
    void Play(int32_t index, int64_t Prize) {
        _OnInit.Invoke();
        Raise(_OnNormal, index, Prize);
    }
    void BlackPlay(int32_t index, int64_t Prize) { Raise(_OnBlack, index, Prize); }

  private:
    static void Raise(std::vector<HoldSpinIndexAndInvoke>& table, int32_t index, int64_t prize) {
        for (auto& e : table)
            if (e.Index == index) {
                e.Invoke.Invoke(prize);
                return;
            }
    }
};

// ZORadav's jackpot placeholder: no behaviour.
class ZORadav_JPPlayer : public platform::Component {};

template <class Self, class T>
class HoldSpinJpItemHintPlayer : public MonoSingleton<Self> {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    Event<> _OnEffectStop;
    SlotType _CheckSlotType = SlotType::None;
    std::vector<SlotModule_SymbolRank> HintSymbolRank;  // ZORadav; ZiriroDoror reads the stage's SpRank
    platform::Ref<platform::Transform> _HintEffectRoot;
    int32_t ScatterNum = 0;
    int32_t HintNum = 0;
    int32_t _HintsStarted = 0;  // hint effects spawned since the last reset: what the end check waits for
    std::map<int32_t, platform::Ref<platform::Animator>> HintAnimatorDic;
    std::vector<platform::Ref<Effect>> PlayEndEffect;
    std::vector<platform::Ref<SlotModule_Symbol>> PlayedSymbol;
    std::shared_ptr<platform::AudioClip> BonusItem6Audio, BonusItemAudio, BonusBigItemAudio;
    IntEvent _OnBonusScatterHint;
    bool isCheckBonusGame = false;  // ZiriroDoror
    float _WaitLimit = hold_spin::kHoldSpinWaitLimit;
    // the sound each hint played (0-3, see HintSoundOf), in order: what a player heard
    std::vector<int32_t> _SoundsPlayed;

    SlotType CheckSlotType() const { return _CheckSlotType; }

    void PlayHint(int32_t reelOrderIndex) {
        const bool bonusGame = GameType() == SlotType::BonusGame;
        if constexpr (T::kZiriroDoror) {
            if (isCheckBonusGame && !bonusGame && !HasBonusFeature(CurrentRecord())) return;
        }
        SlotModule_Reel* reel = nullptr;
        int32_t cells = 0, columns = 0;
        if (bonusGame) {
            if (!T::Machine::IsExist()) return;
            auto* m = T::Machine::Instance();
            reel = m->ReelOfOrder(reelOrderIndex);
            cells = static_cast<int32_t>(m->SlotModule_ReelSymbolCount());
            columns = static_cast<int32_t>(m->SlotModule_WindowColumnCount());
        } else {
            if (!SlotsMachine::IsExist()) return;
            auto* m = SlotsMachine::Instance();
            for (const auto& r : m->SlotModule_Reels)
                if (r && r->_OrderIndex == reelOrderIndex) {
                    reel = r.get();
                    break;
                }
            cells = static_cast<int32_t>(m->SlotModule_ReelSymbolCount());
            columns = static_cast<int32_t>(m->SlotModule_WindowColumnCount());
        }
        HintReel(reel, cells, [&](int32_t i) {
            if (cells == 1) return Stage() ? Stage()->SymbolOrderVerticalToHorizontal(reelOrderIndex) : -1;
            if (cells == 3) return reelOrderIndex + columns * i;
            return 0;
        }, true);
    }

    void ReconnectPlayHint(int32_t symbolIndex) {
        if (!T::Machine::IsExist()) return;
        auto* m = T::Machine::Instance();
        HintReel(m->ReelOfOrder(symbolIndex), static_cast<int32_t>(m->SlotModule_ReelSymbolCount()),
                 [&](int32_t) { return Stage() ? Stage()->SymbolOrderVerticalToHorizontal(symbolIndex) : -1; }, false);
    }

    void CheckHintEffectStop() { CheckHintEffectStop(nullptr); }
    void CheckHintEffectStop(Response response) {
        if constexpr (T::kZiriroDoror) {
            if (isCheckBonusGame && GameType() != SlotType::BonusGame && !HasBonusFeature(response)) {
                _OnEffectStop.Invoke();
                return;
            }
            if (check_.isRunning()) return;
        }
        check_ = this->StartCoroutine(EndCheck());
    }

    void ResetData() {
        ScatterNum = 0;
        HintNum = 0;
        _HintsStarted = 0;
        PlayedSymbol.clear();
        HintAnimatorDic.clear();
    }
    void DespawnHintEffect() {
        for (auto& e : PlayEndEffect)
            if (e) e->Despawn();
        PlayEndEffect.clear();
        _HintsStarted = 0;
    }
    void BlackHintEffect(bool check) {
        if constexpr (T::kZiriroDoror) {
            (void)check;
            Debug::LogError("BlackHintEffect");
        } else {
            for (auto& e : PlayEndEffect)
                if (e)
                    if (auto* set = e->template GetComponent<ZORadav_JpHintImageSet>()) set->BlackOfSymbol(check);
        }
    }
    void HintAnimatorSetTriggerExit(int32_t Index) {
        auto it = HintAnimatorDic.find(Index);
        if (it == HintAnimatorDic.end() || !it->second) return;
        it->second->SetTrigger("Exit");
        if constexpr (T::kZiriroDoror) {
            if (auto* set = it->second->template GetComponent<ZiriroDoror_SpHintPlayer>(); set && Stage())
                set->BlackPlay(Stage()->RollAt(Index), Stage()->PrizeAt(Index));
        }
    }

  private:
    static SlotType GameType() {
        return RandEngineProxy::IsExist() ? RandEngineProxy::Instance()->GameSlotType() : SlotType::MainGame;
    }
    static typename T::Stage* Stage() { return T::Stage::IsExist() ? T::Stage::Instance() : nullptr; }
    static Response CurrentRecord() {
        if (!GameProxy::IsExist()) return {};
        return GameType() != SlotType::MainGame ? GameProxy::Instance()->SlotModule_FreeGameResponse()
                                                : GameProxy::Instance()->SlotModule_Response();
    }
    static bool HasBonusFeature(const Response& r) {
        return r && std::any_of(r->FeatureGameResult.begin(), r->FeatureGameResult.end(),
                                [](const SlotModule_FeatureGameResult& f) { return f.FeatureID == 2; });
    }
    bool IsHintRank(SlotModule_SymbolRank rank) const {
        if (rank == SlotModule_SymbolRank{}) return false;
        if constexpr (T::kZiriroDoror) {
            auto* s = Stage();
            return s && s->ReelExtraParameter() && s->ReelExtraParameter()->IsSpRank(rank);
        } else {
            return std::find(HintSymbolRank.begin(), HintSymbolRank.end(), rank) != HintSymbolRank.end();
        }
    }

    // The hint, a child of its symbol, along the symbol's lower edge: the symbol's face stays readable
    // above the prize or jackpot it shows.
    static void PlaceOnLowerEdge(Effect& hint, const SlotModule_Symbol& symbol) {
        const platform::RectTransform* cell = platform::RectTransform::Of(symbol.sceneObject());
        const platform::RectTransform* plate = platform::RectTransform::Of(hint.sceneObject());
        if (!cell || !plate) return;
        const float drop = std::max(0.0f, (cell->rect().height - plate->rect().height) / 2);
        hint.transform()->setLocalPosition({0.0f, -drop, 0.0f});
    }

    template <class KeyOf>
    void HintReel(SlotModule_Reel* reel, int32_t cells, KeyOf keyOf, bool withSound) {
        if (!reel || cells <= 0 || !EffectPool::IsExist()) return;
        // the reel's slots without the one below the window; of those the last `cells`
        const int32_t slots = static_cast<int32_t>(reel->_Symbols.size()) - 1;
        for (int32_t i = 0; i < cells; ++i) {
            const int32_t at = slots - cells + i;
            if (at < 0 || at >= static_cast<int32_t>(reel->_Symbols.size())) continue;
            SlotModule_Symbol* s = reel->_Symbols[static_cast<size_t>(at)].get();
            if (!s || !IsHintRank(s->Rank()) || s->HintEffectName().empty()) continue;
            if (std::any_of(PlayedSymbol.begin(), PlayedSymbol.end(),
                            [s](const platform::Ref<SlotModule_Symbol>& p) { return p.get() == s; }))
                continue;
            const int32_t key = keyOf(i);
            auto* stage = Stage();
            const int32_t roll = stage ? stage->RollAt(key) : 0;
            const int64_t prize = stage ? stage->PrizeAt(key) : 0;
            // a symbol the answer's stage holds no item for (roll 0) is hinted too: its hint set shows what
            // its roll 0 entry shows (nothing here), and it sounds as the hints started before it say
            // the hint is taken at its symbol's place: the pool puts an effect at the world point it is
            // given, whatever its parent (the origin is the screen's corner), and it shows from that frame
            Effect* effect = EffectPool::Instance()->GetEffect(s->HintEffectName(), s->transform(), s->transform());
            if (!effect) continue;
            PlaceOnLowerEdge(*effect, *s);
            if (auto* animator = effect->template GetComponent<platform::Animator>())
                HintAnimatorDic.emplace(key, animator);  // the first one stays
            ++_HintsStarted;
            platform::Ref<Self> self(static_cast<Self*>(this));
            platform::Ref<Effect> ref(effect);
            if (s->effectRoot()) {
                effect->OnPlay().AddListener([self, ref, roll, prize] {
                    if (!self || !ref) return;
                    ++self->ScatterNum;
                    if (self->_HintEffectRoot) ref->transform()->SetParent(self->_HintEffectRoot.get(), true);
                    if constexpr (T::kZiriroDoror) {
                        if (auto* set = ref->template GetComponent<ZiriroDoror_SpHintPlayer>()) set->Play(roll, prize);
                    } else {
                        if (auto* set = ref->template GetComponent<ZORadav_JpHintImageSet>()) set->Play(roll, prize);
                    }
                });
            }
            effect->OnStop().AddListener([self, ref] {
                if (!self || !ref) return;
                self->PlayEndEffect.push_back(ref);
                ++self->HintNum;
            });
            if (withSound) {
                const int32_t sound = hold_spin::HintSoundOf(roll, ScatterNum, stage ? stage->MinBonusItemNum() : 0);
                _SoundsPlayed.push_back(sound);
                const std::shared_ptr<platform::AudioClip>* clip = sound == 3   ? &BonusBigItemAudio
                                                                   : sound == 2 ? &BonusItem6Audio
                                                                   : sound == 1 ? &BonusItemAudio
                                                                                : nullptr;
                if (clip && *clip)
                    if (auto* source = effect->template GetComponent<platform::AudioSource>()) source->PlayOneShot(*clip);
            }
            PlayedSymbol.emplace_back(s);
            effect->Play();
        }
    }

    platform::Routine EndCheck() {
        platform::Ref<Self> self(static_cast<Self*>(this));
        co_await hold_spin::WaitBounded(
            [self] { return !self || static_cast<int32_t>(self->PlayEndEffect.size()) >= self->_HintsStarted; },
            _WaitLimit, std::string(T::kName) + "_JpItemHintPlayer: the hint effects' end");
        if (!self) co_return;
        _OnEffectStop.Invoke();
    }

    platform::Coroutine check_;
};

// ZiriroDoror's notice before a feature game: shown with a per-mille chance, the chain waits for its end.
class ZiriroDoror_NoticePlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    bool WaitEffectStop = false;
    float _NoticePlayProb = 0.75f;
    int32_t _NoticePlayProbInt = 0;
    Event<> _OnEffectStart, _OnEffectStop;
    SlotModule_SlotsResponseEvent _OnStop, _OnPass;
    bool IsWaitEffectStop = false;
    float _WaitLimit = hold_spin::kHoldSpinWaitLimit;

    void Play(Response response) {
        if (!response || response->FeatureGameResult.empty()) {
            _OnPass.Invoke(response);
            return;
        }
        platform::RandomStream draw(hold_spin::FreshSeed());
        if (!(_NoticePlayProb > static_cast<float>(draw.Range(0, 1000)))) {
            _OnPass.Invoke(response);
            return;
        }
        routine_ = StartCoroutine(Notice(std::move(response)));
    }
    void WaitEffectStopState(bool State) { IsWaitEffectStop = State; }
    void PlayEffectStop() { _OnEffectStop.Invoke(); }

  protected:
    void Awake() override { _NoticePlayProb = static_cast<float>(hold_spin::PerMille(_NoticePlayProb)); }

  private:
    platform::Routine Notice(Response response) {
        IsWaitEffectStop = !WaitEffectStop;
        _OnEffectStart.Invoke();
        platform::Ref<ZiriroDoror_NoticePlayer> self(this);
        co_await hold_spin::WaitBounded([self] { return !self || self->IsWaitEffectStop; }, _WaitLimit,
                                        "ZiriroDoror_NoticePlayer: the notice effect");
        if (!self) co_return;
        _OnStop.Invoke(response);
    }
    platform::Coroutine routine_;
};

}  // namespace SlotModule
