/*
 * Fills the task list, the bingo window and the lobby widget from stored data and passes the
 * values on through events. Task rows are reused while their number fits and are otherwise rebuilt
 * from the pool, so DespawnObject has to run before each show of the list to make that choice. The
 * window opens in a coroutine that waits for the card's data up to a time limit. The lobby widget
 * combines level, line text and remaining time, and glows while tasks are waiting.
 */
#include "events/boards/bingo/BingoQuestPanels.h"

#include <algorithm>

#include "content/MultilanguageManager.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/BingoQuestIntermediary.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace {

bool BingoPanelsPremium() {
    // Without a player proxy the player counts as not premium.
    return PlayerProxy::IsExist() && PlayerProxy::Instance()->Premium();
}

}  // namespace

// ---- a task row ----

void BingoQuestTaskObject::SetValue(const bingo::BingoTask& task, bool canWatchMovie) {
    // The reset comes first, so that the values sent below are not wiped by it.
    _OnInitial.Invoke();
    // The row keeps its own copy, which SetButtonState and the ball effects read, so it has to be
    // stored before they run.
    bingoTask = task;
    _OnShowPremiumOnly.Invoke(false);
    _OnThreshold.Invoke(task.Threshold);
    _OnValue.Invoke(task.Value);
    _ProgressContent.Invoke(std::to_string(task.Value) + " / " + std::to_string(task.Threshold));
    // With a ball count of 2 and three events, the row sends true, true, false.
    for (size_t i = 0; i < _OnBallsEvent.size(); ++i) _OnBallsEvent[i].Invoke(static_cast<int32_t>(i) < task.BallCount);
    _OnBallCount.Invoke(task.BallCount);
    _OnShowPremiumOnly.Invoke(!BingoPanelsPremium());
    SetButtonState();
    _OnTitle.Invoke(task.Title);
    _OnChatMsgBtnEvent.Invoke(!task.Chatroom.empty());
    _OnMovieBtn.Invoke(canWatchMovie && !task.IsComplete);
}

void BingoQuestTaskObject::SetButtonState() {
    if (bingoTask.IsComplete) {
        _OnIsComplete.Invoke();
        // A completed task can still be closed to collecting: it was collected already, or it is a
        // premium task and the player is not premium.
        const bool off = bingoTask.IsCollect || (isPremiumOnly && !BingoPanelsPremium());
        if (off) {
            _OnGetButtonDisable.Invoke();
        } else {
            _OnGetButtonEnable.Invoke();
        }
        return;
    }
    _OnGetButtonDisable.Invoke();
    _OnIsUnComplete.Invoke();
}

void BingoQuestTaskObject::PlayGetTaskBallEffect() {
    // The button goes off as soon as the effect starts, before the row is given its new values.
    _OnGetButtonDisable.Invoke();
    // a row without balls left takes none (and lights no ball)
    if (bingoTask.BallCount < 1) {
        _OnBallCount.Invoke(0);
        return;
    }
    // After the decrement the count is the index of the ball just taken: 3 becomes 2, and event 2
    // fires.
    bingoTask.BallCount -= 1;
    _OnBallCount.Invoke(bingoTask.BallCount);
    if (static_cast<size_t>(bingoTask.BallCount) < _OnBallCollectEvent.size())
        _OnBallCollectEvent[static_cast<size_t>(bingoTask.BallCount)].Invoke();
}

void BingoQuestTaskObject::PlayChangeTaskEffect() {
    // Reads the count PlayGetTaskBallEffect has just lowered, so it has to run after it; only a
    // row with no balls left changes its task.
    if (bingoTask.BallCount < 1) {
        _ChangeTaskEffectStart.Invoke();
    } else {
        _ChangeTaskEffectStop.Invoke();
    }
}

// ---- the task list ----

void BingoQuestTaskPanel::ShowBingoQuestTaskValue(const bingo::BingoTaskList& list) {
    // With a limit of 5, four watched ads still allow another and five do not.
    const bool canWatchMovie = _AmountOfAd < _AmountLimit;
    for (size_t i = 0; i < list.NormalTaskLists.size(); ++i) {
        BingoQuestTaskObject* row = nullptr;
        if (_IsNeedReload) {
            if (_RowPool && NoramlBingoTaskLayout) {
                platform::SceneObject* made = _RowPool->GetGameObject(
                    NoramlBingoTaskSample, platform::Vector3{}, platform::Quaternion{}, NoramlBingoTaskLayout.get());
                row = made ? made->GetComponent<BingoQuestTaskObject>() : nullptr;
            }
        } else if (i < _BingoQuestTaskObjectList.size()) {
            row = _BingoQuestTaskObjectList[i].get();
        }
        // A row that could not be made or found is left out, and the remaining tasks are still
        // shown.
        if (!row) continue;
        row->sceneObject()->SetActive(true);
        row->SetValue(list.NormalTaskLists[i], canWatchMovie);
    }
    if (SpecialTaskObject) SpecialTaskObject->SetValue(list.PremiumTaskList, false);
    // Read back from the layout and not gathered in the loop, so the list follows the child order
    // that the next reuse relies on.
    _BingoQuestTaskObjectList.clear();
    if (NoramlBingoTaskLayout)
        for (int i = 0; i < NoramlBingoTaskLayout->childCount(); ++i)
            if (auto* row = NoramlBingoTaskLayout->GetChild(i)->sceneObject()->GetComponent<BingoQuestTaskObject>())
                _BingoQuestTaskObjectList.emplace_back(row);
    _IsNeedReload = false;
}

void BingoQuestTaskPanel::DespawnObject(const bingo::BingoTaskList& taskList) {
    const int children = NoramlBingoTaskLayout ? NoramlBingoTaskLayout->childCount() : 0;
    // With matching counts nothing is despawned and the existing rows are filled again.
    if (children == static_cast<int>(taskList.NormalTaskLists.size())) {
        _IsNeedReload = false;
        return;
    }
    _IsNeedReload = true;
    if (NoramlBingoTaskLayout) PrefabPool::DespawnChildren(NoramlBingoTaskLayout->sceneObject());
    // The despawned rows belong to the pool again, so the references to them must not be kept.
    _BingoQuestTaskObjectList.clear();
}

void BingoQuestTaskPanel::ShowBingoQuestTaskValueByInitial() {
    if (!sceneObject()->activeInHierarchy() || !BingoQuestProxy::IsExist()) return;
    const bingo::Bingo& detail = BingoQuestProxy::Instance()->_bingoDetail;
    DespawnObject(detail.BingoTaskList);
    // Both ad counters have to be set before the show, which decides from them whether a row
    // offers an ad.
    _AmountLimit = detail.Info.AmountLimit;
    _AmountOfAd = detail.Info.AmountOfAd;
    ShowBingoQuestTaskValue(detail.BingoTaskList);
}

void BingoQuestTaskPanel::ShowBingoQuestTaskValueByAdBack() {
    if (!sceneObject()->activeInHierarchy() || !BingoQuestProxy::IsExist()) return;
    const bingo::BingoTaskList& tasks = BingoQuestProxy::Instance()->_adBackTaskData;
    DespawnObject(tasks);
    // The ad just watched is counted locally; the next initial show replaces the sum with the
    // stored value.
    _AmountOfAd += 1;
    ShowBingoQuestTaskValue(tasks);
}

void BingoQuestTaskPanel::ShowBingoQuestTaskValueByCollect() {
    if (!sceneObject()->activeInHierarchy() || !BingoQuestProxy::IsExist()) return;
    const bingo::BingoTaskList& tasks = BingoQuestProxy::Instance()->_bingoCollectData.BingoTaskList;
    DespawnObject(tasks);
    ShowBingoQuestTaskValue(tasks);
}

void BingoQuestTaskPanel::PlayGetTaskBallEffect() {
    const int32_t id = BingoQuestProxy::IsExist() ? BingoQuestProxy::Instance()->_bingoCollectData.TaskInfo.Id : -1;
    // The special task is the fallback when no row has the collected task's id. The choice is
    // kept, because PlayChangeTaskEffect acts on the same row.
    nowTaskEffectObject = SpecialTaskObject;
    for (const auto& row : _BingoQuestTaskObjectList)
        if (row && row->TaskId() == id) {
            nowTaskEffectObject = row;
            break;
        }
    if (nowTaskEffectObject) nowTaskEffectObject->PlayGetTaskBallEffect();
}

void BingoQuestTaskPanel::PlayChangeTaskEffect() {
    if (nowTaskEffectObject) nowTaskEffectObject->PlayChangeTaskEffect();
}

void BingoQuestTaskPanel::ClickHackerTool() {
#ifdef GLIX_TESTER_TOOLS
    for (const auto& row : _BingoQuestTaskObjectList)
        if (row && !row->IsComplete()) row->SendBingoAd();
#endif
}

// ---- the window ----

void BingoQuestMainPanel::OpenPanel() {
    // Lowered before the event, so that data arriving while its listeners run is not missed.
    _isGetBingoInfo = false;
    _OpenPanel.Invoke();
    if (LayoutWaitPanel) LayoutWaitPanel->SetActive(true);
    // A repeated call during opening fires the event again but starts no second wait.
    if (_opening) return;
    _opening = true;
    _Coroutine = StartCoroutine(OpenRoutine());
    if (!_Coroutine) _opening = false;
}

platform::Routine BingoQuestMainPanel::OpenRoutine() {
    platform::Ref<BingoQuestMainPanel> self(this);
    const double until = platform::Time::time() + kOpenTimeoutSeconds;
    co_await platform::WaitUntil{
        [self, until] { return !self || self->_isGetBingoInfo || platform::Time::time() > until; }};
    if (!_isGetBingoInfo) Debug::LogError("bingo: the card did not arrive; the panel shows what it has");
    // Reached on arrival and on timeout alike, so the waiting layout does not stay up for good.
    _isOpen = true;
    _MainLayoutIsOpen.Invoke(true);
    if (LayoutWaitPanel) LayoutWaitPanel->SetActive(false);
    if (HackerTool) HackerTool->SetActive(false);
    _opening = false;
}

void BingoQuestMainPanel::ClosePanel() {
    _Despawn.Invoke();
    if (_opening) {
        // If the wait went on, it would later mark the closed window as open. A stopped routine
        // cannot lower _opening itself, so that is done here.
        StopCoroutine(_Coroutine);
        _opening = false;
    }
    _isOpen = false;
    _MainLayoutIsOpen.Invoke(false);
    _ClosePanel.Invoke();
}

void BingoQuestMainPanel::MainWaitPanelActive(bool active) {
    if (MainWaitPanel) MainWaitPanel->SetActive(active);
}

void BingoQuestDownloadCtrl::Initialize() {
    // The panel is looked up once and kept for later calls.
    if (!_systamProxy && _object) _systamProxy = _object->GetComponentInChildren<BingoQuestMainPanel>(true);
    if (_systamProxy) _systamProxy->OpenPanel();
}

// ---- the lobby widget ----

void BingoQuestLobbyInfo::GetLobbyBingo() {
    if (BingoQuestProxy::IsExist()) BingoQuestProxy::Instance()->GetLobbyBingo();
}

void BingoQuestLobbyInfo::ShowBingoQuestLobbyInfoByInitial() {
    const bool proxy = BingoQuestProxy::IsExist();
    // Without a proxy the widget shows an empty default info.
    const bingo::LobbyBingoInfo info = proxy ? BingoQuestProxy::Instance()->_lobbyBingoInfo : bingo::LobbyBingoInfo{};
    const int32_t index = GetBingoLevel(info);
    OnLevel.Invoke(index);
    std::string label;
    for (const LevelAwardStruct& entry : _LevelAwardSetting)
        if (entry.level == index) {
            if (!entry.awardStr.empty()) label = MultilanguageManager::GetMultiLanguageData(entry.awardStr);
            break;
        }
    // If no entry matches the index, or its text is empty, the label stays empty and the line text
    // follows a single space.
    _Line.Invoke(label + " " + info.Line);
    _OnRemaining.Invoke(info.Remaining);
    if (proxy && info.Status == "close") {
        _BingoCompleted.Invoke();
    } else {
        _BingoNotCompleted.Invoke();
    }
    SetUnCollectedObject();
}

void BingoQuestLobbyInfo::SetUnCollectedObject() {
    // This status comes from the intermediary and not from the lobby info shown above.
    const bool closed =
        BingoQuestIntermediary::IsExist() && BingoQuestIntermediary::Instance()->BingoInfoStatus() == "close";
    // Premium tasks count only for premium players: with no normal task and two premium ones, the
    // widget glows for them alone. A closed bingo never glows.
    const bool glow = (_normalTaskCount > 0 || (BingoPanelsPremium() && _premiumTaskCount > 0)) && !closed;
    _OnGetEffect.Invoke(glow);
    _BingoAnimatorLight.Invoke(glow);
}
