// The lucky wheel scene's root and requests. The entry ("/api/luckyWheel/entry", GET) names the game
// server; the scene enters it (the game entry's answer carries the prize tables) and a spin ("/api/game/
// play", type "luckyWheelSpin", {"bet", "class1"}, game token) takes the tier's diamonds and pays the
// prize on the server; the answer gives the three stops, the prize and the player's new balances.
#pragma once

#include <cstdint>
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
#include "social/rewards/CollectRewardData.h"

class RpcRequester;
class ErrorInfo;
namespace platform {
class Canvas;
}

class LuckyWheelInit : public MonoSingleton<LuckyWheelInit> {
  public:
    Event<> _OnInit, _OnClose;
    platform::Ref<platform::Canvas> _canvas;

    void OnClose() { _OnClose.Invoke(); }
    void DeleteAssetObj();

  protected:
    void OnEnable() override { _OnInit.Invoke(); }
};

class LuckyWheelRequest : public platform::Component {
  public:
    static constexpr const char* kEntryPath = "/api/luckyWheel/entry";
    static constexpr const char* kSpinType = "luckyWheelSpin";

    platform::Ref<RpcRequester> _rpcRequester;
    StringStringEvent _OnGameEntry;  // end point, spin type
    StringEvent _OnGameUriSet;
    Event<> _OnFinishEntry;

    void InitializeEntry();
    void SetEntry(const platform::Json& answer);
    void EntryError(const ErrorInfo& error);
    // Amount texts as short texts: thousands followed by "k" (25000 gives "25k").
    static std::vector<std::string> SetPrize(const std::vector<std::string>& value);
};

class WheelSpinRequest : public platform::Component {
  public:
    static constexpr const char* kPlayPath = "/api/game/play";
    static constexpr const char* kDiamondLevelKey = "DiamondLevel";

    platform::Ref<RpcRequester> _requester;
    std::string _gameEndPoint;
    int32_t _diamond = 0;
    std::string _prizeType = "virtual";
    // The balances of the last spin's "playerData": each one it carried as a number; the others keep the
    // player's when they are written.
    std::optional<double> _gold, _chip, _heartDiamond;
    IntArrEvent _OnWinIndexArr;
    Event<> _OnWinInit, _winPlayDone, _success, _OnStartSpin;
    DoubleEvent _winChip, _winGold, _OnChip, _OnGold;
    StringEvent _winReal;
    CollectRewardDataEvent _winAward, _winCoreReward;
    Event<std::string, int64_t> _SetOnBoard;
    IntEvent _winPlay, _winFramePlay;
    DoubleEvent _OnDiamondSpent;  // the spin's cost, taken off the diamonds when the answer comes
    DoubleEvent _OnDiamond;       // the diamonds after the spin
    // the spin did not happen: refused at the send, an error answer, or settled by the request layer
    // without an answer; the scene gives the spin button back
    Event<> _OnSpinFail;

    const std::string& GameEndPoint() const { return _gameEndPoint; }
    void GameEndPoint(const std::string& value) { _gameEndPoint = value; }
    int32_t DiamondLevel() const { return _diamond; }
    void DiamondLevel(int32_t value);
    void IsEntityPrize(bool entity) { _prizeType = entity ? "entity" : "virtual"; }

    void StartSpin() { _OnStartSpin.Invoke(); }
    void SpinRequest();
    void SetSpin(const platform::Json& answer);
    void UpdatePlayerProperty();

  private:
    // Waits until the spin's callbacks came or its requester carries nothing any more.
    platform::Routine WatchSpin(std::shared_ptr<bool> ended);
};
