// FortShoot: the firing side of one seat's cannon. What the table needs of it so far: the kinds of
// cannon a seat can hold and the record of one shot.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"

class FortShoot : public platform::Component {
  public:
    enum class FortType : int32_t {
        NormalType = 0,
        NoLimitBulletType = 1,
        FireShotType = 2,
        BombType = 3,
        SpecType = 4
    };

    // One shot's player data: the seat, table, nickname, bullet, bet, weapon and cannon turn.
    struct FortShootPlayerData {
        int32_t seatIndex = 0;
        std::string tableId;
        std::string nickname;
        std::string bulletId;
        int64_t bet = 0;
        std::string weaponType;
        float rotation = 0;
    };
};

// Carries one shot's player data from the cannon that fires it.
class ShootPlayerDataEvent : public Event<FortShoot::FortShootPlayerData> {};
