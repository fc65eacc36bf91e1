// The players of one hold-and-spin spin on the bonus machine: routing a result to the bonus chain or the
// normal one, putting the result's symbols on the cell reels as their stop targets, spinning the cells
// whose scheme carries StartRoll (the others are held), stopping them one after another (or together on
// skip) and handing the result on.
//
// One spin: _OnStart → cells started (start pause) → all spinning → loop (until _LoopDuration, the
// skip cut at 0.1 s) → special-effect release → _OnReelStop (the stop player) → all started cells stopped
// → speeds and run-time listeners reset → before-stop release → _FinalDuration → _OnStop. A result with
// no StartRoll cell raises _OnPass.
//
// Every wait on something outside the player (a reel reaching its loop or its stop, a release the scene
// answers) is bounded by _WaitLimit: a reel or release that never answers is logged and the spin goes
// on. A step that finds no cell reel of the order index it wants logs it and passes that cell over.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Debug.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "titles/hold_spin/HoldSpinShared.h"

namespace SlotModule {

namespace hold_spin {

inline float ReelBoostOf(const SlotModule_Reel* reel) {
    return reel && reel->_Animator ? reel->_Animator->GetFloat("Boost") : 0.0f;
}
inline void SetReelBoostOf(SlotModule_Reel* reel, float v) {
    if (reel && reel->_Animator) reel->_Animator->SetFloat("Boost", v);
}
inline bool InKeepSpin(const SlotModule_Reel* reel) {
    return reel && reel->_Animator && reel->_Animator->GetCurrentAnimatorStateInfo(0).IsName("ReelKeepSpin");
}

// The stop targets of a bonus result on the cell reels of `machine`: the current script's symbols as
// the window (stored on the result), the main machine's final top symbols as the result's top row.
template <class Machine>
void PutStopTargets(Machine& machine, SlotModule_SlotsResponse& response) {
    using Pair = SlotModule_SymbolAndAttachementRank;
    const SCRIPT_DATA_ST* entry = response.GetCurSCRIPT_DATA_ST();
    std::vector<Pair> window;
    if (entry && entry->symbol)
        for (int32_t n : *entry->symbol) window.push_back({ReelTool::TransFormToSymbolRank(n), {}});
    response.WindowSymbolAndAttachementRanks = window;
    std::vector<Pair> top;
    if (SlotsMachine::IsExist())
        for (int32_t n : SlotsMachine::Instance()->OnFinalTopSymbol())
            top.push_back({ReelTool::TransFormToSymbolRank(n), {}});
    response.WindowTopSymbolAndAttachementRanks = top;
    auto perReel = machine._SlotModule_WindowToReels(window);
    const size_t reels = machine.SlotModule_ReelCount();
    const std::optional<size_t> withTops = machine.WindowAndTopCount();
    if (!withTops) {
        Debug::LogError("hold-and-spin bonus: the window's size does not fit; its reels keep their symbols");
        return;
    }
    if (window.size() < *withTops)
        for (size_t i = 0; i < reels && i < window.size(); ++i) top.push_back(window[i]);
    for (size_t i = 0; i < reels && i < perReel.size(); ++i) {
        SlotModule_Reel* reel = machine.ReelOfOrder(static_cast<int32_t>(i));
        if (!reel) continue;
        reel->FinalSymbols(perReel[i]);
        if (i < top.size()) reel->TopSymbol(top[i]);
    }
}

}  // namespace hold_spin

template <class Self, class T>
class HoldSpinBonusGameSpinPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    // ---- scene data ----
    platform::Ref<SpinPlayer> _SpinPlayer;  // ZiriroDoror: the main spin player (skip flag, stop spacing)
    bool _CanSkipStopSpin = true;           // ZiriroDoror
    bool _Skip = false;                     // ZORadav
    float _StartSpinDuration = 0;
    float _StopSpinDuration = 0;
    float _LoopDuration = 0;
    float _FinalDuration = 0;
    float _SpinSpeed = 4;
    int32_t ListenReelStopCount = 0, _invalidCount = 0;
    SlotModule_SlotsResponseEvent _OnStart;
    IntEvent _OutReelStartSpin;
    bool WaitSpecialEffect = false;
    SlotModule_SlotsResponseEvent _OnPlaySpecialEffect;
    SlotModule_SlotsResponseEvent _OnReelStop;
    IntEvent _ReelStop, _StopReelSpinSkip;  // ZiriroDoror's own reel-by-reel stop
    Event<> _AttachSymbolGet;
    bool WaitOnStopBefore = false;
    SlotModule_SlotsResponseEvent _OnStopBefore, _OnStop, _OnPass;
    bool _SpecailEffectIsStop = false, _OnStopBeforeIsStop = false;
    platform::Coroutine _Routine;
    std::vector<platform::Ref<SlotModule_Reel>> _curStopReel;
    float InitialReelSpeed = 0;
    uint32_t _ReelStopCount = 0;
    float _WaitLimit = hold_spin::kHoldSpinWaitLimit;

    // ---- properties ----
    bool Skip() const {
        if constexpr (T::kZiriroDoror) return _SpinPlayer && _SpinPlayer->Skip();
        return _Skip;
    }
    void Skip(bool v) {
        if constexpr (T::kZiriroDoror) {
            if (_SpinPlayer) _SpinPlayer->Skip(v);
        } else {
            _Skip = v;
        }
    }
    bool CanSkipStopSpin() const { return _CanSkipStopSpin; }
    void CanSkipStopSpin(bool v) { _CanSkipStopSpin = v; }
    SlotModule_SlotsResponseEvent& OnStart() { return _OnStart; }
    float StopSpacing() const {
        if constexpr (T::kZiriroDoror) return _SpinPlayer ? _SpinPlayer->_StopSpinDuration : 0.0f;
        return _StopSpinDuration;
    }
    uint32_t ReelCount() const { return T::Machine::IsExist() ? T::Machine::Instance()->SlotModule_ReelCount() : 0; }
    uint32_t ReelSymbolCount() const {
        return T::Machine::IsExist() ? T::Machine::Instance()->SlotModule_ReelSymbolCount() : 0;
    }
    uint32_t WindowRowCount() const {
        return T::Machine::IsExist() ? T::Machine::Instance()->SlotModule_WindowRowCount() : 0;
    }
    uint32_t WindowColumnCount() const {
        return T::Machine::IsExist() ? T::Machine::Instance()->SlotModule_WindowColumnCount() : 0;
    }

    // ---- the chain ----
    void Play(Response response) {
        if (!response) return;
        const auto scheme = response->GetCurScheme();
        const bool any =
            std::any_of(scheme.begin(), scheme.end(), [](Scheme s) { return HasScheme(s, Scheme::StartRoll); });
        if (!any || !T::Machine::IsExist()) {
            _OnPass.Invoke(response);
            return;
        }
        if (_Routine.isRunning()) return;
        _Routine = this->StartCoroutine(SpinRoutine(std::move(response)));
    }
    void StopSpecailEffectStop() { _SpecailEffectIsStop = true; }
    void StopStopBeforeStop() { _OnStopBeforeIsStop = true; }
    void NormalStop(Response response) {
        (void)response;
        stopRoutine_ = this->StartCoroutine(NormalStopRoutine());
    }
    // ZiriroDoror: the reel-by-reel stop of its own.
    void StopReelPlay(Response response) {
        (void)response;
        stopRoutine_ = this->StartCoroutine(StopReels());
    }

    // The reel-by-reel stop: every spinning cell reel in order, each waited for with the stop spacing;
    // with the skip flag (and skipping allowed) every remaining one is told to stop at once.
    platform::Routine StopReels() {
        const int32_t count = static_cast<int32_t>(ReelCount());
        for (int32_t i = 0; i < count; ++i) {
            if (!T::Machine::IsExist()) co_return;
            SlotModule_Reel* raw = T::Machine::Instance()->ReelOfOrder(i);
            if (!raw || !raw->IsSpin()) continue;
            platform::Ref<SlotModule_Reel> reel(raw);
            if (!Skip() || !_CanSkipStopSpin) {
                co_await SingleStop(reel);
                reelStopEvent().Invoke(i);
            } else {
                skipEvent().Invoke(i);
                LandOnAnswer(reel.get());
                reel->StopSpin();
            }
        }
    }
    // The stop player's events when one is placed (ZORadav); the player's own otherwise.
    IntEvent* _StopReelEvent = nullptr;
    IntEvent* _StopSkipEvent = nullptr;

  private:
    // The answer's own cell onto a cell reel about to stop: the reel rolls its strip while it spins, and
    // what it lands on is the cell the answer's window (and its stage lists) give, never a strip symbol
    // the answer does not hold.
    void LandOnAnswer(SlotModule_Reel* reel) {
        if (!reel || !landing_ || !T::Machine::IsExist()) return;
        auto& m = *T::Machine::Instance();
        const auto perReel = m._SlotModule_WindowToReels(landing_->WindowSymbolAndAttachementRanks);
        const auto at = static_cast<size_t>(reel->_OrderIndex);
        if (reel->_OrderIndex >= 0 && at < perReel.size() && !perReel[at].empty()) reel->FinalSymbols(perReel[at]);
    }
    Response landing_;  // the answer the cell reels are spinning for

    IntEvent& reelStopEvent() { return _StopReelEvent ? *_StopReelEvent : _ReelStop; }
    IntEvent& skipEvent() { return _StopSkipEvent ? *_StopSkipEvent : _StopReelSpinSkip; }
    std::string Who() const { return std::string(T::kName) + "_BonusGameSpinPlayer"; }

    platform::Routine SingleStop(platform::Ref<SlotModule_Reel> reel) {
        float wait = 0;
        if (reel && reel->IsSpin()) {
            co_await hold_spin::WaitBounded([reel] { return !reel || reel->IsKeep(); }, _WaitLimit,
                                            Who() + ": a cell reel reaching its loop");
            if (reel && hold_spin::InKeepSpin(reel.get())) {
                skipEvent().Invoke(reel->_OrderIndex);
                LandOnAnswer(reel.get());
                reel->StopSpin();
                wait = StopSpacing();
            }
        }
        if (wait > 0) co_await platform::WaitForSeconds{wait};
    }

    platform::Routine SpinRoutine(Response response) {
        landing_ = response;
        _OnStart.Invoke(response);
        _curStopReel.clear();
        _ReelStopCount = 0;
        const auto scheme = response->GetCurScheme();
        const uint32_t per = ReelSymbolCount();
        const uint32_t reels = ReelCount();
        for (uint32_t i = 0; i < reels; ++i) {
            bool all = true;
            for (uint32_t k = 0; k < per; ++k) {
                const size_t cell = static_cast<size_t>(i) * per + k;
                // a cell past the scheme's end has no entry and is not held
                if (cell < scheme.size() && !HasScheme(scheme[cell], Scheme::StartRoll)) all = false;
            }
            if (!all || !T::Machine::IsExist()) continue;
            SlotModule_Reel* raw = T::Machine::Instance()->ReelOfOrder(static_cast<int32_t>(i));
            if (!raw) continue;
            platform::Ref<SlotModule_Reel> reel(raw);
            raw->_OnSpinStop.AddListener(this, [this, reel] {
                ++_ReelStopCount;
                if (!reel) return;
                for (auto* s : reel->GetWindowSymbols()) {
                    auto* a = s ? s->Attachement() : nullptr;
                    if (a && !a->HintEffectName().empty()) _AttachSymbolGet.Invoke();
                }
            });
            hold_spin::SetReelBoostOf(raw, _SpinSpeed);
            InitialReelSpeed = _SpinSpeed;
            _OutReelStartSpin.Invoke(static_cast<int32_t>(i));
            raw->ReelStopHint(false);
            _curStopReel.push_back(reel);
            raw->StartSpin();
            if (_StartSpinDuration > 0) co_await platform::WaitForSeconds{_StartSpinDuration};
        }
        co_await hold_spin::WaitBounded(
            [this] {
                return std::all_of(_curStopReel.begin(), _curStopReel.end(),
                                   [](const platform::Ref<SlotModule_Reel>& r) { return !r || r->IsSpin(); });
            },
            _WaitLimit, Who() + ": the cell reels starting");
        float clock = 0;
        while (clock < _LoopDuration && !(clock >= 0.1f && Skip())) {
            clock += platform::Time::deltaTime();
            co_await platform::NextFrame{};
        }
        _SpecailEffectIsStop = !WaitSpecialEffect;
        _OnPlaySpecialEffect.Invoke(response);
        co_await hold_spin::WaitBounded([this] { return _SpecailEffectIsStop; }, _WaitLimit,
                                        Who() + ": the special-effect release");
        _OnReelStop.Invoke(response);
        co_await hold_spin::WaitBounded([this] { return _ReelStopCount >= _curStopReel.size(); }, _WaitLimit,
                                        Who() + ": the cell reels stopping");
        if (T::Machine::IsExist()) {
            auto* m = T::Machine::Instance();
            for (const auto& r : m->SlotModule_Reels) {
                if (!r) continue;
                if (hold_spin::ReelBoostOf(r.get()) != InitialReelSpeed)
                    hold_spin::SetReelBoostOf(r.get(), InitialReelSpeed);
                r->_OnSpinStop.RemoveAllListeners();
            }
            for (const auto& info : m->_SlotsMachineOutFrameInfo)
                if (info.SlotsMachineOutFrame) info.SlotsMachineOutFrame->ResetReelSpeed();
        }
        _OnStopBeforeIsStop = !WaitOnStopBefore;
        _OnStopBefore.Invoke(response);
        co_await hold_spin::WaitBounded([this] { return _OnStopBeforeIsStop; }, _WaitLimit,
                                        Who() + ": the before-stop release");
        co_await platform::WaitForSeconds{_FinalDuration};
        _Routine = {};
        _OnStop.Invoke(response);
    }

    platform::Routine NormalStopRoutine() {
        const int32_t count = static_cast<int32_t>(ReelCount());
        for (int32_t i = 0; i < count; ++i) {
            if (!T::Machine::IsExist()) break;
            SlotModule_Reel* raw = T::Machine::Instance()->ReelOfOrder(i);
            if (!raw) continue;
            platform::Ref<SlotModule_Reel> reel(raw);
            co_await hold_spin::WaitBounded([reel] { return !reel || hold_spin::InKeepSpin(reel.get()); }, _WaitLimit,
                                            Who() + ": a cell reel reaching its loop");
            if (!reel) continue;
            LandOnAnswer(reel.get());
            reel->StopSpin();
            if (!Skip() && _StopSpinDuration > 0) co_await platform::WaitForSeconds{_StopSpinDuration};
        }
        stopRoutine_ = {};
    }

    platform::Coroutine stopRoutine_;
};

}  // namespace SlotModule
