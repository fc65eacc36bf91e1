/*
 * Presents runs of equal symbols and routes the spin's events around them. GiveRowSamePlayer picks
 * a coroutine from the cell flags, plays pooled effects, stops reels and reports back through
 * events. The big reel's animator drives the strip: entering the keep state sends the "StopReel"
 * message that BigReel registered in Awake, and each update that finds a newly completed loop
 * calls TurnSymbol. Begin must have drawn the strip first, since LayOut and TurnSymbol do nothing
 * with fewer than ten ranks. PandaJackPotControl and KindOfkindScore pass the shared response on,
 * the latter after changing it in place.
 */
#include "titles/pick_wheel/Rivad/RivadBigReel.h"

#include <cmath>

#include "foundation/core/AnswerValue.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "titles/pick_wheel/Rivad/RivadCells.h"

namespace Rivad {

using SlotModule::Scheme;

// ---- GiveRowSamePlayer ----

void GiveRowSamePlayer::Play(Response response) {
    // Symbol_Row wins when a result carries both flags. A null response gives an empty scheme and
    // so goes straight to _OnPass.
    const auto scheme = RivadEntryScheme(response.get());
    if (RivadAnyCarries(scheme, Scheme::Symbol_Row))
        StartCoroutine(RowSame(std::move(response)));
    else if (RivadAnyCarries(scheme, Scheme::All_Same))
        StartCoroutine(AllSame(std::move(response)));
    else
        _OnPass.Invoke(response);
}

platform::Routine GiveRowSamePlayer::RowSame(Response response) {
    _OnStart.Invoke();
    // The effect's stop listener shares this counter with the wait below. It is raised before the
    // delay, so an effect that ends during the delay is already counted off; without an effect it
    // stays 0 and the wait has nothing to hold it.
    auto count = std::make_shared<int32_t>(0);
    if (Effect* panda = RivadTakeEffect("PnadaAllKindEffect", _PandaRoot.get(), _HightEffectRoot.get(), count))
        panda->Play();
    co_await platform::WaitForSeconds{DelayPlay};
    const auto scheme = RivadEntryScheme(response.get());
    if (SlotsMachine::IsExist()) {
        const SlotsMachine& machine = *SlotsMachine::Instance();
        const int32_t reels = static_cast<int32_t>(machine.SlotModule_Reels.size());
        for (int32_t i = 0; i < reels; ++i) {
            SlotModule_Reel* reel = RivadReelOfOrder(machine, i);
            // A flagged cell whose reel has already left its keep-spin state gets neither the stop
            // nor the out-frame event.
            if (!RivadCarries(scheme, i, Scheme::Symbol_Row) || !RivadKeepSpinning(reel)) continue;
            reel->StopSpin();
            _OnOutFrame.Invoke(i);
        }
    }
    co_await SlotBoundedWait([count] { return *count <= 0; }, kRivadLongestWait);
    _OnPandaStop.Invoke();
    _OnStop.Invoke(response);
}

platform::Routine GiveRowSamePlayer::AllSame(Response response) {
    _OnStart.Invoke();
    _OnRect2D.Invoke(true);
    auto count = std::make_shared<int32_t>(0);
    if (Effect* panda = RivadTakeEffect("PnadaAllKindEffect", _PandaRoot.get(), _HightEffectRoot.get(), count))
        panda->Play();
    co_await platform::WaitForSeconds{DelayPlay};
    // Cleared first so that, when no frame effect can be taken, the trigger below cannot reach the
    // animator of an earlier round.
    _bigReelAnimator = nullptr;
    if (Effect* frame = RivadTakeEffect("BigReelFrame", _BigReelRoot.get(), _EffectRoot.get())) {
        _bigReelAnimator = frame->GetComponent<platform::Animator>();
        frame->Play();
    }
    if (SlotsMachine::IsExist()) {
        const SlotsMachine& machine = *SlotsMachine::Instance();
        for (const auto& reel : machine.SlotModule_Reels)
            if (reel && RivadKeepSpinning(reel.get())) reel->StopSpin();
        // The out-frame event goes out for each reel index of a frame, whether or not that reel
        // was still spinning.
        for (const auto& outFrame : machine.ThisGameOutFrames())
            if (outFrame)
                for (size_t k = 0; k < outFrame->Reels.size(); ++k) _OnOutFrame.Invoke(static_cast<int32_t>(k));
    }
    co_await SlotBoundedWait([count] { return *count <= 0; }, kRivadLongestWait);
    _OnPandaStop.Invoke();
    if (_bigReelAnimator) _bigReelAnimator->SetTrigger("Start");
    _OnBigReelStart.Invoke();
    // This pause is independent of BigReel::_stopTime, which counts from the entry into the keep
    // state; changing one does not move the other.
    co_await platform::WaitForSeconds{6.0f};
    _OnBigReelEnd.Invoke();
    co_await platform::WaitForSeconds{2.0f};
    _OnStop.Invoke(response);
}

void GiveRowSamePlayer::StopAllEffect() {
    for (auto* animator : GetComponentsInChildren<platform::Animator>()) animator->SetTrigger("Start");
}

void GiveRowSamePlayer::StopBigReel() {
    if (!_EffectRoot) return;
    if (auto* effect = _EffectRoot->sceneObject()->GetComponentInChildren<AnimationEffect>()) effect->End();
}

void GiveRowSamePlayer::OpenOutFrameMask() {
    Response current = RivadCurrentResponse();
    if (RivadAnyCarries(RivadEntryScheme(current.get()), Scheme::All_Same)) _OnRect2D.Invoke(false);
}

// ---- BigReel ----

void BigReel::Awake() {
    RegisterMessage("StopReel", [this] { StopReel(); });
}

// Draws without repeats by filling each drawn place with the last undrawn number. With total 3 and
// a first draw at place 0, the pool 0, 1, 2 becomes 2, 1 for the next draw. Asking for more than
// total yields total numbers.
std::vector<int32_t> BigReel::GetRandomNotRepeat(int32_t total, int32_t n) {
    std::vector<int32_t> out;
    if (total <= 0 || n <= 0) return out;
    if (n > total) n = total;
    std::vector<int32_t> pool(static_cast<size_t>(total));
    for (int32_t i = 0; i < total; ++i) pool[static_cast<size_t>(i)] = i;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t u = platform::Random::Range(0, total - i);
        out.push_back(pool[static_cast<size_t>(u)]);
        pool[static_cast<size_t>(u)] = pool[static_cast<size_t>(total - i - 1)];
    }
    return out;
}

int32_t BigReel::getAllSameRank() const {
    Response current = RivadCurrentResponse();
    return RivadAllSamePicture(current.get());
}

// A missing slot or picture is skipped silently, so callers may pass indices beyond a shorter
// strip.
void BigReel::Show(size_t slot, int32_t picture) {
    if (slot >= _sprite.size() || !_sprite[slot]) return;
    if (picture < 0 || static_cast<size_t>(picture) >= _images.size()) return;
    _sprite[slot]->setSprite(_images[static_cast<size_t>(picture)]);
}

void BigReel::Begin() {
    ranks = GetRandomNotRepeat(10, 10);
    LayOut(getAllSameRank());
}

// Puts the target in slot 5 and keeps it out of slots 4 and 6. With target 9 drawn in slot 4, that
// slot shows 8 and hitrank becomes 8; with target 0 it takes ranks[9] instead. Only the pictures
// change: ranks keeps the drawn order for TurnSymbol.
void BigReel::LayOut(int32_t target) {
    if (ranks.size() < 10) return;
    for (size_t k = 0; k < _sprite.size(); ++k) Show(k, ranks[k % ranks.size()]);
    hitrank = target;
    // a symbol without a picture leaves the strip as drawn
    if (target < 0 || target > 9) return;
    if (ranks[4] == target) {
        hitrank = target != 0 ? target - 1 : ranks[9];
        Show(4, hitrank);
    }
    if (ranks[6] == target) Show(6, target == 9 ? ranks[0] : target + 1);
    Show(5, target);
}

// Scrolls slots 0 to 3 by one and leaves the pictures around the target alone. The front rank goes
// back in at place 6 to 9, so the next five ranks move up in order and the list keeps its ten
// entries.
void BigReel::TurnSymbol() {
    if (ranks.size() < 10) return;
    for (size_t k = 0; k < 4; ++k) Show(k, ranks[k + 1]);
    const int32_t first = ranks.front();
    ranks.erase(ranks.begin());
    const int32_t at = platform::Random::Range(6, 10);
    ranks.insert(ranks.begin() + at, first);
}

void BigReel::StopReel() {
    StartCoroutine(StopReelRoutine());
}

platform::Routine BigReel::StopReelRoutine() {
    co_await platform::WaitForSeconds{_stopTime};
    if (auto* animator = GetComponent<platform::Animator>()) animator->SetTrigger("Stop");
    // When slots 3 and 4 show the same sprite, slot 4 takes the picture two below hitrank, such as
    // 6 for 8, or picture 7 when hitrank is under 2.
    if (_sprite.size() > 4 && _sprite[3] && _sprite[4] && _sprite[3]->sprite() == _sprite[4]->sprite())
        Show(4, hitrank >= 2 ? hitrank - 2 : 7);
}

// ---- BigReelKeepState ----

void BigReelKeepState::OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo&, int) {
    if (animator) animator->SendMessage("StopReel", {}, false);
    _Turn = 0;
}

void BigReelKeepState::OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo, int) {
    // The whole part of normalizedTime is the number of completed loops: 1.25 gives 1. An update
    // that jumps over several loops still turns the strip once.
    const int32_t n = static_cast<int32_t>(std::floor(stateInfo.normalizedTime));
    if (n <= _Turn) return;
    _Turn = n;
    if (auto* reel = animator ? animator->GetComponent<BigReel>() : nullptr) reel->TurnSymbol();
}

// ---- PandaJackPotControl ----

void PandaJackPotControl::Play(Response response) {
    // Play, KindOfKindPlay and OnStop each read the flag anew, so it has to keep its value through
    // a spin for all three to follow the same chain.
    if (_CheckPlayAllSame)
        _OnAllSameStart.Invoke(response);
    else
        _OnStart.Invoke(response);
}

void PandaJackPotControl::KindOfKindPlay(Response response) {
    if (_CheckPlayAllSame)
        _OnKindOfKindStart.Invoke(response);
    else
        _OnKindOfKindStop.Invoke(response);
}

void PandaJackPotControl::OnStop(Response response) {
    if (_CheckPlayAllSame)
        _OnAllSameStop.Invoke(response);
    else
        _OnStop.Invoke(response);
}

// ---- KindOfkindScore ----

void KindOfkindScore::Play(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response) {
    if (response) {
        auto& kind = response->KindOfKindResult;
        // Kind numbers 0 and 255 fall outside the range and leave the lines as they are. For a
        // kind, a prize of 100 with lines of 10 and 15 becomes 125, and clearing the lines keeps
        // them from being counted again.
        if (kind.KindID >= 1 && kind.KindID <= 254 && !response->LinePayResults.empty()) {
            for (const auto& line : response->LinePayResults)
                AnswerValue::Add<double>(kind.Prize, line.Prize, "a round's win");
            response->LinePayResults.clear();
        }
    }
    _SlotModule_OnResponse.Invoke(response);
}

void RegisterRivadBigReelBehaviours() {
    // The name must match the behaviour type written in the animator controller's data.
    platform::StateMachineBehaviourRegistry::Register<BigReelKeepState>("BigReelKeepState");
}

}  // namespace Rivad
