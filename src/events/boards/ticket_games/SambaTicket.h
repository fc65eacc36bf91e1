// The five-star ticket game (server type "samba"): a pick game paid with diamonds. The player chooses a
// price tier; the server plays the whole game at once and returns every round (the five prizes behind
// the current row's buttons, the one the pick receives, the multiplier and the stars); the client reveals
// the rounds pick by pick. A pick shows gold (points times the multiplier), a star (the fifth star pays
// the star bonus) or "out" (the game ends and the total is paid).
//
//   SambaTicketMainPanel  info request, tiers, the diamond check
//   SambaTicketServerPlayer  play request -> SambaTicketServerData::SetData
//   SambaTicketChoosePlayer (rows, rounds, picks) with SambaTicketButton, SambaTicketEndPlayer (what a
//   pick hit), SambaTicketScorePlayer (the end-of-game win show), SambaTicketStarBonus (the stars)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/state/AnswerBalances.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class RpcRequester;
class ErrorInfo;

// ---- the record ----
// The balances of the last play answer's "playerInfo": only those it carried are written at the game's end.
using SambaTicketPlayerInfoData = AnswerBalances;

struct SambaTicketListData {
    std::string type;
    int32_t value = 0;
};

struct SambaTicketData {
    int32_t multi = 0;
    int32_t index = 0;
    double score = 0;
    int32_t starCount = 0;
    int32_t starPremiumDays = 0;
    int64_t starDiamond = 0;
    double starGold = 0;
    std::vector<SambaTicketListData> list;
};

struct SambaTicketAllData {
    SambaTicketPlayerInfoData playerInfo;
    std::vector<SambaTicketData> datas;
    double totalScore = 0;
    int32_t initStartCount = 0;
    SambaTicketListData bonus;
    int32_t chooseDiamondIndex = 0;
};

class TicketDataEvent : public Event<SambaTicketData> {};
class ListDataEvent : public Event<SambaTicketListData> {};
class AllDataIndexEvent : public Event<SambaTicketAllData, int32_t> {};

class SambaTicketServerData : public MonoSingleton<SambaTicketServerData> {
  public:
    SambaTicketAllData _allPlayData;

    SambaTicketAllData& allPlayData() { return _allPlayData; }
    void allPlayData(SambaTicketAllData v) { _allPlayData = std::move(v); }
    void playerInfo(SambaTicketPlayerInfoData v) { _allPlayData.playerInfo = v; }
    std::vector<SambaTicketData>& datas() { return _allPlayData.datas; }
    double totalScore() const { return _allPlayData.totalScore; }
    int32_t initStartCount() const { return _allPlayData.initStartCount; }
    void initStartCount(int32_t v) { _allPlayData.initStartCount = v; }
    SambaTicketListData& bonus() { return _allPlayData.bonus; }
    int32_t chooseDiamondIndex() const { return _allPlayData.chooseDiamondIndex; }
    void chooseDiamondIndex(int32_t v) { _allPlayData.chooseDiamondIndex = v; }

    // Applies a play answer; false (the record as it was) for an answer of the wrong shape.
    bool SetData(const platform::Json& result);
};

// ---- the info request and the tiers ----
class SambaTicketMainPanel : public platform::Component {
  public:
    static constexpr const char* kInfoPath = "/api/ticketGame/info";

    struct TicketGameEvent {
        IntEvent _useDiamondEvent;
        DoubleEvent _GoldEvent;
        DoubleEvent _DiamondEvent;
        IntEvent _PremiumDaysEvent;
        IntEvent _StartUseDiamondEvent;
    };

    platform::Ref<RpcRequester> _RpcRequester;
    Event<> _OpenPanel, _ClosePanel, _OnOutOfTicket;
    DictionaryEvent _SetDataEvent;
    BoolEvent _HackerEvent;
    std::vector<TicketGameEvent> _TicketGameEvents;
    platform::Coroutine _Coroutine;
    std::vector<int32_t> _useDiamondList;

    void OpenPanel();
    void ClosePanel();
    void StopGetInfo();
    void ReloadInfo();
    void StartUseDiamondEvent(int32_t index);
    void SetInfo(const platform::Json& answer);
    void InfoError(const ErrorInfo& error);

  private:
    platform::Routine GetInfo();
    bool _running = false;
};

// ---- the play request ----
class SambaTicketServerPlayer : public platform::Component {
  public:
    static constexpr const char* kPlayPath = "/api/ticketGame/play";

    platform::Ref<RpcRequester> _RpcRequester;
    bool _isPlay = false;
    Event<> _StartCallApi, _EndCallApi;
    IntEvent _useDiamondEvent;
    std::vector<Event<>> _ChooseDiamondIndexEvent;
    platform::Coroutine _Coroutine;
    std::string obj1Count = "-1", obj2Count = "-1", obj3Count = "-1", starCount = "-1";

    void IsPlay(bool v) { _isPlay = v; }
    bool Playing() const { return _isPlay; }
    bool InFlight() const { return _running; }
    void StartCallApi(int32_t useDiamond);
    void StopGetPlay();
    void PlayAnswer(const platform::Json& answer);
    void PlayError(const ErrorInfo& error);

  private:
    platform::Routine Play(int32_t useDiamond);
    bool _running = false;
};

// ---- the play flow ----
class SambaTicketButton : public platform::Component {
  public:
    int32_t _buttonIndex = 0;
    int32_t InitScore = 0;
    int32_t GetScore = 0;
    Event<> _InitialEvent, _SelectAnimator, _NotSelectAnimator, _ResetAnimator, _goldEvent, _starEvent, _outEvent;
    IntEvent _valueEvent, _ScoreEvent;

    int32_t buttonIndex() const { return _buttonIndex; }
    void Initial() { _InitialEvent.Invoke(); }
    void SetData(const SambaTicketData& round, int32_t dataIndex);
    void Select(int32_t index);
    void Reset() { _ResetAnimator.Invoke(); }
};

class SambaTicketChoosePlayer : public platform::Component {
  public:
    struct ButtonList {
        std::vector<platform::Ref<SambaTicketButton>> _SambaTicketButtons =
            std::vector<platform::Ref<SambaTicketButton>>(5);
    };

    std::vector<ButtonList> _ButtonList = std::vector<ButtonList>(3);
    int32_t round = 0;
    int32_t gate = 0;
    bool canSelect = false;
    bool _waitForResetGate = false;
    // the longest wait for the reset animation's report
    float _ResetLimit = 10.0f;
    Event<> _OnIntiailEvent, _SetFirstChooseEvent;
    AllDataIndexEvent _EndChooseEvent;
    Event<> _NextRoundEvent, _ResetEvent, _StageEndEvent;
    IntEvent _multiEvent;
    ListDataEvent _starDataEvent;

    void OnInitial();
    void SetFirstChoose();
    void SetMultiEvent();
    void SetStarDataEvent();
    void SelectButtonIndex(int32_t buttonIndex);
    void AutoSelect();
    void NextRound();
    void WaitForResetGate() { _waitForResetGate = true; }
    void StageEndEvent();

  private:
    platform::Routine StageReset();
    const SambaTicketData* Current() const;
};

class SambaTicketEndPlayer : public platform::Component {
  public:
    float _DelayDuration = 1;
    Event<> _SelectScoreEvent, _SelectExitEvent, _SelectStarEvent, _HitStarPlay, _NormalNotEnd;
    AllDataIndexEvent _ScoreEffectPlay;
    DoubleEvent _scoreEvent;
    IntEvent _starPremiumDaysEvent;
    LongEvent _starDiamondEvent;
    DoubleEvent _starGoldEvent;

    void OnInitial() { SetUIData({}, -1); }
    void SetUIData(const SambaTicketAllData& allData, int32_t index);
    void CheckEnd(const SambaTicketAllData& allData, int32_t index);
    void NormalNotEnd() { _NormalNotEnd.Invoke(); }

  private:
    platform::Routine End(SambaTicketAllData allData, int32_t index);
};

struct SambaTicketBigWinEvent {
    std::string Name;
    double Gate = 0;
    bool NeedBonusItem = false;
    DoubleEvent Event;
};

class SambaTicketScorePlayer : public platform::Component {
  public:
    struct BigWinEvents {
        std::vector<SambaTicketBigWinEvent> _BigWinEvents;
    };

    bool _isAutoShot = false;
    std::vector<BigWinEvents> _BigWinEventsList;
    Event<> _PlayEvent, _NoScoreEvent, _ScoreEffectEnd;
    DoubleEvent _goldEvent;
    LongEvent _diamondEvent;
    IntEvent _premiunmEvent;
    DoubleEvent _totalWinEvent;
    Event<> _PhotoScreenShot;

    bool IsAutoShot() const { return _isAutoShot; }
    void IsAutoShot(bool v) { _isAutoShot = v; }
    void StartEffectPlay(const SambaTicketAllData& allData, int32_t index);
    void SetData(const SambaTicketData& data);
    void ScoreEffectEnd() { _ScoreEffectEnd.Invoke(); }
    void AutoScreenShot() {
        if (_isAutoShot) _PhotoScreenShot.Invoke();
    }
};

class SambaTicketStarBonus : public platform::Component {
  public:
    int32_t MaxStarCount = 5;
    std::vector<BoolEvent> _FiveStartObject = std::vector<BoolEvent>(5);
    int32_t tempStarCount = 0;
    Event<> _StartEffectPlayEvent, _StartEffectEnd, _NotEffectEnd, _goldEvent, _diamondEvent, _premiunmEvent;
    IntEvent _valueEvent;

    void InitialStarCount();
    void SetStarBonusCount(int32_t count);
    void HitStarPlay();
    void StartEffectPlay();
    void SetData(const SambaTicketListData& data);
    void StartEffectEnd();
};
