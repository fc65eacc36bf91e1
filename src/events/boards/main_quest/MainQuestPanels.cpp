/*
 * Draws the quest's screens from the records held by MainQuestProxy. MainQuestCheckTrigger picks
 * the screen, and MainQuestConfigPanel builds a row for each task or reward stage or refreshes the
 * rows already there. Start has to note the background's position before scrolling shifts it. A
 * spawning OpenPanel has to run before CheckAutoClickReward can find a row to collect, and before
 * the scrolling methods have rows to measure.
 */
#include "events/boards/main_quest/MainQuestPanels.h"

#include <algorithm>

#include "events/boards/main_quest/MainQuestConfigPanelItem.h"
#include "events/boards/main_quest/MainQuestGetMissionInfo.h"
#include "events/boards/main_quest/MainQuestProxy.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SceneCheck.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

// ---- the check ----

void MainQuestCheckTrigger::CheckMainQuestShowPanel(bool needSpawn) {
    if (!MainQuestProxy::IsExist()) return;
    MainQuestProxy* proxy = MainQuestProxy::Instance();
    const auto& route = proxy->mainQuestInfoStruct().playerMainQuest;
    // currentSort is an index into maps: with 5 stages, 0 to 4 are valid. A value of 5 means the
    // route is finished and, like having no route, leads to the choice of a room.
    if (!route || route->currentSort < 0 || route->currentSort >= static_cast<int32_t>(route->maps.size())) {
        _OnOpenChooseStageEvent.Invoke();
        return;
    }
    if (SceneCheck::CheckInGame() && PlayerProxy::IsExist()) {
        PlayerProxy* player = PlayerProxy::Instance();
        // The room is compared as well as the game, so the same game at another bet level opens
        // the route instead of refreshing the tracker.
        if (player->BetLevel() == route->room && player->GetPlayerMachineInfo().GameId == proxy->CurrentGameId() &&
            proxy->CurrentMapType() == "task") {
            if (MainQuestGetMissionInfo::IsExist()) MainQuestGetMissionInfo::Instance()->ShowQuestTitle(*route);
            return;
        }
    }
    _OnOpenMainPanelEvent.Invoke(needSpawn);
}

// ---- the rooms ----

void MainQuestChooseStagePanel::ShowMainQuestChooseStagePanel() {
    _OnInitialEvent.Invoke();
    if (!MainQuestProxy::IsExist()) return;
    const auto& config = MainQuestProxy::Instance()->mainQuestInfoStruct().config;
    if (!config) return;
    // Without a player the level counts as 0, so an option that asks level 1 or more raises its
    // level event.
    const int32_t level = PlayerProxy::IsExist() ? PlayerProxy::Instance()->Level() : 0;
    // Three slots and two options give two passes; the third slot hears nothing beyond the initial
    // event.
    const size_t slots = std::min(_OnSetRoomEvents.size(), config->optionConfigs.size());
    for (size_t i = 0; i < slots; ++i) {
        const MainQuestOptionConfigStruct& option = config->optionConfigs[i];
        _OnSetRoomEvents[i].Invoke(option.room);
        // Sent only while the player is below the level asked: at level 10, an option asking 20
        // raises it and one asking 10 does not.
        if (i < _OnSetLevelEvents.size() && level < option.lv) _OnSetLevelEvents[i].Invoke(option.lv);
        if (i < _OnSetLastRewardEvent.size())
            _OnSetLastRewardEvent[i].Invoke(std::make_shared<CollectRewardData>(option.lastReward));
    }
}

// ---- the route ----

void MainQuestConfigPanel::Start() {
    // UpdateScrollectVector2 measures every shift from this position, so repeated scrolling does
    // not add up. With the default offset of 200, a scroll x of 0.5 puts the background 100 below
    // its starting x.
    if (_BGRectTransform) initialPos = _BGRectTransform->anchoredPosition();
}

std::vector<MainQuestConfigPanelItem*> MainQuestConfigPanel::Rows() const {
    std::vector<MainQuestConfigPanelItem*> rows;
    if (!StageItemLayout) return rows;
    for (int i = 0; i < StageItemLayout->childCount(); ++i)
        if (auto* row = StageItemLayout->GetChild(i)->sceneObject()->GetComponent<MainQuestConfigPanelItem>())
            rows.push_back(row);
    return rows;
}

void MainQuestConfigPanel::OpenPanel(bool needSpawn) {
    _OpenPanelEvent.Invoke();
    if (needSpawn) DespawnObject();
    if (!MainQuestProxy::IsExist()) return;
    const MainQuestInfoStruct& info = MainQuestProxy::Instance()->mainQuestInfoStruct();
    if (info.config) {
        if (!info.config->title.empty()) _OnTitleEvent.Invoke(info.config->title);
        if (!info.config->description.empty()) _OnDescriptionEvent.Invoke(info.config->description);
        if (info.config->remainTime < 1) {
            _OnNoRemainingEvent.Invoke(info.config->remainTime);
        } else {
            _OnRemainingEvent.Invoke(info.config->remainTime);
        }
    }
    if (!info.playerMainQuest) return;
    const MainQuestPlayerMainQuestStruct& route = *info.playerMainQuest;
    if (needSpawn) {
        _OnStartSpawnEvent.Invoke();
        for (size_t i = 0; i < route.maps.size(); ++i) {
            const MainQuestMapStruct& stage = route.maps[i];
            std::string sample;
            if (stage.type == "task") {
                sample = MainQuestTaskSample;
            } else if (stage.type == "reward") {
                // Only a reward at the very end takes the final sample: with 5 stages, i = 4. A
                // route that ends in a task has no final reward row.
                const bool last = i + 1 == route.maps.size();
                sample = last ? MainQuestFianlRewardSample : MainQuestRewardSample;
                if (last && stage.data.is_object())
                    _OnSetFinalRewardEvent.Invoke(std::make_shared<CollectRewardData>(stage.data));
            } else {
                continue;  // no row template for another kind of stage
            }
            if (!_PrefabObjectPool || !StageItemLayout) continue;
            platform::SceneObject* made = _PrefabObjectPool->GetGameObject(
                sample, platform::Vector3{}, platform::Quaternion{}, StageItemLayout.get());
            auto* row = made ? made->GetComponent<MainQuestConfigPanelItem>() : nullptr;
            if (!row) continue;
            made->SetActive(true);
            row->SetData(route, stage);
            // Remembered for CheckAutoClickReward, which raises the event later. A row already
            // held is not replaced, so the first match wins.
            if (stage.type == "reward" && stage.index == route.currentSort && !autoClickRewardItem)
                autoClickRewardItem = row;
        }
        _OnStopSpawnEvent.Invoke();
        return;
    }
    size_t i = 0;
    for (MainQuestConfigPanelItem* row : Rows()) {
        // An inactive row is passed over without using up a stage, so the active rows take the
        // stages in order from the first.
        if (!row->sceneObject()->activeSelf()) continue;
        if (i >= route.maps.size()) break;
        row->SetData(route, route.maps[i++]);
    }
}

void MainQuestConfigPanel::DespawnObject() {
    // Rows returns a list of its own, so the loop does not depend on the layout's children staying
    // in place while rows are handed back.
    for (MainQuestConfigPanelItem* row : Rows()) PrefabPool::Despawn(row->sceneObject());
}

void MainQuestConfigPanel::ResizeConfigLayout(bool isOpen) {
    // Closing folds the layout to a height of 0 and leaves its active state as it was.
    if (configLayout) configLayout->setLocalScale(isOpen ? platform::Vector3{1, 1, 1} : platform::Vector3{1, 0, 1});
}

void MainQuestConfigPanel::CheckAutoClickReward() {
    if (!autoClickRewardItem) return;
    MainQuestConfigPanelItem* row = autoClickRewardItem.get();
    // Cleared before the event goes out, so the row is handed over once, even if a listener calls
    // this method again.
    autoClickRewardItem = nullptr;
    _AutoClickRewardEvent.Invoke(row);
}

void MainQuestConfigPanel::UpdateScrollectVector2(platform::Vector2 pos) {
    if (_BGRectTransform) _BGRectTransform->setAnchoredPosition({initialPos.x - pos.x * offsetPosX, initialPos.y});
}

void MainQuestConfigPanel::MoveConfigPanelToLevel() {
    // Without a route the level stays -1, which the other overload clamps to the first row.
    int32_t level = -1;
    if (MainQuestProxy::IsExist()) {
        const auto& route = MainQuestProxy::Instance()->mainQuestInfoStruct().playerMainQuest;
        if (route) level = route->currentSort;
    }
    MoveConfigPanelToLevel(level);
}

void MainQuestConfigPanel::MoveConfigPanelToLevel(int32_t level) {
    const std::vector<MainQuestConfigPanelItem*> rows = Rows();
    if (rows.empty() || !_contentScrollRect) return;
    const int32_t last = static_cast<int32_t>(rows.size()) - 1;
    // A finished route's currentSort lies one past the end: 5 with 5 rows becomes 4. The empty
    // check above has to come first, since the clamp needs last to be at least 0.
    level = std::clamp(level, 0, last);
    platform::Vector2 at = _contentScrollRect->anchoredPosition();
    const platform::RectTransform* row = platform::RectTransform::Of(rows[static_cast<size_t>(level)]->sceneObject());
    const float rowX = row ? row->anchoredPosition().x : 0.0f;
    // The content moves against the row's own x. With the default offset of 700, a middle row at
    // 200 gives 500; a last row at 400 gives 1050 - 400 = 650, half an offset further right. With
    // a single row, level 0 is also the last one and this branch wins, so the content goes to 0.
    if (level == 0) {
        at.x = 0;
    } else if (level < last) {
        at.x = scrollOffsetVector2.x - rowX;
    } else {
        at.x = 1.5f * scrollOffsetVector2.x - rowX;
    }
    _contentScrollRect->setAnchoredPosition(at);
}

void MainQuestConfigPanel::MoveConfigPanelToFinal() {
    const std::vector<MainQuestConfigPanelItem*> rows = Rows();
    if (rows.empty()) return;
    MoveConfigPanelToLevel(static_cast<int32_t>(rows.size()) - 1);
    // The hint goes to the last row whatever its kind, and only after the scroll position is set.
    rows.back()->OpenRewardHint();
}
