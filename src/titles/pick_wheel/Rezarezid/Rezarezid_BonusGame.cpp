/*
 * Runs a pick bonus from the response objects that GameProxy holds: items on a board are picked
 * and revealed, wins are shown, keys are counted down and a scene change books the collected win.
 * The board keeps items, buttons and animators in lists that share one index. A button's
 * interactable flag marks an item as still unpicked, and automatic picks and both end-of-round
 * reveals rely on it. Some steps write back into the shared responses, so how often they are
 * called matters. Waits for effects have a time limit, so the flow goes on even if an effect never
 * reports its end.
 */
#include "titles/pick_wheel/Rezarezid/Rezarezid_BonusGame.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "titles/TitleAmounts.h"

namespace SlotModule {

// The result is the shared response itself, not a copy: what PlaySelectPrize or
// ClearBonusGameReponse changes in it is seen by later readers. It is null without a GameProxy, so
// callers test it.
RezarezidBonus RezarezidCurrentBonus() {
    return GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_BonusGameResponse() : nullptr;
}

namespace {

std::shared_ptr<SlotModule_SlotsResponse> RezarezidMainResponse() {
    return GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
}

// A missing member, a JSON null and a parent that is no object all give nullptr, so one test
// covers them. The pointer refers into `object` and must not outlive it.
const platform::Json* RezarezidMember(const platform::Json& object, const char* name) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(name);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

}  // namespace

// ---- one item ----

void Rezarezid_BonusItem::PlaySelect() {
    // Without an effect the flag starts out true, so WaitEffect raises _OnStop without waiting.
    _EffectStop = !HasEffect;
    auto bonus = RezarezidCurrentBonus();
    const bool exit = bonus && bonus->BonusChooseData.Exit >= 1;
    // Entry 0 is for a prize and entry 1 for the exit, in both the trigger list and the audio
    // list.
    const size_t which = exit ? 1 : 0;
    const BonusGameDataParameter* data = _BonusController ? _BonusController->BonusData().get() : nullptr;
    if (animator && data && which < data->_AnimatorTrigger.size()) animator->SetTrigger(data->_AnimatorTrigger[which]);
    if (audio && data && which < data->_Audio.size() && data->_Audio[which]) audio->PlayOneShot(data->_Audio[which]);
    if (!exit && text && bonus) ShowTitleAmount(*text, bonus->BonusChooseData.Win);
    StartCoroutine(WaitEffect());
}

void Rezarezid_BonusItem::PlaySelectPrize() {
    _EffectStop = !HasEffect;
    auto bonus = RezarezidCurrentBonus();
    const int32_t multi = bonus ? bonus->BonusChooseData.Multi : 0;
    // The trigger name is built from the multiplier, so Multi 3 fires "Selected_x3"; without a
    // bonus response it is "Selected_x0".
    if (animator) animator->SetTrigger("Selected_x" + std::to_string(multi));
    StartCoroutine(WaitEffect());
}

// The value itself is the index into PrizeTriggers: 2 fires the third trigger. The range is tested
// in 64 bits before the cast, so a large value cannot wrap into a valid index.
void Rezarezid_BonusItem::PlayNotSelectTrigger(int64_t TriggerIndex) {
    if (TriggerIndex < 0 || static_cast<uint64_t>(TriggerIndex) >= PrizeTriggers.size()) {
        Debug::LogWarning("Rezarezid: no reveal for the value " + std::to_string(TriggerIndex));
        return;
    }
    if (animator) animator->SetTrigger(PrizeTriggers[static_cast<size_t>(TriggerIndex)]);
}

// Looks at the flag every 0.1 seconds. _OnStop is raised whether the effect ended or
// _MaxEffectSeconds ran out.
platform::Routine Rezarezid_BonusItem::WaitEffect() {
    float waited = 0;
    while (!_EffectStop && waited < _MaxEffectSeconds) {
        co_await platform::WaitForSeconds{0.1f};
        waited += 0.1f;
    }
    _OnStop.Invoke();
}

// ---- the board ----

void Rezarezid_ChooseGamePlayer::CollectBoard() {
    // Without a root the lists stay as they are; with one they are emptied first, so a second call
    // does not double the board.
    if (!_BonusRoot) return;
    _ChooseButtons.clear();
    _Rezarezid_BonusItems.clear();
    _ItemAnimator.clear();
    // Each item adds one entry to all three lists, even a null button or animator. Skipping a null
    // would shift the indices that ItemAt and SetRebuildItem depend on.
    for (Rezarezid_BonusItem* item : _BonusRoot->GetComponentsInChildren<Rezarezid_BonusItem>(true)) {
        _Rezarezid_BonusItems.push_back(item);
        _ChooseButtons.push_back(item->sceneObject()->GetComponentInChildren<platform::Button>(true));
        _ItemAnimator.push_back(item->sceneObject()->GetComponent<platform::Animator>());
    }
}

Rezarezid_BonusItem* Rezarezid_ChooseGamePlayer::ItemAt(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _Rezarezid_BonusItems.size()) return nullptr;
    return _Rezarezid_BonusItems[static_cast<size_t>(index)].get();
}

void Rezarezid_ChooseGamePlayer::ButtonItemEnable(bool enable) {
    for (const auto& b : _ChooseButtons)
        if (b) b->setInteractable(enable);
}

// Raises the click event of a random unpicked button, so an automatic pick runs the same listeners
// as a click.
void Rezarezid_ChooseGamePlayer::AutoChooseRound() {
    std::vector<platform::Button*> enabled;
    for (const auto& b : _ChooseButtons)
        if (b && b->interactable()) enabled.push_back(b.get());
    if (enabled.empty()) return;
    enabled[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(enabled.size())))]->onClick().Invoke();
}

void Rezarezid_ChooseGamePlayer::PlaySelectObj() {
    if (auto* item = ItemAt(_selectItemIndex)) item->PlaySelect();
}

void Rezarezid_ChooseGamePlayer::PlaySelectPrize() {
    // A multiplier of 0 skips the division. With Win 300 and Multi 3 the base is 100 and Win
    // becomes 200. This changes the shared response, so it must run once for each pick: a second
    // run would take a share off the 200 as well.
    if (auto bonus = RezarezidCurrentBonus(); bonus && bonus->BonusChooseData.Multi != 0) {
        auto& data = bonus->BonusChooseData;
        // the multiplied part alone; a part that does not fit keeps the win held
        const std::optional<int64_t> base = AnswerValue::Quotient<int64_t>(data.Win, data.Multi);
        if (const std::optional<int64_t> part = base ? AnswerValue::Difference(data.Win, *base) : std::nullopt)
            data.Win = *part;
    }
    if (auto* item = ItemAt(_selectItemIndex)) item->PlaySelectPrize();
}

// Shows the values of the items left unpicked. RemainWin holds entries only for those, in board
// order, so k moves on only at an interactable button. If item 1 of 3 was picked, entry 0 goes to
// item 0 and entry 1 to item 2. Picked buttons must therefore be disabled before this runs.
void Rezarezid_ChooseGamePlayer::ChooseRoundEnd(const RezarezidBonus& response) {
    if (!response) return;
    static const std::vector<int64_t> none;
    const auto& remain = response->BonusChooseData.RemainWin ? *response->BonusChooseData.RemainWin : none;
    size_t k = 0;
    for (const auto& b : _ChooseButtons) {
        if (!b || !b->interactable()) continue;
        if (k >= remain.size()) {
            Debug::LogWarning("Rezarezid: \"remain_win\" is shorter than the items left");
            return;
        }
        if (auto* t = b->sceneObject()->GetComponentInChildren<platform::Text>(true)) {
            if (_blackfont) t->setFont(_blackfont);
            ShowTitleAmount(*t, remain[k]);
        }
        ++k;
    }
}

void Rezarezid_ChooseGamePlayer::ChoosePrizeEnd(const RezarezidBonus& response) {
    if (!response) return;
    static const std::vector<int64_t> none;
    const auto& remain = response->BonusChooseData.RemainWin ? *response->BonusChooseData.RemainWin : none;
    size_t k = 0;
    // Two counters are needed: i finds the item on the board, k the next value among the unpicked
    // ones.
    for (size_t i = 0; i < _ChooseButtons.size(); ++i) {
        const auto& b = _ChooseButtons[i];
        if (!b || !b->interactable()) continue;
        if (k >= remain.size()) {
            Debug::LogWarning("Rezarezid: \"remain_win\" is shorter than the items left");
            return;
        }
        // Here the remaining value selects a reveal trigger; ChooseRoundEnd shows it as an amount.
        if (auto* item = ItemAt(static_cast<int32_t>(i))) item->PlayNotSelectTrigger(remain[k]);
        ++k;
    }
}

// Restores the picks of a recorded round, from the "a" list for type 0 and the "b" list for type
// 1. False means that the type or a needed part of the record did not fit, and the board is
// untouched.
bool Rezarezid_ChooseGamePlayer::RebuildResponse(const platform::Json& record, int32_t type) {
    const platform::Json* symbolRecord = RezarezidMember(record, "symbolRecord");
    const platform::Json* bg = symbolRecord ? RezarezidMember(*symbolRecord, "bg") : nullptr;
    if (!bg || (type != 0 && type != 1)) return false;
    const platform::Json* list = RezarezidMember(*bg, type == 0 ? "aSelectedItemList" : "bSelectedItemList");
    if (!list || !list->is_array()) return false;
    std::vector<int32_t> items;
    // what is no item number (beyond 32 bits among them) is -1, no item
    for (const auto& v : *list) items.push_back(v.is_number() ? AnswerValue::Of<int32_t>(v).value_or(-1) : -1);
    SetRebuildItem(items);
    return true;
}

// The position is the board index and the value is the amount shown, with -1 for an unpicked item.
// {-1, 50} leaves item 0 open and shows 50 on item 1.
void Rezarezid_ChooseGamePlayer::SetRebuildItem(const std::vector<int32_t>& itemsArray) {
    for (size_t i = 0; i < itemsArray.size(); ++i) {
        if (itemsArray[i] == -1) continue;
        if (i >= _ChooseButtons.size()) {
            Debug::LogWarning("Rezarezid: a picked item past the board");
            return;
        }
        const auto& b = _ChooseButtons[i];
        if (!b) continue;
        // Marks the item as picked, so that the end-of-round reveals and AutoChooseRound pass over
        // it.
        b->setInteractable(false);
        if (i < _ItemAnimator.size() && _ItemAnimator[i]) _ItemAnimator[i]->SetTrigger("out");
        if (auto* t = b->sceneObject()->GetComponentInChildren<platform::Text>(true)) {
            if (_font) t->setFont(_font);
            ShowTitleAmount(*t, int64_t{itemsArray[i]});
        }
    }
}

// ---- the bonus scene's start ----

void Rezarezid_BonusItemInit::Play(const RezarezidBonus& response) {
    const int32_t total = GameProxy::IsExist() ? GameProxy::Instance()->BonusGameTotalCount() : 0;
    // With 5 bonus games in total and CurrentStage 2, keys 0 to 2 are shown and the rest hidden.
    // Zero or less hides them all.
    const int32_t keys = total - CurrentStage;
    for (size_t i = 0; i < keySprite.size(); ++i)
        if (keySprite[i]) keySprite[i]->SetActive(static_cast<int32_t>(i) < keys);
    if (!response) return;
    _OnBet.Invoke(response->Bet);
    auto main = RezarezidMainResponse();
    // summed as fractions, then cut whole: a sum past the whole amounts a double counts (1e300, 2^53) shows
    // no total
    const std::optional<double> spin =
        main ? AnswerValue::Sum(std::trunc(main->CurrentScore), std::trunc(main->TotalScore)) : std::optional(0.0);
    // Each score is cut before it is added: 10.7 and 5.6 give 10 + 5 = 15, not 16.
    const std::optional<double> won = spin ? AnswerValue::Sum(*spin, std::trunc(response->TotalScore)) : std::nullopt;
    const int64_t sum = won ? AnswerValue::Whole(*won).value_or(0) : 0;
    _OnTotalWin.Invoke(TitleCount(sum));
}

void Rezarezid_BonusItemInit::HideKey() {
    platform::Ref<Rezarezid_BonusItemInit> self = this;
    // The lambda captures nothing and takes its values as parameters, which are copied into the
    // coroutine. Captures would be lost with the temporary lambda while the routine is still
    // waiting.
    StartCoroutine([](platform::Ref<Rezarezid_BonusItemInit> me, float delay) -> platform::Routine {
        co_await platform::WaitForSeconds{delay};
        if (me && !me->keySprite.empty() && me->keySprite[0]) me->keySprite[0]->SetActive(false);
    }(self, _DelayTime));
}

void Rezarezid_BonusItemInit::ClearBonusGameReponse() {
    if (auto bonus = RezarezidCurrentBonus()) {
        bonus->BonusChooseData.TotalWin = 0;
        bonus->TotalScore = 0;
    }
}

// ---- the main game's keys ----

void Rezarezid_BonusKey::showKey() {
    auto main = RezarezidMainResponse();
    const int32_t count = main && !main->FeatureGameResult.empty() ? main->FeatureGameResult[0].PlayTimes : 0;
    StartCoroutine(ShowKeyRoutine(count));
}

// First shows `count` keys, then takes key 0 away: a count of 3 shows keys 0 to 2 and leaves 1 and
// 2. _OnStop follows even when there are no keys.
platform::Routine Rezarezid_BonusKey::ShowKeyRoutine(int32_t count) {
    co_await platform::WaitForSecondsRealtime{1.83f};
    for (size_t i = 0; i < keySprite.size(); ++i)
        if (keySprite[i]) keySprite[i]->SetActive(static_cast<int32_t>(i) < count);
    co_await platform::WaitForSecondsRealtime{0.6f};
    if (!keySprite.empty() && keySprite[0]) keySprite[0]->SetActive(false);
    _OnStop.Invoke();
}

void Rezarezid_BonusKey::PlayAudio() {
    if (auto* audio = sceneObject()->GetComponent<platform::AudioSource>()) audio->Play();
}

// ---- the scene change ----

void Rezarezid_ChangeSceneEffect::Play() {
    // the collected win goes on the main-game result once, however often the change plays
    if (auto main = RezarezidMainResponse()) main->CurrentScore += static_cast<double>(_CurrentTotalWin - booked_);
    booked_ = _CurrentTotalWin;
    const int32_t next = NextSceneId;
    // A scene id outside the list gives an empty name, which leads to the path without an effect.
    effectName = next >= 0 && static_cast<size_t>(next) < _changeEffectName.size()
                     ? _changeEffectName[static_cast<size_t>(next)]
                     : std::string();
    Effect* effect = nullptr;
    if (!effectName.empty() && EffectPool::IsExist())
        effect = EffectPool::Instance()->GetEffect(effectName, transform(), _EffectRoot.get());
    if (!effect) {
        if (!effectName.empty()) Debug::LogWarning("Rezarezid: no scene-change effect " + effectName);
        // Without an effect _OnPass is raised alone, in place of the _OnStart and _OnStop pair.
        _OnPass.Invoke(next);
        return;
    }
    // The count and the listener are set up before PlayEffect, so an effect that stops immediately
    // is still noticed.
    ++running_;
    platform::Ref<Effect> handle = effect;
    effect->OnStop().AddListener(this, [this, handle] {
        --running_;
        if (handle) handle->OnStop().RemoveAllListeners();
    });
    EffectPool::Instance()->PlayEffect(effect, 0, 0);
    _OnStart.Invoke(next);
    // The scene id is handed over by value, so _OnStop names the same scene as _OnStart even if
    // NextSceneId changes during the wait.
    StartCoroutine(EffectRoutine(next));
}

platform::Routine Rezarezid_ChangeSceneEffect::EffectRoutine(int32_t next) {
    float waited = 0;
    while (running_ > 0 && waited < _MaxEffectSeconds) {
        co_await platform::WaitForSeconds{0.1f};
        waited += 0.1f;
    }
    running_ = 0;
    _OnStop.Invoke(next);
}

// ---- sounds ----

void Rezarezid_PlayEffectAudio::PlayAudio(int32_t index) {
    // The index counts from 1: 1 plays the first clip, and 0 or a number above the list size plays
    // nothing.
    if (index < 1 || static_cast<size_t>(index) > _audionClip.size() || !_audio) return;
    StartCoroutine(Twice(_audionClip[static_cast<size_t>(index - 1)]));
}

// Plays the clip again after 2 seconds. The routine holds its own pointer to the clip, and the
// source is tested again because it may be gone after the wait.
platform::Routine Rezarezid_PlayEffectAudio::Twice(std::shared_ptr<platform::AudioClip> clip) {
    if (_audio && clip) _audio->PlayOneShot(clip);
    co_await platform::WaitForSecondsRealtime{2.0f};
    if (_audio && clip) _audio->PlayOneShot(clip);
}

void Rezarezid_SpinAudioPlayer::PlaySpinAudio() {
    const size_t at = audioindex ? 1 : 0;
    if (_audio && at < _audionClip.size() && _audionClip[at]) _audio->PlayOneShot(_audionClip[at]);
    // The turn passes to the other of the first two clips even when nothing could be played.
    audioindex = !audioindex;
}

}  // namespace SlotModule
