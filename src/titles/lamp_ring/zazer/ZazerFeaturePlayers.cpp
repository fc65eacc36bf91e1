/*
 * Moves a won feature game from the first entry of a two-entry response to the second, plays the
 * effects that end a feature or hint at one, and picks the small sounds. TablePlay and WinPlay
 * work on the same shared response at different times, and WinPlay relies on the pos and rank that
 * TablePlay leaves on entry 0. The finish and the hint are coroutines that start a pooled effect,
 * then wait for a member its stop listener changes or for a deadline. Both raise _OnPass when
 * there is nothing to show and _OnStop when done, so a chain has to listen to both.
 */
#include "titles/lamp_ring/zazer/ZazerFeaturePlayers.h"

#include <cstdlib>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/GameObjectPool.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"

namespace SlotModule {

namespace {

constexpr int32_t kZazerFinishSymbol = 4;

// The size test covers the callers' use of entry 1 and the last test covers their use of
// featureGame[0], so both may index without checks of their own. index names the entry that must
// be current: 0 for TablePlay, 1 for WinPlay.
bool ZazerHandOverApplies(const SlotModule_SlotsResponse& r, int32_t index) {
    if (r.SCRIPT_DATA_ST.size() < 2 || r.DllIndex != index) return false;
    const auto& first = r.SCRIPT_DATA_ST[0].prize.featureGame;
    return first && !first->empty();
}

bool ZazerQueenInWindow() {
    if (!SlotsMachine::IsExist()) return false;
    for (SlotModule_Symbol* s : SlotsMachine::Instance()->SlotModule_GetWindowSymbols())
        if (s && s->Rank() == SlotModule_SymbolRank::Queen) return true;
    return false;
}

}  // namespace

// ---- the hand-over ----

void ChangeResponseHandOver::TablePlay(const std::shared_ptr<SlotModule_SlotsResponse>& response) {
    if (response && ZazerHandOverApplies(*response, 0)) {
        FEATURE_GAME_DATA_ST& e0 = (*response->SCRIPT_DATA_ST[0].prize.featureGame)[0];
        // The new record takes over times and featureIdx, while pos and rank hold zeros until
        // WinPlay copies the real ones. With times 8 on entry 0, entry 1 ends with times 8 and
        // entry 0 with 0.
        FEATURE_GAME_DATA_ST e1;
        e1.times = e0.times;
        e1.win = 0;
        e1.featureIdx = e0.featureIdx;
        e1.pos = std::vector<int32_t>{0, 0, 0};
        e1.rank = std::vector<int32_t>{0, 0, 0};
        response->SCRIPT_DATA_ST[1].prize.featureGame = std::vector<FEATURE_GAME_DATA_ST>{e1};
        // e0 is a reference into the response, so this must follow the copy above. The record
        // itself stays, because WinPlay reads its pos and rank.
        e0.times = 0;
    }
    _OnStop.Invoke(response);
}

void ChangeResponseHandOver::WinPlay(const std::shared_ptr<SlotModule_SlotsResponse>& response) {
    if (response && ZazerHandOverApplies(*response, 1)) {
        const FEATURE_GAME_DATA_ST& e0 = (*response->SCRIPT_DATA_ST[0].prize.featureGame)[0];
        auto& second = response->SCRIPT_DATA_ST[1].prize.featureGame;
        if (second && !second->empty()) {
            (*second)[0].rank = e0.rank;
            (*second)[0].pos = e0.pos;
        }
        // a result without feature records has no first record to mark
        if (!response->FeatureGameResult.empty()) {
            auto& f = response->FeatureGameResult[0];
            if (auto cells = ReelTool::Transportation(e0.pos)) f.Position = *cells;
            if (auto ranks = ReelTool::TransFormToSymbolRank(e0.rank)) f.LineSymbolRanks = *ranks;
        }
    }
    _OnStop.Invoke(response);
}

// ---- the finish ----

void ZazerFinishEffect::Play(double score, const std::string& title) {
    _OnStringKey.Invoke(title);
    _TotalWin.Invoke(score);
    sceneObject()->SetActive(true);
    if (!_Animator) _Animator = GetComponent<platform::Animator>();
    if (_Animator) _Animator->SetTrigger("Exit");
}

bool ZazerFinishPlayer::ShowsFinish(const SlotModule_SlotsResponse& response) {
    const auto* entry = response.GetCurSCRIPT_DATA_ST();
    if (!entry || !entry->symbol) return false;
    for (int32_t n : *entry->symbol)
        if (n == kZazerFinishSymbol) return true;
    return false;
}

void ZazerFinishPlayer::Play(const std::shared_ptr<SlotModule_SlotsResponse>& response) {
    if (!response || !ShowsFinish(*response)) {
        _OnPass.Invoke(response);
        return;
    }
    StartCoroutine(Finish(response));
}

// The response is taken by value so that the coroutine holds its own share of it across the wait.
platform::Routine ZazerFinishPlayer::Finish(std::shared_ptr<SlotModule_SlotsResponse> response) {
    const bool queen = ZazerQueenInWindow();
    _OnStart.Invoke();
    // Set before PlayBasicEffect, which turns it true when no effect comes from the pool. With
    // HasTransitionEffect false it starts true and the wait below has nothing to wait for.
    _TransitionEffectStop = !HasTransitionEffect;
    if (HasBasicEffect) PlayBasicEffect(queen ? 1 : 0);
    const SlotType kind = RandEngineProxy::IsExist() ? RandEngineProxy::Instance()->GameSlotType() : SlotType::MainGame;
    const auto& main = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
    // The main scene's toFree looks for a record with FeatureID 1, so zeroing the pair here keeps
    // the same free game from being started again from the old result.
    if (kind != SlotType::MainGame && main && main->FeatureGameResult.size() == 2 &&
        main->FeatureGameResult[0].FeatureID == 1) {
        for (auto& f : main->FeatureGameResult) {
            f.FeatureID = 0;
            f.LineSymbolRanks.clear();
        }
    }
    const size_t clip = queen ? 1 : 0;
    if (clip < AudioClip.size() && AudioClip[clip])
        if (auto* source = GetComponent<platform::AudioSource>()) source->PlayOneShot(AudioClip[clip]);
    const double deadline = platform::Time::time() + _EffectWaitLimit;
    co_await platform::WaitUntil{
        [this, deadline] { return _TransitionEffectStop || platform::Time::time() >= deadline; }};
    _OnStop.Invoke(response);
}

void ZazerFinishPlayer::PlayBasicEffect(int32_t Mode) {
    platform::Transform* root = _effectRoot ? _effectRoot.get() : sceneObject()->transform();
    platform::SceneObject* o =
        GameObjectPool::IsExist() ? GameObjectPool::Instance()->GetGameObject(EffectName(), root, root) : nullptr;
    auto* effect = o ? o->GetComponent<ZazerFinishEffect>() : nullptr;
    if (!effect) {
        Debug::LogError(std::string("ZazerFinishPlayer: no pooled \"") + EffectName() + "\"; the finish goes on");
        // Without this, Finish could wait until its deadline for an effect that was not started.
        _TransitionEffectStop = true;
        return;
    }
    platform::Ref<platform::SceneObject> objectRef = o;
    platform::Ref<ZazerFinishPlayer> self = this;
    platform::Ref<ZazerFinishEffect> effectRef = effect;
    const bool drop = DropsListeners();
    // The listener may run after the player or the effect object is gone, so it holds Refs and
    // tests them; drop is copied beforehand because DropsListeners needs a live player.
    effect->_OnEffectStop.AddListener([objectRef, self, effectRef, drop] {
        if (objectRef && GameObjectPool::IsExist()) GameObjectPool::Instance()->DesGameObject(objectRef.get(), 0.0f);
        if (self) self->_TransitionEffectStop = true;
        if (drop && effectRef) effectRef->_OnEffectStop.RemoveAllListeners();
    });
    if (auto* animator = o->GetComponent<platform::Animator>()) animator->SetFloat("Boost", Mode == 1 ? 0.15f : 0.5f);
    // Outside the main game the amount is the free game's total plus its current score, for
    // example 1200 and 300 show 1500, or the total alone when the sum has no value. With no
    // response it stays 0.
    double amount = 0;
    const SlotType kind = RandEngineProxy::IsExist() ? RandEngineProxy::Instance()->GameSlotType() : SlotType::MainGame;
    if (GameProxy::IsExist()) {
        if (kind != SlotType::MainGame) {
            if (const auto& free = GameProxy::Instance()->SlotModule_FreeGameResponse())
                amount = AnswerValue::Sum(free->TotalScore, free->CurrentScore).value_or(free->TotalScore);
        } else if (const auto& main = GameProxy::Instance()->SlotModule_Response()) {
            amount = main->TotalScore;
        }
    }
    effect->Play(amount, Title);
}

// ---- sounds ----

void LineTurnAudios::Play() {
    if (AudioSource) AudioSource->Stop();
    const auto& main = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
    // the result keeps no difference between an absent and an empty line list: either has no lines
    if (!main || main->LinePayResults.empty()) return;
    const size_t clip = lineMusicType ? 1 : 0;
    if (AudioSource && clip < LineAudioClip.size() && LineAudioClip[clip])
        AudioSource->PlayOneShot(LineAudioClip[clip]);
    // The turn moves on even when the clip is missing. Starting from false, three calls with lines
    // use clips 0, 1 and 0.
    lineMusicType = !lineMusicType;
}

// ---- the hint ----

int64_t HintPlayer::HintFlag() const {
    if (scriptST.size() < 2) return 0;
    auto it = scriptST[1].sp.find("hint_flag");
    if (it == scriptST[1].sp.end()) return 0;
    const platform::Json& v = it->second;
    // a number beyond 64 bits is no flag
    if (v.is_number()) return AnswerValue::Of<int64_t>(v).value_or(0);
    // strtoll reads leading digits, so "1" gives 1 and text without a number gives 0, which Play
    // takes as no hint.
    if (v.is_string()) return std::strtoll(v.get<std::string>().c_str(), nullptr, 10);
    return 0;
}

void HintPlayer::Play() {
    if (HintFlag() < 1) {
        _OnPass.Invoke();
        return;
    }
    StartCoroutine(Hint());
}

platform::Routine HintPlayer::Hint() {
    _OnStart.Invoke();
    platform::Transform* root = _EffectRoot ? _EffectRoot.get() : sceneObject()->transform();
    Effect* effect = EffectPool::IsExist() ? EffectPool::Instance()->GetEffect(EffectLogoName, root, root) : nullptr;
    if (!effect) {
        Debug::LogError("DragonPlayer: no pooled \"" + EffectLogoName + "\"; the hint is skipped");
    } else {
        ++count_;
        platform::Ref<HintPlayer> self = this;
        // A stop after the deadline finds count_ already at 0. Going to -1 would let the next
        // hint's increment reach 0 and end its wait at once.
        effect->OnStop().AddListener([self] {
            if (self && self->count_ > 0) --self->count_;
        });
        effect->Play();
        const double deadline = platform::Time::time() + _EffectWaitLimit;
        co_await platform::WaitUntil{[this, deadline] { return count_ == 0 || platform::Time::time() >= deadline; }};
        count_ = 0;
    }
    _OnStop.Invoke();
}

}  // namespace SlotModule

namespace Zazer {

void PlayEffectAudio::PlayAudio(int32_t index) {
    // index counts from 1, so 2 plays _audionClip[1]; 0, negative numbers and numbers past the
    // list play nothing.
    if (index < 1 || static_cast<size_t>(index) > _audionClip.size() || !_audio) return;
    if (_audionClip[static_cast<size_t>(index - 1)]) _audio->PlayOneShot(_audionClip[static_cast<size_t>(index - 1)]);
}

}  // namespace Zazer
