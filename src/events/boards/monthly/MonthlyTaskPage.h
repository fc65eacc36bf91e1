// The monthly collection's task page and its themed pictures:
//   MonthlyTaskTaskPanel         the current task (progress, swap state, the "go" button's redirect), its
//                                game and rooms, and the row of rewards ending with an all-clear object;
//   MonthlyTaskObject            one reward object of the row, or the all-clear object;
//   MonthlyConfigManager         fills images with the month's themed pictures;
//   MonthlyConfigSpriteParameter the themed pictures by key and theme name ("Default" when the theme has none).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/boards/monthly/MonthlyTaskProxy.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

// Forward declarations are enough because this header uses these classes only through pointers,
// Refs and shared_ptrs.
class PrefabObjectPool;
class GameIconSpriteParameter;
namespace platform {
class Transform;
class Image;
class Sprite;
class SceneObject;
}  // namespace platform

// change means the player can pay for a swap now, insufficient that the diamonds fall short, and
// cd that a cooldown still runs. StatusOf picks one.
enum class MonthlyTaskStatusType { change = 0, insufficient = 1, cd = 2, complete = 3 };
// allgame stands for "/lobby" and store for "/buy"; none covers an empty redirect as well as an
// unknown one.
enum class MonthlyTaskRedirectType { game = 0, allgame = 1, luckywheel = 2, piggybank = 3, store = 4, none = 5 };
// conduct means too few points, available enough points, and finish that the reward's limit is
// used up.
enum class MonthlyTaskObjectType { conduct = 0, available = 1, finish = 2 };

class MonthlyConfigSpriteParameter {
  public:
    struct MonthlyConfigData {
        std::string _name;  // a theme name, or "Default"
        std::shared_ptr<platform::Sprite> _sprite;
    };
    struct Group {
        std::string key;
        std::vector<MonthlyConfigData> data;
    };
    // Searched from the front; a second group with the same key is not reached.
    std::vector<Group> ConfigData;

    std::shared_ptr<platform::Sprite> GetSprite(const std::string& key) const { return GetSprite(key, "Default"); }
    std::shared_ptr<platform::Sprite> GetSprite(const std::string& key, const std::string& dataName) const;
};

class MonthlyConfigManager : public platform::Component {
  public:
    // One picture key and the images that show it.
    struct MonthlyConfigImageData {
        std::string key;
        std::vector<platform::Ref<platform::Image>> image;
        // Set only when SetView finds a picture, so it may be null, or still hold the previous
        // theme's picture.
        std::shared_ptr<platform::Sprite> _curSprite;
    };

    // Not owned, so it must outlive this component. While it is null, SetView raises _OnClose for
    // every entry.
    const MonthlyConfigSpriteParameter* _ConfigSpriteParameter = nullptr;
    std::vector<MonthlyConfigImageData> _imageData;
    Event<> _OnClose;

    // Only stores the theme; the images change with the next SetView.
    void SetTitle(const std::string& title) { _title = title; }
    const std::string& Title() const { return _title; }
    void SetView();
    // The title comes first here, while the parameter class takes the key first. Both are strings,
    // so swapped arguments would still compile.
    std::shared_ptr<platform::Sprite> GetSprite(const std::string& title, const std::string& key) const;
    // The picture last given to the images of `key`.
    std::shared_ptr<platform::Sprite> CurrentSprite(const std::string& key) const;

  private:
    std::string _title;
};

class MonthlyTaskObject : public platform::Component {
  public:
    struct MonthlyTaskRewardPanel {
        std::string key;  // the reward's id
        // Gets text such as "1/3", and is not raised for a reward with a negative limit.
        StringEvent _OnTimes;
        LongEvent _OnCollectionCount;
    };
    struct ObjectPanel {
        MonthlyTaskObjectType _Type = MonthlyTaskObjectType::conduct;
        Event<> _Event;
    };

    // Copies taken at SetView; they do not follow later changes in the proxy.
    MonthlyTaskInfo _taskInfo;
    MonthlTaskRewardList _rewardList;
    MonthlyTaskRewardPanel rewardPanel;
    // Only the first entry of the matching type is raised.
    std::vector<ObjectPanel> _objectPanel;
    // The page fills these with the coin picture, or the medal on the all-clear object, before it
    // sets the view.
    std::vector<platform::Ref<platform::Image>> _ChangeSprites;
    Event<> _OnInit;
    BoolEvent _OnAllClear;
    StringEvent _OnClick;
    CollectRewardDataEvent _OnCollectRewardDataEvent;

    MonthlyTaskObjectType ObjectType() const { return _objectType; }
    void SetView(const MonthlTaskRewardList& rewards, const void* mailIconParameter = nullptr,
                 const void* emojiParameter = nullptr, const void* giftParameter = nullptr);
    void SetAllView(bool check);
    // Sends the id that SetView stored, so the view has to be set first.
    void OnClick() { _OnClick.Invoke(rewardPanel.key); }
    void Despawn();
    static MonthlyTaskObjectType StateOf(int64_t points, const MonthlTaskRewardList& reward);

  private:
    MonthlyTaskObjectType _objectType = MonthlyTaskObjectType::conduct;
};

class MonthlyTaskTaskPanel : public platform::Component {
  public:
    template <class T>
    struct TypeEvent {
        // Starts at the enum's zero value, so a row left unset answers to change or to game.
        T type{};
        Event<> _Event;
    };
    struct RoomEvent {
        // The room number in plain decimal, as std::to_string writes it.
        std::string roomId;
        Event<> _Event;
    };

    // The whole record; _task and _rewardList are taken from it by Take, and the three must change
    // together.
    MonthlyTaskInfo taskInfo;
    MonthlTaskTask _task;
    std::vector<MonthlTaskRewardList> _rewardList;
    MonthlyTaskStatusType _taskType = MonthlyTaskStatusType::change;
    MonthlyTaskRedirectType _redirectType = MonthlyTaskRedirectType::none;
    // The objects belong to their pool. An entry may become null when its object is destroyed, so
    // each is tested before use.
    std::vector<platform::Ref<MonthlyTaskObject>> monthlyTaskObjects;
    std::vector<platform::Ref<MonthlyTaskObject>> monthlyTaskAllClearObjects;
    platform::Ref<MonthlyConfigManager> monthlyConfigManager;
    const GameIconSpriteParameter* _GameIconParameter = nullptr;
    platform::Ref<PrefabObjectPool> _ObjectPool;  // the page's own pool; the app-wide pool when none
    std::string _OnTaskObject = "MonthlyTaskObject";
    std::string _OnTaskAllObject = "MonthlyTaskAllObject";
    platform::Ref<platform::Transform> _Root;
    platform::Ref<platform::SceneObject> _Confirm;
    std::vector<TypeEvent<MonthlyTaskStatusType>> _OnTaskStatus;
    std::vector<TypeEvent<MonthlyTaskRedirectType>> _OnRedirect;
    std::vector<RoomEvent> _OnRooms;
    Event<> OnInit, _OnGoClick;
    DoubleEvent _OnCollectionCount;
    StringEvent _OnTitle, _ProgressContent, _OnChangeCondition, _OnTaskCollectionCount;
    LongEvent _OnThreshold, _OnValue;
    IntEvent _OnChangeCD;
    // Carries the swap's price as a number, whereas _OnChangeCondition carries it as the record's
    // text.
    LongEvent _OnClickChangeTask;
    Event<std::shared_ptr<platform::Sprite>> _GameIDEvent;

    void SetView(const MonthlyTaskInfo& info);
    // The overloads without an argument read the record from the proxy and do nothing when there
    // is none.
    void ChangeTask();
    void ChangeTask(const MonthlyTaskInfo& info);
    void ChangeReward();
    void ChangeReward(const MonthlyTaskInfo& info);
    void Task();
    // Adds to the row without clearing it, so ResetReward comes first.
    void RewardList();
    void AllReward();
    void ResetReward();
    void SetGameIdType();
    void TimeEnd();
    void ClickChangeTaskPanel() { _OnClickChangeTask.Invoke(MonthlyTaskProxy::TaskNumber(_task.ChangeCondition)); }
    void CloseChangeTaskPanel();
    void GoRedirect();
    void GoRedirect(int32_t roomID);
    void TestLobby();

    static MonthlyTaskRedirectType RedirectKind(const std::string& redirect);
    static MonthlyTaskStatusType StatusOf(const MonthlTaskTask& task, double diamonds);
    // The redirect with its placeholders filled by the task's game and the room number.
    static std::string FilledRedirect(const MonthlTaskTask& task, int32_t roomID);

  private:
    void Take(const MonthlyTaskInfo& info);
    platform::SceneObject* Spawn(const std::string& name);
    template <class T>
    static void Raise(std::vector<TypeEvent<T>>& table, T type) {
        // The first row of the type is raised and the search ends; a type without a row raises
        // nothing.
        for (TypeEvent<T>& entry : table)
            if (entry.type == type) {
                entry._Event.Invoke();
                return;
            }
    }
};
