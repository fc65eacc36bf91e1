/*
 * Turns a landed window that holds special wilds into the window of the next entry, then lets
 * feature results overwrite single cells. Play on the special player either passes the result on
 * unchanged or starts a coroutine that burns the wilds, waits for the effects and raises _OnStop
 * with the new window. The feature player acts on a result only while the special player's
 * SpProcess flag is true, then raises _OnChange. Both work on the same shared response, so each
 * step sees the window left by the one before. The fire is driven separately, through animator
 * triggers and the isListen and isFeatureGame_ flags.
 */
#include "titles/big_reels/VuzudOrirudo/VuzudOrirudoPlayers.h"

#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "slot/flow/features/SchemeSteps.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"

namespace {

// The reels whose special wilds burn both ways take the long effect, which cannot be cut short.
bool VuzudOrirudoBothWays(int32_t reel) {
    return reel == 1 || reel == 3;
}

void VuzudOrirudoTrigger(Effect* effect, const char* trigger) {
    if (!effect) return;
    if (auto* animator = effect->sceneObject()->GetComponent<platform::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace

// ---- VuzudOrirudoSpecialPlayer ----

void VuzudOrirudoSpecialPlayer::Play(Response response) {
    if (!response) return;
    const auto window = SlotModule::SchemeSteps::WindowSymbols();
    bool hasTarget = false;
    for (SlotModule_Symbol* s : window)
        if (s && s->Rank() == _TargetRank) hasTarget = true;
    // the flags of the entry being shown (the result's Scheme list is filled only at its pay)
    const bool hasScheme = SlotModule::SchemeSteps::AnyCell(*response, _SchemeType);
    if (!hasTarget || !hasScheme) {
        _OnPass.Invoke(response);
        return;
    }
    // Set before the routine starts, because VuzudOrirudoFeaturePlayer::Play returns at once while
    // this flag is false.
    SpProcess(true);
    StartCoroutine(ChangeRoutine(std::move(response)));
}

platform::Routine VuzudOrirudoSpecialPlayer::ChangeRoutine(Response response) {
    canSkip = true;
    _OnceEffectList.clear();
    _OnStart.Invoke();
    effectCount = 0;
    const auto window = SlotModule::SchemeSteps::WindowSymbols();
    const int32_t rows = SlotModule::SchemeSteps::Rows();
    for (size_t i = 0; i < window.size(); ++i) {
        SlotModule_Symbol* symbol = window[i];
        if (!symbol || symbol->Rank() != _TargetRank) continue;
        if (!SlotModule::SchemeSteps::CellHas(SlotModule::SchemeSteps::EntryScheme(*response), i, _SchemeType)) continue;
        ++effectCount;
        // Cells are counted reel by reel, so with 3 rows cell 7 gives 7 / 3 = reel 2; zero rows
        // fall back to reel 0 rather than divide by zero.
        const int32_t reel = rows > 0 ? static_cast<int32_t>(i) / rows : 0;
        const bool both = VuzudOrirudoBothWays(reel);
        // One long burn clears canSkip for the whole change, so short burns beside it also run in
        // full.
        if (both) canSkip = false;
        _effectName = both ? kVuzudOrirudoBothEffect : kVuzudOrirudoOnceEffect;
        Effect* effect = SlotModule::SchemeSteps::SpawnAt(_effectName, symbol, _effectRoot.get());
        if (effect) {
            // Attached before the effect is played so that its stop is counted; the check keeps
            // the count from going below zero.
            effect->OnStop().AddListener(this, [this] {
                if (effectCount > 0) --effectCount;
            });
            SlotModule::SchemeSteps::PlayEffect(effect, _delayTime, static_cast<int32_t>(i));
            if (!both) _OnceEffectList.emplace_back(effect);
        } else {
            --effectCount;  // nothing to wait for on this cell
        }
        // The wild is hidden even when no effect could be spawned for it.
        symbol->Transparent(true);
    }
    if (canSkip && !_OnceEffectList.empty()) {
        for (const auto& e : _OnceEffectList) VuzudOrirudoTrigger(e.get(), "Skip");
        _OnOnceAudio.Invoke();
    } else {
        _OnSpAudio.Invoke();
    }
    bool held = false;
    co_await SlotBoundedWait([this] { return effectCount <= 0; }, kVuzudOrirudoEffectWaitLimit, &held);
    // Running out of time is logged but not fatal: the routine goes on to _OnStop, so the result
    // still moves on.
    if (!held) Debug::LogError("VuzudOrirudoSpecialPlayer: the change effects did not stop in time");
    // With DllIndex 0 and two entries, next is 1 and its symbols become the window; on the last
    // entry the window stays as it is.
    const size_t next = static_cast<size_t>(response->DllIndex) + 1;
    if (response->DllIndex >= 0 && next < response->SCRIPT_DATA_ST.size()) {
        if (auto ranks = ReelTool::TransFormToSymbolRankAttachmentRank(response->SCRIPT_DATA_ST[next].symbol))
            response->WindowSymbolAndAttachementRanks = *ranks;
    } else {
        Debug::LogError("VuzudOrirudoSpecialPlayer: the change has no entry after the current one");
    }
    _OnStop.Invoke(response);
}

// ---- VuzudOrirudoFeaturePlayer ----

void VuzudOrirudoFeaturePlayer::Play(Response response) {
    if (!response || !VuzudOrirudoSpecialPlayer::IsExist() || !VuzudOrirudoSpecialPlayer::Instance()->SpProcess())
        return;
    if (!response->FeatureGameResult.empty()) {
        auto& window = response->WindowSymbolAndAttachementRanks;
        for (const auto& feature : response->FeatureGameResult)
            for (size_t j = 0; j < feature.Position.size() && j < feature.LineSymbolRanks.size(); ++j) {
                const int32_t cell = feature.Position[j];
                if (cell >= 0 && static_cast<size_t>(cell) < window.size())
                    window[static_cast<size_t>(cell)].Rank = feature.LineSymbolRanks[j];
            }
        if (SlotsMachine::IsExist()) {
            SlotsMachine* machine = SlotsMachine::Instance();
            for (const auto& reel : machine->SlotModule_Reels)
                if (reel) reel->SymbolAttachReelStop();
            for (const auto& info : machine->_SlotsMachineOutFrameInfo)
                if (info.SlotsMachineOutFrame)
                    for (const auto& reel : info.SlotsMachineOutFrame->Reels)
                        if (reel) reel->SymbolAttachReelStop();
        }
    }
    _OnChange.Invoke(response);
}

void VuzudOrirudoFeaturePlayer::Reset(Response response) {
    // The first entry is ignored without raising _OnChange, so a caller must send index 0 to the
    // pay by another way.
    if (!response || response->DllIndex <= 0) return;
    const auto* entry = response->GetCurSCRIPT_DATA_ST();
    if (!entry) return;
    if (auto ranks = ReelTool::TransFormToSymbolRankAttachmentRank(entry->symbol))
        response->WindowSymbolAndAttachementRanks = *ranks;
    _OnChange.Invoke(response);
}

void VuzudOrirudoFeaturePlayer::HasFeatureGame(Response response) {
    // Cleared first so that a result without feature games, or a null one, wipes the answer of the
    // spin before.
    IsFeatureGame(false);
    if (!response) return;
    for (const auto& entry : response->SCRIPT_DATA_ST) {
        if (!entry.prize.featureGame) continue;
        for (const auto& f : *entry.prize.featureGame)
            if (f.times > 0) IsFeatureGame(true);
    }
}

void VuzudOrirudoFeaturePlayer::Listen() {
    if (_FireAnimator) {
        // Clears leftover triggers first, so that an End set by an earlier Stop cannot put out the
        // fire just lit.
        _FireAnimator->ResetTrigger("End");
        _FireAnimator->ResetTrigger("Play");
    }
    isListen = false;
    if (_FireAnimator) _FireAnimator->SetTrigger("Play");
    isListen = true;
}

void VuzudOrirudoFeaturePlayer::Change() {
    // While listening the fire has already been lit by Listen, so it is not started again.
    if (isListen || !_FireAnimator) return;
    _FireAnimator->ResetTrigger("End");
    _FireAnimator->ResetTrigger("Play");
    _FireAnimator->SetTrigger("Play");
}

void VuzudOrirudoFeaturePlayer::Stop() {
    // A feature game keeps both the fire and isListen as they are.
    if (IsFeatureGame()) return;
    if (_FireAnimator) _FireAnimator->SetTrigger("End");
    isListen = false;
}
