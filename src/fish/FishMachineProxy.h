// FishMachineProxy: the state of one fish table: its seats and their players, the player's own seat, and
// the answers the other components ask about seats. A scene singleton of the table scene.
#pragma once

#include <cstdint>
#include <map>

#include "fish/FishMachinePlayerInfo.h"
#include "fish/PlayersGroupControl.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"

class FishMachineProxy : public MonoSingleton<FishMachineProxy> {
  public:
    platform::Ref<PlayersGroupControl> _groupControl;      // scene data
    std::map<int32_t, FishMachinePlayerInfo> _PlayersDic;  // the seats by index
    int32_t _OwnerFortIndex = 0;                           // the player's own seat

    int32_t OwnerFortIndex() const { return _OwnerFortIndex; }
    void OwnerFortIndex(int32_t value) { _OwnerFortIndex = value; }

    // The seat's record, or null.
    const FishMachinePlayerInfo* GetPlayInfoByIndex(int32_t index) const {
        auto it = _PlayersDic.find(index);
        return it == _PlayersDic.end() ? nullptr : &it->second;
    }
    // The seat still holds back score (false without a record).
    bool IsKeepingScore(int32_t index) const {
        const auto* seat = GetPlayInfoByIndex(index);
        return seat && seat->keepScore > 0;
    }
    bool IsKeepingScore() const { return IsKeepingScore(_OwnerFortIndex); }
    // The seat has bullets on the table (false without a record).
    bool IsPlayerHaveBulletInScene(int32_t seat) const {
        const auto* info = GetPlayInfoByIndex(seat);
        return info && info->bulletCount > 0;
    }
    bool IsPlayerHaveBulletInScene() const { return IsPlayerHaveBulletInScene(_OwnerFortIndex); }
    // The seats group reports special-weapon icons waiting for the seat.
    bool IsPlayerHaveSpecIcon(int32_t seat) const {
        return _groupControl && _groupControl->GetWaitSpecIconCount(seat) > 0;
    }
    bool IsPlayerHaveSpecIcon() const { return IsPlayerHaveSpecIcon(_OwnerFortIndex); }
};
