// The lobby's side of the lucky coin: the free-chip collection ("lobby.collectChip") and the points row,
// which fills by one point per collection; a full row brings the coin pick. The pick's prize is kept
// with the row until the lobby has shown it once.
#pragma once

#include <cstdint>

#include "events/rewards/timed/LuckyCoinRecords.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;

class LobbyLuckyCoinRequest : public platform::Component {
  public:
    static constexpr const char* kCollectPath = "lobby.collectChip";

    platform::Ref<RpcRequester> _rpcRequester;
    platform::Ref<platform::SceneObject> _CollectStartPos;
    LongEvent _maxChipTotalEvent;
    IntEvent _chipTimesEvent, _vip;
    FloatEvent _chipSecEvent;
    Event<platform::Vector3, double> _chipTotalEvent;  // the flight's start and the chips collected
    DoubleEvent _chip;
    Event<> _requestSuccess, _requestFail;

    // One collection at a time: a tap while one is out is ignored.
    void Request();
    void SetCollect(const platform::Json& answer);
    bool IsRequesting() const { return _requesting; }

  private:
    bool _requesting = false;
};

class LobbyLuckyCoinManager : public platform::Component {
  public:
    static constexpr const char* kDataName = "LuckyCoinData";

    LuckyCoinData _luckyCoinData;
    int32_t _limitPoint = 10;
    IntEvent _OnCurrentPoint;
    DoubleEvent _OnPrize;
    Event<> _OnInitialize, _OnNotFull, _OnPointFull;

    int32_t LimitPoint() const { return _limitPoint; }
    double Prize() const { return _luckyCoinData.Prize; }
    void Prize(double value) { _luckyCoinData.Prize = value; }
    int32_t CurrentPoint() const { return _luckyCoinData.CurrentPoint; }
    void CurrentPoint(int32_t value);

    void Initialize();
    void PointCheck();
    void ClearCurrentPoint() { CurrentPoint(0); }
    void AddPoint(int32_t value) { CurrentPoint(value); }

  protected:
    void OnDestroy() override;
};
