// PlayerStatusControl: a seat's cannon status. What the parameter assets need of it so far: the cannon
// looks a seat can show.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

class PlayerStatusControl : public platform::Component {
  public:
    enum class FortStatus : int32_t {
        None = 0,
        NormalFort = 10,
        NormalFort_Red_Lv1 = 11,
        NormalFort_Red_Lv2 = 12,
        NormalFort_Red_Lv3 = 13,
        NormalFort_Red_Lv4 = 14,
        NormalFort_Yellow_Lv1 = 21,
        NormalFort_Yellow_Lv2 = 22,
        NormalFort_Yellow_Lv3 = 23,
        NormalFort_Yellow_Lv4 = 24,
        NormalFort_Blue_Lv1 = 31,
        NormalFort_Blue_Lv2 = 32,
        NormalFort_Blue_Lv3 = 33,
        NormalFort_Blue_Lv4 = 34,
        NormalFort_Green_Lv1 = 41,
        NormalFort_Green_Lv2 = 42,
        NormalFort_Green_Lv3 = 43,
        NormalFort_Green_Lv4 = 44,
        NormalFortMax = 45,
        NormalLockFort = 100,
        NormalLockFort_Red = 101,
        NormalLockFort_Yellow = 102,
        NormalLockFort_Blue = 103,
        NormalLockFort_Green = 104,
        NormalLockFortMax = 105,
        NormalPowerFort = 150,
        NormalPowerFort_Red = 151,
        NormalPowerFort_Yellow = 152,
        NormalPowerFort_Blue = 153,
        NormalPowerFort_Green = 154,
        NormalPowerFortMax = 155,
        NormalPowerLockFort = 170,
        NormalPowerLockFort_Red = 171,
        NormalPowerLockFort_Yellow = 172,
        NormalPowerLockFort_Blue = 173,
        NormalPowerLockFort_Green = 174,
        NormalPowerLockFortMax = 175,
        SpecialFort = 200,
        SpecialFortFireCannon = 201,
        SpecialFortWaterCannon = 202,
        SpecialFortBombCannon = 203,
        SpecialFortFreeBullet = 204,
        SpecialFortBonusGame1 = 205,
        SpecialFortBonusGame2 = 206,
        SpecialFortMax = 207,
    };
};
