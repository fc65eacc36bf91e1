/*
 * Play starts a coroutine that works out one listen flag per reel and then walks the reels by
 * _OrderIndex, holding back and speeding up the flagged ones before their stop. The flags are
 * computed once at the start, so they stay the same for the whole stop sequence. The coroutine
 * spans many frames, and the machine or a reel may be gone after a wait, so both are tested again
 * before use.
 */
#include "titles/choice_rows/dedidazu/DEDIDAZUReelListen.h"

#include "foundation/core/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "slot/flow/spin/ReelStopEventManager.h"
#include "slot/flow/spin/SpinPlayer.h"

namespace SlotModule {

// References set in the scene are kept; only empty ones are looked up on the same object. Without
// a spin player StopReels sees no skip and leaves no pause between stops.
void DEDIDAZUReelListenPlayer::Awake() {
    if (!_SpinPlayer) _SpinPlayer = sceneObject()->GetComponent<SpinPlayer>();
    if (!_ReelStopEventManager) _ReelStopEventManager = sceneObject()->GetComponent<ReelStopEventManager>();
}

// With 5 reels, start 0, at least 2 and a count of 3, the plain rule flags reels 3 and 4, that is,
// from start + count to the last. The continuous rule flags 2 and 3, from start + at least to
// start + count.
std::vector<bool> DEDIDAZUReelListenPlayer::ListenReels(const std::vector<int32_t>& counts,
                                                        const std::vector<DEDIDAZUListenSymbolRankStruct>& list,
                                                        size_t reelCount) {
    std::vector<bool> listen(reelCount, false);
    if (counts.empty() || counts.size() != list.size()) return listen;
    const auto reels = static_cast<int64_t>(reelCount);
    // Entries only set flags and never clear them, so the result is the union over all scatter
    // symbols.
    for (size_t k = 0; k < counts.size(); ++k) {
        // The sums are made in 64 bits, so large scene values cannot overflow, and negative ones
        // compare correctly with the loop index.
        const int64_t c = counts[k];
        const int64_t a = list[k].AtLeastScatterCount;
        const int64_t s = list[k].StartReelIndex;
        // The test for 1 is needed beside the minimum: with AtLeastScatterCount 0 a count of 0
        // would otherwise pass.
        if (c < 1 || c < a) continue;
        int64_t first = s + c;
        int64_t last = reels - 1;
        if (list[k].ListenContinuou) {
            first = s + a;
            // Start + count may lie past the last reel: start 0 and count 5 on 5 reels give 4, not
            // 5.
            last = s + c >= reels ? s + c - 1 : s + c;
        }
        // Both ends are clamped, so a negative start or an oversized count cannot index outside
        // the vector.
        for (int64_t g = std::max<int64_t>(first, 0); g <= last && g < reels; ++g)
            listen[static_cast<size_t>(g)] = true;
    }
    return listen;
}

std::vector<bool> DEDIDAZUReelListenPlayer::CurrentListenReels() const {
    const size_t reels = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_ReelCount() : 0;
    // Every fallback returns flags that are all false, so the reels still stop in order, just
    // without a listen.
    if (!RandEngineProxy::IsExist() || !GameProxy::IsExist()) return std::vector<bool>(reels, false);
    std::shared_ptr<SlotModule_SlotsResponse> response;
    switch (RandEngineProxy::Instance()->GameSlotType()) {
        case SlotType::MainGame:
            response = GameProxy::Instance()->SlotModule_Response();
            break;
        case SlotType::FreeGame:
            response = GameProxy::Instance()->SlotModule_FreeGameResponse();
            break;
        default:
            break;
    }
    const SCRIPT_DATA_ST* script = response ? response->GetCurSCRIPT_DATA_ST() : nullptr;
    if (!script || !script->scatter_count) return std::vector<bool>(reels, false);
    return ListenReels(*script->scatter_count, _ListenSymbolRankList, reels);
}

void DEDIDAZUReelListenPlayer::Play(std::shared_ptr<SlotModule_SlotsResponse> response) {
    (void)response;  // the rule reads the game's current result
    StartCoroutine(StopReels());
}

// With ListenReelOneSelf only this reel's current boost is multiplied. Otherwise this reel and the
// later ones are raised from the initial speed.
void DEDIDAZUReelListenPlayer::SpeedUp(size_t i) {
    if (!SlotsMachine::IsExist()) return;
    const auto& reels = SlotsMachine::Instance()->SlotModule_Reels;
    if (ListenReelOneSelf) {
        for (const auto& reel : reels)
            if (reel && reel->_OrderIndex == static_cast<int32_t>(i))
                SpinPlayer::SetReelBoost(reel.get(), SpinPlayer::ReelBoost(reel.get()) * ReelMulti);
        return;
    }
    // the later reels too, those not sped up already
    const float initial = _SpinPlayer ? _SpinPlayer->InitialReelSpeed : 0.0f;
    // Comparing with the initial speed keeps the factor from being applied twice: with speed 1 and
    // factor 2, reel 2 raises reels 2 to 4 to 2, and reel 3's own listen leaves them at 2 instead
    // of 4.
    for (const auto& reel : reels)
        if (reel && reel->_OrderIndex >= static_cast<int32_t>(i) && SpinPlayer::ReelBoost(reel.get()) == initial)
            SpinPlayer::SetReelBoost(reel.get(), initial * ReelMulti);
}

platform::Routine DEDIDAZUReelListenPlayer::StopReels() {
    const std::vector<bool> listen = CurrentListenReels();
    const size_t count = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_Reels.size() : 0;
    for (size_t i = 0; i < count; ++i) {
        if (!SlotsMachine::IsExist()) co_return;
        platform::Ref<SlotModule_Reel> reel;
        for (const auto& r : SlotsMachine::Instance()->SlotModule_Reels)
            if (r && r->_OrderIndex == static_cast<int32_t>(i)) reel = r;
        if (!reel) {
            Debug::LogError("DEDIDAZUReelListenPlayer: no reel has stop order " + std::to_string(i));
            co_return;
        }
        // a reel is told to stop from its loop
        bool held = false;
        // The wait also ends when the reel is gone, has no animator or no longer spins. If the
        // loop state is not reached within _MaxWaitSeconds, the reel is stopped all the same.
        co_await SlotBoundedWait(
            [reel] {
                return !reel || !reel->_Animator || !reel->IsSpin() ||
                       reel->_Animator->GetCurrentAnimatorStateInfo(0).IsName("ReelKeepSpin");
            },
            _MaxWaitSeconds, &held);
        if (!reel) co_return;
        if (!reel->IsSpin()) continue;
        // The skip is read anew for each reel, so one requested midway stops the remaining reels
        // without listen, pause or events.
        const bool skip = _SpinPlayer && _SpinPlayer->Skip();
        if (skip) {
            reel->StopSpin();
            continue;
        }
        if (i < listen.size() && listen[i]) {
            _ReelListenPlay.Invoke(static_cast<int32_t>(i));
            SpeedUp(i);
            co_await platform::WaitForSecondsRealtime{_ListenDuration};
        }
        if (!reel) co_return;
        reel->StopSpin();
        co_await platform::WaitForSeconds{_SpinPlayer ? _SpinPlayer->_StopSpinDuration : 0.0f};
        // This is raised for unflagged reels too, so a listener has to accept a stop without a
        // preceding play.
        _ReelListenStop.Invoke(static_cast<int32_t>(i));
    }
}

// An index without a position, such as 5 with five entries, still shows the frame, at the place it
// had before.
void ListenHintFramePlayer::Play(int32_t reelindex) {
    if (!_ListenFrame) return;
    _ListenFrame->sceneObject()->SetActive(true);
    if (reelindex >= 0 && static_cast<size_t>(reelindex) < _EffectPos.size() &&
        _EffectPos[static_cast<size_t>(reelindex)])
        _ListenFrame->transform()->setLocalPosition(_EffectPos[static_cast<size_t>(reelindex)]->localPosition());
    _ListenFrame->setEnabled(true);
}

// Switching off a frame that is already off changes nothing, which matters because stops also
// arrive for reels that did not listen.
void ListenHintFramePlayer::Stop() {
    if (!_ListenFrame) return;
    _ListenFrame->sceneObject()->SetActive(false);
    _ListenFrame->setEnabled(false);
}

}  // namespace SlotModule

// This only sets the trigger; the frame's object stays active until ListenHintFramePlayer::Stop.
void ListenHintFrame::StopEffect() {
    if (auto* animator = sceneObject()->GetComponent<platform::Animator>()) animator->SetTrigger("Stop");
}
