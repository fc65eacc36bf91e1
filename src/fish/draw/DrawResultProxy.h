// DrawResultProxy: the table's draws. A draw is a mini-game a seat wins with a special weapon: "bonusGame"
// (the Zurav pick game) or "paipai" (the click game). The proxy receives the draw messages, keeps one
// DrawResultControl per seat (its current draw and its show timer, which drops a second start while it
// runs and ends a draw that outlives it) and raises, per special id, the events of a DrawTriggerData
// entry that the scene binds to the games, the score boards and the cannon titles.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fish/net/FishMachineEvents.h"
#include "fish/net/FishMachineRecords.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class PlayersGroupControl;
class PrefabNameParameter;

// One draw as the client holds it.
class DrawResultResponse {
  public:
    double totalWinGold = -1;  // "totalWinFishCoins"
    double remainGold = -1;    // "remainFishCoins"
    int32_t id = -1;           // the client seat of "seatNumber"
    std::string uk;
    std::string nickname;
    std::string fishTableId;
    std::string targetId;
    std::string specId;  // "result"."specId"
    platform::Json result = platform::Json::object();
    platform::Json rawData = platform::Json::object();
};

class DrawResultResponseEvent : public Event<DrawResultResponse> {};

// The events of one special id's draws.
class DrawTriggerData {
  public:
    std::string specId;
    int32_t _MaxShowTimer = 20;
    DrawResultResponseEvent _resultStartEvent;
    ShootingResponseEvent _startUpdateEvent;
    DrawResultResponseEvent _playingUpdateEvent;
    ShootingResponseEvent _playingDataUpdateEvent;
    DrawResultResponseEvent _resultDoEndEvent, _resultEndEvent, _receiveResultEndEvent, _receiveOtherResultEndEvent;
    ShootingResponseEvent _endUpdateEvent;
    DictionaryEvent _endUpdateActivityEvent;
};

// One seat's current draw and its show timer.
class DrawResultControl : public platform::Component {
  public:
    int32_t _seatIndex = 0;
    DrawResultResponse _response;

    const DrawResultResponse& DrawResponse() const { return _response; }
    void SetResultStartTrigger(const platform::Json& data);
    void ResultStartTimer(const DrawResultResponse& response, int32_t showTimer);
    void ResultEndTimer(const DrawResultResponse&) { Clear(); }
    void StopTimer();
    void Clear();
    bool IsInCoroutine() const { return _registered; }

  private:
    platform::Routine ShowTimer(int32_t seconds);
    platform::Coroutine _timer;
    bool _registered = false;  // a show timer runs for the held draw
    bool _inTimerEnd = false;  // the timer's own end is being handled
};

class DrawResultProxy : public MonoSingleton<DrawResultProxy> {
  public:
    static constexpr const char* kBonusGame = "bonusGame";
    static constexpr const char* kPaipai = "paipai";

    std::shared_ptr<const PrefabNameParameter> _prefabNameParameter;
    platform::Ref<PlayersGroupControl> _PlayersGroupControl;
    std::vector<std::unique_ptr<DrawTriggerData>> _DrawTriggerDatas;
    std::vector<platform::Ref<DrawResultControl>> _controls;  // by client seat

    DrawTriggerData& AddTrigger(const std::string& specId);
    DrawTriggerData* TriggerOf(const std::string& specId) const;
    DrawResultControl* ControlOf(int32_t seat) const;

    // ---- received ----
    void ReceiveDrawResultByStart(const platform::Json& data);
    void ReceiveDrawResultByStartForInit(const platform::Json& data);
    void ReceiveOtherInit(const platform::Json& data);
    void ReceiveDrawResultUpdate(const platform::Json& data);
    void ReceiveOtherDrawResultFinish(const platform::Json& data);

    // ---- a seat's draw ----
    void SetResultStartTrigger(const DrawResultResponse& response);
    void CheckResultEndTrigger(const DrawResultResponse& response);
    void SetResultEndTrigger(const DrawResultResponse& response);
    void ReceiveOtherFinish(const DrawResultResponse& response) { SetResultEndTrigger(response); }
    void ReceiveOtherPlayFinish(const DrawResultResponse& response);
    void RecaiveDrawResultFinish(const DrawResultResponse& response);
    void SendDrawResultFinish(const DrawResultResponse& response);
    void SendDrawResultCritial(const DrawResultResponse& response) { SendDrawResultFinish(response); }
    void SendBonusResultFinish(const DrawResultResponse&) {}
    void StopPlayerBonusCountDownTimer();

    static DrawResultResponse& UpdateNewTotalScore(DrawResultResponse& response);
    static DrawResultResponse CreateDrawResultResponse(const platform::Json& data);
    ShotResultResponse CreateShotResultResponse(const DrawResultResponse& response) const;

  private:
    void ByStart(const platform::Json& data, bool forInit);
    static bool IsOwn(int32_t seat);
};
