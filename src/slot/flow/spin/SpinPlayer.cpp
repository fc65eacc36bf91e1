/*
 * Runs a spin as coroutines that share a list of started reels and a count of stopped ones. Play
 * checks the scheme and starts SpinRoutine, which fills _curStopReel, loops and then awaits
 * StopHalf. Each started reel reports its stop through OnReelStopped, and StopHalf goes on once
 * _ReelStopCount reaches the size of the list. NormalStop runs as a coroutine of its own beside
 * StopHalf, so the reels can be stopped while StopHalf waits for them.
 */
#include "slot/flow/spin/SpinPlayer.h"

#include <algorithm>
#include <string>

#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"

namespace {

using SlotModule::Scheme;

// The skip cut of the loop, compared in single precision.
constexpr float kSpinPlayerSkipCut = 0.1f;

// Null when no machine exists. Coroutines ask again after a wait instead of keeping the pointer,
// since the machine may be gone when they resume.
SlotsMachine* SpinPlayerMachine() {
    return SlotsMachine::IsExist() ? SlotsMachine::Instance() : nullptr;
}

void SpinPlayerSetAttachAlpha(SlotModule_Symbol* slot, float alpha) {
    if (!slot || !slot->Attachement() || !slot->Attachement()->RankImage()) return;
    auto* image = slot->Attachement()->RankImage();
    platform::Color c = image->color();
    c.a = alpha;
    image->setColor(c);
}

}  // namespace

// ---- machine shape ----

uint32_t SpinPlayer::ReelSymbolCount() const {
    auto* m = SpinPlayerMachine();
    return m ? m->SlotModule_ReelSymbolCount() : 0;
}
uint32_t SpinPlayer::ReelCount() const {
    auto* m = SpinPlayerMachine();
    return m ? m->SlotModule_ReelCount() : 0;
}
uint32_t SpinPlayer::WindowRowCount() const {
    auto* m = SpinPlayerMachine();
    return m ? m->SlotModule_WindowRowCount() : 0;
}
uint32_t SpinPlayer::WindowColumnCount() const {
    auto* m = SpinPlayerMachine();
    return m ? m->SlotModule_WindowColumnCount() : 0;
}

// ---- reel tools ----

std::vector<SlotsMachineOutFrame*> SpinPlayer::OutFrames(SlotsMachine* machine) {
    std::vector<SlotsMachineOutFrame*> out;
    if (!machine) return out;
    for (const auto& info : machine->_SlotsMachineOutFrameInfo)
        if (info.SlotsMachineOutFrame) out.push_back(info.SlotsMachineOutFrame.get());
    return out;
}

float SpinPlayer::ReelBoost(const SlotModule_Reel* reel) {
    if (!reel || !reel->_Animator) return 0;
    return reel->_Animator->GetFloat("Boost");
}

void SpinPlayer::SetReelBoost(SlotModule_Reel* reel, float value) {
    if (reel && reel->_Animator) reel->_Animator->SetFloat("Boost", value);
}

// The factor applies to the present speed, so calls add up: a Boost of 4 becomes 6 after a call
// with 1.5 and 9 after a second. StopHalf sets the reels back to InitialReelSpeed.
void SpinPlayer::AllReelListen(float speed) {
    auto* machine = SpinPlayerMachine();
    if (!machine) return;
    for (const auto& reel : machine->SlotModule_Reels)
        if (reel) SetReelBoost(reel.get(), ReelBoost(reel.get()) * speed);
    for (auto* outFrame : SpinPlayer::OutFrames(machine)) outFrame->AllReelListenUp(speed);
}

// Covers all symbols of a reel, not just those in the window. OnReelStopped later shows again only
// the window symbols that have a hint effect name.
void SpinPlayer::CloseAttachRankImage() {
    auto* machine = SpinPlayerMachine();
    if (!machine) return;
    for (const auto& reel : machine->SlotModule_Reels) {
        if (!reel) continue;
        for (const auto& slot : reel->_Symbols) SpinPlayerSetAttachAlpha(slot.get(), 0.0f);
    }
}

float SpinPlayer::GetStopSpinDuration(int32_t reelIndex) const {
    if (_OutOfSyncStopSpinDuration.empty()) return _StopSpinDuration;
    // an order index the table does not cover takes the common pause
    if (reelIndex < 0 || static_cast<size_t>(reelIndex) >= _OutOfSyncStopSpinDuration.size()) return _StopSpinDuration;
    // With a table of {0.1, 0.3}, index 1 gives 0.3, while index 2 has already fallen back to
    // _StopSpinDuration.
    return _OutOfSyncStopSpinDuration[static_cast<size_t>(reelIndex)];
}

// True means that nothing is playing any more, so StopHalf can use the result directly as the
// condition that ends its wait.
bool SpinPlayer::GetAnimationEffect() const {
    for (auto* effect : GetComponentsInChildren<AnimationEffect>(false))
        if (effect->isActiveAndEnabled()) return false;
    return true;
}

bool SpinPlayer::HookHasListener(const SlotModule::SlotModule_SlotsResponseEvent& hook) {
    return hook.GetListenerCount() > 0 || hook.GetPersistentEventCount() > 0;
}

// ---- the chain ----

void SpinPlayer::Play(Response response) {
    if (!response) return;
    auto* machine = SpinPlayerMachine();
    const auto scheme = response->GetCurScheme();
    const std::optional<size_t> cells = machine ? machine->SlotModule_ReelCellCount() : size_t{0};
    const size_t window = cells.value_or(0);
    // a result without a script entry, or with a scheme shorter than the window (or a machine whose reels
    // hold more cells than any window), has nothing to spin
    const bool covers = machine && cells && window > 0 && scheme.size() >= window;
    // One flagged cell is enough to enter the chain, but SpinRoutine starts a reel only when all
    // its cells are flagged. If no reel qualifies, the list stays empty, 0 stopped of 0 started
    // counts as finished, and the spin runs through to _OnStop.
    const bool anyStart = covers && std::any_of(scheme.begin(), scheme.end(),
                                                [](Scheme s) { return SlotModule::HasScheme(s, Scheme::StartRoll); });
    if (!anyStart) {
        if (!covers)
            Debug::LogError("SpinPlayer: the result's scheme does not cover the window (" +
                            std::to_string(scheme.size()) + " of " + std::to_string(window) + " cells)");
        _OnPass.Invoke(response);
        return;
    }
    _Routine = StartCoroutine(SpinRoutine(std::move(response)));
}

platform::Routine SpinPlayer::SpinRoutine(Response response) {
    _OnStart.Invoke(response);
    if (_IsAttachSpinStartClose) CloseAttachRankImage();
    // The count and the list must be reset together before a reel starts, because the later waits
    // compare one with the other.
    _ReelStopCount = 0;
    _curStopReel.clear();
    const auto scheme = response->GetCurScheme();
    const uint32_t perReel = ReelSymbolCount();
    const uint32_t reels = ReelCount();

    for (uint32_t i = 0; i < reels; ++i) {
        auto* machine = SpinPlayerMachine();
        if (!machine) break;
        bool all = perReel > 0;
        for (uint32_t k = 0; k < perReel; ++k) {
            // Cells are numbered reel by reel: with 3 symbols per reel, symbol 1 of reel 2 is cell
            // 2 * 3 + 1 = 7.
            const size_t cell = static_cast<size_t>(i) * perReel + k;
            if (cell >= scheme.size() || !SlotModule::HasScheme(scheme[cell], Scheme::StartRoll)) {
                all = false;
                break;
            }
        }
        if (!all) continue;
        if (i >= machine->SlotModule_Reels.size() || !machine->SlotModule_Reels[i]) continue;
        SlotModule_Reel* reel = machine->SlotModule_Reels[i].get();
        platform::Ref<SlotModule_Reel> reelRef(reel);
        // The listener is added before StartSpin so that no stop goes uncounted. It holds a Ref
        // and tests it, because the reel may be destroyed before the event comes.
        reel->_OnSpinStop.AddListener(this, [this, reelRef] {
            if (reelRef) OnReelStopped(reelRef.get());
        });
        SetReelBoost(reel, _SpinSpeed);
        InitialReelSpeed = _SpinSpeed;
        _OutReelStartSpin.Invoke(static_cast<int32_t>(i));
        // Removes the mark of the previous spin; otherwise the hint check of the next reel would
        // not wait for this one.
        reel->ReelStopHint(false);
        _curStopReel.push_back(reelRef);
        reel->StartSpin();
        // Skip is read anew for each reel, so a skip set while the reels are starting drops the
        // remaining pauses.
        if (!(_IsSkipTrueAndSpinAllSymbol && Skip()) && _StartSpinDuration > 0)
            co_await platform::WaitForSeconds{_StartSpinDuration};
    }

    float clock = 0;
    if (!_DontCheckIsSpin) {
        // A reel that no longer exists counts as spinning here, so it cannot hold up the others.
        co_await platform::WaitUntil{[this] {
            return std::all_of(_curStopReel.begin(), _curStopReel.end(),
                               [](const platform::Ref<SlotModule_Reel>& r) { return !r || r->IsSpin(); });
        }};
    }

    // The flag is set before the event is raised, so a listener that releases the hook at once is
    // not overwritten. The other two hooks depend on the same order.
    _LoopBeforeSpecailEffectIsStop = !WaitLoopBeforeSpecialEffect;
    _OnPlayLoopBeforeSpecialEffect.Invoke(response);
    if (!HookHasListener(_OnPlayLoopBeforeSpecialEffect)) _LoopBeforeSpecailEffectIsStop = true;
    co_await platform::WaitUntil{[this] { return _LoopBeforeSpecailEffectIsStop; }};

    // the clock is compared before it advances: the skip cut falls on the first frame that starts at or
    // after 0.1 s
    while (clock < _LoopDuration && !(clock >= kSpinPlayerSkipCut && Skip()) && _ReelStopCount < _curStopReel.size()) {
        // With frames of 0.04 s the loop tests see 0, 0.04, 0.08 and 0.12, so a skip set from the
        // start ends a longer loop at the fourth test.
        clock += platform::Time::deltaTime();
        co_await platform::NextFrame{};
    }
    // A loop that simply runs out its duration, with no skip and with reels still turning, does
    // not raise this event.
    if ((clock >= kSpinPlayerSkipCut && Skip()) || _ReelStopCount >= _curStopReel.size()) _OnLoopDurationStop.Invoke();

    _SpecailEffectIsStop = !WaitSpecialEffect;
    _OnPlaySpecialEffect.Invoke(response);
    if (!HookHasListener(_OnPlaySpecialEffect)) _SpecailEffectIsStop = true;
    co_await platform::WaitUntil{[this] { return _SpecailEffectIsStop; }};

    // Must be cleared before StopHalf raises _OnListen: a listener may call NormalStop, which
    // stores its own coroutine here, and clearing later would drop that handle.
    _Routine = {};
    co_await StopHalf(std::move(response));
}

platform::Routine SpinPlayer::StopHalf(Response response) {
    _OnListen.Invoke(response);
    // This wait has no time limit, so something has to stop every started reel, usually a listener
    // of _OnListen.
    co_await platform::WaitWhile{[this] { return _ReelStopCount < _curStopReel.size(); }};

    if (auto* machine = SpinPlayerMachine()) {
        for (const auto& reel : machine->SlotModule_Reels) {
            if (!reel) continue;
            // Goes over all reels of the machine and not just the started ones, because
            // AllReelListen speeds up all of them.
            if (ReelBoost(reel.get()) != InitialReelSpeed) SetReelBoost(reel.get(), InitialReelSpeed);
            // SpinRoutine adds a new listener for each spin; if the old one stayed, one stop would
            // count twice and the wait above would end too early. Run-time listeners added by
            // other code are removed as well.
            reel->_OnSpinStop.RemoveAllListeners();
        }
        for (auto* outFrame : SpinPlayer::OutFrames(machine)) outFrame->ResetReelSpeed();
    }

    if (WaitScatterHintEnd) {
        // Gives the effects set off by the last stop a frame to become active; tested at once, the
        // wait could end before they appear.
        co_await platform::NextFrame{};
        co_await platform::WaitUntil{[this] { return GetAnimationEffect(); }};
        if (_isSymbolImageEnable)
            if (auto* machine = SpinPlayerMachine()) machine->SlotModule_AllSymbolTransparent(false);
    }

    _OnStopBeforeIsStop = !WaitOnStopBefore;
    _OnStopBefore.Invoke(response);
    if (!HookHasListener(_OnStopBefore)) _OnStopBeforeIsStop = true;
    co_await platform::WaitUntil{[this] { return _OnStopBeforeIsStop; }};

    co_await platform::WaitForSeconds{_FinalDuration};
    _OnStop.Invoke(response);
}

void SpinPlayer::OnReelStopped(SlotModule_Reel* reel) {
    ++_ReelStopCount;
    for (auto* symbol : reel->GetWindowSymbols()) {
        auto* attach = symbol ? symbol->Attachement() : nullptr;
        if (!attach || attach->HintEffectName().empty()) continue;
        if (_IsAttachSpinStartClose) SpinPlayerSetAttachAlpha(symbol, 1.0f);
        // Raised once per symbol, so a reel that lands two symbols with hint effects raises it
        // twice.
        _AttachSymbolGet.Invoke();
    }
}

void SpinPlayer::NormalStop(Response response) {
    _Routine = StartCoroutine(NormalStopRoutine(std::move(response)));
}

platform::Routine SpinPlayer::NormalStopRoutine(Response response) {
    (void)response;
    auto* machine = SpinPlayerMachine();
    const size_t count = machine ? machine->SlotModule_Reels.size() : 0;
    for (size_t i = 0; i < count; ++i) {
        machine = SpinPlayerMachine();
        if (!machine) break;
        platform::Ref<SlotModule_Reel> reel;
        // The stop order comes from _OrderIndex and not from the position in the list: if the last
        // reel has index 0, it stops first.
        for (const auto& r : machine->SlotModule_Reels) {
            if (r && r->_OrderIndex == static_cast<int32_t>(i)) {
                reel = r;
                break;
            }
        }
        if (!reel) {
            // a stop order with a gap is a scene fault: stop here instead of waiting on no reel
            Debug::LogError("SpinPlayer: no reel has stop order " + std::to_string(i));
            break;
        }
        // Waits until the reel has left its start animation for the ReelKeepSpin loop. It also
        // ends when the reel is gone, has no animator or is not spinning, since that state might
        // then never be reached.
        co_await platform::WaitUntil{[reel] {
            if (!reel || !reel->_Animator || !reel->IsSpin()) return true;
            return reel->_Animator->GetCurrentAnimatorStateInfo(0).IsName("ReelKeepSpin");
        }};
        if (!reel) break;
        // a reel that does not spin would never reach its loop: there is nothing of it to stop
        if (!reel->IsSpin()) continue;
        // A reel with another stop type is left turning for other code to stop, but the pause
        // below still applies to it.
        if (reel->StopType() == ReelStopType::NormalStop) reel->StopSpin();
        if (!Skip()) co_await platform::WaitForSeconds{_StopSpinDuration};
    }
    _Routine = {};
}
