/*
 * Turns quest records into events for the views: an Initialize or Show method takes a record,
 * raises its texts, bars and timers, and selects the state entry that matches the record's number.
 * The collect show stores its record first, because its later steps (key animation, box check,
 * quest-over check) are separate calls that read it back. A collect with keys goes through those
 * steps, while one without keys shows a toast and flies its chips from a coroutine. The box window
 * keeps its own copy until its button is clicked.
 */
#include "events/boards/quest_list/QuestPanels.h"

#include "foundation/dialogs/WindowManager.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"

namespace {

// The invariant culture keeps the digits the same on every device locale. The current value comes
// first: 3 of 12 reads "3 / 12", with the 12 coloured.
std::string QuestPanelsBar(int64_t value, int64_t threshold) {
    return platform::Format(platform::CultureInfo::InvariantCulture(), "{0} / <color=#F7FB00FF>{1}</color>", value,
                            threshold);
}

// The division is done in double, since integers would give 0 for 3 of 12 instead of 0.25.
// Reaching or passing the threshold gives 1, and this test also keeps a threshold of 0 from being
// divided by when the current value is 0 or more.
float QuestPanelsFill(int64_t threshold, int64_t current) {
    return current < threshold ? static_cast<float>(static_cast<double>(current) / static_cast<double>(threshold))
                               : 1.0f;
}

}  // namespace

// ---- QuestTask ----

void QuestTask::Initialize(const QuestTaskData& item) {
    _OnInitial.Invoke();
    _taskId = item.taskId;
    UpdateBarByFill(item.threshold, item.value);
    _OnTaskName.Invoke(item.name);
    _OnRewardChip.Invoke(item.reward);
    // The status number is cast straight to the enum. If no entry has that state, no event is
    // raised, _CurrentState becomes null and QuestTaskState() reports eProgressing.
    _CurrentState = QuestSelectState(_StateEvents, static_cast<eQuestTaskState>(item.status));
}

void QuestTask::UpdateBarByFill(int64_t threshold, int64_t current) {
    _OnBarNumber.Invoke(QuestPanelsBar(current, threshold));
    _OnBarFill.Invoke(QuestPanelsFill(threshold, current));
}

void QuestTask::CollectReward() {
    // The row raises its task id and then turns to received at once, without waiting for an
    // answer. A later Initialize sets the state from the list's status again.
    _OnCollectReward.Invoke(_taskId);
    _CurrentState = QuestSelectState(_StateEvents, eQuestTaskState::eReceived);
}

// ---- QuestHideTask ----

void QuestHideTask::Initialize(const QuestHideTaskData& item) {
    _OnInitialize.Invoke();
    // A locked task shows its lock state and nothing more: the id, bar and name keep what they
    // held, and the status is ignored.
    if (item.isLock) {
        CloseHideTask();
        return;
    }
    _taskId = item.taskId;
    UpdateBarByFill(item.threshold, item.value);
    _OnTaskName.Invoke(item.name);
    _CurrentState = QuestSelectState(_StateEvents, static_cast<eQuestHideTaskState>(item.status));
}

void QuestHideTask::UpdateBarByFill(int64_t threshold, int64_t current) {
    _OnBarNumber.Invoke(QuestPanelsBar(current, threshold));
    _OnBarFill.Invoke(QuestPanelsFill(threshold, current));
}

void QuestHideTask::CloseHideTask() {
    _CurrentState = QuestSelectState(_StateEvents, eQuestHideTaskState::eLock);
}

void QuestHideTask::CollectReward() {
    _OnCollectReward.Invoke(_taskId);
    _CurrentState = QuestSelectState(_StateEvents, eQuestHideTaskState::eReceived);
}

// ---- QuestRewardInfo ----

void QuestRewardInfo::Initialize(const QuestRewardInfoData& info) {
    // Cleared first, so that a type without an entry leaves no old box level current; the key
    // methods below then do nothing.
    _CurrentState = nullptr;
    for (auto& e : _StateEvents)
        if (e && e->State_ == static_cast<eQuestRewardState>(info.type)) {
            _CurrentState = e.get();
            break;
        }
    if (_CurrentState) {
        // The entry gets the status before its own event fires. QuestSelectState would raise
        // OnEvent during the search, which is why the entry is looked up by hand here.
        _CurrentState->QuestRewardState.Invoke(info.status);
        _CurrentState->OnEvent.Invoke();
        if (info.status == 2) _CurrentState->ShowQuestIsOpend.Invoke();
    }
    UpdateAllKeyStatus(info.curKey);
}

void QuestRewardInfo::UpdateAllKeyStatus(int32_t keyCount) {
    if (!_CurrentState) return;
    // Slots fill from the front: with three slots and a keyCount of 1, slot 0 is lit and slots 1
    // and 2 are dimmed. A count above the number of slots lights them all.
    for (size_t i = 0; i < _CurrentState->OnKeyState.size(); ++i)
        if (_CurrentState->OnKeyState[i])
            _CurrentState->OnKeyState[i]->Invoke(static_cast<int32_t>(i) < keyCount ? kKeyLit : kKeyDim);
}

void QuestRewardInfo::UpdateKeyStatus(int32_t value) {
    // value is a slot index from 0, not a count. An index outside the slots, or a box without a
    // current state, is ignored. This lights one slot and leaves the others as they are.
    if (!_CurrentState || value < 0 || value >= static_cast<int32_t>(_CurrentState->OnKeyState.size())) return;
    if (auto& e = _CurrentState->OnKeyState[static_cast<size_t>(value)]) e->Invoke(kKeyLit);
}

void QuestRewardInfo::ShowKeyAnimator(int32_t value) {
    if (!_CurrentState || value < 0 || value >= static_cast<int32_t>(_CurrentState->OnKeyAnimator.size())) return;
    if (auto& e = _CurrentState->OnKeyAnimator[static_cast<size_t>(value)]) e->Invoke();
}

// ---- QuestItem ----

QuestItemData QuestItem::FromQuest(const QuestMainData& quest) {
    QuestItemData data;
    data.quest = !quest.QuestBaseData_.questId.empty();
    data.type = quest.QuestRewardInfoData_.type;
    data.refreshTime = quest.QuestBaseData_.refreshTime;
    data.status = quest.QuestRewardInfoData_.status;
    // One normal task with status 1, the collect state, is enough to show the gift. The hidden
    // task does not count here.
    for (const QuestTaskData& t : quest.QuestTaskList)
        if (t.status == 1) data.collect = true;
    data.needKey = quest.QuestRewardInfoData_.needKey;
    return data;
}

void QuestItem::Initialize(const QuestItemData& data) {
    if (!data.quest) {
        _CloseQuestPanel.Invoke();
        return;
    }
    _OpenQuestPanel.Invoke();
    _CurrentState = QuestSelectState(_StateEvents, static_cast<eQuestItemState>(data.type));
    // The plural starts at 2, so 1 gives "KEY" and 3 gives "KEYS"; 0 also reads "KEY".
    _OnNeedKey.Invoke("GET <size=67>" + std::to_string(data.needKey) + "</size> " +
                      (data.needKey > 1 ? "KEYS" : "KEY"));
    _OnShowGift.Invoke(data.collect);
    if (data.refreshTime > 0) {
        _OnHideMask.Invoke();
        _OnCountDownTimer.Invoke(data.refreshTime);
    }
}

void QuestItem::ShowGift(int32_t notificationClass) {
    // This can only turn the gift on. Turning it off is left to Initialize, when the list has no
    // task to collect.
    if (notificationClass == 10 || notificationClass == 11) _OnShowGift.Invoke(true);
}

// ---- QuestSystemMain ----

void QuestSystemMain::PanelActive(bool isopen) {
    _OnShowUI.Invoke(isopen);
    panelIsOpen = isopen;
}

void QuestSystemMain::ShowQuestSystemMainUI(const QuestMainDataRef& data) {
    // A null record leaves the panel as it is, open or closed.
    if (!data) return;
    PanelActive(true);
    // The countdowns start only for a time above 0; an absent time is read as 0 and starts none.
    if (data->QuestBaseData_.refreshTime > 0) {
        _OnHideMask.Invoke();
        _OnQuestCountDownTimer.Invoke(data->QuestBaseData_.refreshTime);
    }
    if (data->QuestBaseData_.bonusTime > 0) _OnBonusCountDownTimer.Invoke(data->QuestBaseData_.bonusTime);
    // tasks beyond the panel's rows are not shown
    for (size_t i = 0; i < data->QuestTaskList.size() && i < _OnQuestItemListEvent.size(); ++i)
        if (_OnQuestItemListEvent[i]) _OnQuestItemListEvent[i]->Invoke(data->QuestTaskList[i]);
    _OnQuestHideTaskDataEvent.Invoke(data->QuestHideTaskData_);
    _OnQuestRewardInfoDataEvent.Invoke(data->QuestRewardInfoData_);
    _OnQuestName.Invoke(data->QuestBaseData_.name);
}

// ---- QuestCollectReward ----

std::string QuestCollectReward::ToastText(const QuestCollectRewardData& data) {
    const auto& culture = platform::CultureInfo::InvariantCulture();
    // A bonus of 1 or less changes nothing worth showing, so the text is the final amount alone.
    // With chip 100, bonus 1.5 and bonusChip 150, the text shows the whole sum.
    if (data.bonus > 1)
        return platform::Format(culture, "{0} * <color=orange>{1} ( BONUS )</color> = {2}", data.chip, data.bonus,
                                data.bonusChip);
    return platform::Format(culture, "{0}", data.bonusChip);
}

void QuestCollectReward::CollectReward(const QuestCollectRewardData& data) {
    // Stored before anything is raised, because the coroutine and the later steps read this member
    // and not the argument.
    _QuestCollectRewardData = data;
    _OnCollectGift.Invoke(data.collect);
    // A collect with keys stops here. The chest steps carry on from the stored record, and
    // CheckShowQuestBoxWin decides between the box window and a reload.
    if (data.key > 0) {
        _OnCheckHideTask.Invoke(false);
        _OnKeyAnimatorEvent.Invoke();
        return;
    }
    const std::string text = ToastText(data);
    // A finished quest is not reloaded here; FlyingChips ends it with PlayQuestOver after the
    // chips.
    if (data.questOver != 1) _OnRelodQuestPanel.Invoke();
    if (WindowManager::IsExist()) WindowManager::Instance()->PromptQuest(text);
    StartCoroutine(FlyingChips());
}

platform::Routine QuestCollectReward::FlyingChips() {
    // The chips fly after 2 seconds and the quest-over show follows at about 4. The record is read
    // when the coroutine resumes, so it uses the one stored at that moment.
    co_await platform::WaitForSeconds{2.0f};
    _OnChip.Invoke(_CollectStartPos.get(), _QuestCollectRewardData.bonusChip);
    co_await platform::WaitForSeconds{2.0f};
    if (_QuestCollectRewardData.questOver == 1) PlayQuestOver();
}

void QuestCollectReward::PlayQuestOver() {
    // The effect is optional: without a pool or an effect, the quest-over event is still raised.
    if (EffectPool::IsExist())
        if (Effect* effect = EffectPool::Instance()->GetEffect(QuestOverEffect, transform(), transform()))
            EffectPool::Instance()->PlayEffect(effect, 0, 0);
    _OnQuestOver.Invoke();
}

void QuestCollectReward::TreasureChestKeyAnimator() {
    // Gives the index of the last key slot reached, where curKey is the count before this collect.
    // With curKey 1 and key 2 the new keys take slots 1 and 2, so 2 + 1 - 1 = 2.
    _OnTreasureChestKeyAnimatorEvent.Invoke(_QuestCollectRewardData.key + _QuestCollectRewardData.curKey - 1);
}

void QuestCollectReward::CheckShowQuestBoxWin() {
    if (_QuestCollectRewardData.isbox) {
        _OnCheckActive.Invoke(false);
        _OnQuestBoxWinEvent.Invoke(_QuestCollectRewardData);
    } else {
        _OnCheckHideTask.Invoke(true);
        _OnRelodQuestPanel.Invoke();
    }
}

void QuestCollectReward::CheckQuestOver() {
    if (_QuestCollectRewardData.questOver == 1) {
        PlayQuestOver();
    } else {
        _OnCheckActive.Invoke(true);
        _OnRelodQuestPanel.Invoke();
    }
}

#ifdef GLIX_TESTER_TOOLS
void QuestCollectReward::OpenBoxEffect() {
    QuestCollectRewardData data;
    // key is 1, so this takes the key path, and isbox makes CheckShowQuestBoxWin open the box
    // window afterwards.
    data.questOver = 0;
    data.isbox = true;
    data.chip = 100;
    data.bonus = 1.5;
    data.bonusChip = 150;
    data.key = 1;
    data.collect = true;
    CollectReward(data);
}
#endif

// ---- QuestBoxWin ----

void QuestBoxWin::ShowQuestBoxWin(const QuestCollectRewardData& data) {
    _QuestCollectRewardData = data;
    BoxImage.Invoke(data.type);
    _OnChipEvent.Invoke(data.chip);
    _OnTicketEvent.Invoke(data.ticket);
    _OnShowUI.Invoke(true);
    if (_Animator) _Animator->SetInteger("Chest", data.type);
}

void QuestBoxWin::ClickGreat() {
    // Amounts of 0 fly nothing. The window is hidden before the quest-over check is raised, so
    // what follows does not start behind it.
    if (_QuestCollectRewardData.chip > 0) _OnChip.Invoke(_CollectStartPos.get(), _QuestCollectRewardData.chip);
    if (_QuestCollectRewardData.ticket > 0)
        _OnTicket.Invoke(_CollectStartPos.get(), static_cast<float>(_QuestCollectRewardData.ticket));
    _OnShowUI.Invoke(false);
    _OnCheckQuestOver.Invoke();
}
