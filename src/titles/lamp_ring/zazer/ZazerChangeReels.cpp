/*
 * Rolls a set of small reels through random symbols and lands them on the symbol named by the free
 * game response. ChangeReelRoll::Roll gathers the reels, starts them and waits while the animator
 * states drive the turning: each finished loop of the lead reel makes ChangeReelState call
 * SymbolRollSetAll, which turns all reels and raises RollCount. When RollCount reaches RollTimes,
 * or the time limit passes, Roll writes the final ranks and triggers a show state, whose exit ends
 * the reel's cell. The Zazer and Example variants share this flow and differ in the component
 * types they look up and in how a cell ends.
 */
#include "titles/lamp_ring/zazer/ZazerChangeReels.h"

#include <algorithm>
#include <cmath>

#include "foundation/effects/AnimationEffect.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Symbol.h"

namespace SlotModule {

namespace {

constexpr int32_t kZazerChangeScheme = 32;  // Symbol_Change
// Matched index by index with SlowdownValve in Slowdown.
constexpr float kZazerBoosts[4] = {2.0f, 1.5f, 1.1f, 0.7f};

}  // namespace

// ---- the change reel ----

void ChangeReel::Awake() {
    if (!_Animator) _Animator = GetComponent<platform::Animator>();
    // A list set beforehand is kept. Otherwise slots follow child order, and children without a
    // symbol component are passed over, so a slot number equals a child number only when every
    // child has one.
    if (_Symbols.empty())
        for (int i = 0; i < sceneObject()->childCount(); ++i)
            if (auto* s = sceneObject()->child(i)->GetComponent<SlotModule_Symbol>()) _Symbols.emplace_back(s);
}

void ChangeReel::StartSpin() {
    _IsSpin = true;
    if (_Animator) _Animator->SetTrigger("StartSpin");
}
void ChangeReel::StopSpin() {
    _IsSpin = false;
    if (_Animator) _Animator->SetTrigger("StopSpin");
}
void ChangeReel::Show1() {
    _IsSpin = false;
    if (_Animator) _Animator->SetTrigger("Show1");
}
void ChangeReel::Show2() {
    _IsSpin = false;
    if (_Animator) _Animator->SetTrigger("Show2");
}
void ChangeReel::Show3() {
    _IsSpin = false;
    if (_Animator) _Animator->SetTrigger("Show3");
}

void ChangeReel::SetRank(size_t slot, SlotModule_SymbolRank rank) {
    // A slot that is out of range or empty is ignored here and in SetPair; Pair returns a default
    // value for it. The callers rely on this and do not check slots themselves.
    if (slot < _Symbols.size() && _Symbols[slot]) _Symbols[slot]->Rank(rank);
}

void ChangeReel::SetPair(size_t slot, const SlotModule_SymbolAndAttachementRank& pair) {
    if (slot < _Symbols.size() && _Symbols[slot]) _Symbols[slot]->SymbolAndAttachementRank(pair);
}

SlotModule_SymbolAndAttachementRank ChangeReel::Pair(size_t slot) const {
    return slot < _Symbols.size() && _Symbols[slot] ? _Symbols[slot]->SymbolAndAttachementRank()
                                                    : SlotModule_SymbolAndAttachementRank{};
}

void ChangeReel::TurnSymbol(int32_t index) {
    if (_Symbols.size() < 4) return;
    // Slot 3 must take the old rank of slot 2 before slot 2 gets the new one, so the symbols
    // appear to move along by one. If slot 2 shows A and the new symbol is B, slot 3 ends as A and
    // slot 2 as B.
    SetRank(3, _Symbols[2] ? _Symbols[2]->Rank() : SlotModule_SymbolRank{});
    SetRank(2, ReelTool::TransFormToSymbolRank(index));
}

void ChangeReel::_OnSpinLoopStopResult() {
    // Copies slot 1 to slot 3. It runs when the animator leaves the keep-spin state and again when
    // it leaves the stop state, so slot 3 also picks up a rank written to slot 1 in between.
    if (_Symbols.size() >= 4) SetRank(3, _Symbols[1] ? _Symbols[1]->Rank() : SlotModule_SymbolRank{});
}

void ChangeReel::_OnSpinStopResult() {
    _OnSpinLoopStopResult();
}

// The strip runs from the top slot 0 through the _ReelSymbolCount final slots to the front slots
// and the bottom slot, which is the last. With nine slots and a count of 3, the final slots are 1
// to 3, the window top is 4, the front slots are 5 to 7 and the bottom is 8.
SlotModule_SymbolAndAttachementRank ChangeReel::TopSymbol() const {
    return Pair(0);
}

void ChangeReel::BottonSymbol(const SlotModule_SymbolAndAttachementRank& v) {
    if (!_Symbols.empty()) SetPair(_Symbols.size() - 1, v);
}

void ChangeReel::WindoiwTopSymbol(const SlotModule_SymbolAndAttachementRank& v) {
    SetPair(static_cast<size_t>(_ReelSymbolCount) + 1, v);
}

std::vector<SlotModule_SymbolAndAttachementRank> ChangeReel::FinalSymbols() const {
    std::vector<SlotModule_SymbolAndAttachementRank> out;
    for (int32_t i = 1; i <= _ReelSymbolCount; ++i) out.push_back(Pair(static_cast<size_t>(i)));
    return out;
}

void ChangeReel::FrontSymbols(const std::vector<SlotModule_SymbolAndAttachementRank>& v) {
    // Signed, because a strip shorter than the count gives a negative start; nothing is written
    // then. Surplus entries are dropped before the last slot, which belongs to BottonSymbol.
    const int64_t first = static_cast<int64_t>(_Symbols.size()) - 1 - _ReelSymbolCount;
    for (size_t i = 0; i < v.size() && first + static_cast<int64_t>(i) >= 0; ++i)
        if (first + static_cast<int64_t>(i) <= static_cast<int64_t>(_Symbols.size()) - 2)
            SetPair(static_cast<size_t>(first + static_cast<int64_t>(i)), v[i]);
}

void ChangeReel::_InteranlOnSpinStop() {
    // Repeats the start of the strip at its end: with nine slots and a count of 3, slot 0 goes to
    // 8 and slots 1 to 3 go to 5 to 7. This is done before the events, so listeners that read the
    // window see the result.
    BottonSymbol(TopSymbol());
    FrontSymbols(FinalSymbols());
    _OnSpinStop.Invoke();
    _OnFeatureEvent.Invoke(_OrderIndex);
}

void ChangeReel::SymbolRolling(bool isRolling) {
    for (auto& s : _Symbols)
        if (s) s->Roll(isRolling);
}

void ChangeReel::ShakeSpeedSet() {
    if (_Animator) _Animator->SetFloat("Boost", ShakeSpeed);
}

void ChangeReel::ShakeSpeedReset() {
    if (_Animator) _Animator->SetFloat("Boost", 1.0f);
}

void ChangeReel::Slowdown() {
    // Counts its own calls; Roll sets the count back to 0. With valves 2, 4, 6, 8, counts 0 to 2
    // set 2.0, count 3 sets 1.5, 4 and 5 set 1.1, 6 and 7 set 0.7. From 8 on boost stays negative
    // and the animator keeps its last value. The valves must ascend for every step to be reached.
    const int32_t c = SlowdownCount++;
    float boost = -1.0f;
    if (c <= SlowdownValve[0])
        boost = kZazerBoosts[0];
    else if (c < SlowdownValve[1])
        boost = kZazerBoosts[1];
    else if (c < SlowdownValve[2])
        boost = kZazerBoosts[2];
    else if (c < SlowdownValve[3])
        boost = kZazerBoosts[3];
    if (boost > 0 && _Animator) _Animator->SetFloat("Boost", boost);
}

void ChangeReel::ReSetIdleSprite() {
    if (_Symbols.size() < 4) return;
    // Slot 2 gets both a sprite and a rank; slot 3 gets only a sprite and keeps its rank.
    if (_Symbols[2] && _Symbols[2]->_Image) _Symbols[2]->_Image->setSprite(StartSprite);
    SetRank(2, StartSpriteRank);
    if (_Symbols[3] && _Symbols[3]->_Image) _Symbols[3]->_Image->setSprite(IdleSprite);
}

void ChangeReel::Initialize(const std::vector<SlotModule_SymbolAndAttachementRank>& ranks, int32_t GetReelSymbolCount,
                            const SlotModule_SymbolAndAttachementRank& topRanks) {
    // Must be set first, since FrontSymbols and WindoiwTopSymbol work out their slots from it.
    _ReelSymbolCount = GetReelSymbolCount;
    FrontSymbols(ranks);
    if (!ranks.empty()) BottonSymbol(ranks[0]);
    WindoiwTopSymbol(topRanks);
}

std::vector<SlotModule_Symbol*> ChangeReel::GetWindowSymbols() const {
    std::vector<SlotModule_Symbol*> out;
    // The front slots, the same range FrontSymbols writes. The start is held at 0 for short
    // strips, and an empty slot comes back as a null pointer.
    const int64_t first = static_cast<int64_t>(_Symbols.size()) - 1 - _ReelSymbolCount;
    for (int64_t i = std::max<int64_t>(first, 0); i <= static_cast<int64_t>(_Symbols.size()) - 2; ++i)
        out.push_back(_Symbols[static_cast<size_t>(i)].get());
    return out;
}

bool ChangeReel::IsLead() const {
    // Climbs from the reel over its holder to its cell, and is true when that cell is the first
    // child of its parent. Sounds and roll steps go through this one reel, so they happen once and
    // not once per reel.
    platform::SceneObject* holder = sceneObject()->parent();
    platform::SceneObject* cell = holder ? holder->parent() : nullptr;
    platform::SceneObject* parent = cell ? cell->parent() : nullptr;
    return parent && parent->childCount() > 0 && parent->child(0) == cell;
}

void ChangeReel::PlayOneShot(const std::shared_ptr<platform::AudioClip>& clip) {
    if (!clip || !IsLead()) return;
    if (auto* source = GetComponent<platform::AudioSource>()) source->PlayOneShot(clip);
}

void ChangeReel::PlayClip(size_t index) {
    if (index < AudioClip.size()) PlayOneShot(AudioClip[index]);
}

void ChangeReel::PlayStopAudios() {
    if (!IsLead()) return;
    // Stops the source first, so that a sound still running does not overlap the stop clip.
    if (auto* source = GetComponent<platform::AudioSource>()) source->Stop();
    PlayClip(0);
}

void ChangeReel::PlayFianlAudio() {
    PlayOneShot(FinalClip);
}

void ChangeReel::PlayKeepAudios() {
    PlayClip(1);
}

void Zazer_SlotModule_Reel::PlayKeepAudio() {
    if (!IsLead()) return;
    // Cycles through clips 0 to 3. The index also moves on when a clip is missing, so a gap in the
    // list is a silent turn.
    if (_Audio == 4) _Audio = 0;
    PlayClip(static_cast<size_t>(_Audio));
    ++_Audio;
}

void Zazer_SlotModule_Reel::EndCell() {
    platform::SceneObject* holder = sceneObject()->parent();
    platform::SceneObject* cell = holder ? holder->parent() : nullptr;
    if (auto* effect = cell ? cell->GetComponent<AnimationEffect>() : nullptr) effect->End();
}

void Example_SlotModule_Reel::EndCell() {
    platform::SceneObject* holder = sceneObject()->parent();
    platform::SceneObject* cell = holder ? holder->parent() : nullptr;
    if (auto* animator = cell ? cell->GetComponent<platform::Animator>() : nullptr) animator->SetTrigger("Stop");
}

// ---- the roll ----

std::shared_ptr<SlotModule_SlotsResponse> ChangeReelFreeGameResponse() {
    return GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_FreeGameResponse() : nullptr;
}

std::optional<int32_t> ChangeReelRoll::Target(const SlotModule_SlotsResponse& response) {
    // The index comes from the response and is checked against the list before use; without a
    // valid entry there is no target.
    if (response.DllIndex < 0 || static_cast<size_t>(response.DllIndex) >= response.SCRIPT_DATA_ST.size())
        return std::nullopt;
    const auto& entry = response.SCRIPT_DATA_ST[static_cast<size_t>(response.DllIndex)];
    if (!entry.scheme || !entry.symbol) return std::nullopt;
    // Takes the symbol at the first position whose scheme has the change bit, whatever other bits
    // are set. Schemes {1, 34, 32} with symbols {5, 7, 9} give 7, because 34 contains 32. The
    // shorter list limits the search.
    for (size_t i = 0; i < entry.scheme->size() && i < entry.symbol->size(); ++i)
        if ((*entry.scheme)[i] & kZazerChangeScheme) return (*entry.symbol)[i];
    return std::nullopt;
}

void ChangeReelRoll::Play() {
    StartCoroutine(Roll());
}

platform::Routine ChangeReelRoll::Roll() {
    rolling_ = true;
    BGMTrigger = false;
    // Picks one of two endings: 0 fills child 0 as the neighbour and plays Show1, 1 fills child 2
    // and plays Show2.
    const int32_t style = random_.Range(0, 2);
    Reel.clear();
    for (ChangeReel* r : FindReels()) {
        r->SlowdownCount = 0;
        r->ShakeSpeed = ShakeSpeed;
        Reel.emplace_back(r);
    }
    const auto response = ChangeReelFreeGameResponse();
    // Without a response or a target, TempRank keeps its previous value and the reels land on
    // that.
    if (response)
        if (auto target = Target(*response)) TempRank = *target;
    co_await platform::WaitForSeconds{_WaitSpecialEffectTime};
    for (auto& r : Reel)
        if (r) r->StartSpin();
    // Rules out the last candidate for the first turn, as SymbolRollSetAll does not pick
    // PreviousRank.
    PreviousRank = kLastCandidate;
    // RollCount rises only through the animator callbacks, so the deadline ends the roll if those
    // loops do not come.
    const double deadline = platform::Time::time() + _RollWaitLimit;
    co_await platform::WaitUntil{
        [this, deadline] { return RollCount >= RollTimes || platform::Time::time() >= deadline; }};
    _OnStop.Invoke(response);
    for (auto& r : Reel) {
        if (!r) continue;
        r->StopSpin();
        platform::SceneObject* o = r->sceneObject();
        auto rankOf = [](platform::SceneObject* child) {
            return child ? child->GetComponent<SlotModule_Symbol>() : nullptr;
        };
        // Child 1 gets the landing symbol and the neighbour gets RecordRank, which the last turn
        // picked to differ from it. Both are written before the show is triggered, so the show has
        // its final symbols.
        if (o->childCount() > 2) {
            if (auto* near = rankOf(o->child(style == 1 ? 2 : 0)))
                near->Rank(ReelTool::TransFormToSymbolRank(RecordRank));
            if (auto* landing = rankOf(o->child(1))) landing->Rank(ReelTool::TransFormToSymbolRank(TempRank));
        }
        if (style == 0)
            r->Show1();
        else
            r->Show2();
    }
    // Reset only after the wait has read it, so the next roll counts from 0 again.
    RollCount = 0;
    if (ReelTool::TransFormToSymbolRank(TempRank) == SlotModule_SymbolRank::Queen) BGMTrigger = true;
    rolling_ = false;
}

void ChangeReelRoll::SymbolRollSetAll() {
    // Leaving out the previous pick means that two turns in a row never show the same symbol.
    std::vector<int32_t> candidates;
    for (int32_t n = kFirstCandidate; n <= kLastCandidate; ++n)
        if (n != PreviousRank) candidates.push_back(n);
    int32_t pick = candidates[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(candidates.size())))];
    // RollCount is raised at the end, so with RollTimes 10 the last turn is the one that starts at
    // 9. A pick equal to the landing symbol is drawn again there, so the near miss differs from
    // the result. The candidate range needs at least three values, or the second draw could face
    // an empty list.
    if (RollTimes == RollCount + 1) {
        if (pick == TempRank) {
            candidates.erase(std::find(candidates.begin(), candidates.end(), pick));
            pick = candidates[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(candidates.size())))];
        }
        RecordRank = pick;
    }
    for (auto& r : Reel)
        if (r) r->TurnSymbol(pick);
    ++RollCount;
    PreviousRank = pick;
}

void ChangeReelRoll::O5BGM() {
    // Has an effect only after a roll that landed on Queen; Roll clears the trigger when it
    // starts.
    if (BGMTrigger && BGM) BGM->Pause();
}

void ChangeReelRoll::ReSpinStop() {
    if (AudioClip.size() > 3 && AudioClip[3])
        if (auto* source = GetComponent<platform::AudioSource>()) source->PlayOneShot(AudioClip[3]);
}

namespace {

template <class R>
std::vector<ChangeReel*> ZazerReelsUnder(const platform::Transform* root) {
    std::vector<ChangeReel*> out;
    // Without a root the list is empty, and Roll then has no reels to start or stop.
    if (!root) return out;
    for (R* r : root->sceneObject()->template GetComponentsInChildren<R>(false)) out.push_back(r);
    return out;
}

}  // namespace

std::vector<ChangeReel*> Zazer::ReSpin::FindReels() const {
    return ZazerReelsUnder<Zazer_SlotModule_Reel>(_EffectRoot.get());
}

std::vector<ChangeReel*> ReSpin::FindReels() const {
    return ZazerReelsUnder<Example_SlotModule_Reel>(_EffectRoot.get());
}

// ---- the state callbacks ----

void ChangeReelState::OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& info, int) {
    ChangeReel* reel = Reel(animator);
    if (!reel) return;
    if (info.IsName("ReelStartSpin")) {
        reel->_InternalOnSpinStart();
    } else if (info.IsName("ReelKeepSpin")) {
        // The loop count of the state begins again on entry, so the last turn seen must go back to
        // 0 with it.
        _Turn = 0;
        reel->_InternalOnLoopStart();
        if (KeepSound()) reel->PlayKeepAudios();
    }
}

void ChangeReelState::OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo& info, int) {
    ChangeReel* reel = Reel(animator);
    if (!reel || !info.IsName("ReelKeepSpin")) return;
    // The whole part of normalizedTime is the number of finished loops: at 1.02 with _Turn 0 one
    // turn is made, and no more until 2.0. Several loops passed in one frame still make one turn.
    const float loops = std::floor(info.normalizedTime);
    // Written as a negated comparison so that NaN is rejected too; the upper bound keeps the cast
    // below within int32_t.
    if (!(loops > static_cast<float>(_Turn)) || loops > 2.0e9f) return;
    _Turn = static_cast<int32_t>(loops);
    // SymbolRollSetAll turns all the reels and counts one step. If each of five reels called it,
    // RollCount would rise by five per loop.
    if (reel->IsLead())
        if (ChangeReelRoll* roll = Roll()) roll->SymbolRollSetAll();
}

void ChangeReelState::OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& info, int) {
    ChangeReel* reel = Reel(animator);
    if (!reel) return;
    // Leaving a show state is what ends the cell, so a reel that never enters one of the three
    // keeps its cell open.
    if (info.IsName("ReelKeepSpin"))
        reel->_OnSpinLoopStopResult();
    else if (info.IsName("ReelStopSpin"))
        reel->_OnSpinStopResult();
    else if (info.IsName("ReelShow1") || info.IsName("ReelShow2") || info.IsName("ReelShow3"))
        reel->EndCell();
}

ChangeReel* Zazer_ReelState::Reel(platform::Animator* animator) {
    // The first reel found is cached and later animators are not looked at, so one state object
    // must stay with one animator.
    if (!reels && animator) reels = animator->GetComponent<Zazer_SlotModule_Reel>();
    return reels.get();
}

ChangeReelRoll* Zazer_ReelState::Roll() {
    // Looked up by object name and tried again on each call until found; the object must be named
    // exactly "ReSpin" and carry this variant's component.
    if (!respin)
        if (auto* o = platform::SceneObject::Find("ReSpin")) respin = o->GetComponent<Zazer::ReSpin>();
    return respin.get();
}

ChangeReel* Example_ReelState::Reel(platform::Animator* animator) {
    if (!reels && animator) reels = animator->GetComponent<Example_SlotModule_Reel>();
    return reels.get();
}

ChangeReelRoll* Example_ReelState::Roll() {
    // Uses the same object name as the Zazer state; the component type tells the two variants
    // apart.
    if (!respin)
        if (auto* o = platform::SceneObject::Find("ReSpin")) respin = o->GetComponent<ReSpin>();
    return respin.get();
}

void RegisterChangeReelStates() {
    // Animator data refers to the states by these strings, so they must stay the same even if a
    // class is renamed.
    platform::StateMachineBehaviourRegistry::Register<Zazer_ReelState>("Zazer_ReelState");
    platform::StateMachineBehaviourRegistry::Register<Example_ReelState>("Example_ReelState");
}

}  // namespace SlotModule
