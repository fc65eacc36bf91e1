// Player2DView: the view of one seat: its player's name, avatar, role, fish coins and bet, the held
// mark of an absent player's seat, canned chat messages, and the world turn of the seat's cannon.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "fish/net/FishMachinePlayerInfo.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "social/chat/CannedMsgData.h"

class CannonParameter;
class FortShoot;
class PlayController;

class Player2DView : public platform::Component {
  public:
    std::shared_ptr<const CannonParameter> _cannonParameter;
    platform::Ref<PlayController> _playController;
    platform::Ref<FortShoot> _fortShoot;
    FishMachinePlayerInfo fishMachinePlayerInfo;
    std::string holdUid;  // the player whose absent seat is held
    bool _IsHold = false;
    Event<> _OnSelfSeatInit, _OnOthersSeatInit, _OnHoldSeatInit, _OnSelfHoldSeatInit, _OnSeatEmpty, _OnSeatUsing;
    BoolEvent _ButtonActive;
    DoubleEvent _OnScoreDouble, _OnScoreModifyDouble, _OnTmpScoreDouble, _OnUnsettingTmpScoreDouble,
        _OnUnsettingTmpScoreInitDouble, _OnUnsettingTmpScoreFinishDouble;
    StringEvent _OnName, _OnRole, _OnAvatar;
    LongEvent _OnBet;  // bets are 64-bit amounts
    Event<int32_t, std::string> _OnFishChangeSeatByHold;
    Event<CannedMsgData> _OnCannedMsgDataEvent;
    StringEvent _OnCannedMsgEvent;

    bool IsHold() const { return _IsHold; }
    void IsHold(bool value);
    // The hold is the player's own seat.
    bool IsOwner() const;
    int32_t SeatIndex() const;
    FortShoot* FortShootObj() const { return _fortShoot.get(); }

    void AngleUpdate(float angle);
    void SeatInit();
    void SetData(const FishMachinePlayerInfo& info);
    void UpdateScore(double value) { _OnScoreModifyDouble.Invoke(value); }
    void BetUpdate(int64_t bet) { _OnBet.Invoke(bet); }
    void UpdateTmpScore(double value) { _OnTmpScoreDouble.Invoke(value); }
    void UpdateUnsettingTmpScore(double value) { _OnUnsettingTmpScoreDouble.Invoke(value); }
    void UpdateUnsettingTmpScoreInit(double value) { _OnUnsettingTmpScoreInitDouble.Invoke(value); }
    void UnsettingTmpScoreFinish(double value) { _OnUnsettingTmpScoreFinishDouble.Invoke(value); }
    void ButtonActive(bool active) { _ButtonActive.Invoke(active); }
    void OnFishChangeSeatByHold() { _OnFishChangeSeatByHold.Invoke(SeatIndex() + 1, holdUid); }
    void PlayCannedMsg(const CannedMsgData& msg);

  private:
    void RaiseHoldEvents();
};
