// PlayersGroupControl: the seats group of a fish table. It holds each seat's cannon in seat order and is
// where the answers to every seat's "fire" arrive: it records the shooter's bullets on the table, fires
// the answered bullet from the shooter's cannon (or resolves a lock-target shot), turns another seat's
// cannon to the angle it fired at and shows the shooter's fish coins; it also routes the refusals of a
// shot. Each seat has a line of special-weapon icons that wait to be used.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/data/Json.h"

class FortShoot;

class PlayersGroupControl : public platform::Component {
  public:
    // The codes of refused shots.
    static constexpr const char* kFireNotEnoughCoins = "5510.002";
    static constexpr const char* kFireTooManyBullets = "5510.004";

    // The seats' cannons, by client seat index.
    std::vector<platform::Ref<FortShoot>> _fortShootList;
    // The number of icons waiting in each seat's line.
    std::map<int32_t, int32_t> _waitSpecIconCount;
    Event<> _OnSelfOutOfCoinEvent;

    int32_t GetWaitSpecIconCount(int32_t seat) const {
        auto it = _waitSpecIconCount.find(seat);
        return it == _waitSpecIconCount.end() ? 0 : it->second;
    }
    void ResetSpecialIcon(int32_t seat) { _waitSpecIconCount.erase(seat); }
    FortShoot* FortOf(int32_t seat) const;

    // The answer to a "fire" of any seat.
    void BulletShoot(const platform::Json& result);
    // The refusal of a "fire" (the whole error answer).
    void ReceiveFireResultError(const platform::Json& result);
};
