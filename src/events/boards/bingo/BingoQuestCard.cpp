/*
 * Plays out the outcome of a collect step by step, and draws the card and its reward schedule from
 * the data BingoQuestProxy holds. The sequencer fires a step's event, then polls that step's end
 * flag, which is set by key; the panels do the showing and announce their ends through events.
 * Card cells come from a pool and have to be despawned before the card is drawn again. The initial
 * draw also records the lines already won, so it has to come before a collect if old lines are not
 * to appear as new.
 */
#include "events/boards/bingo/BingoQuestCard.h"

#include <algorithm>

#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace {

// The pointer reaches into the proxy's own data and is not a copy, so use it within the call and
// fetch it again later. Null means there is no proxy, and callers then treat the collect as empty.
const bingo::BingoCollectData* BingoCardCollect() {
    return BingoQuestProxy::IsExist() ? &BingoQuestProxy::Instance()->_bingoCollectData : nullptr;
}

// The state machine of an effect: the animation effect's own, else the one on its object.
platform::Animator* BingoCardAnimator(Effect& effect) {
    // An AnimationEffect whose Animator() is null also falls through to the component lookup
    // below.
    if (auto* animated = dynamic_cast<AnimationEffect*>(&effect))
        if (platform::Animator* animator = animated->Animator()) return animator;
    return effect.GetComponent<platform::Animator>();
}

struct BingoCardStateName {
    BingoQuestCollectEffect::eEffectState state;
    const char* name;
};

// The strings are the keys by which steps are started and ended. The comparison is exact, so a
// caller has to use the same spelling, "Scehdule" included.
constexpr BingoCardStateName kBingoCardStateNames[] = {
    {BingoQuestCollectEffect::eEffectState::GetTaskBallEffect, "GetTaskBallEffect"},
    {BingoQuestCollectEffect::eEffectState::RollAndLineObject, "RollAndLineObject"},
    {BingoQuestCollectEffect::eEffectState::GetAwardAndScehdule, "GetAwardAndScehdule"},
    {BingoQuestCollectEffect::eEffectState::ChangeTaskEffect, "ChangeTaskEffect"},
    {BingoQuestCollectEffect::eEffectState::BingoUpgradeEffect, "BingoUpgradeEffect"},
    {BingoQuestCollectEffect::eEffectState::BingoUpgradeEffect2, "BingoUpgradeEffect2"},
    {BingoQuestCollectEffect::eEffectState::BingoUpgradeGetAwardAndScehdule, "BingoUpgradeGetAwardAndScehdule"},
};

}  // namespace

// ---- the sequencer ----

BingoQuestCollectEffect::eEffectState BingoQuestCollectEffect::StateOfKey(const std::string& key) {
    for (const BingoCardStateName& entry : kBingoCardStateNames)
        if (key == entry.name) return entry.state;
    // A key outside the table, "None" included, resolves to this step and not to None.
    return eEffectState::BingoUpgradeEffect;
}

BingoQuestCollectEffect::EffectStateEvent* BingoQuestCollectEffect::GetEffectStateEvent(eEffectState state) {
    // The first entry with the state wins. The result points into _StateEvents and goes stale when
    // that vector is resized.
    for (EffectStateEvent& step : _StateEvents)
        if (step.EffectState == state) return &step;
    return nullptr;
}

BingoQuestCollectEffect::EffectStateEvent* BingoQuestCollectEffect::GetEffectStateEvent(const std::string& key) {
    return GetEffectStateEvent(StateOfKey(key));
}

void BingoQuestCollectEffect::SetEffectState(const std::string& key, bool isEnd) {
    // Setting the flag is how a step's end reaches the sequence: Play polls it while it waits.
    if (EffectStateEvent* step = GetEffectStateEvent(key)) step->IsEffectEnd = isEnd;
}

void BingoQuestCollectEffect::SetEffectStart(const std::string& key) {
    // Fires the step's event alone; the end flag and the running sequence are left as they are.
    if (EffectStateEvent* step = GetEffectStateEvent(key)) step->_PlayEvent.Invoke();
}

bool BingoQuestCollectEffect::Ended(eEffectState state) {
    EffectStateEvent* step = GetEffectStateEvent(state);
    return !step || step->IsEffectEnd;  // a step the scene does not list has nothing to wait for
}

void BingoQuestCollectEffect::Mark(eEffectState state, bool ended) {
    if (EffectStateEvent* step = GetEffectStateEvent(state)) step->IsEffectEnd = ended;
}

void BingoQuestCollectEffect::InitialState() {
    // Fires before the flags are set, so an end reported by one of its listeners is overwritten by
    // the marks below.
    _Initial.Invoke();
    // Everything starts as ended and only steps with work are reopened. With one award, status
    // "open" and no UpgradeInfo, all steps are reopened except BingoUpgradeGetAwardAndScehdule.
    for (EffectStateEvent& step : _StateEvents) step.IsEffectEnd = true;
    Mark(eEffectState::GetTaskBallEffect, false);
    Mark(eEffectState::RollAndLineObject, false);
    Mark(eEffectState::ChangeTaskEffect, false);
    const bingo::BingoCollectData* collect = BingoCardCollect();
    // Without collect data the ball, roll and task change steps still run; the reward and upgrade
    // steps stay ended.
    if (!collect) return;
    if (!collect->Awards.empty() || !collect->AwardTextureList.empty()) Mark(eEffectState::GetAwardAndScehdule, false);
    // An empty status or "close" means no upgrade, and SequenceRoutine later reads that from the
    // BingoUpgradeEffect flag.
    if (!collect->BingoInfoStatus.empty() && collect->BingoInfoStatus != "close") {
        Mark(eEffectState::BingoUpgradeEffect, false);
        Mark(eEffectState::BingoUpgradeEffect2, false);
        if (collect->UpgradeInfo &&
            (!collect->UpgradeInfo->Awards.empty() || !collect->UpgradeInfo->AwardTextureList.empty()))
            Mark(eEffectState::BingoUpgradeGetAwardAndScehdule, false);
    }
}

void BingoQuestCollectEffect::ShowCollectEffectState() {
    InitialState();
    // A call during a running sequence has reset the flags by now, but starts no second coroutine.
    if (_running) return;
    // Raised before the start: if the routine should finish inside StartCoroutine, its own reset
    // is then not overwritten.
    _running = true;
    _Coroutine = StartCoroutine(SequenceRoutine());
    // A routine that did not start can never lower the flag, and later calls would all return
    // early.
    if (!_Coroutine) _running = false;
}

platform::Routine BingoQuestCollectEffect::Play(eEffectState state) {
    EffectStateEvent* step = GetEffectStateEvent(state);
    // An ended step is skipped without firing its event, so InitialState alone decides which steps
    // are shown.
    if (!step || step->IsEffectEnd) co_return;
    // A listener may end the step within this call; the wait below is then satisfied at its first
    // check.
    step->_PlayEvent.Invoke();
    platform::Ref<BingoQuestCollectEffect> self(this);
    // A step begun at 40.0 seconds is given up once the clock has passed 55.0.
    const double until = platform::Time::time() + kStepTimeoutSeconds;
    // The wait can outlast the component, so the condition tests the Ref before it asks for the
    // flag. It looks the step up by state each time and does not hold the entry's pointer across
    // the suspension.
    co_await platform::WaitUntil{
        [self, state, until] { return !self || self->Ended(state) || platform::Time::time() > until; }};
    if (self && !Ended(state)) {
        Debug::LogError("bingo: a collect step did not end in time: " + std::to_string(static_cast<int>(state)));
        // Leaves the flag as a normal end would, so later tests of this step do not see it as
        // open.
        Mark(state, true);
    }
}

platform::Routine BingoQuestCollectEffect::SequenceRoutine() {
    co_await Play(eEffectState::GetTaskBallEffect);
    co_await Play(eEffectState::RollAndLineObject);
    // Has to be read before Play, which leaves the step ended whether or not it had anything to
    // show.
    const bool awards = !Ended(eEffectState::GetAwardAndScehdule);
    co_await Play(eEffectState::GetAwardAndScehdule);
    if (awards) _RefreshCLobbyInfo.Invoke();
    co_await Play(eEffectState::ChangeTaskEffect);
    // No upgrade: the card's info is refreshed here and the sequence is over. The upgrade path
    // below ends without firing _RefreshBingoInfo.
    if (Ended(eEffectState::BingoUpgradeEffect)) {
        _RefreshBingoInfo.Invoke();
        _End.Invoke();
        // Lowered after _End, so IsRunning() still returns true while the listeners of _End run.
        _running = false;
        co_return;
    }
    co_await Play(eEffectState::BingoUpgradeEffect);
    co_await Play(eEffectState::BingoUpgradeEffect2);
    co_await Play(eEffectState::BingoUpgradeGetAwardAndScehdule);
    _End.Invoke();
    _running = false;
}

// ---- a cell ----

void BingoQuestRollObject::SetValue(const bingo::RollObject& obj) {
    _reached = obj.Status != 0;
    if (_reached) {
        _RollObjectReached.Invoke();
    } else {
        _RollObjectUnReached.Invoke();
    }
    // The key is both the number shown and the cell's identity: ShowRollObjectHitEffect finds the
    // cell by it.
    _RollObjectKey = obj.Key;
    _RollObjectNumber.Invoke(obj.Key);
    RollObjectReady(obj.Ready);
}

void BingoQuestRollObject::SetNumberRollOff(int32_t number) {
    // Shows the number without storing it as the key, so the cell is still found under its old
    // key.
    _RollObjectNumber.Invoke(number);
    _reached = true;
    _RollObjectReached.Invoke();
}

// ---- the card ----

std::vector<BingoQuestRollObject*> BingoQuestRollPanel::Cells() const {
    std::vector<BingoQuestRollObject*> cells;
    if (!RollObjectLayout) return cells;
    // Collects the cells in child order and skips children without the component. The result is a
    // snapshot, which lets DespawnObject return cells to the pool while it walks the list.
    for (int i = 0; i < RollObjectLayout->childCount(); ++i)
        if (auto* cell = RollObjectLayout->GetChild(i)->sceneObject()->GetComponent<BingoQuestRollObject>())
            cells.push_back(cell);
    return cells;
}

void BingoQuestRollPanel::SetRollObjectLevel(int32_t level, const bingo::Info& info) {
    // All layouts are hidden first, so at most one is visible afterwards and a level out of range
    // leaves the card without lines.
    for (BingoRollLevelStruct& layout : _BingoRollLevelStruct)
        if (layout.LineLayout) layout.LineLayout->SetActive(false);
    if (level < 0 || static_cast<size_t>(level) >= _BingoRollLevelStruct.size()) return;
    BingoRollLevelStruct& layout = _BingoRollLevelStruct[static_cast<size_t>(level)];
    if (layout.LineLayout) layout.LineLayout->SetActive(true);
    // more line entries than marks: the lines without a mark show nothing
    const size_t marks = std::min(layout.LineObjects.size(), info.WinCheck.Detail.size());
    // Marks are matched by position: Detail {1, 0, 1} shows marks 0 and 2 and hides mark 1. Marks
    // beyond the end of Detail keep the active state they had.
    for (size_t j = 0; j < marks; ++j)
        if (layout.LineObjects[j]) layout.LineObjects[j]->sceneObject()->SetActive(info.WinCheck.Detail[j] == 1);
}

void BingoQuestRollPanel::ShowBingoQuestRollValue(const bingo::Info& info) {
    const int32_t level = GetBingoLevel(info);
    SetRollObjectLevel(level, info);
    // Cells are only added here, so the callers run DespawnObject first; otherwise the new cells
    // would join the old ones.
    for (const bingo::RollObject& entry : info.RollObjects) {
        // Without a pool or a layout no cells are made, but the end panel and the remaining time
        // below are still updated.
        if (!_RollObjectPool || !RollObjectLayout) break;
        platform::SceneObject* made = _RollObjectPool->GetGameObject(RollObjectSample, platform::Vector3{},
                                                                     platform::Quaternion{}, RollObjectLayout.get());
        auto* cell = made ? made->GetComponent<BingoQuestRollObject>() : nullptr;
        if (!cell) continue;
        made->SetActive(true);
        cell->SetValue(entry);
    }
    // The end panel needs both conditions: layout index 2 with three lines opens it, while index 2
    // with two lines or index 1 with three closes it.
    if (level == 2 && info.FinishLineAmount >= 3) {
        _OpenBingoEndPanel.Invoke();
    } else {
        _CloseBingoEndPanel.Invoke();
    }
    _remainingTime.Invoke(info.Remaining);
}

void BingoQuestRollPanel::DespawnObject() {
    for (BingoQuestRollObject* cell : Cells()) PrefabPool::Despawn(cell->sceneObject());
}

void BingoQuestRollPanel::ShowBingoQuestRollValueByInitial() {
    if (!sceneObject()->activeInHierarchy() || !BingoQuestProxy::IsExist()) return;
    DespawnObject();
    const bingo::Info& info = BingoQuestProxy::Instance()->_bingoDetail.Info;
    // Called for its record and not its result: lines already won at this point do not count as
    // new after the next collect.
    GetNewWinLine(info.WinCheck.Detail, true);
    ShowBingoQuestRollValue(info);
}

void BingoQuestRollPanel::ShowBingoQuestRollValueByCollect() {
    const bingo::BingoCollectData* collect = BingoCardCollect();
    if (!sceneObject()->activeInHierarchy() || !collect) return;
    DespawnObject();
    // Does not record the collect's lines. ShowLineHitEffect still has to find them new, or their
    // effects would not play.
    ShowBingoQuestRollValue(collect->BingoInfo);
}

std::vector<int32_t> BingoQuestRollPanel::GetNewWinLine(const std::vector<int32_t>& lines, bool initial) {
    // With a record of {0} and lines {1, 0, 1}, a normal call returns {2} and leaves {0, 2};
    // repeating it returns nothing. An initial call records the same way but its result is always
    // empty.
    std::vector<int32_t> fresh;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != 1) continue;
        const int32_t index = static_cast<int32_t>(i);
        if (initial) {
            WinCheckLineRecord.push_back(index);
            continue;
        }
        if (std::find(WinCheckLineRecord.begin(), WinCheckLineRecord.end(), index) != WinCheckLineRecord.end())
            continue;
        WinCheckLineRecord.push_back(index);
        fresh.push_back(index);
    }
    return fresh;
}

void BingoQuestRollPanel::ShowRollObjectHitEffect() {
    const bingo::BingoCollectData* collect = BingoCardCollect();
    bool played = false;
    if (collect) {
        const std::vector<BingoQuestRollObject*> cells = Cells();
        for (int32_t number : collect->KeyList) {
            auto found = std::find_if(cells.begin(), cells.end(),
                                      [number](BingoQuestRollObject* c) { return c->RollObjectKey() == number; });
            if (found == cells.end()) continue;  // a number that matches no cell plays nothing
            BingoQuestRollObject* cell = *found;
            cell->SetNumberRollOff(number);
            cell->PlayGetRollObject();
            // Set before the effect is requested, so that the fallback below and the check at the
            // end do not both go on to the lines.
            played = true;
            Effect* effect = _EffectObjectPool ? _EffectObjectPool->GetEffect(RollObjectHitEffect, cell->transform(),
                                                                              cell->transform())
                                               : nullptr;
            // Without an effect no stop will ever arrive, so the lines follow at once.
            if (!effect) {
                ShowLineHitEffect();
                continue;
            }
            platform::Ref<BingoQuestRollPanel> self(this);
            platform::Ref<Effect> hit(effect);
            // Attached before Play so that an effect which stops immediately is still noticed. The
            // panel and the effect may be gone by then, hence the two Refs.
            effect->OnStop().AddListener([self, hit] {
                if (hit) {
                    // The effect goes back to the pool; a listener left on it would fire again on
                    // its next use.
                    hit->OnStop().RemoveAllListeners();
                    PrefabPool::Despawn(hit->sceneObject());
                }
                if (self) self->ShowLineHitEffect();
            });
            effect->Play();
        }
    }
    // no drawn number found a cell: the step ends here rather than wait for an effect
    if (!played) ShowLineHitEffect();
}

// Second half of the roll step: lights the marks of newly won lines. Asking for new lines also
// records them, so a second call for the same collect finds none and goes straight to the end
// event.
void BingoQuestRollPanel::ShowLineHitEffect() {
    const bingo::BingoCollectData* collect = BingoCardCollect();
    const std::vector<int32_t> fresh =
        collect ? GetNewWinLine(collect->BingoInfo.WinCheck.Detail, false) : std::vector<int32_t>{};
    if (fresh.empty()) {
        _RollAndLineObjectEffectEnd.Invoke();
        return;
    }
    // The level comes from the stored detail and not from the collect, so the marks belong to the
    // layout of that detail.
    const int32_t level =
        BingoQuestProxy::IsExist() ? GetBingoLevel(BingoQuestProxy::Instance()->_bingoDetail.Info) : 0;
    std::vector<platform::Ref<BingoQuestLineObject>> marks;
    if (level >= 0 && static_cast<size_t>(level) < _BingoRollLevelStruct.size())
        marks = _BingoRollLevelStruct[static_cast<size_t>(level)].LineObjects;
    bool waiting = false;
    for (int32_t line : fresh) {
        // Marks are found by LineKey here, but by position in SetRollObjectLevel. The two agree
        // only if a mark's key equals its index in the level's list.
        auto found = std::find_if(marks.begin(), marks.end(), [line](const platform::Ref<BingoQuestLineObject>& m) {
            return m && m->LineKey() == line;
        });
        if (found == marks.end()) continue;
        platform::SceneObject* mark = (*found)->sceneObject();
        mark->SetActive(true);
        Effect* effect = mark->GetComponent<Effect>();
        if (!effect) continue;
        platform::Ref<BingoQuestRollPanel> self(this);
        platform::Ref<Effect> shown(effect);
        // The end event fires once for each mark effect that stops, so the first one to stop
        // already reports the end.
        effect->OnStop().AddListener([self, shown] {
            if (shown) shown->OnStop().RemoveAllListeners();
            if (self) self->_RollAndLineObjectEffectEnd.Invoke();
        });
        effect->Play();
        waiting = true;
    }
    // a new line without a mark (or a mark without its effect) ends the step at once
    if (!waiting) _RollAndLineObjectEffectEnd.Invoke();
}

void BingoQuestRollPanel::ShowBingoUpGrade() {
    if (!_EffectObjectPool || !BingoUpgradeEffectLayout) return;
    Effect* effect = _EffectObjectPool->GetEffect(BingoUpgradeEffect, BingoUpgradeEffectLayout.get(),
                                                  BingoUpgradeEffectLayout.get());
    if (!effect) return;
    // Kept so that ContinueUpgrade can reach the same effect when the second part is due.
    UpgradeEffect = effect->sceneObject();
    // the animation shows the level the collect's card names, and waits for its second part
    if (platform::Animator* animator = BingoCardAnimator(*effect)) {
        // A pooled effect may still carry a trigger that was set but not consumed, which would
        // carry it straight past the wait.
        animator->ResetTrigger("Continue");
        const bingo::BingoCollectData* collect = BingoCardCollect();
        animator->SetInteger("Upgrade", collect ? collect->BingoInfo.Level : 0);
    }
    effect->Play();
}

void BingoQuestRollPanel::ContinueUpgrade() {
    // Works once per ShowBingoUpGrade: the reference is dropped below, so a repeated call does
    // nothing.
    if (!UpgradeEffect) return;
    if (Effect* effect = UpgradeEffect->GetComponent<Effect>())
        if (platform::Animator* animator = BingoCardAnimator(*effect)) animator->SetTrigger("Continue");
    UpgradeEffect = nullptr;
}

void BingoQuestRollPanel::SetAllRollObjectReadyEvent(bool active) {
    // Only fires the cells' events; the ready value stored in each cell is unchanged.
    for (BingoQuestRollObject* cell : Cells()) cell->SetRollObjectReadyEvent(active);
}

void BingoQuestRollPanel::SetAllRollObjectReadyFadeOut() {
    for (BingoQuestRollObject* cell : Cells()) cell->SetRollObjectReadyFadeOut();
}

// ---- the schedule ----

void BingoQuestSchedulePanel::ShowBingoQuestScheduleValue(const bingo::Info& info) {
    for (size_t j = 0; j < _ScheduleObjectSetting.size(); ++j) {
        ScheduleObject& step = _ScheduleObjectSetting[j];
        // a schedule shorter than its steps gives the later steps no reward
        step._SetAwardObjectEvent.Invoke(j < info.AwardLists.size() ? info.AwardLists[j] : platform::Json());
        const int32_t index = static_cast<int32_t>(j);
        // With two finished lines and four steps, steps 0 and 1 are complete and collected, step 2
        // is in progress and step 3 is still to come; steps 2 and 3 are uncollected.
        if (index < info.FinishLineAmount) {
            step.IsCollect.Invoke();
            step.questComplete.Invoke();
        } else {
            if (index == info.FinishLineAmount) {
                step.questing.Invoke();
            } else {
                step.questUnComplete.Invoke();
            }
            step.IsUnCollect.Invoke();
        }
    }
    // PlayGetScheduleEffect counts on from this value, so the schedule has to be shown before the
    // rewards of a collect are.
    NowFinishLineAmount = info.FinishLineAmount;
    for (const auto& extra : info.ExtraAwardList) {
        if (!extra) continue;
        // An extra reward goes to the first setting with its line number; one whose line has no
        // setting is not shown.
        for (ExtraAwardListSetting& setting : _ExtraAwardListSettings)
            if (setting.line == extra->Line) {
                setting._SetAwardObjectEvent.Invoke(extra->Award);
                break;
            }
    }
}

void BingoQuestSchedulePanel::ShowBingoQuestScheduleValueByInitial() {
    if (sceneObject()->activeInHierarchy() && BingoQuestProxy::IsExist())
        ShowBingoQuestScheduleValue(BingoQuestProxy::Instance()->_bingoDetail.Info);
}

void BingoQuestSchedulePanel::ShowBingoQuestScheduleValueByCollect() {
    const bingo::BingoCollectData* collect = BingoCardCollect();
    if (sceneObject()->activeInHierarchy() && collect) ShowBingoQuestScheduleValue(collect->BingoInfo);
}

void BingoQuestSchedulePanel::InitialPlayGetRewardEffect(bool isNormal) {
    TotalRewardCount = 0;
    NowEffectIndex = 0;
    needPlayGetScheduleEffect = isNormal;
    // Cleared first, so that without collect data or UpgradeInfo the show goes directly to its end
    // event and no rewards of an earlier show return.
    awards.clear();
    awardTextures.clear();
    extraAward = nullptr;
    if (const bingo::BingoCollectData* collect = BingoCardCollect()) {
        if (isNormal) {
            awards = collect->Awards;
            awardTextures = collect->AwardTextureList;
            extraAward = collect->ExtraAward;
        } else if (collect->UpgradeInfo) {
            awards = collect->UpgradeInfo->Awards;
            awardTextures = collect->UpgradeInfo->AwardTextureList;
            extraAward = collect->UpgradeInfo->ExtraAward;
        }
    }
    TotalRewardCount += static_cast<int32_t>(awards.size());
    PlayGetRewardEffect();
}

// Shows one thing per call and returns: the awards in order, then the extra award, then the end
// event. Two awards and an extra award take four calls, and each call after the first comes
// through PlayNextGetRewardEffect.
void BingoQuestSchedulePanel::PlayGetRewardEffect() {
    if (!awards.empty() && NowEffectIndex < TotalRewardCount) {
        const platform::Json& award = awards[static_cast<size_t>(NowEffectIndex)].AwardList;
        // The order of the tests matters: only an object with at least one entry has a first key
        // to read.
        const bool textures = award.is_object() && !award.empty() && award.begin().key() == "textures";
        if (!textures) {
            _OnGetAwardObjectEvent.Invoke(award);
            return;
        }
        for (size_t i = 0; i < _OnStampAlbumTextureDataEvent.size(); ++i) {
            // Slots without a texture are sent an empty value, which replaces what they showed
            // before. With three slots and one texture, slot 0 gets data and slots 1 and 2 get
            // nullopt.
            if (i >= awardTextures.size()) {
                _OnStampAlbumTextureDataEvent[i].Invoke(std::nullopt);
                continue;
            }
            const bingo::AwardTexture& t = awardTextures[i];
            StampAlbumTextureData data;
            data.id = t.Id;
            data.categoryId = t.CategoryId.value_or("");
            data.isNew = t.IsNew;
            data.stars = t.Stars;
            data.type = t.Type;
            _OnStampAlbumTextureDataEvent[i].Invoke(data);
        }
        _GetTextureValue.Invoke();
        return;
    }
    if (extraAward && extraAward->Line >= 1) {
        // Copied because dropping the pointer may free the award. The pointer is dropped before
        // the event so that a listener which moves on at once does not show the extra award twice.
        const platform::Json award = extraAward->Award;
        extraAward = nullptr;
        _OnGetExtraAwardObjectEvent.Invoke(award);
        return;
    }
    // The flag chosen in InitialPlayGetRewardEffect decides which of the two reward steps is
    // reported as ended.
    if (needPlayGetScheduleEffect) {
        _GetAwardAndScehduleEffectEnd.Invoke();
    } else {
        _BingoUpgradeGetAwardAndScehduleEffectEnd.Invoke();
    }
}

void BingoQuestSchedulePanel::PlayNextGetRewardEffect() {
    ++NowEffectIndex;
    PlayGetRewardEffect();
}

void BingoQuestSchedulePanel::PlayGetScheduleEffect() {
    // Upgrade rewards do not advance the schedule, so the show moves on to the next reward.
    if (!needPlayGetScheduleEffect) {
        PlayNextGetRewardEffect();
        return;
    }
    // With two lines finished at the last schedule show, award 0 lights step 2 and award 1 lights
    // step 3.
    const int32_t s = NowFinishLineAmount + NowEffectIndex;
    if (s >= 0 && static_cast<size_t>(s) < _ScheduleObjectSetting.size()) {
        _ScheduleObjectSetting[static_cast<size_t>(s)].questComplete.Invoke();
        _ScheduleObjectSetting[static_cast<size_t>(s)].PlayHitEffect.Invoke();
        return;
    }
    // past the schedule's steps there is no hit effect to end the show: go on at once
    PlayNextGetRewardEffect();
}
