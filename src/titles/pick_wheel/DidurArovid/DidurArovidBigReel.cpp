/*
 * Rolls one column of pictures by shifting sprites between image slots, paced by the animator's
 * loops instead of a timer. InitReel fills the slots and the strip and has to come before
 * StartSpin, which draws its start position from that strip. DidurArovidBigReelState then calls
 * TurnSymbol as the loop count grows, and its state exits set the final picture and report the
 * stop. _ReelStartPos carries the place on the strip from one step to the next.
 */
#include "titles/pick_wheel/DidurArovid/DidurArovidBigReel.h"

#include <cmath>
#include <limits>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "slot/core/SlotsMachine.h"
#include "titles/pick_wheel/Rivad/RivadCells.h"

namespace DidurArovid {

constexpr size_t kBigReelScrollSlots = 5;  // the slots that scroll

void DidurArovidBigReelSlotMachine::Awake() {
    if (!animator) animator = GetComponent<platform::Animator>();
}

// Each call draws afresh, so a picture can turn up several times in the column or the strip. Null
// when there are no pictures to draw from.
std::shared_ptr<platform::Sprite> DidurArovidBigReelSlotMachine::Draw() const {
    if (allBigSprites.empty()) return nullptr;
    return allBigSprites[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(allBigSprites.size())))]
        .sprite;
}

void DidurArovidBigReelSlotMachine::InitReel() {
    if (SlotsMachine::IsExist())
        _ReelSymbolCount = static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_ReelSymbolCount());
    for (auto& slot : images)
        if (slot) slot->setSprite(Draw());
    reelInfos.clear();
    for (int32_t i = 0; i < reelInfoCount; ++i) reelInfos.push_back(Draw());
}

void DidurArovidBigReelSlotMachine::StartSpin() {
    audioIndex = 0;
    _isStop = false;
    if (animator) animator->SetTrigger("StartSpin");
    const auto length = static_cast<int32_t>(reelInfos.size());
    _ReelStartPos = length > 0 ? platform::Random::Range(0, length) : 0;
}

void DidurArovidBigReelSlotMachine::StopSpin() {
    if (animator) animator->SetTrigger("StopSpin");
}

std::vector<std::shared_ptr<platform::Sprite>> DidurArovidBigReelSlotMachine::BigReelSymbols() const {
    std::vector<std::shared_ptr<platform::Sprite>> out;
    // An absent image yields a null entry, which keeps index i of the list on slot i when the
    // setter writes it back.
    for (size_t i = 0; i < kBigReelScrollSlots && i < images.size(); ++i)
        out.push_back(images[i] ? images[i]->sprite() : nullptr);
    return out;
}

void DidurArovidBigReelSlotMachine::BigReelSymbols(const std::vector<std::shared_ptr<platform::Sprite>>& sprites) {
    for (size_t i = 0; i < kBigReelScrollSlots && i < images.size() && i < sprites.size(); ++i)
        if (images[i]) images[i]->setSprite(sprites[i]);
}

std::shared_ptr<platform::Sprite> DidurArovidBigReelSlotMachine::FinalSymbols() const {
    // With 6 images this is index 4, the last scrolling slot and so the one TurnSymbol fills; with
    // 7 it is index 5, which does not scroll.
    if (images.size() < 2 || !images[images.size() - 2]) return nullptr;
    return images[images.size() - 2]->sprite();
}

void DidurArovidBigReelSlotMachine::FinalSymbols(std::shared_ptr<platform::Sprite> sprite) {
    if (images.size() >= 2 && images[images.size() - 2]) images[images.size() - 2]->setSprite(std::move(sprite));
}

DidurArovidBigReelData DidurArovidBigReelSlotMachine::CallGetNextRoll(int32_t startpos, int32_t maxrange) const {
    DidurArovidBigReelData data;
    const auto length = static_cast<int32_t>(reelInfos.size());
    if (length < 1) return data;  // a strip of no pictures turns nothing in
    if (startpos < 0 || startpos >= length) startpos = 0;
    data.sprite = reelInfos[static_cast<size_t>(startpos)];
    int32_t next = startpos - 1;
    // The position counts down and wraps. With 10 pictures, position 3 gives picture 3 and next 2;
    // position 0 gives next 9 when maxrange is 0, or 5 when maxrange is 6.
    if (next < 0) next = maxrange < 1 ? length - 1 : maxrange - 1;
    data.reelStartPos = next;
    return data;
}

void DidurArovidBigReelSlotMachine::TurnSymbol(int32_t) {
    _OnLoopUpdate.Invoke();
    const DidurArovidBigReelData step = CallGetNextRoll(_ReelStartPos, 0);
    auto column = BigReelSymbols();
    if (!column.empty()) {
        // The pictures move one slot towards index 0 and the new one enters at the end: A B C D E
        // becomes B C D E F.
        column.erase(column.begin());
        column.push_back(step.sprite);
        BigReelSymbols(column);
    }
    _ReelStartPos = step.reelStartPos;
}

void DidurArovidBigReelSlotMachine::_InternalOnLoopStop() {
    const Rivad::Response result = Rivad::RivadCurrentResponse();
    std::shared_ptr<platform::Sprite> final;
    if (result && !result->WindowSymbolAndAttachementRanks.empty()) {
        // Without a result, or with a rank that has no entry in allBigSprites, final stays null
        // and the slot is set to null. Listeners of _OnLoopStop run after the slot is set.
        const auto rank = result->WindowSymbolAndAttachementRanks[0].Rank;
        for (const auto& entry : allBigSprites)
            if (entry.rank == rank) {
                final = entry.sprite;
                break;
            }
    }
    FinalSymbols(final);
    _OnLoopStop.Invoke();
}

void DidurArovidBigReelSlotMachine::PlayAudio() {
    if (_audios.empty() || !audioSource) return;
    // Clips play in turn: with 3 clips the index runs 0, 1, 2, then 3 is out of range and it
    // starts again at 0.
    if (audioIndex < 0 || static_cast<size_t>(audioIndex) >= _audios.size()) audioIndex = 0;
    audioSource->PlayOneShot(_audios[static_cast<size_t>(audioIndex)]);
    ++audioIndex;
}

// ---- the state callback ----

namespace {
DidurArovidBigReelSlotMachine* BigReelStateMachineOf(platform::Animator* animator) {
    return animator ? animator->GetComponentInParent<DidurArovidBigReelSlotMachine>() : nullptr;
}
}  // namespace

void DidurArovidBigReelState::OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& info, int) {
    if (!_DidurArovidBigReelSlotMachine) _DidurArovidBigReelSlotMachine = BigReelStateMachineOf(animator);
    // a pooled big reel comes back for each all-same window: each roll counts its loops from 0
    if (info.IsName("DidurArovid_BigReelKeepSpin")) _Turn = 0;
}

void DidurArovidBigReelState::OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo& info,
                                            int) {
    if (!info.IsName("DidurArovid_BigReelKeepSpin")) return;
    const float t = info.normalizedTime;
    // The whole part of normalizedTime counts finished loops, so 2.4 gives 2. Converting NaN or
    // infinity to an integer is undefined, so they become the lowest value and turn nothing.
    const int32_t n = std::isfinite(t) ? static_cast<int32_t>(std::floor(t)) : std::numeric_limits<int32_t>::min();
    if (n <= _Turn) return;
    // Taking the new count directly means a long frame that jumps from 1.9 to 4.1 turns one
    // picture, not three.
    _Turn = n;
    if (!_DidurArovidBigReelSlotMachine) _DidurArovidBigReelSlotMachine = BigReelStateMachineOf(animator);
    if (_DidurArovidBigReelSlotMachine) _DidurArovidBigReelSlotMachine->TurnSymbol();
}

void DidurArovidBigReelState::OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& info, int) {
    if (!_DidurArovidBigReelSlotMachine) _DidurArovidBigReelSlotMachine = BigReelStateMachineOf(animator);
    auto* machine = _DidurArovidBigReelSlotMachine.get();
    if (!machine) return;
    if (info.IsName("DidurArovid_BigReelKeepSpin")) {
        machine->_InternalOnLoopStop();
    } else if (info.IsName("DidurArovid_BigReelStopSpin")) {
        machine->IsStop(true);
        machine->_OnSpinStop.Invoke();
    }
}

void RegisterDidurArovidBigReelBehaviours() {
    platform::StateMachineBehaviourRegistry::Register<DidurArovidBigReelState>("DidurArovidBigReelState");
}

}  // namespace DidurArovid
