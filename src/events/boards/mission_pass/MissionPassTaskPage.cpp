/*
 * Fills the task page from the model held by MissionPassProxy: the player's progress with the rush
 * tasks, and the chain of daily tasks. Both panels read the model when shown, take pooled rows
 * into their layout and push the values out through events. Showing only adds rows, so
 * DespawnObject has to empty the layout before the next show. OpenPayForExpPanel works on the
 * threshold and price stored by the last show of the progress panel.
 */
#include "events/boards/mission_pass/MissionPassTaskPage.h"

#include <algorithm>

#include "content/MultilanguageManager.h"
#include "events/boards/mission_pass/MissionPassProxy.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"
#include "store/MoneyFlow.h"

namespace {

// Returns null when the pool or layout is missing, or when the pooled object has no task item, and
// callers then skip that row. An object without the component stays under the layout until the
// next despawn.
MissionPassTaskItem* MissionPassTaskPageRow(PrefabObjectPool* pool, platform::Transform* layout,
                                            const std::string& name) {
    if (!pool || !layout) return nullptr;
    platform::SceneObject* made = pool->GetGameObject(name, platform::Vector3{}, platform::Quaternion{}, layout);
    if (!made) return nullptr;
    made->SetActive(true);
    return made->GetComponent<MissionPassTaskItem>();
}

void MissionPassTaskPageDespawn(platform::Transform* layout) {
    if (!layout) return;
    // The children are collected first because despawning may take a row out of the layout, which
    // would shift the indexes and make a direct loop skip rows.
    std::vector<platform::SceneObject*> rows;
    for (int i = 0; i < layout->childCount(); ++i) rows.push_back(layout->GetChild(i)->sceneObject());
    for (platform::SceneObject* row : rows) PrefabPool::Despawn(row);
}

}  // namespace

// ---- a task row ----

float MissionPassTaskItem::Ratio(int64_t value, int64_t threshold) {
    // A task that asks for nothing counts as full, which also keeps the division away from zero.
    if (threshold <= 0) return 1.0f;
    // Both sides become doubles first, since integer division would turn 30 of 120 into 0 instead
    // of 0.25. The quotient is not capped here: 150 of 100 gives 1.5.
    return AnswerValue::Float(static_cast<double>(value) / static_cast<double>(threshold)).value_or(0.0f);
}

// Only the first trigger with the key fires, and an unknown key leaves the layout unchanged.
void MissionPassTaskItem::RaiseLayout(const std::string& key) {
    for (TriggerStruct& trigger : _TypeTriggerStructs)
        if (trigger.key == key) {
            trigger.layoutEvent.Invoke();
            return;
        }
}

void MissionPassTaskItem::RaiseRooms(const std::vector<int32_t>& rooms) {
    // Rows are reused, so marks left by the previous task are cleared before new ones are set.
    for (BoolEvent& mark : _RoomLimitEvents) mark.Invoke(false);
    // No rooms, or at least RoomMaxCount of them, means the task is not limited, and no mark is
    // lit. Otherwise each room number is an index into the marks, and numbers outside the list are
    // ignored.
    if (rooms.empty() || static_cast<int32_t>(rooms.size()) >= RoomMaxCount) return;
    for (int32_t room : rooms)
        if (room >= 0 && static_cast<size_t>(room) < _RoomLimitEvents.size())
            _RoomLimitEvents[static_cast<size_t>(room)].Invoke(true);
}

void MissionPassTaskItem::SetData(const MissionPassDailyConfigStruct& data,
                                  const MissionPassPlayerMissionPassStruct& playerMissionPass, bool hasNext) {
    _OnInitialEvent.Invoke();
    RaiseLayout("dailyTask");
    _MissionPassDailyConfigStruct = data;
    // A row holds one kind of task at a time, so the record of the other kind is dropped in case
    // the row showed one before.
    _MissionPassRushTaskListStruct.reset();
    _titleEvent.Invoke(data.title);
    _thresholdEvent.Invoke(data.threshold);
    _standardEvent.Invoke(data.standard);
    _conditionEvent.Invoke(data.condition);
    _redirectEvent.Invoke(data.redirect);
    RaiseRooms(data.rooms);
    _gameIdEvent.Invoke(data.gameId);
    _passExpEvent.Invoke(data.passExp);
    // The player's currentSort is the step being worked on. At 2, the task with priority 1 is
    // cleared, 2 is in progress and 3 is locked.
    if (playerMissionPass.currentSort < data.priority) {
        _ClearStageEvent.Invoke(false);
        _LockStageEvent.Invoke();
    } else if (playerMissionPass.currentSort == data.priority) {
        _ClearStageEvent.Invoke(false);
        _NotLockStageEvent.Invoke();
        _valueEvent.Invoke(playerMissionPass.currentValue);
        _barRatioEvent.Invoke(Ratio(playerMissionPass.currentValue, data.threshold));
    } else {
        _ClearStageEvent.Invoke(true);
        _NotLockStageEvent.Invoke();
        // currentValue belongs to the running step only, so a cleared step shows its own threshold
        // as the value, with a full bar.
        _valueEvent.Invoke(data.threshold);
        _barRatioEvent.Invoke(1.0f);
    }
    _HasNextStageEvent.Invoke(hasNext);
}

// A rush task carries its own progress value and stands outside the chain, so it is shown as
// unlocked, not cleared and without a next step, whatever its value.
void MissionPassTaskItem::SetData(const MissionPassRushTaskListStruct& data) {
    _OnInitialEvent.Invoke();
    RaiseLayout("rushTask");
    _MissionPassRushTaskListStruct = data;
    _MissionPassDailyConfigStruct.reset();
    _titleEvent.Invoke(data.title);
    _thresholdEvent.Invoke(data.threshold);
    _valueEvent.Invoke(data.value);
    _barRatioEvent.Invoke(Ratio(data.value, data.threshold));
    _standardEvent.Invoke(data.standard);
    _conditionEvent.Invoke(data.condition);
    _redirectEvent.Invoke(data.redirect);
    RaiseRooms(data.rooms);
    _gameIdEvent.Invoke(data.gameId);
    _passExpEvent.Invoke(data.passExp);
    _ClearStageEvent.Invoke(false);
    _HasNextStageEvent.Invoke(false);
    _NotLockStageEvent.Invoke();
}

// ---- the progress part ----

int64_t MissionPassPlayerMissionPassPanel::GetCurrentLevelPassExpThreshold(int32_t level) const {
    if (!MissionPassProxy::IsExist()) return 0;
    const auto& levels = MissionPassProxy::Instance()->rewardList();
    // Must come before the clamp: with an empty list the upper bound would be -1, below the lower
    // one, which std::clamp does not allow.
    if (levels.empty()) return 0;
    // The level may be one past the end once all thresholds are passed. With three levels, 3
    // becomes 2, so the last level stays on display.
    return levels[static_cast<size_t>(std::clamp(level, 0, static_cast<int32_t>(levels.size()) - 1))].threshold;
}

platform::Json MissionPassPlayerMissionPassPanel::GetCurrentLevelPayForExp(int32_t level) const {
    if (!MissionPassProxy::IsExist()) return platform::Json::object();
    const auto& levels = MissionPassProxy::Instance()->rewardList();
    if (levels.empty()) return platform::Json::object();
    const platform::Json& price =
        levels[static_cast<size_t>(std::clamp(level, 0, static_cast<int32_t>(levels.size()) - 1))].payForExp;
    // A level without a price holds null, which is turned into {} so that CollectRewardData is
    // built from an object.
    return price.is_object() ? price : platform::Json::object();
}

void MissionPassPlayerMissionPassPanel::ShowMissionPassPlayerMissionPassPanel() {
    if (!MissionPassProxy::IsExist()) return;
    MissionPassProxy* proxy = MissionPassProxy::Instance();
    const MissionPassPlayerMissionPassStruct& player = proxy->missionPassInfoStruct().playerMissionPass;
    _OnInitialEvent.Invoke();
    _currentDayEvent.Invoke(player.currentDay);
    _currentSortEvent.Invoke(player.currentSort);
    _currentValueEvent.Invoke(player.currentValue);
    if (player.isPaid) {
        _isPaidEvent.Invoke();
    } else {
        _isNotPaidEvent.Invoke();
    }
    // Kept in the member, like the price below, because OpenPayForExpPanel compares against it
    // later.
    currentLevelPassExpThreshold = GetCurrentLevelPassExpThreshold(proxy->CurrentMissionPassLevel);
    _passExpThresholdEvent.Invoke(currentLevelPassExpThreshold);
    // Experience beyond the last level is capped for display: 620 with a last threshold of 500
    // shows as 500 of 500.
    _passExpEvent.Invoke(std::min(player.passExp, currentLevelPassExpThreshold));
    currentLevelPayForExp = GetCurrentLevelPayForExp(proxy->CurrentMissionPassLevel);
    _payForExpEvent.Invoke(std::make_shared<CollectRewardData>(currentLevelPayForExp));
    _playerGemValuEvent.Invoke(PlayerProxy::IsExist() ? PlayerProxy::Instance()->Gem() : 0.0);
    const std::string& product = proxy->MissionPassProductId();
    _CurrenyEvent.Invoke(platform::Format("{0} {1}", MoneyFlow::GetCurrencyPriceStr(product, 0),
                                          MoneyFlow::GetCurrencyPriceStr(product, 1)));
    for (const MissionPassRushTaskListStruct& task : player.rushTaskList)
        if (MissionPassTaskItem* row = MissionPassTaskPageRow(_PrefabObjectPool.get(), TaskItemLayout.get(), TaskItem))
            row->SetData(task);
}

void MissionPassPlayerMissionPassPanel::OpenPayForExpPanel() {
    const int64_t exp = MissionPassProxy::IsExist()
                            ? MissionPassProxy::Instance()->missionPassInfoStruct().playerMissionPass.passExp
                            : 0;
    // The current level's threshold lies above the player's experience until every level is
    // passed, so reaching it means there is nothing left to buy. This is tested before the gems,
    // so a finished pass never leads to the message about missing assets.
    if (exp >= currentLevelPassExpThreshold) {
        _OpenFullPayForExpPanelEvent.Invoke();
        return;
    }
    const double gems = PlayerProxy::IsExist() ? PlayerProxy::Instance()->Gem() : 0.0;
    // An exact match is enough: 50 gems open the panel for a price of 50. Nothing is deducted
    // here; that happens when the proxy gets the answer to the purchase.
    if (gems >= CollectRewardData(currentLevelPayForExp).Gem) {
        _OpenPayForExpPanelEvent.Invoke();
        return;
    }
    if (WindowManager::IsExist())
        WindowManager::Instance()->Prompt(MultilanguageManager::GetMultiLanguageData("moneyBagAssetNotEnough"));
}

void MissionPassPlayerMissionPassPanel::DespawnObject() {
    MissionPassTaskPageDespawn(TaskItemLayout.get());
}

// ---- the daily chain ----

void MissionPassDailyConfigPanel::ShowMissionPassDailyConfigPanel() {
    if (!MissionPassProxy::IsExist()) return;
    const MissionPassInfoStruct& info = MissionPassProxy::Instance()->missionPassInfoStruct();
    _OnInitialEvent.Invoke();
    // Zero is also what a missing refreshTime reads as, so that case raises the event for no time
    // remaining.
    if (info.config.refreshTime < 1) {
        _OnNoRemainingEvent.Invoke(info.config.refreshTime);
    } else {
        _OnRemainingEvent.Invoke(info.config.refreshTime);
    }
    // Rows follow the order of the answer and are not sorted by priority. The last argument tells
    // a row whether another follows: of three tasks, the first two get true and the third false.
    for (size_t i = 0; i < info.dailyConfig.size(); ++i)
        if (MissionPassTaskItem* row = MissionPassTaskPageRow(_PrefabObjectPool.get(), TaskItemLayout.get(), TaskItem))
            row->SetData(info.dailyConfig[i], info.playerMissionPass, i + 1 < info.dailyConfig.size());
}

void MissionPassDailyConfigPanel::DespawnObject() {
    MissionPassTaskPageDespawn(TaskItemLayout.get());
}
