/*
 * Runs one spin of the inner reels from two sides. A coroutine sets the target symbols, starts the
 * reels one after another, asks for their stops and waits until they have reported back. Meanwhile
 * the animation states drive the pictures: a loop of the spin state turns the strip by one symbol,
 * and leaving a stop state lowers the spin flag, puts the target symbols into the window and
 * raises the event that the coroutine counts. The two sides meet only in that event, the flag and
 * the animator's triggers and Boost value, so state and trigger names must match the animator's.
 */
#include "events/boards/ticket_games/JackAdventureReels.h"

#include <cmath>

#include "events/boards/ticket_games/JackAdventureGamePlayer.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "slot/core/SlotModule_SlotParameters.h"

namespace {

// The pointer is borrowed from the proxy and is null without one, so callers test it before use.
const JackAdventureWheelGameParameter* JackAdventureReelsParameter() {
    if (!JackAdventureGameProxy::IsExist()) return nullptr;
    return JackAdventureGameProxy::Instance()->_WheelGameParameter.get();
}

// Gives 0 when the proxy or its machine data is absent; Spin then starts no reel.
int32_t JackAdventureReelsCount() {
    if (!JackAdventureGameProxy::IsExist() || !JackAdventureGameProxy::Instance()->_SlotsMachineParameter) return 0;
    return static_cast<int32_t>(JackAdventureGameProxy::Instance()->_SlotsMachineParameter->ReelCount());
}

}  // namespace

// ---- the reel ----

void JackAdventure_Reel::FindParts() {
    // Indexes into _Symbols count only the children that carry an Image. Clearing the list first
    // lets the search be repeated without doubling it.
    _Animator = GetComponent<platform::Animator>();
    _Symbols.clear();
    for (int32_t i = 0; i < transform()->childCount(); ++i)
        if (auto* image = transform()->GetChild(i)->sceneObject()->GetComponent<platform::Image>())
            _Symbols.emplace_back(image);
}

std::vector<int32_t> JackAdventure_Reel::TopIndexes() const {
    return _Symbols.empty() ? std::vector<int32_t>{} : std::vector<int32_t>{0};
}
// Starts at 1 because image 0 is the top. The size check drops images that a short reel lacks, so
// Sprites and SetSprites can index without a test of their own.
std::vector<int32_t> JackAdventure_Reel::FinalIndexes() const {
    std::vector<int32_t> at;
    for (int32_t i = 1; i <= _ReelSymbolCount && i < static_cast<int32_t>(_Symbols.size()); ++i) at.push_back(i);
    return at;
}
std::vector<int32_t> JackAdventure_Reel::WindowTopIndexes() const {
    std::vector<int32_t> at;
    for (int32_t i : {2, 3})
        if (i < static_cast<int32_t>(_Symbols.size())) at.push_back(i);
    return at;
}
// With 6 images these are 2 and 3, the same two that WindowTopIndexes gives, so writing one role
// there overwrites the other.
std::vector<int32_t> JackAdventure_Reel::BackIndexes() const {
    const int32_t n = static_cast<int32_t>(_Symbols.size());
    if (n < 4) return {};
    return {n - 4, n - 3};
}
// The window ends just above the bottom image: 6 images and a window of 1 give image 4 alone, 7
// images and a window of 2 give 4 and 5.
std::vector<int32_t> JackAdventure_Reel::FrontIndexes() const {
    const int32_t n = static_cast<int32_t>(_Symbols.size());
    std::vector<int32_t> at;
    for (int32_t i = n - 1 - _ReelSymbolCount; i <= n - 2; ++i)
        if (i >= 0) at.push_back(i);
    return at;
}
std::vector<int32_t> JackAdventure_Reel::BottomIndexes() const {
    return _Symbols.empty() ? std::vector<int32_t>{} : std::vector<int32_t>{static_cast<int32_t>(_Symbols.size()) - 1};
}

// A missing image yields a null entry instead of being skipped, so entry k still belongs to at[k].
std::vector<std::shared_ptr<platform::Sprite>> JackAdventure_Reel::Sprites(const std::vector<int32_t>& at) const {
    std::vector<std::shared_ptr<platform::Sprite>> out;
    for (int32_t i : at)
        out.push_back(_Symbols[static_cast<size_t>(i)] ? _Symbols[static_cast<size_t>(i)]->sprite() : nullptr);
    return out;
}

// Pairs by position and stops at the shorter list; images left without a sprite keep their
// picture.
void JackAdventure_Reel::SetSprites(const std::vector<int32_t>& at,
                                    const std::vector<std::shared_ptr<platform::Sprite>>& sprites) {
    for (size_t k = 0; k < at.size() && k < sprites.size(); ++k)
        if (auto& image = _Symbols[static_cast<size_t>(at[k])]) image->setSprite(sprites[k]);
}

std::vector<platform::Image*> JackAdventure_Reel::GetWindowSymbols() const {
    std::vector<platform::Image*> out;
    for (int32_t i : FrontIndexes()) out.push_back(_Symbols[static_cast<size_t>(i)].get());
    return out;
}

void JackAdventure_Reel::Initialize(const std::vector<JackRank>& ranks, int32_t GetReelSymbolCount, JackRank topRank,
                                    JackRank buttonRank) {
    // The window holds 1 or 2 symbols: 0 becomes 1 and 5 becomes 2. The limit also keeps
    // _ReelSymbolCount + 2, at most 4, inside the six ranks that TurnSymbol shifts.
    _ReelSymbolCount = GetReelSymbolCount > 0 ? std::min(GetReelSymbolCount, 2) : 1;
    _CurrentReelRank.assign(6, JackRank{});
    if (!ranks.empty()) _CurrentReelRank[static_cast<size_t>(_ReelSymbolCount)] = ranks[0];
    _CurrentReelRank[static_cast<size_t>(_ReelSymbolCount + 1)] = topRank;
    _CurrentReelRank[static_cast<size_t>(_ReelSymbolCount + 2)] = topRank;
    _CurrentReelRank[5] = buttonRank;
    FrontSymbols(GetSprites(ranks, "normal"));
    BottonSymbol({GetSprite(buttonRank, "normal")});
    WindoiwTopSymbol({GetSprite(topRank, "normal"), GetSprite(topRank, "normal")});
}

void JackAdventure_Reel::StartSpin() {
    _IsSpin = true;
    if (!_Animator) return;
    // An animator trigger stays set until a transition uses it, so a leftover StopSpin would end
    // the new spin early.
    _Animator->ResetTrigger("StopSpin");
    _Animator->SetTrigger("StartSpin");
}

// Only asks the animator to stop. _IsSpin stays true until JackAdventure_ReelState sees the stop
// state end.
void JackAdventure_Reel::StopSpin() {
    if (_Animator) _Animator->SetTrigger("StopSpin");
}

void JackAdventure_Reel::ToListenStopSpin() {
    if (_Animator) _Animator->SetTrigger("ListenStopSpin");
}

// On a 6-image reel with a window of 1 this writes image 1, while the turns write images 2 to 5.
// The target can therefore be set before the spin and is still there at its end.
void JackAdventure_Reel::SetFinalSymbol(const std::vector<JackRank>& ranks) {
    FinalSymbols(GetSprites(ranks, "normal"));
}

// Null for a rank without an identity and for a type other than the three names tested here.
std::shared_ptr<platform::Sprite> JackAdventure_Reel::GetSprite(JackRank rank, const std::string& type) {
    const JackAdventureWheelGameParameter* p = JackAdventureReelsParameter();
    const JackAdventureSymbolIdentities* id = p ? p->IdentityOf(rank) : nullptr;
    if (!id) return nullptr;
    if (type == "normal") return id->_NormalSprite;
    if (type == "black") return id->_BlackSprite;
    if (type == "roll") return id->_RollSprite;
    return nullptr;
}

std::vector<std::shared_ptr<platform::Sprite>> JackAdventure_Reel::GetSprites(const std::vector<JackRank>& ranks,
                                                                              const std::string& type) {
    std::vector<std::shared_ptr<platform::Sprite>> out;
    for (JackRank r : ranks) out.push_back(GetSprite(r, type));
    return out;
}

// Reads the strip at startpos and the entry after it, then steps the position back by one. On a
// strip of 5, position 0 gives entries 0 and 1 and the next position 4; position 4 gives entries 4
// and 0 and the next position 3.
JackAdventure_Reel::JackAdventureReelData JackAdventure_Reel::CallGetNextRoll(int32_t startpos,
                                                                              int32_t maxrange) const {
    JackAdventureReelData step;
    const JackAdventureWheelGameParameter* p = JackAdventureReelsParameter();
    // Without a strip for this reel the step stays empty: null sprites and position 0.
    if (!p || _OrderIndex < 0 || _OrderIndex >= static_cast<int32_t>(p->RollInfo().size())) return step;
    const auto& strip = p->RollInfo()[static_cast<size_t>(_OrderIndex)]._Ranks;
    const int32_t length = static_cast<int32_t>(strip.size());
    if (length == 0) return step;
    const int32_t at = startpos >= 0 && startpos < length ? startpos : 0;
    step.rank = strip[static_cast<size_t>(at)];
    step.nextRank = strip[static_cast<size_t>(GetNextStartPos(at, length))];
    step.sprite = GetSprite(step.rank, "roll");
    step.nextSprite = GetSprite(step.nextRank, "roll");
    step.reelStartPos = at - 1;
    // A maxrange of 1 or more sets the wrap point in place of the strip's length; TurnSymbol
    // passes 0 and so wraps at the strip's end.
    if (step.reelStartPos < 0) step.reelStartPos = maxrange >= 1 ? maxrange - 1 : length - 1;
    return step;
}

// Moves the pictures on by one place: window to bottom, the second back image to the window, then
// two strip entries into the back. A role is read before it is overwritten; filling the back first
// would send the new symbol straight into the window.
void JackAdventure_Reel::TurnSymbol(int32_t) {
    const auto front = FrontSymbols();
    if (!front.empty()) BottonSymbol({front[0]});
    const JackAdventureReelData step = CallGetNextRoll(_ReelStartPos, 0);
    const auto back = BackSymbols();
    if (back.size() >= 2) FrontSymbols({back[1]});
    // The ranks follow the sprites. With a window of 1, slot 1 takes slot 2, then slots 2 and 3
    // take the new nextRank and rank; _InteranlOnSpinStop later reads slot 2 for the bottom image.
    const size_t s = static_cast<size_t>(_ReelSymbolCount);
    _CurrentReelRank[s] = _CurrentReelRank[s + 1];
    _CurrentReelRank[s + 1] = step.nextRank;
    _CurrentReelRank[s + 2] = step.rank;
    _NewBackSymbols = {step.nextSprite, step.sprite};
    BackSymbols(_NewBackSymbols);
    _ReelStartPos = step.reelStartPos;
}

void JackAdventure_Reel::_InteranlOnSpinStop() {
    // Back and top are copied before the first write because on a 6-image reel the window-top
    // images are also the back images.
    const auto back = BackSymbols();
    const auto top = TopSymbol();
    WindoiwTopSymbol({back.size() >= 2 ? back[1] : nullptr, top.empty() ? nullptr : top[0]});
    BottonSymbol({GetSprite(_CurrentReelRank[static_cast<size_t>(_ReelSymbolCount + 1)], "normal")});
    FrontSymbols(FinalSymbols());
    // The events come last, so listeners find the pictures already settled.
    _OnSpinStop.Invoke();
    _OnFeatureEvent.Invoke(_OrderIndex);
}

// ---- the state behaviour ----

void JackAdventure_ReelState::OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                                           int) {
    if (!_JackAdventure_Reel && animator) _JackAdventure_Reel = animator->GetComponent<JackAdventure_Reel>();
    if (!_JackAdventure_Reel || !stateInfo.IsName(kLoopState)) return;
    _Turn = 0;
    _JackAdventure_Reel->IsKeep(true);
}

void JackAdventure_ReelState::OnStateUpdate(platform::Animator*, const platform::AnimatorStateInfo& stateInfo, int) {
    if (!_JackAdventure_Reel || !stateInfo.IsName(kLoopState)) return;
    // The whole part of normalizedTime counts finished loops: 3.4 means three done and the fourth
    // 40% through. NaN fails the comparison below, and the upper limit keeps the cast to int32_t
    // in range.
    const float loops = std::floor(stateInfo.normalizedTime);
    // one turn per update at most: a jump over two loops still turns once
    if (!(loops > static_cast<float>(_Turn)) || loops > 2.0e9f) return;
    _Turn = static_cast<int32_t>(loops);
    _JackAdventure_Reel->TurnSymbol(_Turn);
}

void JackAdventure_ReelState::OnStateExit(platform::Animator*, const platform::AnimatorStateInfo& stateInfo, int) {
    if (!_JackAdventure_Reel) return;
    if (stateInfo.IsName(kLoopState)) {
        _JackAdventure_Reel->_InternalOnLoopStop();
        _JackAdventure_Reel->IsKeep(false);
    } else if (stateInfo.IsName(kStopState) || stateInfo.IsName(kListenStopState)) {
        // The flag falls before the stop events are raised, so a listener that asks IsSpin gets
        // false.
        _JackAdventure_Reel->IsSpin(false);
        _JackAdventure_Reel->_InteranlOnSpinStop();
    }
}

// ---- the spin player ----

void JackAdventure_SpinPlayer::Play(int32_t round) {
    StartCoroutine(Spin(round));
}

// With the default times and three reels, the starts take 0.3 s (the wait follows the last reel
// too) and the loop wait 0.5 s, so the first stop is asked for after about 0.8 s.
platform::Routine JackAdventure_SpinPlayer::Spin(int32_t round) {
    currentRound = round;
    // Shared with the listeners, so the counter lives as long as one of them does, even if this
    // coroutine ends early.
    auto stops = std::make_shared<int32_t>(0);
    _curStopReel.clear();
    const JackAdventureServerData* data =
        JackAdventureServerData::IsExist() ? JackAdventureServerData::Instance() : nullptr;
    const JackAdventureTicketData* target = data ? data->Round(round) : nullptr;
    JackAdventureGamePlayer* player =
        JackAdventureGamePlayer::IsExist() ? JackAdventureGamePlayer::Instance() : nullptr;
    const int32_t count = JackAdventureReelsCount();
    // a round that cannot be spun (fewer symbols than reels, a symbol without an identity) ends at once
    bool bad = !target || !player || static_cast<int32_t>(target->innerObj.size()) < count;
    if (!bad && JackAdventureReelsParameter())
        for (int32_t i = 0; i < count; ++i)
            if (!JackAdventureReelsParameter()->IdentityOf(target->innerObj[static_cast<size_t>(i)])) bad = true;
    if (bad) {
        Debug::LogError("[JackAdventure] round " + std::to_string(round) + " has no symbol for every reel");
        // Raised on this way out too, so that a listener waiting for the round's end still hears
        // of it.
        _OnStop.Invoke();
        co_return;
    }
    std::vector<std::pair<platform::Ref<JackAdventure_Reel>, int32_t>> listeners;
    for (int32_t i = 0; i < count; ++i) {
        JackAdventure_Reel* reel = nullptr;
        for (auto& r : player->_JackAdventure_Reel)
            if (r && r->_OrderIndex == i) {
                reel = r.get();
                break;
            }
        if (!reel) continue;
        reel->SetFinalSymbol({target->innerObj[static_cast<size_t>(i)]});
        // Added before StartSpin so that no stop can go uncounted; the id is kept for the removal
        // below.
        listeners.emplace_back(reel, reel->_OnSpinStop.AddListener([stops] { ++*stops; }));
        if (reel->_Animator) reel->_Animator->SetFloat("Boost", _SpinSpeed);
        InitialReelSpeed = _SpinSpeed;
        _curStopReel.emplace_back(reel);
        reel->StartSpin();
        if (_StartSpinDuration > 0) co_await platform::WaitForSeconds{_StartSpinDuration};
    }
    co_await platform::WaitUntil{[this] {
        for (auto& r : _curStopReel)
            if (r && !r->IsSpin()) return false;
        return true;
    }};
    co_await platform::WaitForSeconds{_LoopDuration};
    co_await StopReels(target->isListen);
    // every started reel reports its stop; a reel gone with the scene counts as stopped
    co_await platform::WaitWhile{[this, stops] {
        int32_t alive = 0;
        for (auto& r : _curStopReel)
            if (r) ++alive;
        return *stops < alive;
    }};
    // Listen scales Boost, by default from 4 to 2; the starting speed is put back once the reels
    // have stopped.
    for (auto& r : player->_JackAdventure_Reel) {
        if (!r || !r->_Animator) continue;
        if (r->_Animator->GetFloat("Boost") != InitialReelSpeed) r->_Animator->SetFloat("Boost", InitialReelSpeed);
    }
    // Listeners left in place would pile up, one more on the reel with every round.
    for (auto& [reel, id] : listeners)
        if (reel) reel->_OnSpinStop.RemoveListener(id);
    if (WaitScatterHintEnd) {
        co_await platform::NextFrame{};
        // Only effects below this object hold the round; one parented elsewhere is not waited for.
        co_await platform::WaitUntil{
            [this] { return sceneObject()->GetComponentsInChildren<AnimationEffect>().empty(); }};
    }
    co_await platform::WaitForSeconds{_FinalDuration};
    _OnStop.Invoke();
}

platform::Routine JackAdventure_SpinPlayer::StopReels(bool listen) {
    JackAdventureGamePlayer* player =
        JackAdventureGamePlayer::IsExist() ? JackAdventureGamePlayer::Instance() : nullptr;
    if (player) {
        // A copy, because the player's list could change while this coroutine is suspended between
        // two stops.
        const std::vector<platform::Ref<JackAdventure_Reel>> reels = player->_JackAdventure_Reel;
        const int32_t count = static_cast<int32_t>(reels.size());
        for (const auto& reel : reels) {
            if (!reel) continue;
            // The last reel is told by its _OrderIndex, not by its place in the list. Only it gets
            // the listen stop, and no pause follows it.
            const bool last = reel->_OrderIndex + 1 == count;
            if (listen && last) {
                co_await Listen(reel);
            } else {
                reel->StopSpin();
            }
            if (_StopSpinDuration > 0 && !last) co_await platform::WaitForSeconds{_StopSpinDuration};
        }
    }
    _OnAllStopReel.Invoke();
    co_await platform::NextFrame{};
}

platform::Routine JackAdventure_SpinPlayer::Listen(platform::Ref<JackAdventure_Reel> reel) {
    _OnListen.Invoke();
    if (reel && reel->_Animator) reel->_Animator->SetFloat("Boost", reel->_Animator->GetFloat("Boost") * ReelMulti);
    // Real time, so a changed time scale does not stretch or shorten the wait. The reel is tested
    // again afterwards because it may have gone meanwhile.
    co_await platform::WaitForSecondsRealtime{_ListenDuration};
    if (reel) reel->ToListenStopSpin();
}

// Acts only when the reel's target in the current round is King. The event is raised even if no
// reel can then be found for the effect.
void JackAdventure_SpinPlayer::ReelStopEvent(int32_t orderIndex) {
    const JackAdventureServerData* data =
        JackAdventureServerData::IsExist() ? JackAdventureServerData::Instance() : nullptr;
    const JackAdventureTicketData* round = data ? data->Round(currentRound) : nullptr;
    if (!round || orderIndex < 0 || orderIndex >= static_cast<int32_t>(round->innerObj.size())) return;
    if (round->innerObj[static_cast<size_t>(orderIndex)] != JackRank::King) return;
    _OnStopInJack.Invoke();
    if (!JackAdventureGamePlayer::IsExist()) return;
    for (auto& r : JackAdventureGamePlayer::Instance()->_JackAdventure_Reel)
        if (r && r->_OrderIndex == orderIndex) {
            // The effect is placed at the reel's parent, or at the reel itself when it has none.
            platform::Transform* parent = r->transform()->parent();
            if (Effect* e = PlayEffect(_EffectName, parent ? parent->sceneObject() : r->sceneObject())) e->Play();
            break;
        }
}

// Fetches the effect without starting it; the caller must call Play and must expect null for an
// empty name, a missing object or no pool.
Effect* JackAdventure_SpinPlayer::PlayEffect(const std::string& _effectName, platform::SceneObject* gameObject) {
    if (_effectName.empty() || !gameObject || !EffectPool::IsExist()) return nullptr;
    Effect* effect = EffectPool::Instance()->GetEffect(_effectName, gameObject->transform(),
                                                       _EffectRoot ? _EffectRoot.get() : transform());
    return effect;
}
