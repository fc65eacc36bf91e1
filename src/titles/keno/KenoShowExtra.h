// The Keno ball-draw title: the player picks numbers on a board of balls, the game server draws white and
// extra (yellow) balls, decides the hits and the win; the client sends the picks with the spin and shows
// the answer.
//
//   KenoShowExtraProxy                 the picks into the spin request ("playerPickNumber"), the forced
//                                      draws of a tester ("debug"), the answer's draw into SpinData
//   KenoShowExtraAutoSpiner            endless auto play of draws
//   KenoShowExtraNumberBallStatus(Group) the board: picks, drops, random pick, keyed looks, draw hints
//   SlotModule::KenoShowExtraPayTable* the pay-table asset; KenoShowExtraPayTableStatus(Group) the panel
//   KenoShowExtraBallRollPlayer        rolls one colour of a draw out ball by ball into the result slots
//   KenoShowExtraMouseAnimation        the mascot's idle loop and its calls
//   KenoShowReconnectProxy             the last draw of the machine entry rebuilt on screen
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class Animator;
class SceneObject;
class Transform;
}  // namespace platform
class DllSlotMachineBackend;

struct KenoShowExtraSpinData {
    int32_t added_count = 0;
    std::vector<int32_t> added_result;
    std::vector<int32_t> result;
    double total_win = 0;
    int32_t win_count = 0;
    std::vector<int32_t> win_number;
};

class KenoShowExtraSpinDataEvent : public Event<KenoShowExtraSpinData> {};
class KenoShowExtraIntStringEvent : public Event<int32_t, std::string> {};

class KenoShowExtraProxy : public MonoSingleton<KenoShowExtraProxy> {
  public:
    static constexpr int32_t kDefaultHackerWhiteCount = 20;
    static constexpr int32_t kDefaultHackerYellowCount = 10;

    Event<> _OnInitialEvent;
    DictionaryEvent _CallSpinDataEvent;
    StringEvent _SetHackerSpinDataEvent;  // "" stands for null: no forcing
    KenoShowExtraSpinDataEvent _GetSpinDataEvent;
    platform::Ref<DllSlotMachineBackend> _DllSlotMachineBackend;
    std::vector<int32_t> whiteBallHackerStr;
    std::vector<int32_t> yellowBallHackerStr;
    int32_t HackerWhiteCount = kDefaultHackerWhiteCount;
    int32_t HackerYellowCount = kDefaultHackerYellowCount;

    KenoShowExtraSpinData& SpinData() { return _SpinData; }
    void SpinData(KenoShowExtraSpinData v) { _SpinData = std::move(v); }

    // false when the pick count is outside the board's limits (nothing raised, nothing sent)
    bool CallSpinDataByServer();
    bool CallSpinData();
    void GetSpinData(const std::string& json);
    void AddSlotResponeScore(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response);
    void WhiteBallHackerTool(const std::string& text);
    void YellowBallHackerTool(const std::string& text);

    // ---- the rules, for the operations above and their tests ----
    // the picks followed by zeros up to maxCount entries; nullopt outside min..max picks
    static std::optional<std::vector<int32_t>> PickRow(const std::vector<int32_t>& picks, int32_t minCount,
                                                       int32_t maxCount);
    // the first "script" entry of "transmit"; an empty record when any level is missing
    static KenoShowExtraSpinData ParseSpinData(const platform::Json& spinData);
    // comma-separated numbers filled with zeros to `length`; empty (and logged) when one does not parse
    // `error` is logged when an entry of the list does not parse
    static std::vector<int32_t> ParseHackerText(const std::string& text, int32_t length, const std::string& error);

  protected:
    // the developer lists start as zeros: no forced draw
    void Start() override;

  private:
    bool Prepare(bool server);
    KenoShowExtraSpinData _SpinData;
};

class KenoShowExtraAutoSpiner : public platform::Component {
  public:
    Event<> _OnOpenAutoSpinerEvent;
    Event<> _OnCloseAutoSpinerEvent;
    BoolEvent _CloseAutoPlayButtonEvent;
    float NextDuration = 1.0f;

    // the machine's auto counts: endless while on
    void OpenAutoSpiner();
    void CloseAutoSpiner();
    // the next draw after NextDuration (the scene calls it while auto play is on)
    void CallNextSpin();
    bool IsAuto() const;

  protected:
    void Start() override;

  private:
    platform::Routine NextRoutine();
    platform::Coroutine _routine;
};

// ---- the board ----

class KenoShowExtraNumberBallStatus : public platform::Component {
  public:
    struct NumberStatus {
        std::string Key;
        IntEvent _LayoutEvent;
    };
    int32_t _OrderIndex = 0;
    std::vector<std::shared_ptr<NumberStatus>> _NumberStatuss;
    IntEvent _OnChooseThisEvent, _OnUnChooseThisEvent;
    Event<> _OnResetEvent;
    Event<> _WhiteBallHintEvent, _YellowBallHintEvent;

    int32_t OrderIndex() const { return _OrderIndex; }
    void DoKeyEvent(const std::string& key);
    void ChooseThis() { _OnChooseThisEvent.Invoke(_OrderIndex); }
    void UnChooseThis() { _OnUnChooseThisEvent.Invoke(_OrderIndex); }
    void WhiteBallHint() { _WhiteBallHintEvent.Invoke(); }
    void YellowBallHint() { _YellowBallHintEvent.Invoke(); }
};

class KenoShowExtraNumberBallStatusGroup : public MonoSingleton<KenoShowExtraNumberBallStatusGroup> {
  public:
    int32_t _MaxBallCount = 10;
    int32_t _MinBallCount = 2;
    std::vector<int32_t> _NumberStatusGroup;
    std::vector<platform::Ref<KenoShowExtraNumberBallStatus>> _KenoShowExtraNumberBallStatuss;
    BoolEvent _StartButtonEvent, _OpenAutoPlayButtonEvent, _ClearAllButtonEvent;
    IntEvent _OnChooseNumberEvent, _OnUnChooseNumberEvent, _ResetSelectNumberEvent, _OnClearAllNumberEvent,
        _OnAutoPickNumberEvent;

    int32_t MaxBallCount() const { return _MaxBallCount; }
    int32_t MinBallCount() const { return _MinBallCount; }
    std::vector<int32_t>& NumberStatusGroup() { return _NumberStatusGroup; }

    void ChooseNumber(int32_t num);
    void UnChooseNumber(int32_t num);
    void DoIndexEffectKey(int32_t num, const std::string& effectKey);
    void ResetSelectNumber();
    void ClearAllNumber();
    void AutoPickNumber();
    void CheckButtonState();
    void HintBallGroup();
    // collects the balls under the board and sets the buttons
    void CollectBalls();

  protected:
    void Start() override { CollectBalls(); }

  private:
    KenoShowExtraNumberBallStatus* Ball(int32_t num) const;
    void AllUnChoose();
};

// ---- the pay table ----

namespace SlotModule {
struct KenoShowExtraPayTableSturct {
    int32_t ballCount = 0;
    int32_t hitCount = 0;
    double winTimes = 0;
};
struct KenoShowExtraPayTableParameter {
    std::vector<KenoShowExtraPayTableSturct> _KenoShowExtraPayTableSturcts;
    std::optional<KenoShowExtraPayTableSturct> GetKenoShowExtraPayTableSturct(int32_t ballCount, int32_t hitCount) const;
    double GetWinTimes(int32_t ballCount, int32_t hitCount) const;
    std::vector<KenoShowExtraPayTableSturct> GetKenoShowExtraPayTableSturctsByBallCount(int32_t ballCount) const;
    // rows from a JSON object {"_KenoShowExtraPayTableSturcts": [{"ballCount", "hitCount", "winTimes"}]}
    static KenoShowExtraPayTableParameter FromJson(const platform::Json& json);
};
}  // namespace SlotModule

class KenoShowExtraPayTableStatus : public platform::Component {
  public:
    int32_t Number = 0;
    IntEvent _OnSetNumberEvent;
    DoubleEvent _OnSetScoreEvent;
    Event<> _OnOpenObjectEvent, _OnCloseObjectEvent, _OnOpenHitObjectEvent, _OnCloseHitObjectEvent;

    void SetData(int32_t number, double score);
    void OpenObject() { _OnOpenObjectEvent.Invoke(); }
    void CloseObject() { _OnCloseObjectEvent.Invoke(); }
    void OpenHitObject() { _OnOpenHitObjectEvent.Invoke(); }
    void CloseHitObject() { _OnCloseHitObjectEvent.Invoke(); }
};

class KenoShowExtraPayTableStatusGroup : public MonoSingleton<KenoShowExtraPayTableStatusGroup> {
  public:
    std::shared_ptr<const SlotModule::KenoShowExtraPayTableParameter> _KenoShowExtraPayTableParameter;
    std::vector<platform::Ref<KenoShowExtraPayTableStatus>> _KenoShowExtraPayTableStatuss;
    int32_t ballCount = 0;

    void SetTotalBallCount(int32_t count);
    void RefreshPayTableValue();
    void Reset();
    void CloseHitObjectGroup();
    void OpenHitObjectGroup();
};

// ---- the ball roll ----

class KenoShowExtraBallRollPlayer : public platform::Component {
  public:
    // the longest wait for the rolled balls to land before the roll ends on its own (logged)
    static constexpr float kLandingWaitLimit = 10.0f;

    bool isRunWhiteBall = true;
    std::vector<platform::Ref<platform::SceneObject>> BallGameObjects;
    platform::Ref<platform::Transform> BallRollA_Root, BallRollB_Root;
    // the templates: each makes one rolling or one landing ball under the given root
    std::function<platform::SceneObject*(platform::Transform&)> BallRollA_Sample, BallRollB_Sample;
    float StartDuration = 0.0f;
    float BallRollA_StartDuration = 0.7f;
    float BallRollA_BallDuration = 0.2f;
    float BallRollB_EndDuration = 0.0f;
    KenoShowExtraSpinDataEvent _OnStartEvent, _OnStartBallRollEvent, _OnStopBallRollEvent, _OnBallStopFinishEvent,
        _OnStopEvent, _OnPassEvent;
    KenoShowExtraIntStringEvent _OnStopBallRollBAnimatorEvent;

    void Play(const KenoShowExtraSpinData& data);
    void StartBallRollB();
    // effect: the landing ball (its texts and animator), may be null
    void StartBallRollBAnimator(platform::SceneObject* effect);
    void StopBallRollBAnimator(platform::SceneObject* effect);
    void DespawnAnimation();
    void CloseBallGameObjects();
    bool IsRolling() const { return _rolling; }
    int32_t ballRollBCount() const { return _ballRollBCount; }

  private:
    const std::vector<int32_t>& List() const { return isRunWhiteBall ? _data.result : _data.added_result; }
    platform::Routine RollRoutine();
    KenoShowExtraSpinData _data;
    bool _rolling = false;
    int32_t _startBallRollBIndex = 0, _stopBallRollBIndex = 0, _ballRollBCount = 0;
};

class KenoShowExtraMouseAnimation : public platform::Component {
  public:
    float _IdleTimeDuration = 5.0f;
    Event<> _OnPlayMouseIdle1Event, _OnPlayMouseIdle2Event, _OnPlayMouseRunEvent, _OnPlayMouseStopRunEvent,
        _OnStopMouseWinEvent, _OnPlayMouseSmallWinEvent, _OnPlayMouseBigWinEvent;
    platform::Ref<platform::Animator> _LogoAnimator;

    void PlayMouseIdle1() { _OnPlayMouseIdle1Event.Invoke(); }
    void PlayMouseIdle2() { _OnPlayMouseIdle2Event.Invoke(); }
    void PlayMouseRun() { _OnPlayMouseRunEvent.Invoke(); }
    void PlayMouseStopRun() { _OnPlayMouseStopRunEvent.Invoke(); }
    void StopMouseWin() { _OnStopMouseWinEvent.Invoke(); }
    void PlayMouseSmallWin() { _OnPlayMouseSmallWinEvent.Invoke(); }
    void PlayMouseBigWin() { _OnPlayMouseBigWinEvent.Invoke(); }
    void PlayLogoHint(int32_t state);

  protected:
    void Start() override;

  private:
    platform::Routine IdleRoutine();
};

class KenoShowReconnectProxy : public platform::Component {
  public:
    std::vector<int32_t> results, addedResults, seqPickNumbers, winNumbers;
    int32_t winCount = 0;
    std::vector<platform::Ref<platform::SceneObject>> WhiteBalls, YellowBalls;
    Event<> _OnShowReconnectProxyEvent;

    // false when the record holds no draw ("symbolRecord"."game")
    bool SetReconnectProxy(const platform::Json& rpcresult);
    void ShowReconnectProxy();
    void CloseReconnectProxy();
};

// every text under the object (hidden ones included) shows the number
void KenoShowExtraSetTexts(platform::SceneObject& object, int32_t number);
