/*
 * Shows the monthly task and its row of rewards from a copy of the event record. Take renews the
 * panel's copies, Task raises the events of the task part, and RewardList spawns the reward
 * objects and ends with the all-clear object. The panel remembers what it spawned, so ResetReward
 * has to run before a row is built again, or the old objects would stay beside the new ones.
 * MonthlyConfigManager's SetView must have run before that too, since the row takes its coin and
 * medal pictures from what that call stored.
 */
#include "events/boards/monthly/MonthlyTaskPage.h"

#include <algorithm>

#include "foundation/assets/GameIconSpriteParameter.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/CallerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"

namespace {

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty; the callers pass fixed placeholders.
void MonthlyPageReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A game id stands in a path command: letters, digits and "_" only.
bool MonthlyPageSafeId(const std::string& id) {
    // all_of is true for an empty string, hence the separate test. A "/" or "[" in the id is
    // refused, so it can add neither a path segment nor a placeholder.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

void MonthlyPageSprite(const std::vector<platform::Ref<platform::Image>>& images,
                       const std::shared_ptr<platform::Sprite>& sprite) {
    // Without a sprite the images keep the picture they have.
    if (!sprite) return;
    for (const auto& image : images)
        if (image) image->setSprite(sprite);
}

}  // namespace

// ---- themed pictures ----

std::shared_ptr<platform::Sprite> MonthlyConfigSpriteParameter::GetSprite(const std::string& key,
                                                                          const std::string& dataName) const {
    if (key.empty()) return nullptr;
    for (const Group& group : ConfigData) {
        if (group.key != key) continue;
        // The theme is looked for through the whole group before "Default" is, so the order of the
        // entries does not matter. Only the first group with the key is used: if it has neither
        // entry the result is null, even when a later group repeats the key.
        for (const MonthlyConfigData& entry : group.data)
            if (entry._name == dataName) return entry._sprite;
        for (const MonthlyConfigData& entry : group.data)
            if (entry._name == "Default") return entry._sprite;
        return nullptr;
    }
    return nullptr;
}

std::shared_ptr<platform::Sprite> MonthlyConfigManager::GetSprite(const std::string& title,
                                                                  const std::string& key) const {
    return _ConfigSpriteParameter ? _ConfigSpriteParameter->GetSprite(key, title) : nullptr;
}

std::shared_ptr<platform::Sprite> MonthlyConfigManager::CurrentSprite(const std::string& key) const {
    for (const MonthlyConfigImageData& entry : _imageData)
        if (entry.key == key) return entry._curSprite;
    return nullptr;
}

void MonthlyConfigManager::SetView() {
    for (MonthlyConfigImageData& entry : _imageData) {
        std::shared_ptr<platform::Sprite> sprite;
        if (_ConfigSpriteParameter)
            sprite = _title.empty() ? _ConfigSpriteParameter->GetSprite(entry.key)
                                    : _ConfigSpriteParameter->GetSprite(entry.key, _title);
        // A missing picture raises _OnClose, yet the loop goes on and fills the other entries.
        // This entry keeps its earlier _curSprite, and the event comes once for each entry without
        // a picture.
        if (!sprite) {
            _OnClose.Invoke();
            continue;
        }
        MonthlyPageSprite(entry.image, sprite);
        entry._curSprite = sprite;
    }
}

// ---- a reward object ----

MonthlyTaskObjectType MonthlyTaskObject::StateOf(int64_t points, const MonthlTaskRewardList& reward) {
    // The limit is tested first, so a used-up reward is finished however many points there are.
    // With Limit 2 and a price of 50: Count 2 is finish, Count 1 with 50 points is available, and
    // Count 1 with 49 points is conduct.
    if (reward.Count >= reward.Limit) return MonthlyTaskObjectType::finish;
    return points >= reward.CollectionCount ? MonthlyTaskObjectType::available : MonthlyTaskObjectType::conduct;
}

void MonthlyTaskObject::SetView(const MonthlTaskRewardList& rewards, const void*, const void*, const void*) {
    _OnInit.Invoke();
    // Read before StateOf, which needs the current points. Without a proxy the points of the last
    // copy are used.
    if (MonthlyTaskProxy::IsExist()) _taskInfo = MonthlyTaskProxy::Instance()->MonthlyTaskInfoData();
    _rewardList = rewards;
    rewardPanel.key = rewards.ID;
    if (rewards.Limit >= 0)
        rewardPanel._OnTimes.Invoke(std::to_string(rewards.Count) + "/" + std::to_string(rewards.Limit));
    _objectType = StateOf(_taskInfo.CollectionCount, rewards);
    for (ObjectPanel& panel : _objectPanel)
        if (panel._Type == _objectType) {
            panel._Event.Invoke();
            break;
        }
    // Listeners get an empty record in place of a null pointer when the reward has no data.
    _OnCollectRewardDataEvent.Invoke(rewards.RewardData ? rewards.RewardData : std::make_shared<CollectRewardData>());
    rewardPanel._OnCollectionCount.Invoke(rewards.CollectionCount);
}

// Leaves _objectType alone: whether the row is cleared is decided by the caller and only passed
// on.
void MonthlyTaskObject::SetAllView(bool check) {
    _OnInit.Invoke();
    _OnAllClear.Invoke(check);
}

void MonthlyTaskObject::Despawn() {
    // An object known to a prefab pool goes back there, any other to the app-wide pool. With
    // neither it is only hidden, not destroyed.
    if (PrefabPool::PoolOf(sceneObject())) {
        PrefabPool::Despawn(sceneObject());
    } else if (GameObjectPool::IsExist()) {
        GameObjectPool::Instance()->DesGameObject(sceneObject(), 0);
    } else {
        sceneObject()->SetActive(false);
    }
}

// ---- the page ----

MonthlyTaskRedirectType MonthlyTaskTaskPanel::RedirectKind(const std::string& redirect) {
    // Keeps the text up to the second "/": "/game/[gameId]/[room]" becomes "/game", while "/buy"
    // has no second one and is compared whole. Case counts, so "/Lobby" is none.
    std::string head = redirect;
    const size_t first = head.find('/');
    if (first != std::string::npos) {
        const size_t second = head.find('/', first + 1);
        if (second != std::string::npos) head = head.substr(0, second);
    }
    if (head == "/game") return MonthlyTaskRedirectType::game;
    if (head == "/lobby") return MonthlyTaskRedirectType::allgame;
    if (head == "/luckywheel") return MonthlyTaskRedirectType::luckywheel;
    if (head == "/piggyBank") return MonthlyTaskRedirectType::piggybank;
    if (head == "/buy") return MonthlyTaskRedirectType::store;
    return MonthlyTaskRedirectType::none;
}

MonthlyTaskStatusType MonthlyTaskTaskPanel::StatusOf(const MonthlTaskTask& task, double diamonds) {
    // The order decides: a complete task stays complete during a cooldown, and a cooldown hides
    // the price. For a price of 30, 30 diamonds give change and 29 give insufficient.
    if (task.Status == "1") return MonthlyTaskStatusType::complete;
    if (task.ChangeCD >= 1) return MonthlyTaskStatusType::cd;
    return diamonds >= static_cast<double>(MonthlyTaskProxy::TaskNumber(task.ChangeCondition))
               ? MonthlyTaskStatusType::change
               : MonthlyTaskStatusType::insufficient;
}

std::string MonthlyTaskTaskPanel::FilledRedirect(const MonthlTaskTask& task, int32_t roomID) {
    std::string command = task.Redirect;
    const std::string room = std::to_string(roomID);  // the room placeholder takes a number only
    switch (RedirectKind(command)) {
        case MonthlyTaskRedirectType::allgame:
            MonthlyPageReplaceAll(command, "[room]", room);
            break;
        case MonthlyTaskRedirectType::game:
            // The id is tested only when its placeholder is present, so a redirect without one
            // works for a task with no usable id. The empty result tells GoRedirect to send
            // nothing.
            if (command.find("[gameId]") != std::string::npos && !MonthlyPageSafeId(task.GameID)) {
                Debug::LogError("[MonthlyTask] the task's game id cannot stand in a path: \"" + task.GameID + "\"");
                return {};
            }
            // The id goes in before the room; as it cannot hold brackets, it cannot bring in a
            // "[room]" for the next call to fill.
            MonthlyPageReplaceAll(command, "[gameId]", task.GameID);
            MonthlyPageReplaceAll(command, "[room]", room);
            break;
        // The other kinds are returned unchanged.
        default:
            break;
    }
    return command;
}

void MonthlyTaskTaskPanel::Take(const MonthlyTaskInfo& info) {
    // The three copies are renewed together. An absent task or reward list becomes an empty one,
    // so the methods after this need no check for it.
    taskInfo = info;
    _task = info.Task.value_or(MonthlTaskTask{});
    _rewardList = info.RewardList.value_or(std::vector<MonthlTaskRewardList>{});
}

void MonthlyTaskTaskPanel::SetView(const MonthlyTaskInfo& info) {
    Take(info);
    // The old objects go back to their pool first, which lets the new row use them again.
    ResetReward();
    Task();
    RewardList();
}

void MonthlyTaskTaskPanel::ChangeTask() {
    if (MonthlyTaskProxy::IsExist()) ChangeTask(MonthlyTaskProxy::Instance()->MonthlyTaskInfoData());
}

// A swapped task does not touch the rewards, so the row stays.
void MonthlyTaskTaskPanel::ChangeTask(const MonthlyTaskInfo& info) {
    Take(info);
    Task();
}

void MonthlyTaskTaskPanel::ChangeReward() {
    if (MonthlyTaskProxy::IsExist()) ChangeReward(MonthlyTaskProxy::Instance()->MonthlyTaskInfoData());
}

// An exchange changes the points and the rewards' counts, so the row is rebuilt. The task part is
// not raised again except for the points, which are sent here.
void MonthlyTaskTaskPanel::ChangeReward(const MonthlyTaskInfo& info) {
    Take(info);
    ResetReward();
    _OnCollectionCount.Invoke(static_cast<double>(taskInfo.CollectionCount));
    RewardList();
}

void MonthlyTaskTaskPanel::Task() {
    OnInit.Invoke();
    _OnCollectionCount.Invoke(static_cast<double>(taskInfo.CollectionCount));
    _OnTitle.Invoke(_task.Title);
    // Without a player the diamonds count as 0, so a swap that costs something shows as
    // insufficient.
    const double diamonds = PlayerProxy::IsExist() ? PlayerProxy::Instance()->Ticket() : 0.0;
    _taskType = StatusOf(_task, diamonds);
    // Only switches the tip on; the other states leave it as it is.
    if (_taskType == MonthlyTaskStatusType::complete && MonthlyTaskProxy::IsExist())
        MonthlyTaskProxy::Instance()->MonthlyIconTip(true);
    Raise(_OnTaskStatus, _taskType);
    _OnThreshold.Invoke(MonthlyTaskProxy::TaskNumber(_task.Threshold));
    _OnValue.Invoke(MonthlyTaskProxy::TaskNumber(_task.Value));
    // The text joins the record's own strings, for example "3/10", while the two events above send
    // them as numbers.
    _ProgressContent.Invoke(_task.Value + "/" + _task.Threshold);
    _OnTaskCollectionCount.Invoke(_task.CollectionCount);
    _OnChangeCondition.Invoke(_task.ChangeCondition);
    _OnChangeCD.Invoke(_task.ChangeCD);
    _redirectType = RedirectKind(_task.Redirect);
    Raise(_OnRedirect, _redirectType);
}

platform::SceneObject* MonthlyTaskTaskPanel::Spawn(const std::string& name) {
    // When the page has its own pool, its answer is final: the app-wide pool is not tried after
    // it.
    if (_ObjectPool) return _ObjectPool->GetGameObject(name, platform::Vector3{}, platform::Quaternion{}, _Root.get());
    if (GameObjectPool::IsExist())
        return GameObjectPool::Instance()->GetGameObject(name, platform::Vector3{}, platform::Quaternion{},
                                                         _Root.get());
    return nullptr;
}

void MonthlyTaskTaskPanel::RewardList() {
    const auto coin = monthlyConfigManager ? monthlyConfigManager->CurrentSprite("coin") : nullptr;
    for (const MonthlTaskRewardList& reward : _rewardList) {
        platform::SceneObject* made = Spawn(_OnTaskObject);
        auto* object = made ? made->GetComponent<MonthlyTaskObject>() : nullptr;
        // A reward whose object cannot be made is left out and the rest of the row still appears.
        // AllReward does not count it either.
        if (!object) continue;
        made->SetActive(true);
        MonthlyPageSprite(object->_ChangeSprites, coin);
        monthlyTaskObjects.emplace_back(object);
        object->SetView(reward);
    }
    // Must follow the loop, since it reads the state that SetView stored in each object.
    AllReward();
}

void MonthlyTaskTaskPanel::AllReward() {
    // An object that is gone counts as finished, and so does an empty row, because all_of over
    // nothing is true.
    const bool all = std::all_of(monthlyTaskObjects.begin(), monthlyTaskObjects.end(),
                                 [](const auto& o) { return !o || o->ObjectType() == MonthlyTaskObjectType::finish; });
    platform::SceneObject* made = Spawn(_OnTaskAllObject);
    auto* object = made ? made->GetComponent<MonthlyTaskObject>() : nullptr;
    if (!object) return;
    made->SetActive(true);
    MonthlyPageSprite(object->_ChangeSprites,
                      monthlyConfigManager ? monthlyConfigManager->CurrentSprite("medal") : nullptr);
    monthlyTaskAllClearObjects.emplace_back(object);
    object->SetAllView(all);
}

void MonthlyTaskTaskPanel::ResetReward() {
    if (monthlyTaskObjects.empty() && monthlyTaskAllClearObjects.empty()) return;
    // The lists are the panel's only record of what it spawned, so the objects are given back
    // before the lists are cleared.
    for (auto& object : monthlyTaskObjects)
        if (object) object->Despawn();
    for (auto& object : monthlyTaskAllClearObjects)
        if (object) object->Despawn();
    monthlyTaskObjects.clear();
    monthlyTaskAllClearObjects.clear();
}

void MonthlyTaskTaskPanel::SetGameIdType() {
    if (_GameIconParameter)
        if (auto icon = _GameIconParameter->GetSpite(_task.GameID)) _GameIDEvent.Invoke(icon);
    if (!_task.Room) return;
    // Rooms are matched as text: room 2 finds the entry "2" but not "02". The first match ends the
    // search for that room, and a room without an entry raises nothing.
    for (int32_t room : *_task.Room)
        for (RoomEvent& entry : _OnRooms)
            if (entry.roomId == std::to_string(room)) {
                entry._Event.Invoke();
                break;
            }
}

void MonthlyTaskTaskPanel::TimeEnd() {
    _taskType = MonthlyTaskStatusType::change;
    Raise(_OnTaskStatus, _taskType);
}

void MonthlyTaskTaskPanel::CloseChangeTaskPanel() {
    if (_Confirm) _Confirm->SetActive(false);
}

void MonthlyTaskTaskPanel::GoRedirect() {
    _OnGoClick.Invoke();
    // Sends the redirect as it stands; the overload with a room number is the one that fills
    // placeholders.
    if (CallerProxy::IsExist()) CallerProxy::Instance()->Analysis(_task.Redirect);
}

void MonthlyTaskTaskPanel::GoRedirect(int32_t roomID) {
    // The click is announced even when the redirect turns out not to be fillable; only the command
    // is held back.
    _OnGoClick.Invoke();
    const std::string command = FilledRedirect(_task, roomID);
    if (!command.empty() && CallerProxy::IsExist()) CallerProxy::Instance()->Analysis(command);
}

void MonthlyTaskTaskPanel::TestLobby() {
    Debug::LogError("/Lobby/[room]");
}
