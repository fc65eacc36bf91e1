// The bingo quest's task list, main panel, download gate and lobby widget:
//   BingoQuestTaskObject  one task row (progress, balls, the collect, ad and chat buttons);
//   BingoQuestTaskPanel   the normal rows (reused while their number stays) and the premium row, and the
//                         ball and task-change steps of a collect;
//   BingoQuestMainPanel   the window: it waits behind its wait layer until the detail answer is applied;
//   BingoQuestDownloadCtrl the gate that opens the main panel;
//   BingoQuestLobbyInfo   the lobby widget: level, line, remaining time and a glow while tasks wait.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/SystemDownloadCtrl.h"
#include "events/boards/bingo/BingoQuestProxy.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class PrefabObjectPool;
class Animator;
namespace platform {
class Transform;
class SceneObject;
}  // namespace platform

class BingoQuestTaskObject : public platform::Component {
  public:
    bingo::BingoTask bingoTask;
    bool isPremiumOnly = false;
    Event<> _ChangeTaskEffectStart;  // the task-change animation starts (the scene ends it)
    Event<> _ChangeTaskEffectStop;   // the row keeps balls: the change step ends without animation
    Event<> _OnInitial;
    LongEvent _OnThreshold, _OnValue;
    StringEvent _ProgressContent;
    IntEvent _OnBallCount;
    std::vector<BoolEvent> _OnBallsEvent;
    std::vector<Event<>> _OnBallCollectEvent;
    Event<> _OnIsComplete, _OnIsUnComplete, _OnGetButtonDisable, _OnGetButtonEnable;
    BoolEvent _OnMovieBtn;
    StringEvent _OnTitle;
    BoolEvent _OnChatMsgBtnEvent;
    StringEvent _OnChatMsgTextEvent;
    Event<> _OnOpenMovieAd;
    IntEvent _OnSendBingoAd, _OnSendBingoCollect;
    BoolEvent _OnShowPremiumOnly;

    int32_t TaskId() const { return bingoTask.Id; }
    bool IsComplete() const { return bingoTask.IsComplete; }
    int32_t BallCount() const { return bingoTask.BallCount; }
    void BallCount(int32_t value) { bingoTask.BallCount = value; }

    void SetValue(const bingo::BingoTask& task, bool canWatchMovie);
    void SetButtonState();
    void PlayGetTaskBallEffect();
    void PlayChangeTaskEffect();
    void CollectBall() { _OnSendBingoCollect.Invoke(bingoTask.Id); }
    void OpenMovieAd() { _OnOpenMovieAd.Invoke(); }
    void SendBingoAd() { _OnSendBingoAd.Invoke(bingoTask.Id); }
    void SendMsgData() { _OnChatMsgTextEvent.Invoke(bingoTask.Chatroom); }
};

class BingoQuestTaskPanel : public platform::Component {
  public:
    platform::Ref<platform::Transform> NoramlBingoTaskLayout;
    std::string NoramlBingoTaskSample = "Sample_NoramlTaskObject";
    platform::Ref<PrefabObjectPool> _RowPool;
    platform::Ref<BingoQuestTaskObject> SpecialTaskObject;
    platform::Ref<BingoQuestTaskObject> nowTaskEffectObject;

    int32_t AmountLimit() const { return _AmountLimit; }
    void AmountLimit(int32_t value) { _AmountLimit = value; }
    int32_t AmountOfAd() const { return _AmountOfAd; }
    void AmountOfAd(int32_t value) { _AmountOfAd = value; }
    const std::vector<platform::Ref<BingoQuestTaskObject>>& Rows() const { return _BingoQuestTaskObjectList; }

    void ShowBingoQuestTaskValueByInitial();
    void ShowBingoQuestTaskValueByAdBack();
    void ShowBingoQuestTaskValueByCollect();
    void ShowBingoQuestTaskValue(const bingo::BingoTaskList& bingoTaskList);
    void DespawnObject(const bingo::BingoTaskList& taskList);
    void PlayGetTaskBallEffect();
    void PlayChangeTaskEffect();
    void ClickHackerTool();

  private:
    int32_t _AmountLimit = 0;
    int32_t _AmountOfAd = 0;
    bool _IsNeedReload = true;
    std::vector<platform::Ref<BingoQuestTaskObject>> _BingoQuestTaskObjectList;
};

class BingoQuestMainPanel : public platform::Component {
  public:
    // The opening waits at most this long for the detail (logged), then shows what it has.
    static constexpr float kOpenTimeoutSeconds = 30.0f;

    platform::Ref<platform::SceneObject> LayoutWaitPanel;
    platform::Ref<platform::SceneObject> MainWaitPanel;
    BoolEvent _MainLayoutIsOpen;  // the layout animator's flag "isOpen"
    Event<> _OpenPanel, _ClosePanel, _Despawn;
    platform::Ref<platform::SceneObject> HackerTool;

    bool isGetBingoInfo() const { return _isGetBingoInfo; }
    void isGetBingoInfo(bool value) { _isGetBingoInfo = value; }
    bool IsOpen() const { return _isOpen; }

    void OpenPanel();
    void ClosePanel();
    void Reload() {
        ClosePanel();
        OpenPanel();
    }
    void MainWaitPanelActive(bool active);

  private:
    platform::Routine OpenRoutine();

    bool _isGetBingoInfo = false;
    bool _isOpen = false;
    platform::Coroutine _Coroutine;
    bool _opening = false;
};

class BingoQuestDownloadCtrl : public SystemDownloadCtrl {
  public:
    platform::Ref<BingoQuestMainPanel> _systamProxy;

  protected:
    void Initialize() override;
};

class BingoQuestLobbyInfo : public platform::Component {
  public:
    struct LevelAwardStruct {
        int32_t level = 0;     // a card layout index
        std::string awardStr;  // a text key
    };
    struct AwardListStruct {
        std::string type;
        int32_t imageLevel = 0;
    };

    BoolEvent _BingoAnimatorLight;  // the animator's flag "Light"
    IntEvent OnLevel;
    StringEvent _Line;
    IntEvent _OnRemaining;
    BoolEvent _OnGetEffect;
    Event<> _BingoCompleted, _BingoNotCompleted;
    std::vector<LevelAwardStruct> _LevelAwardSetting;
    IntEvent _OnNextAwardSpriteEvent, _OnNextAwardValue;
    std::vector<AwardListStruct> _AwardListSetting;

    int32_t NormalTaskCount() const { return _normalTaskCount; }
    void NormalTaskCount(int32_t value) {
        _normalTaskCount = value;
        SetUnCollectedObject();
    }
    int32_t PremiumTaskCount() const { return _premiumTaskCount; }
    void PremiumTaskCount(int32_t value) {
        _premiumTaskCount = value;
        SetUnCollectedObject();
    }

    void GetLobbyBingo();
    void ShowBingoQuestLobbyInfoByInitial();
    void SetUnCollectedObject();
    int32_t GetBingoLevel(const bingo::LobbyBingoInfo& info) const { return bingo::CardLayoutIndex(info.Level); }

  private:
    int32_t _normalTaskCount = 0;
    int32_t _premiumTaskCount = 0;
};
