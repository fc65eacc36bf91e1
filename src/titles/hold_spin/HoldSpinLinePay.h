// The line-pay player of the hold-and-spin titles: adds a spin's line prizes to its running score, picks
// one sound for the win (the highest-ranked line, or a scatter win when it may rank above the lines),
// presets the chip pool, shows the win effects on the feature results' scatters and on every paying
// line's symbols (one effect per symbol), keeps them at least _WinEffectPlaySec seconds before a skip may
// end them, and ends when the last line's hit animation has ended and the line drawings are off.
//
// A line's win effects may take a size and their cell's scale (the symbols of a scaled machine under an
// effect root of their own), and each hit symbol may show a frame effect beside its win effect.
//
// A show that spawns no win effect (every line pays 0, or no symbol has an effect) ends at once instead of
// waiting for a hit animation that never comes; the wait for the hit end is bounded as well.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/SlotModule_EffectScaleManager.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/LinePayResultsPlayer.h"
#include "slot/present/win/WinPlayer.h"
#include "titles/hold_spin/HoldSpinShared.h"

namespace SlotModule {

struct HoldSpinSortDescends {
    std::vector<SymbolRankAudioClipPair> _SymbolAudios;
    int32_t _theSmallestPrizeCount = 0;
    bool _addScatterOrderByDescend = false;
};
class HoldSpinAudioClipEvent : public Event<std::shared_ptr<platform::AudioClip>> {};

namespace hold_spin {

// The sound of a win (see the head of HoldSpinLinePay.h); null for none.
std::shared_ptr<platform::AudioClip> LineWinSound(const SlotModule_SlotsResponse& response,
                                                  const HoldSpinSortDescends& sort, SlotModule_SymbolRank scatters);

}  // namespace hold_spin

template <class Self>
class HoldSpinLinePayResultsPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    SlotModule_SymbolRank _ScatterSymbolRank = SlotModule_SymbolRank::ScatterA;
    platform::Ref<platform::Transform> _EffectRoot;
    platform::Ref<platform::Transform> _LineRoot;
    float _Speed = 1;
    float _effectDelayTime = 0;
    float _WinEffectPlaySec = 0;
    bool _WaitWinEffectPlaySec = false;
    platform::Ref<platform::SceneObject> _chipPoolFrame;
    platform::Vector2 _effectSize{};      // each line win effect's size; (0, 0) keeps the template's
    bool _ChangeScaleWithSymbol = false;  // each line win effect takes its cell's scale
    platform::Ref<SlotModule_EffectScaleManager> _EffectScaleManager;
    bool hasFrameAndEffectDifferent = false;  // a frame effect of its own on each hit symbol
    LinePayStruct _LinePayStruct;             // the frame effect's name and parent
    HoldSpinSortDescends _SortDescends;
    Event<> _OnInitial;
    DoubleEvent _OnLineWinPrize;
    Event<> _OnPayLine;
    IntEvent _OnPayLineCount;
    HoldSpinAudioClipEvent _OnAudio;
    SlotModule_SlotsResponseEvent _OnStop, _OnPass;
    DoubleEvent _OnSkip;
    Event<> _OnSiblingIndex;
    Event<> _OnEndDespawnPointEvent;
    bool _skipAnimation = true;
    std::vector<platform::Ref<platform::SceneObject>> _Lines;
    std::vector<platform::Ref<SlotModule_Symbol>> _symbolsList;
    float _WaitLimit = hold_spin::kHoldSpinWaitLimit;
    int32_t _EffectsShown = 0;  // win effects spawned by the last show

    SlotModule_SymbolRank ScatterSymbolRank() const { return _ScatterSymbolRank; }
    bool SkipAnimation() const { return _skipAnimation; }
    void SkipAnimation(bool v) { _skipAnimation = v; }
    void chipPoolFrame(platform::SceneObject* frame) { _chipPoolFrame = frame; }

    void Play(Response response) {
        _OnInitial.Invoke();
        _skipAnimation = SlotsMachine::IsExist() && SlotsMachine::Instance()->Skip();
        if (!response || response->LinePayResults.empty()) {
            _OnPass.Invoke(response);
            return;
        }
        if (show_.isRunning()) return;
        show_ = StartCoroutine(Show(std::move(response)));
    }
    void StopAllEffect() {
        if (skip_.isRunning()) return;
        skip_ = StartCoroutine(WaitSecStopAllEffect());
    }

  protected:
    void Awake() override {
        platform::Transform* root = _LineRoot ? _LineRoot.get() : transform();
        if (_Lines.empty() && root)
            for (int32_t i = 0; i < root->childCount(); ++i) _Lines.emplace_back(root->GetChild(i)->sceneObject());
        if (!_chipPoolFrame) Debug::LogError("請在LinePayResultsPlayer掛上ChipPoolFrame");
    }

  private:
    platform::Routine Show(Response response) {
        platform::Ref<Self> self(static_cast<Self*>(this));
        for (const auto& l : response->LinePayResults)
            AnswerValue::Add<double>(response->CurrentScore, l.Prize, "a round's win");
        if (auto clip = hold_spin::LineWinSound(*response, _SortDescends, _ScatterSymbolRank)) _OnAudio.Invoke(clip);

        // the chip pool shows the total so far at once
        if (_chipPoolFrame && GameProxy::IsExist())
            if (auto* counter = _chipPoolFrame->template GetComponent<DoubleCounter>()) {
                auto* game = GameProxy::Instance();
                double v = response->JackpotPayResult.Score;
                if (game->SlotModule_Response())
                    AnswerValue::Add<double>(v, game->SlotModule_Response()->TotalScore, "a round's win");
                if (RandEngineProxy::IsExist() && RandEngineProxy::Instance()->GameSlotType() == SlotType::FreeGame) {
                    if (game->SlotModule_Response())
                        AnswerValue::Add<double>(v, game->SlotModule_Response()->CurrentScore, "a round's win");
                    if (game->SlotModule_FreeGameResponse())
                        AnswerValue::Add<double>(v, game->SlotModule_FreeGameResponse()->TotalScore, "a round's win");
                }
                counter->Value(v);
            }
        if (const auto won = AnswerValue::Difference(response->CurrentScore, response->JackpotPayResult.Score))
            _OnSkip.Invoke(*won);
        _symbolsList.clear();
        _EffectsShown = 0;
        hitEnded_ = false;
        std::vector<SlotModule_Symbol*> window;
        if (SlotsMachine::IsExist()) window = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
        const bool winCount = WinCountTrigger();

        for (const auto& f : response->FeatureGameResult)
            for (size_t j = 0; j < f.LineSymbolRanks.size() && j < f.Position.size(); ++j) {
                SlotModule_Symbol* s = SymbolAt(window, f.Position[j]);
                if (!s || !(static_cast<int32_t>(s->Rank()) & static_cast<int32_t>(_ScatterSymbolRank))) continue;
                _symbolsList.emplace_back(s);
                Spawn(s->WinEffectName(), *s, f.Position[j], winCount ? static_cast<int32_t>(f.Position.size()) : 0);
            }
        const auto& identities = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_SymbolIdentities()
                                                         : std::vector<SlotModule_SymbolIdentity>{};
        Effect* last = nullptr;
        for (const auto& line : response->LinePayResults) {
            if (line.Prize <= 0) continue;
            if (line.LineIndex >= 0 && static_cast<size_t>(line.LineIndex) < _Lines.size() &&
                _Lines[static_cast<size_t>(line.LineIndex)])
                _Lines[static_cast<size_t>(line.LineIndex)]->SetActive(true);
            last = nullptr;
            for (size_t i = 0; i < line.LineSymbolRanks.size() && i < line.Position.size(); ++i) {
                SlotModule_Symbol* s = SymbolAt(window, line.Position[i]);
                if (!s || Listed(s)) continue;
                std::string name;
                for (const auto& id : identities)
                    if (id.Rank() == line.LineSymbolRanks[i]) {
                        name = id._WinEffectName;
                        break;
                    }
                if (hasFrameAndEffectDifferent && !_LinePayStruct.FrameEffectName.empty() && _LinePayStruct.FrameRoot)
                    SpawnFrame(*s, line.Position[i]);
                _symbolsList.emplace_back(s);
                if (Effect* e = Spawn(name, *s, line.Position[i],
                                      winCount ? static_cast<int32_t>(line.LineSymbolRanks.size()) : 0, true))
                    last = e;
            }
            if (last) {
                last->OnStop().AddListener([self] {
                    if (!self) return;
                    for (auto& l : self->_Lines)
                        if (l) l->SetActive(false);
                    self->_OnEndDespawnPointEvent.Invoke();
                    self->hitEnded_ = true;
                });
                lastEffect_ = last;
            }
        }
        const SlotModule_LinePayResult* widest = nullptr;
        for (const auto& l : response->LinePayResults)
            if (!widest || l.LineCountType > widest->LineCountType) widest = &l;
        if (widest) _OnPayLineCount.Invoke(widest->LineCountType);
        _OnSiblingIndex.Invoke();
        if (SlotsMachine::IsExist() && SlotsMachine::Instance()->Skip()) StopAllEffect();

        const float until = platform::Time::time() + _WinEffectPlaySec;
        while (platform::Time::time() < until) {
            co_await platform::NextFrame{};
            if (!self) co_return;
        }
        _WaitWinEffectPlaySec = true;
        if (_EffectsShown == 0 || !lastEffect_) {
            hitEnded_ = true;  // nothing to wait for: the show ends now
            for (auto& l : _Lines)
                if (l) l->SetActive(false);
        }
        co_await hold_spin::WaitBounded([self] { return !self || self->hitEnded_; }, _WaitLimit,
                                        "LinePayResultsPlayer: the hit animation");
        if (!self) co_return;
        co_await hold_spin::WaitBounded(
            [self] {
                if (!self) return true;
                for (auto& l : self->_Lines)
                    if (l && l->activeSelf()) return false;
                return true;
            },
            _WaitLimit, "LinePayResultsPlayer: the line drawings");
        if (!self) co_return;
        _WaitWinEffectPlaySec = false;
        _skipAnimation = true;
        lastEffect_ = platform::Ref<Effect>{};
        show_ = {};
        _OnStop.Invoke(response);
    }

    platform::Routine WaitSecStopAllEffect() {
        platform::Ref<Self> self(static_cast<Self*>(this));
        if (_skipAnimation) co_await platform::NextFrame{};
        co_await hold_spin::WaitBounded([self] { return !self || self->_WaitWinEffectPlaySec; }, _WaitLimit,
                                        "LinePayResultsPlayer: the win effects' show time");
        if (!self) co_return;
        _skipAnimation = true;
        for (platform::SceneObject* root : {_chipPoolFrame.get(), _EffectRoot ? _EffectRoot->sceneObject() : nullptr})
            if (root)
                for (auto* e : root->template GetComponentsInChildren<AnimationEffect>(false)) e->End();
        skip_ = {};
    }

    static SlotModule_Symbol* SymbolAt(const std::vector<SlotModule_Symbol*>& window, int32_t cell) {
        return cell >= 0 && static_cast<size_t>(cell) < window.size() ? window[static_cast<size_t>(cell)] : nullptr;
    }
    bool Listed(SlotModule_Symbol* s) const {
        return std::any_of(_symbolsList.begin(), _symbolsList.end(),
                           [s](const platform::Ref<SlotModule_Symbol>& p) { return p.get() == s; });
    }
    static bool WinCountTrigger() {
        return RandEngineProxy::IsExist() && RandEngineProxy::Instance()->_SlotModule_SlotsMachineParameter &&
               RandEngineProxy::Instance()->_SlotModule_SlotsMachineParameter->IsWinCountTrigger();
    }
    // A win effect on the symbol; a line's (`onLine`) takes _effectSize and, when asked, its cell's scale.
    Effect* Spawn(const std::string& name, SlotModule_Symbol& s, int32_t cell, int32_t winCount, bool onLine = false) {
        if (name.empty() || !EffectPool::IsExist()) return nullptr;
        Effect* e = _EffectRoot ? EffectPool::Instance()->GetEffect(name, s.transform(), _EffectRoot.get())
                                : EffectPool::Instance()->GetEffect(name, s.transform(), s.transform());
        if (!e) return nullptr;
        if (onLine && (_effectSize.x != 0 || _effectSize.y != 0))
            if (auto* rect = platform::RectTransform::Of(e->sceneObject())) rect->setSizeDelta(_effectSize);
        if (onLine && _ChangeScaleWithSymbol && _EffectScaleManager)
            e->transform()->setLocalScale(_EffectScaleManager->GetScaleSize(cell));
        EffectPool::Instance()->PlayEffect(e, _effectDelayTime, cell);
        if (auto* animator = e->template GetComponent<platform::Animator>()) {
            animator->SetInteger("WinCount", winCount);
            animator->SetFloat("Boost", _Speed);
        }
        ++_EffectsShown;
        return e;
    }

    // The frame of a hit symbol, on its rectangle under the frame root; it is not waited for.
    void SpawnFrame(SlotModule_Symbol& s, int32_t cell) {
        if (!EffectPool::IsExist()) return;
        Effect* e = EffectPool::Instance()->GetEffect(_LinePayStruct.FrameEffectName, s.transform(),
                                                      _LinePayStruct.FrameRoot.get());
        if (!e) return;
        EffectPool::Instance()->PlayEffect(e, _effectDelayTime, cell);
        if (auto* animator = e->template GetComponent<platform::Animator>()) animator->SetFloat("Boost", _Speed);
    }

    bool hitEnded_ = false;
    platform::Ref<Effect> lastEffect_;
    platform::Coroutine show_, skip_;
};

}  // namespace SlotModule
