/*
 * Turns full wild columns into stopped reels, one column effect at a time, and moves the panda's
 * leg along with them. The player's routine plays the lead-in effects, then starts an effect per
 * wild column from the last to the first; the end of each effect stops that column's reels, and
 * the routine finishes when the reel count is back at zero or the wait runs out. The leg works out
 * the same columns for itself and advances one place per animation message. Both use column minus
 * one as the index of a place, because the first column has none.
 */
#include "titles/pick_wheel/Rivad/PandaGiveWildReelPlayer.h"

#include <algorithm>
#include <optional>
#include <string>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "titles/pick_wheel/Rivad/RivadCells.h"

namespace Rivad {

using SlotModule::Scheme;

namespace {

// The columns (0 … 4) whose three cells all carry Wild_Row.
std::vector<int32_t> PandaWildColumnsOf(const std::vector<Scheme>& scheme, int32_t columns, int32_t rows) {
    // Cells run down the columns: with three rows, column 2 is cells 6, 7 and 8. The result is in
    // ascending order.
    std::vector<int32_t> out;
    for (int32_t c = 0; c < columns; ++c) {
        // Without rows the inner loop would test nothing and every column would count as wild, so
        // the start value rules that out.
        bool all = rows > 0;
        for (int32_t r = 0; r < rows; ++r) all = all && RivadCarries(scheme, c * rows + r, Scheme::Wild_Row);
        if (all) out.push_back(c);
    }
    return out;
}

}  // namespace

// ---- PandaGiveWildReelPlayer ----

void PandaGiveWildReelPlayer::Play(Response response) {
    // One flagged cell is enough to start the routine. If no column turns out to be full, the
    // lead-in still plays and _OnStop still follows.
    if (RivadAnyCarries(RivadEntryScheme(response.get()), Scheme::Wild_Row))
        StartCoroutine(_Play(std::move(response)));
    else
        _OnPass.Invoke(response);
}

platform::Routine PandaGiveWildReelPlayer::_Play(Response response) {
    _OnStart.Invoke();
    effectCount = 0;
    reelCount = 0;
    // The effects of an earlier spin hold these same lists, so emptying them keeps a late end from
    // stopping reels of the new spin.
    for (auto& column : _pending) column->clear();
    _pending.clear();
    // Callbacks can outlive this component, so they hold a reference they can test instead of a
    // bare this.
    platform::Ref<PandaGiveWildReelPlayer> self = this;

    // the panda's lead-in, each effect counted until it stops
    for (const auto& entry : _WildEffectBeforePlay) {
        if (Effect* effect = RivadTakeEffect(entry.EffectName, entry._EffectRoot.get(), entry._EffectRoot.get())) {
            ++effectCount;
            effect->OnStop().AddListener(effect, [self] {
                if (self) --self->effectCount;
            });
            effect->Play();
        }
        // Raised per entry, whether or not its effect could be taken.
        _OnEffect.Invoke();
        // The count covers all lead-in effects so far, so this entry also waits for earlier ones
        // that are still playing.
        if (entry._WaitEffectEnd)
            co_await SlotBoundedWait([this] { return effectCount <= 0; }, kRivadLongestWait);
        else
            co_await platform::WaitForSeconds{entry._waitSeconds};
    }

    // the wild columns from the last to the first
    if (SlotsMachine::IsExist()) {
        const SlotsMachine& machine = *SlotsMachine::Instance();
        const int32_t rows = static_cast<int32_t>(machine.SlotModule_WindowRowCount());
        const int32_t columns = static_cast<int32_t>(machine.SlotModule_WindowColumnCount());
        std::vector<int32_t> wild = PandaWildColumnsOf(RivadEntryScheme(response.get()), columns, rows);
        std::reverse(wild.begin(), wild.end());
        for (int32_t c : wild) {
            // the column's first cell; a column whose cells do not fit has no reels
            const std::optional<int32_t> columnStart = AnswerValue::Product(c, rows);
            // The sum serves only as a range check here. With three rows, column 3 starts at cell
            // 9, its end 12 fits, and the middle cell is 9 + 1 = 10.
            const bool fits = columnStart && AnswerValue::Sum(*columnStart, rows);
            const std::optional<int32_t> middleCell = fits ? AnswerValue::Sum(*columnStart, rows / 2) : std::nullopt;
            std::vector<platform::Ref<SlotModule_Reel>> reels;
            for (int32_t r = 0; fits && r < rows; ++r)
                if (SlotModule_Reel* reel = RivadReelOfOrder(machine, *columnStart + r)) reels.push_back(reel);
            // Must be raised before anything can stop these reels, since StopReel takes one off
            // for each of them.
            reelCount += static_cast<int32_t>(reels.size());
            // a column has its place among the roots from the second column on; the first column's
            // effect plays over its own middle cell
            const platform::Transform* at = nullptr;
            if (c >= 1 && static_cast<size_t>(c - 1) < _ReelRoot.size())
                at = _ReelRoot[static_cast<size_t>(c - 1)].get();
            else if (SlotModule_Reel* middle = middleCell ? RivadReelOfOrder(machine, *middleCell) : nullptr)
                at = middle->transform();
            Effect* effect = RivadTakeEffect(WildEffectName, at, _WildRoot.get());
            // With no effect there will be no end to wait for, so the reels stop now and the count
            // comes back down at once.
            if (!effect) {
                StopReel(reels);
                continue;
            }
            // Shared by the effect's callback and _pending. Whichever gets to it first empties it,
            // so a column is stopped and counted down only once.
            auto column = std::make_shared<std::vector<platform::Ref<SlotModule_Reel>>>(std::move(reels));
            _pending.push_back(column);
            // a late end (after this spin's routine is over) finds the list emptied and stops nothing
            effect->OnAnimationEnd().AddListener(effect, [self, column] {
                // The list is emptied before the reels stop, so a second end raised meanwhile
                // finds nothing to do.
                auto list = std::move(*column);
                column->clear();
                if (self) self->StopReel(list);
            });
            effect->Play();
            _OnWildEffect.Invoke();
            co_await platform::WaitForSeconds{delayTime};
        }
    }

    bool held = false;
    co_await SlotBoundedWait([this] { return reelCount <= 0; }, kRivadLongestWait, &held);
    if (!held) {
        // an effect that never ended its animation: its column stops now
        Debug::LogError("PandaGiveWildReelPlayer: a wild column's effect did not end; its reels stop now");
        // Columns whose effect ended in time are empty by now, so only the overdue ones have reels
        // left to stop.
        for (auto& column : _pending) {
            auto reels = std::move(*column);
            column->clear();
            StopReel(reels);
        }
    }
    for (auto& column : _pending) column->clear();
    _pending.clear();
    ClearPandaEffect();
    _OnStop.Invoke();
}

void PandaGiveWildReelPlayer::StopReel(const std::vector<platform::Ref<SlotModule_Reel>>& reels) {
    for (const auto& reel : reels) {
        if (!reel) continue;
        // a reel that another step stopped first counts as stopped, so the routine still ends
        if (RivadKeepSpinning(reel.get())) {
            reel->StopSpin();
            // The out-frame is stopped only along with a reel this call stops itself, and by the
            // same order index.
            if (SlotsMachine::IsExist())
                for (const auto& outFrame : SlotsMachine::Instance()->ThisGameOutFrames())
                    if (outFrame) outFrame->StopOutFrameReel(reel->_OrderIndex);
        }
        --reelCount;
    }
}

// Covers what plays under _WildRoot, the root given to the column effects. The lead-in effects
// have roots of their own, which ClearPandaEffect handles.
void PandaGiveWildReelPlayer::ClearAllEffect() {
    if (!_WildRoot) return;
    for (auto* effect : _WildRoot->sceneObject()->GetComponentsInChildren<AnimationEffect>()) effect->End();
}

// Lets the panda leave through its own "Exit" animation instead of cutting the effect off. Only
// the first animator found under each root is told.
void PandaGiveWildReelPlayer::ClearPandaEffect() {
    for (const auto& entry : _WildEffectBeforePlay) {
        if (!entry._EffectRoot) continue;
        if (auto* animator = entry._EffectRoot->sceneObject()->GetComponentInChildren<platform::Animator>())
            animator->SetTrigger("Exit");
    }
}

// ---- PandaHighPressurelegMove ----

void PandaHighPressurelegMove::Awake() {
    // The name has to match the string PandaMoveState sends, spelling included.
    RegisterMessage("PanadMove", [this] { PanadMove(); });
}

// With columns 1 and 3 wild, WildReelIndex becomes {0, 2} and is reversed to {2, 0}, and
// WildRowCount is 2. The animator then gets "0", "1" and, as 2 + 2, "4". With no wild column it
// gets only "2".
void PandaHighPressurelegMove::Begin() {
    moveIndex = 0;
    WildRowCount = 0;
    WildReelIndex.clear();
    Response current = RivadCurrentResponse();
    const auto scheme = RivadEntryScheme(current.get());
    // the first column has no place of its own for the leg: the leg does not move there
    for (int32_t k = 1; k < kRivadColumns; ++k) {
        bool all = true;
        for (int32_t r = 0; r < kRivadRows; ++r)
            all = all && RivadCarries(scheme, k * kRivadRows + r, Scheme::Wild_Row);
        if (!all) continue;
        ++WildRowCount;
        WildReelIndex.push_back(k - 1);
    }
    // Puts the places in the order in which the player starts the column effects, last column
    // first.
    std::reverse(WildReelIndex.begin(), WildReelIndex.end());
    if (auto* animator = GetComponent<platform::Animator>()) {
        for (int32_t t = 0; t < WildRowCount; ++t) animator->SetTrigger(std::to_string(t));
        animator->SetTrigger(std::to_string(WildRowCount + 2));
    }
    _OnStart.Invoke();
}

// Each message takes the leg to its next place. For {2, 0} the calls aim at UiPos[2], then
// UiPos[0], then back at UiStartPos. An index outside UiPos also sends the leg home.
void PandaHighPressurelegMove::PanadMove() {
    float delay = 0.06f;
    if (moveIndex < WildRowCount && static_cast<size_t>(moveIndex) < WildReelIndex.size() &&
        WildReelIndex[static_cast<size_t>(moveIndex)] >= 0 &&
        static_cast<size_t>(WildReelIndex[static_cast<size_t>(moveIndex)]) < UiPos.size()) {
        _endPos = UiPos[static_cast<size_t>(WildReelIndex[static_cast<size_t>(moveIndex)])];
    } else {
        // Holds the leg still until the longer delay is over. On the way to a column the flag is
        // left alone, so a leg already moving turns to the new target at once.
        _startMove = false;
        _endPos = UiStartPos;
        delay = 0.365f;
    }
    StartCoroutine(StartMove(delay));
    ++moveIndex;
}

platform::Routine PandaHighPressurelegMove::StartMove(float t) {
    co_await platform::WaitForSeconds{t};
    _startMove = true;
    // A fixed second, not tied to the leg's arrival. Afterwards _OnStop is raised unless the
    // animator is already in EndAnimation.
    co_await platform::WaitForSeconds{1.0f};
    auto* animator = GetComponent<platform::Animator>();
    if (!animator || !animator->GetCurrentAnimatorStateInfo(0).IsName("EndAnimation")) _OnStop.Invoke();
}

void PandaHighPressurelegMove::Update() {
    if (!_startMove) return;
    // Covers a share of the remaining distance per frame: 0.02 s gives 8 percent. The clamp makes
    // a frame of 0.25 s or longer land on the target instead of overshooting it.
    const float f = std::clamp(4.0f * platform::Time::deltaTime(), 0.0f, 1.0f);
    const platform::Vector3 p = transform()->localPosition();
    const platform::Vector3 next = p + (_endPos - p) * f;
    transform()->setLocalPosition(next);
    // The steps shrink as the leg gets closer, so a small distance, 1e-5 units, has to count as
    // arrived or the move might not end.
    if ((next - _endPos).sqrMagnitude() < 1e-10f) _startMove = false;
}

// ---- PandaMoveState ----

void PandaMoveState::OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo&, int) {
    if (animator) animator->SendMessage("PanadMove", {}, false);
}

// Leaving any state other than EndAnimation sends nothing, so "End" marks the close of the whole
// sequence.
void PandaMoveState::OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo, int) {
    if (animator && stateInfo.IsName("EndAnimation")) animator->SendMessage("End", {}, false);
}

}  // namespace Rivad
