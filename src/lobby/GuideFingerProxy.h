// GuideFingerProxy: the lobby's one-time guidance prompts for new players (collect the free money, enter a
// first game, lucky time, the Mary-time mini-game in its daily hours, the free-spin drop-down, the event
// list, the free spins of the game the player is in), and beside them the state of the five-star rating
// question, the phone and social binding prompt, the first-diamond heart-time prompt and the two flags of
// the store's pack check. Each prompt is shown once per player: its progress is kept in the per-player
// stored record "GuideFingerData", loaded at creation and saved on pause and when the service goes.
//
// The service acts by the name of the active scene ("Lobby", "MachineHall", a game's). The scenes call
// Initial() when the lobby is ready, bind the int events to GuideFingerTrigger components on the prompt
// objects, and set the steps' flags that the prompts' routines wait for (IsFreeSpinProcess 2,
// IsEventInfoProcess 1, isFreeMoneyPanel 1, IsLuckyTimeFinish, IsMaryTimeFinish, _isHeartAniFinish cleared).
//
// The pack-check flags are read and written through the static accessors from any scene: while the service
// is there they go through its record, otherwise straight through the store.
#pragma once

#include <cstdint>
#include <tuple>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Record.h"

namespace platform {
class Animator;
class Mask;
class SceneObject;
}  // namespace platform

// ---- the stored record ----

struct GuideFingerData {
    struct GameData {
        bool firstFromLobby = false;
        static constexpr auto Fields() {
            return std::tuple{platform::Field("firstFromLobby", &GameData::firstFromLobby)};
        }
    };
    struct PlayerBasicData {
        int32_t InGuideFingerState = 0;  // kept, not used
        static constexpr auto Fields() {
            return std::tuple{platform::Field("InGuideFingerState", &PlayerBasicData::InGuideFingerState)};
        }
    };
    struct FiveRattingData {
        int32_t isFiveRattingPanel = 0;  // 0 not due or put off, 1 due, 2 done
        double InGameFirstScore = 0;     // the credit on entering a game
        int32_t InFiveRattingLobby = 0;  // where the last check ran: 1 the lobby, 2 elsewhere
        static constexpr auto Fields() {
            return std::tuple{platform::Field("isFiveRattingPanel", &FiveRattingData::isFiveRattingPanel),
                              platform::Field("InGameFirstScore", &FiveRattingData::InGameFirstScore),
                              platform::Field("InFiveRattingLobby", &FiveRattingData::InFiveRattingLobby)};
        }
    };
    struct FreeMoneyData {
        int32_t isFreeMoneyPanel = 0;
        int32_t InOrder = 0;
        static constexpr auto Fields() {
            return std::tuple{platform::Field("isFreeMoneyPanel", &FreeMoneyData::isFreeMoneyPanel),
                              platform::Field("InOrder", &FreeMoneyData::InOrder)};
        }
    };
    struct PlayerGameData {
        int32_t isPlayerGamePanel = 0;
        int32_t InPlayerGameLobby = 0;    // 1 lobby, 2 elsewhere
        int32_t IsPlayerGameProcess = 0;  // 0 none, 1 arrow in the lobby, 2 panel in the hall, 3 done
        int32_t InOrder = 1;
        static constexpr auto Fields() {
            return std::tuple{platform::Field("isPlayerGamePanel", &PlayerGameData::isPlayerGamePanel),
                              platform::Field("InPlayerGameLobby", &PlayerGameData::InPlayerGameLobby),
                              platform::Field("IsPlayerGameProcess", &PlayerGameData::IsPlayerGameProcess),
                              platform::Field("InOrder", &PlayerGameData::InOrder)};
        }
    };
    struct LuckyTimeData {
        int32_t isLuckyTimePanel = 0;
        int32_t InLuckyTimeLobby = 0;
        int32_t IsLuckyTimeFinish = 0;
        int32_t InOrder = 2;
        static constexpr auto Fields() {
            return std::tuple{platform::Field("isLuckyTimePanel", &LuckyTimeData::isLuckyTimePanel),
                              platform::Field("InLuckyTimeLobby", &LuckyTimeData::InLuckyTimeLobby),
                              platform::Field("IsLuckyTimeFinish", &LuckyTimeData::IsLuckyTimeFinish),
                              platform::Field("InOrder", &LuckyTimeData::InOrder)};
        }
    };
    struct HeartTimeGetPromptData {
        int32_t isHeartTimeGetPromptPanel = 0;
        int32_t IsHeartFirstGet = 0;
        static constexpr auto Fields() {
            return std::tuple{
                platform::Field("isHeartTimeGetPromptPanel", &HeartTimeGetPromptData::isHeartTimeGetPromptPanel),
                platform::Field("IsHeartFirstGet", &HeartTimeGetPromptData::IsHeartFirstGet)};
        }
    };
    struct MaryTimeData {
        int32_t isMaryTimePanel = 0;
        int32_t IsMaryTimeFinish = 0;
        int32_t MaryTimeTimeStamp = 0;  // 1 inside the daily hours at the last check
        int32_t InOrder = 3;
        static constexpr auto Fields() {
            return std::tuple{platform::Field("isMaryTimePanel", &MaryTimeData::isMaryTimePanel),
                              platform::Field("IsMaryTimeFinish", &MaryTimeData::IsMaryTimeFinish),
                              platform::Field("MaryTimeTimeStamp", &MaryTimeData::MaryTimeTimeStamp),
                              platform::Field("InOrder", &MaryTimeData::InOrder)};
        }
    };
    struct FreeSpinData {
        int32_t isFreeSpinPanel = 0;
        int32_t InFreeSpinInLobby = 0;
        int32_t IsFreeSpinFinish = 0;
        int32_t IsFreeSpinProcess = 0;  // 0 waiting for the drop-down, 1 opened, 2 next step, 3 done
        int32_t IsFreeSpinInProcess = 0;
        int32_t InOrder = 4;
        static constexpr auto Fields() {
            return std::tuple{platform::Field("isFreeSpinPanel", &FreeSpinData::isFreeSpinPanel),
                              platform::Field("InFreeSpinInLobby", &FreeSpinData::InFreeSpinInLobby),
                              platform::Field("IsFreeSpinFinish", &FreeSpinData::IsFreeSpinFinish),
                              platform::Field("IsFreeSpinProcess", &FreeSpinData::IsFreeSpinProcess),
                              platform::Field("IsFreeSpinInProcess", &FreeSpinData::IsFreeSpinInProcess),
                              platform::Field("InOrder", &FreeSpinData::InOrder)};
        }
    };
    struct EventInfoData {
        int32_t isEventInfoPanel = 0;
        int32_t IsEventInfoFinish = 0;
        int32_t IsEventInfoProcess = 0;  // 0 none, 1 event entrance opened, 2 done
        int32_t InOrder = 5;
        static constexpr auto Fields() {
            return std::tuple{platform::Field("isEventInfoPanel", &EventInfoData::isEventInfoPanel),
                              platform::Field("IsEventInfoFinish", &EventInfoData::IsEventInfoFinish),
                              platform::Field("IsEventInfoProcess", &EventInfoData::IsEventInfoProcess),
                              platform::Field("InOrder", &EventInfoData::InOrder)};
        }
    };
    struct GameFreeSpinData {
        int32_t isGameFreeSpinPanel = 0;
        int32_t IsGameFreeSpinFinish = 0;
        static constexpr auto Fields() {
            return std::tuple{platform::Field("isGameFreeSpinPanel", &GameFreeSpinData::isGameFreeSpinPanel),
                              platform::Field("IsGameFreeSpinFinish", &GameFreeSpinData::IsGameFreeSpinFinish)};
        }
    };
    struct GetTelAndFBLinkData {
        int32_t isGetTelAndFBLinkPanel = 0;
        int32_t InGetTelAndFBLinkStatus =
            0;  // 0 unverified, unlinked; 1 unverified, linked; 2 verified, unlinked; 3 none
        int32_t IsGetTelAndFBLinkFinish = 0;
        static constexpr auto Fields() {
            return std::tuple{
                platform::Field("isGetTelAndFBLinkPanel", &GetTelAndFBLinkData::isGetTelAndFBLinkPanel),
                platform::Field("InGetTelAndFBLinkStatus", &GetTelAndFBLinkData::InGetTelAndFBLinkStatus),
                platform::Field("IsGetTelAndFBLinkFinish", &GetTelAndFBLinkData::IsGetTelAndFBLinkFinish)};
        }
    };
    struct PackCheckData {
        bool GoFromBoot = false;           // the lobby was entered straight from the boot scene
        bool NeedToCallPackCheck = false;  // a check is due (after a pack purchase, and by the check's answer)
        static constexpr auto Fields() {
            return std::tuple{platform::Field("GoFromBoot", &PackCheckData::GoFromBoot),
                              platform::Field("NeedToCallPackCheck", &PackCheckData::NeedToCallPackCheck)};
        }
    };

    GameData _GameData;
    PlayerBasicData _PlayerBasicData;
    FiveRattingData _FiveRattingData;
    FreeMoneyData _FreeMoneyData;
    PlayerGameData _PlayerGameData;
    LuckyTimeData _LuckyTimeData;
    HeartTimeGetPromptData _HeartTimeGetPromptData;
    MaryTimeData _MaryTimeData;
    FreeSpinData _FreeSpinData;
    EventInfoData _EventInfoData;
    GameFreeSpinData _GameFreeSpinData;
    GetTelAndFBLinkData _GetTelAndFBLinkData;
    PackCheckData _PackCheckData;

    static constexpr auto Fields() {
        using D = GuideFingerData;
        return std::tuple{platform::Field("_GameData", &D::_GameData),
                          platform::Field("_PlayerBasicData", &D::_PlayerBasicData),
                          platform::Field("_FiveRattingData", &D::_FiveRattingData),
                          platform::Field("_FreeMoneyData", &D::_FreeMoneyData),
                          platform::Field("_PlayerGameData", &D::_PlayerGameData),
                          platform::Field("_LuckyTimeData", &D::_LuckyTimeData),
                          platform::Field("_HeartTimeGetPromptData", &D::_HeartTimeGetPromptData),
                          platform::Field("_MaryTimeData", &D::_MaryTimeData),
                          platform::Field("_FreeSpinData", &D::_FreeSpinData),
                          platform::Field("_EventInfoData", &D::_EventInfoData),
                          platform::Field("_GameFreeSpinData", &D::_GameFreeSpinData),
                          platform::Field("_GetTelAndFBLinkData", &D::_GetTelAndFBLinkData),
                          platform::Field("_PackCheckData", &D::_PackCheckData)};
    }
};

class GuideFingerProxy : public MonoSingleton<GuideFingerProxy> {
  public:
    static constexpr const char* kRecordName = "GuideFingerData";
    // the stages, in the order the prompts come
    static constexpr int32_t kFreeMoneyStage = 0, kPlayerGameStage = 1, kLuckyTimeStage = 2, kMaryTimeStage = 3,
                             kFreeSpinStage = 4, kEventInfoStage = 5;

    // ---- fields ----
    GuideFingerData _GuideFingerData;
    int32_t _GudieState = 0;            // the stage on screen
    bool _isFreeSpinAPIFinish = false;  // the free-spin box found free spins for the current game and room
    bool _isHeartAniFinish = false;     // the heart-time prompt's animation runs
    double ShowFiveRattingRatio = 1.1;  // the credit's rise over a game visit that makes the rating due
    platform::Ref<platform::SceneObject> _GameEntrance;  // parent of the lobby's game tiles
    platform::Ref<platform::SceneObject> _GameArrow;
    platform::Ref<platform::SceneObject> _MaryTimeEntrance;
    platform::Ref<platform::SceneObject> _MaryArrow;
    platform::Ref<platform::Mask> _FreeSpinMask;
    platform::Ref<platform::SceneObject> _EventEntrance;
    platform::Ref<platform::SceneObject> _EventLayOut;
    platform::Ref<platform::SceneObject> _EventPlace;  // parent of the event list's entries
    platform::Ref<platform::SceneObject> _EventArrow;
    platform::Ref<platform::SceneObject> _EventInfoArrow;
    IntEvent _OnFiveRattingPanel, _OnFreeMoneyPanel, _OnPlayerGamePanel, _OnLuckyTimePanel, _OnHeartTimeGetPromptPanel,
        _OnMaryTimePanel, _OnFreeSpinStep1Panel, _OnFreeSpinStep2Panel, _OnFreeSpinStep3Panel, _OnEventInfoStep1Panel,
        _OnEventInfoStep2Panel, _OnGameFreeSpinPanel, _OnFBAndTelConnent;
    Event<> _OnMaryTimeClosePanel;
    bool _IsInitialDone = false;
    bool _CheckMaryTime = false;

    // ---- derived values ----
    static double PlayerScoreCredit();
    static double PlayerTicket();
    static int32_t InPlayerLevel();
    static int32_t InPlayerLevelEXP();
    static bool IsNewPlayer() { return InPlayerLevel() < 2; }
    bool CheckNoviceGudieFinish() const;
    bool CheckAllGuideFinish() const;
    bool IsLuckyTimeCondition() const;
    bool IsFreeSpinCondition() const;
    bool IsEventInfoCondition() const;
    // Mary time's daily hours: 12 to 15 and 21 to 23 local time.
    static bool IsMaryTimeHour(int hour) { return (hour >= 12 && hour <= 15) || (hour >= 21 && hour <= 23); }

    // ---- the stored values the scenes read and set (each saved at once) ----
    int32_t isFreeMoneyPanel() const { return _GuideFingerData._FreeMoneyData.isFreeMoneyPanel; }
    void isFreeMoneyPanel(int32_t value) { Set(_GuideFingerData._FreeMoneyData.isFreeMoneyPanel, value); }
    int32_t IsPlayerGamePanel() const { return _GuideFingerData._PlayerGameData.isPlayerGamePanel; }
    void IsPlayerGamePanel(int32_t value) { Set(_GuideFingerData._PlayerGameData.isPlayerGamePanel, value); }
    int32_t IsPlayerGameProcess() const { return _GuideFingerData._PlayerGameData.IsPlayerGameProcess; }
    void IsPlayerGameProcess(int32_t value) { Set(_GuideFingerData._PlayerGameData.IsPlayerGameProcess, value); }
    int32_t IsLuckyTimeFinish() const { return _GuideFingerData._LuckyTimeData.IsLuckyTimeFinish; }
    void IsLuckyTimeFinish(int32_t value) { Set(_GuideFingerData._LuckyTimeData.IsLuckyTimeFinish, value); }
    int32_t IsMaryTimeFinish() const { return _GuideFingerData._MaryTimeData.IsMaryTimeFinish; }
    void IsMaryTimeFinish(int32_t value) { Set(_GuideFingerData._MaryTimeData.IsMaryTimeFinish, value); }
    int32_t IsFreeSpinProcess() const { return _GuideFingerData._FreeSpinData.IsFreeSpinProcess; }
    void IsFreeSpinProcess(int32_t value) { Set(_GuideFingerData._FreeSpinData.IsFreeSpinProcess, value); }
    int32_t IsEventInfoProcess() const { return _GuideFingerData._EventInfoData.IsEventInfoProcess; }
    void IsEventInfoProcess(int32_t value) { Set(_GuideFingerData._EventInfoData.IsEventInfoProcess, value); }
    int32_t isFiveRattingPanel() const { return _GuideFingerData._FiveRattingData.isFiveRattingPanel; }
    void isFiveRattingPanel(int32_t value) { Set(_GuideFingerData._FiveRattingData.isFiveRattingPanel, value); }
    bool FirstFromLobby() const { return _GuideFingerData._GameData.firstFromLobby; }
    void FirstFromLobby(bool value) { Set(_GuideFingerData._GameData.firstFromLobby, value); }
    void IsFreeSpinAPIFinish(bool value) { _isFreeSpinAPIFinish = value; }
    void IsHeartAniFinish(bool value) { _isHeartAniFinish = value; }
    int32_t InFreeMoneyOrder() const { return _GuideFingerData._FreeMoneyData.InOrder; }
    int32_t InPlayerGameOrder() const { return _GuideFingerData._PlayerGameData.InOrder; }
    int32_t InLuckyTimeOrder() const { return _GuideFingerData._LuckyTimeData.InOrder; }
    int32_t InMaryTimeOrder() const { return _GuideFingerData._MaryTimeData.InOrder; }
    int32_t InFreeSpinOrder() const { return _GuideFingerData._FreeSpinData.InOrder; }
    int32_t InEventInfoOrder() const { return _GuideFingerData._EventInfoData.InOrder; }

    // ---- the pack check's flags, from any scene ----
    static bool NeedToCallPackCheck();
    static void NeedToCallPackCheck(bool value);
    static bool GoFromBoot();
    static void GoFromBoot(bool value);
    // The record is loaded once the service has started.
    bool IsStartUpDone() const { return _startUpDone; }

    // ---- checks ----
    // The lobby is ready: the rating check and its event, the main routine, the binding prompt.
    void Initial();
    void CheckFiveRattingPanel();
    void CheckFBTelPanel();
    void CheckFreeMoneyPanel();
    void CheckPlayerGamePanel();
    void CheckLuckyTimePanel();
    void CheckLuckyFinish();
    void CheckMaryTime();
    void CheckMaryTime(int hour);  // with the local hour given
    void CheckMaryTimePanel();
    void CheckMaryFinish() { IsMaryTimeFinish(1); }
    void CheckFreeSpinPanel();
    void CheckEventInfoPanel();
    void CheckGameFreeSpinPanel();
    void CheckHeartTimeGetPromptPanel();
    void GetDiamond();

    // ---- the record ----
    void _LoadData();
    void _SaveData() const;

  protected:
    void Awake() override;
    void Start() override { _startUpDone = true; }
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    template <class T>
    void Set(T& field, T value) {
        field = value;
        _SaveData();
    }
    static bool InScene(const char* name);
    bool EventInfoOpen() const;  // event info neither finished nor in progress
    void HideEventInfoPrompt();
    platform::Routine MainRoutine();
    platform::Routine MaryTimeWait();
    platform::Routine MaryTimeRoutine();
    platform::Routine FreeSpinRoutine();
    platform::Routine EventInfoRoutine();
    platform::Routine HeartTimeWait();
    bool _mainRuns = false;
    bool _startUpDone = false;
};

// On a prompt object: plays the prompt's open and close by the values the guide's events carry.
class GuideFingerTrigger : public platform::Component {
  public:
    platform::Ref<platform::Animator> _Animator;  // found at start: under the object, else on it
    platform::Ref<platform::Animator> _FBTelAnimator;
    IntEvent _EventBack;
    Event<> _OpenAnimator;
    Event<> _CloseAnimator;

    // 0 opens and enables the animator; 1 or 2 close and disable it.
    void AnimatorEnable(int32_t type);
    void AnimatorEnableFalse();
    // 0 opens with "Act" 1; 1 or 2 close with "Act" 0.
    void AnimatorTrigger(int32_t type);
    // The binding prompt: which of "Phone" and "FB" to ask for by the binding status.
    void AnimatorFBAndTelConnect(int32_t type);
    void CallBack() { _EventBack.Invoke(2); }

  protected:
    void Start() override;
};

// The free-spin drop-down: its first press moves the free-spin prompt on.
class GuideFingerDropDown : public platform::Component {
  public:
    Event<> OnClick;

    void OnPointerDown();
};
