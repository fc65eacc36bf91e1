/*
 * Runs the panda's spin features as routines that start from a response and report through events.
 * A feature's Play first looks for its flag among the response's cells: without one it passes the
 * response straight on, otherwise a routine plays the panda's own effect, walks the flagged cells
 * with a delay after each, waits a bounded time for the panda and hands the response to _OnStop.
 * The figure's animations drive the other half, calling Begin and End by message name to choose
 * the next pose or idle move. The routines share no state with the pose list; both read the flags
 * from a response.
 */
#include "titles/pick_wheel/Rivad/PandaFigure.h"

#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "titles/pick_wheel/Rivad/RivadCells.h"

namespace Rivad {

using SlotModule::Scheme;

namespace {

// Without a machine the count is 0, so the cell loops do nothing and the routines still reach
// their _OnStop.
int32_t PandaFigureReelCount() {
    return SlotsMachine::IsExist() ? static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_Reels.size()) : 0;
}

// The idle variety of the figure.
const char* const kPandaFigureIdle[] = {"Breathe", "kick", "Lookdown", "Lookup", "Nod", "Punch", "Scratching"};

// The aiming pose letter by row and column.
const char kPandaFigurePose[3][5] = {{'D', 'C', 'B', 'B', 'A'}, {'E', 'E', 'E', 'D', 'C'}, {'F', 'F', 'F', 'F', 'F'}};

}  // namespace

// ---- PandaGiveWildPlayer ----

void PandaGiveWildPlayer::Play(Response response) {
    if (RivadAnyCarries(RivadEntryScheme(response.get()), _Scheme))
        StartCoroutine(RandomWilds(std::move(response)));
    else
        _OnPass.Invoke(response);
}

platform::Routine PandaGiveWildPlayer::RandomWilds(Response response) {
    _OnStart.Invoke();
    // Only the punch is given this counter. The wild effects are taken without it, so the wait at
    // the end is for the panda and not for the cells.
    auto count = std::make_shared<int32_t>(0);
    if (Effect* punch = RivadTakeEffect("PandaPunch", _PandaRoot.get(), _HightEffectRoot.get(), count)) punch->Play();
    co_await platform::WaitForSeconds{DelayPlay};
    const auto scheme = RivadEntryScheme(response.get());
    const int32_t reels = PandaFigureReelCount();
    for (int32_t i = 0; i < reels; ++i) {
        if (!RivadCarries(scheme, i, Scheme::Wild_Rand)) continue;
        // fewer names than ten draw among those there are; a cell without a place gets no effect
        if (!EffectName.empty() && static_cast<size_t>(i) < _UIRoot.size() && _UIRoot[static_cast<size_t>(i)]) {
            // Range leaves out its upper end, so eight names draw an index from 0 to 7 and twelve
            // names still draw from the first ten.
            const int32_t kinds = std::min<int32_t>(10, static_cast<int32_t>(EffectName.size()));
            const int32_t u = platform::Random::Range(0, kinds);
            if (Effect* wild = RivadTakeEffect(EffectName[static_cast<size_t>(u)],
                                               _UIRoot[static_cast<size_t>(i)].get(), _EffectRoot.get()))
                wild->Play();
        }
        // Paced by flagged cells alone, since the others were skipped above; a flagged cell
        // without an effect still takes its delay. Three flagged cells at 0.1 s take 0.3 s.
        co_await platform::WaitForSeconds{DelayTime};
    }
    // The wait has an upper limit and its outcome is not looked at, so _OnStop follows even if the
    // punch does not report its end.
    co_await SlotBoundedWait([count] { return *count <= 0; }, kRivadLongestWait);
    _OnStop.Invoke(response);
}

// Ends no effect directly: it raises the audio event and sends every animator under this component
// the trigger "Start".
void PandaGiveWildPlayer::StopAllEffect() {
    _OnPlayWildAudio.Invoke();
    for (auto* animator : GetComponentsInChildren<platform::Animator>()) animator->SetTrigger("Start");
}

// ---- GiveScatterPlayer ----

void GiveScatterPlayer::Play(Response response) {
    if (RivadAnyCarries(RivadEntryScheme(response.get()), _Scheme))
        StartCoroutine(Qigong(std::move(response)));
    else
        _OnPass.Invoke(response);
}

platform::Routine GiveScatterPlayer::Qigong(Response response) {
    _OnStart.Invoke();
    auto count = std::make_shared<int32_t>(0);
    if (Effect* qigong = RivadTakeEffect("PandaQigong", _PandaRoot.get(), _HightEffectRoot.get(), count))
        qigong->Play();
    co_await platform::WaitForSeconds{DelayPlay};
    const auto scheme = RivadEntryScheme(response.get());
    const int32_t reels = PandaFigureReelCount();
    for (int32_t i = 0; i < reels; ++i) {
        if (!RivadCarries(scheme, i, Scheme::Symbol_Change)) continue;
        // The shot begins at the panda, not at the cell. The cell's number is the trigger name, so
        // cell 7 needs a trigger "7" in the effect's animator.
        if (Effect* shot = RivadTakeEffect(EffectName, _PandaRoot.get(), _EffectRoot.get())) {
            shot->Play();
            // the effect's animation flies it to the cell
            if (auto* animator = shot->GetComponent<platform::Animator>()) animator->SetTrigger(std::to_string(i));
        }
        co_await platform::WaitForSeconds{DelayTime};
        // Raised after the delay, once the shot has had time to fly, and for each flagged cell
        // even when no shot could be taken.
        _OnHideOutFrame.Invoke(i);
    }
    co_await SlotBoundedWait([count] { return *count <= 0; }, kRivadLongestWait);
    _OnStop.Invoke(response);
}

void GiveScatterPlayer::StopAllEffect() {
    for (auto* animator : GetComponentsInChildren<platform::Animator>()) animator->SetTrigger("Stop");
}

// Reaches the shots, which are placed under _EffectRoot; the panda's own effect is given
// _HightEffectRoot instead.
void GiveScatterPlayer::StopRootEffect() {
    if (!_EffectRoot) return;
    for (auto* effect : _EffectRoot->sceneObject()->GetComponentsInChildren<AnimationEffect>()) effect->End();
}

// ---- PandaQigongPlayer ----

void PandaQigongPlayer::Awake() {
    RegisterMessage("Begin", [this] { Begin(); });
}

// Cells are numbered down the columns, so the remainder by the row count is the row and the
// quotient the column. With three rows, cell 3 is row 0 of column 1: letter C, and with r = 0 the
// result is "C_Left".
std::string PandaQigongPlayer::getTrigger(int32_t i, int32_t r) {
    if (i < 0 || i >= kRivadCells) return "";
    std::string out(1, kPandaFigurePose[i % kRivadRows][i / kRivadRows]);
    return out + (r % 2 == 0 ? "_Left" : "_Right");
}

// Each call plays one pose and removes it; the call made during StartAnimation first rebuilds the
// list. With cells 0 and 4 flagged the list is D_Left, E_Right, End, played over three calls, and
// a fourth call returns early.
void PandaQigongPlayer::Begin() {
    auto* animator = GetComponent<platform::Animator>();
    const bool starting = animator && animator->GetCurrentAnimatorStateInfo(0).IsName("StartAnimation");
    if (starting) {
        _TriggerList.clear();
        Response current = RivadCurrentResponse();
        const auto scheme = RivadEntryScheme(current.get());
        // Counts flagged cells only, so left and right alternate between successive poses whatever
        // the gaps between the cells.
        int32_t r = 0;
        for (int32_t j = 0; j < kRivadCells; ++j)
            if (RivadCarries(scheme, j, Scheme::Symbol_Change)) _TriggerList.push_back(getTrigger(j, r++));
        _TriggerList.push_back("End");
    }
    if (_TriggerList.empty()) return;
    if (animator) animator->SetTrigger(_TriggerList.front());
    // Not raised for the first pose, which only leads out of StartAnimation; it is raised for each
    // later one, "End" included.
    if (!starting) _OnPandaQigong.Invoke();
    _TriggerList.erase(_TriggerList.begin());
}

// ---- PandaAnimationPlayer ----

void PandaAnimationPlayer::Awake() {
    RegisterMessage("Begin", [this] { Begin(); });
    // End does nothing, but registering it gives the animation's message a receiver here.
    RegisterMessage("End", [this] { End(); });
}

void PandaAnimationPlayer::Begin() {
    auto* animator = GetComponent<platform::Animator>();
    // only the idle loop asks for variety; the poses of the qigong call Begin as well
    if (!animator || !animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) return;
    const int32_t n = static_cast<int32_t>(std::size(kPandaFigureIdle));
    animator->SetTrigger(kPandaFigureIdle[platform::Random::Range(0, n)]);
}

// The animator goes off before the object does, and PandaResume reverses the order, so the
// animator is disabled whenever the object's active state changes.
void PandaAnimationPlayer::PandaPause() {
    if (auto* animator = GetComponent<platform::Animator>()) animator->setEnabled(false);
    sceneObject()->SetActive(false);
}

void PandaAnimationPlayer::PandaResume() {
    sceneObject()->SetActive(true);
    if (auto* animator = GetComponent<platform::Animator>()) animator->setEnabled(true);
}

// ---- PandaCheer ----

void PandaCheer::Awake() {
    RegisterMessage("End", [this] { End(); });
}

void PandaCheer::Play() {
    if (auto* animator = GetComponent<platform::Animator>())
        animator->SetTrigger(platform::Random::Range(0, 2) == 0 ? "0" : "1");
}

// While _PlayAnimation is set the end of a cheer is not reported; _OnStop comes only once it has
// been cleared.
void PandaCheer::End() {
    if (!_PlayAnimation) _OnStop.Invoke();
}

// ---- GameEffectPlayer ----

void GameEffectPlayer::Play() {
    StartCoroutine(PlayEffect());
}

platform::Routine GameEffectPlayer::PlayEffect() {
    _OnStart.Invoke();
    const platform::Transform* at = _UIRoot ? _UIRoot.get() : transform();
    auto count = std::make_shared<int32_t>(0);
    // _UIRoot counts only together with _EffectRoot. Without an _EffectRoot the effect gets no
    // place and goes under this component.
    Effect* effect = _EffectRoot ? RivadTakeEffect(_EffectName, at, _EffectRoot.get(), count)
                                 : RivadTakeEffect(_EffectName, nullptr, transform(), count);
    if (effect) effect->Play();
    // A positive time replaces the wait for the effect: _OnStop then comes after exactly that
    // wait, whether or not the effect has ended.
    if (_WaitSeconds > 0)
        co_await platform::WaitForSeconds{_WaitSeconds};
    else
        co_await SlotBoundedWait([count] { return *count <= 0; }, kRivadLongestWait);
    _OnStop.Invoke();
}

}  // namespace Rivad
