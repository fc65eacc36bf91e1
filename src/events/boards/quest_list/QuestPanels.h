// The quest list's panels and collect show: the quest panel (QuestSystemMain), a task row (QuestTask),
// the hidden task (QuestHideTask), the treasure box with its keys (QuestRewardInfo), the lobby entry
// (QuestItem), the collect show (QuestCollectReward) and the box-win window (QuestBoxWin). Each row
// changes its look through its list of state entries: selecting a state raises the first entry's event.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/boards/quest_list/QuestSystemProxy.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/text/Color.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform

// A colour, for a key slot of the box.
class ColorEvent : public Event<platform::Color> {};

// One state entry of a row's look.
template <class State>
struct QuestStateEntry {
    State State_{};
    Event<> OnEvent;
};

// Selecting a state: the first entry with that state becomes current and raises its event.
template <class Entry, class State>
Entry* QuestSelectState(std::vector<std::unique_ptr<Entry>>& entries, State state) {
    for (auto& e : entries)
        if (e && e->State_ == state) {
            e->OnEvent.Invoke();
            return e.get();
        }
    return nullptr;
}

class QuestTask : public platform::Component {
  public:
    enum class eQuestTaskState : int32_t { eProgressing = 0, eCollect = 1, eReceived = 2 };
    std::vector<std::unique_ptr<QuestStateEntry<eQuestTaskState>>> _StateEvents;
    QuestStateEntry<eQuestTaskState>* _CurrentState = nullptr;
    std::string _taskId;
    Event<> _OnInitial;
    StringEvent _OnBarNumber;
    DoubleEvent _OnRewardChip;
    StringEvent _OnTaskName;
    FloatEvent _OnBarFill;
    StringEvent _OnCollectReward;

    eQuestTaskState QuestTaskState() const {
        return _CurrentState ? _CurrentState->State_ : eQuestTaskState::eProgressing;
    }
    void Initialize(const QuestTaskData& item);
    void UpdateBarByFill(int64_t threshold, int64_t current);
    void CollectReward();
};

class QuestHideTask : public platform::Component {
  public:
    enum class eQuestHideTaskState : int32_t { eProgressing = 0, eCollect = 1, eReceived = 2, eLock = 3 };
    std::vector<std::unique_ptr<QuestStateEntry<eQuestHideTaskState>>> _StateEvents;
    QuestStateEntry<eQuestHideTaskState>* _CurrentState = nullptr;
    std::string _taskId;
    Event<> _OnInitialize;
    StringEvent _OnBarNumber, _OnTaskName;
    FloatEvent _OnBarFill;
    StringEvent _OnCollectReward;

    eQuestHideTaskState QuestTaskState() const {
        return _CurrentState ? _CurrentState->State_ : eQuestHideTaskState::eProgressing;
    }
    void Initialize(const QuestHideTaskData& item);
    void UpdateBarByFill(int64_t threshold, int64_t current);
    void CloseHideTask();
    void CollectReward();
};

class QuestRewardInfo : public platform::Component {
  public:
    enum class eQuestRewardState : int32_t { eLevelCopper = 0, eLevelSilver = 1, eLevelGold = 2 };
    struct QuestStateEvent {
        eQuestRewardState State_{};
        Event<> OnEvent;
        std::vector<std::unique_ptr<ColorEvent>> OnKeyState;  // one per key slot
        std::vector<std::unique_ptr<Event<>>> OnKeyAnimator;  // one per key slot
        IntEvent QuestRewardState;
        Event<> ShowQuestIsOpend;
    };
    std::vector<std::unique_ptr<QuestStateEvent>> _StateEvents;
    QuestStateEvent* _CurrentState = nullptr;

    static constexpr platform::Color kKeyLit{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr platform::Color kKeyDim{0.3254902f, 0.31764707f, 0.22745098f, 1.0f};

    eQuestRewardState QuestRewardState() const {
        return _CurrentState ? _CurrentState->State_ : eQuestRewardState::eLevelCopper;
    }
    void Initialize(const QuestRewardInfoData& info);
    void UpdateAllKeyStatus(int32_t keyCount);
    void UpdateKeyStatus(int32_t value);
    void ShowKeyAnimator(int32_t value);
};

class QuestItem : public platform::Component {
  public:
    enum class eQuestItemState : int32_t { eLevelCopper = 0, eLevelSilver = 1, eLevelGold = 2 };
    std::vector<std::unique_ptr<QuestStateEntry<eQuestItemState>>> _StateEvents;
    QuestStateEntry<eQuestItemState>* _CurrentState = nullptr;
    Event<> _OpenQuestPanel, _CloseQuestPanel, _OnHideMask;
    BoolEvent _OnShowGift;
    StringEvent _OnNeedKey;
    IntEvent _OnCountDownTimer;

    eQuestItemState QuestItemState() const {
        return _CurrentState ? _CurrentState->State_ : eQuestItemState::eLevelCopper;
    }
    void Initialize(const QuestItemData& data);
    void ShowGift(int32_t notificationClass);
    // The lobby entry's record of a quest list answer (the quest runs when it has a quest id).
    static QuestItemData FromQuest(const QuestMainData& quest);
};

class QuestSystemMain : public platform::Component {
  public:
    BoolEvent _OnShowUI;
    StringEvent _OnQuestName;
    IntEvent _OnBonusCountDownTimer, _OnQuestCountDownTimer;
    Event<> _OnHideMask;
    std::vector<std::unique_ptr<QuestTaskListEvent>> _OnQuestItemListEvent;  // one per task row
    QuestHideTaskDataEvent _OnQuestHideTaskDataEvent;
    QuestRewardInfoDataEvent _OnQuestRewardInfoDataEvent;
    bool panelIsOpen = false;

    void ShowQuestSystemMainUI(const QuestMainDataRef& data);
    void PanelActive(bool isopen);
};

class QuestCollectReward : public platform::Component {
  public:
    std::string QuestOverEffect = "Quest_Completed";
    platform::Ref<platform::Transform> _CollectStartPos;
    QuestCollectRewardData _QuestCollectRewardData;
    QuestCollectRewardDataEvent _OnQuestBoxWinEvent;
    BoolEvent _OnCollectGift;
    Event<> _OnKeyAnimatorEvent;
    BoolEvent _OnCheckHideTask;
    IntEvent _OnTreasureChestKeyAnimatorEvent;
    BoolEvent _OnCheckActive;
    Event<> _OnRelodQuestPanel, _OnQuestOver;
    ObjectDoubleMoveEvent _OnChip;

    const QuestCollectRewardData& QuestCollectRewardData_() const { return _QuestCollectRewardData; }
    void CollectReward(const QuestCollectRewardData& data);
    void TreasureChestKeyAnimator();
    void CheckShowQuestBoxWin();
    void CheckQuestOver();
#ifdef GLIX_TESTER_TOOLS
    void OpenBoxEffect();
#endif
    // The toast text of a collect.
    static std::string ToastText(const QuestCollectRewardData& data);

  private:
    platform::Routine FlyingChips();
    void PlayQuestOver();
};

class QuestBoxWin : public platform::Component {
  public:
    QuestCollectRewardData _QuestCollectRewardData;
    platform::Ref<platform::Transform> _CollectStartPos;
    platform::Ref<platform::Animator> _Animator;
    IntEvent BoxImage;
    BoolEvent _OnShowUI;
    DoubleEvent _OnChipEvent;
    IntEvent _OnTicketEvent;
    Event<> _OnCheckQuestOver;
    ObjectDoubleMoveEvent _OnChip;
    ObjectMoveEvent _OnTicket;

    const QuestCollectRewardData& RewardData() const { return _QuestCollectRewardData; }
    void ShowQuestBoxWin(const QuestCollectRewardData& data);
    void ClickGreat();
};
