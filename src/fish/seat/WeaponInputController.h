// SpecialWeaponInputController: the part of a special-weapon cannon that talks to the server and to the
// other seats. It sends the special "fire", lets the player steer the weapon's attack point by pointer
// (and by keyboard in tester builds), relays that point ("specWeaponFirstAttack", then at most ten
// "specWeaponMovingToTarget" a second) and mirrors the other seats' points, collects the fish inside the
// weapon's hit area when its effect lands and sends them with "catch_fish", and starts a draw with
// "draw". It keeps the weapon's latest shot record, which the cannon hands it with every answer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fish/net/FishMachineRecords.h"
#include "fish/seat/FortShoot.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/data/Json.h"

namespace platform {
class Camera;
class SceneObject;
}  // namespace platform
class CannonControl;
class GameObjectMove;
class PlayController;
class PrefabNameParameter;
class SpecialBulletCollider;

class SpecialWeaponInputController : public platform::Component {
  public:
    // The attack point's depth in the world.
    static constexpr float kAttackDepth = 50;

    // ---- scene data ----
    std::shared_ptr<const PrefabNameParameter> _specialWeaponParameter;
    platform::Ref<platform::SceneObject> _SpecAtkObj;
    platform::Ref<CannonControl> _control;
    platform::Ref<GameObjectMove> _move;
    platform::Ref<platform::Camera> cam;
    platform::Ref<SpecialBulletCollider> _specialBulletCollider;
    float _Velocity = 1;
    bool _isMove = false;

    // ---- state ----
    bool _isCanControl = true;
    std::string _catchBulletId;
    bool _hasResponse = false;
    ShotResultResponse _response;
    std::vector<platform::Json> _collideObjectList;
    float newX = 0, newY = 0;
    float lastDelayTimeSync = -1;

    bool IsCanControl() const { return _isCanControl; }
    void IsCanControl(bool value) { _isCanControl = value; }
    const std::string& CatchBulletId() const { return _catchBulletId; }
    void CatchBulletId(const std::string& value) { _catchBulletId = value; }

    void Init();
    // ---- firing ----
    void RequestSpecialShoot(const FortShoot::FortShootPlayerData& data);
    void RequestSpecialShootWithoutChecking(const FortShoot::FortShootPlayerData& data);
    void RequestSpecialBulletShoot(const FortShoot::FortShootPlayerData& data);
    // ---- the attack point ----
    void DoCheckPosition(const PlayController& controller);
    void DoCheckPosition(const FortShoot::FortShootPlayerData& data);
    void SyncSpecWeaponPosition(bool isFirstTime, const FortShoot::FortShootPlayerData& data, float x, float y,
                                float z);
    void OtherSpecialWeaponTargetSet(const ShotResultResponse& response);
    void OtherSpecialWeaponTargetPlay(const ShotResultResponse& response);
    // ---- the catch and the draw ----
    const std::vector<platform::Json>& GetColliders();
    void RequestSpecialWeaponWithSetting();
    void RequestSpecialWeaponWithoutSetting();
    void RequestSpecialWeaponDrawWithSetting();
    std::string GetBonusType() const;
    void SetTmpResponse(const ShotResultResponse& response) {
        _response = response;
        _hasResponse = true;
    }
    void RemoveTmpResponse() { _hasResponse = false; }

  protected:
    void Start() override;
    void Update() override;

  private:
    void SendSpecialFire(const FortShoot::FortShootPlayerData& data, const std::string& type, const std::string& index);
    void SendCatch(const std::string& weaponType, const std::string& weaponIndex);
    static bool IsOwnSeat(int32_t seat);
};
