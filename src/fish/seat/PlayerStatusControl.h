// PlayerStatusControl: a seat's cannon status. It keeps the seat's fort status, picks it from the seat's
// colour, bet level, lock, power cannon and special weapon, and swaps the seat's cannon template (taken
// from the object pool under the cannon root) whenever the status changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"

namespace platform {
class Transform;
class RectTransform;
}  // namespace platform
class CannonControl;
class CannonStatusParameter;
class NormalCannonLevelParameter;
class PlayController;
class ShotResultResponse;
class WeaponIconData;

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

    // ---- scene data ----
    std::shared_ptr<const CannonStatusParameter> _cannonStatusParameter;
    std::shared_ptr<const NormalCannonLevelParameter> _cannonNormalParameter;
    platform::Ref<platform::Transform> _cannonRoot;
    platform::Ref<platform::RectTransform> _cannonRect;  // taken from _cannonRoot when created
    platform::Ref<PlayController> _playController;       // on the same object, taken when created
    BoolEvent _OnTmpScoreBoard, _OnLockTarget, _OnUseCountBoard;
    IntEvent _OnUseCount;
    DoubleEvent _OnTmpScoreDouble;
    Event<> _OnLockTargetOffEvent, _OnPowerFortStatusEvent, _OnNotPowerFortStatusEvent;

    // ---- state ----
    FortStatus _fortSetProcessStatus = FortStatus::None;
    platform::Ref<CannonControl> _curCannon, _preCannon;
    std::string _currentFortType = "normal";
    std::string _currentLevel = "0";
    bool _autoFire = false, _temporaryAutoFire = false;

    FortStatus FortSetProcessStatus() const { return _fortSetProcessStatus; }
    CannonControl* CurCannon() const { return _curCannon.get(); }
    bool IsAutoFire() const { return _autoFire; }
    void IsAutoFire(bool value) { _autoFire = value; }
    bool IsTemporaryAutoFire() const { return _temporaryAutoFire; }
    void IsTemporaryAutoFire(bool value) { _temporaryAutoFire = value; }

    // The normal cannon of a seat (0-3) at a bet level (0-3): its colour's Lv1 plus the level; None for
    // another seat.
    static FortStatus NormalFortOf(int32_t seat, int32_t betLevel);

    // ---- status ----
    void StatusChange(FortStatus status, const ShotResultResponse* response = nullptr);
    void FortChange(FortStatus status, const ShotResultResponse* response);
    void SpecialStatusChange(const WeaponIconData& data);
    void SpecialStatusChange(const ShotResultResponse& response);
    void WeaponChangeBack();
    void LockTargetWeaponChange();
    void PowerCannonChange();
    void BetChange(int32_t level, int32_t seat);

    // ---- the cannon ----
    void CannonFire();
    void ResetCannon();
    void LockChangeResetCannon();
    void UnlockTargetStatus() { _OnLockTargetOffEvent.Invoke(); }
    void SetLockTargetCannon(int32_t seat);
    void CannotClick();
    void SelfCannotClick();
    void LockTargetStatus() {}

  protected:
    void Awake() override;

  private:
    int32_t SeatIndex() const;
    // The status of a special-weapon id and whether it shows the temporary score board; false when the
    // id names no special cannon.
    static bool SpecialStatusOf(const std::string& specId, FortStatus& status, bool& tmpBoard);
};
