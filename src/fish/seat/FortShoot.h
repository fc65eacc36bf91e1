// FortShoot: the firing side of one seat's cannon. It decides whether a shot may be fired (kept score,
// the bullet limit, the seat's record), sends the own seat's "fire", and carries out what the server's
// answer asks of the seat: it spawns and registers the flying bullet, and resolves a lock-target shot at
// once with "catch_fish". The seats group calls it with the answers of every seat.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/data/Json.h"

class AimControl;
class BulletCollider;
class CannonControl;
class PlayController;
class PrefabNameParameter;
class PlayersGroupControl;
class ShotResultResponse;

class FortShoot : public platform::Component {
  public:
    enum class FortType : int32_t {
        NormalType = 0,
        NoLimitBulletType = 1,
        FireShotType = 2,
        BombType = 3,
        SpecType = 4
    };

    // One shot's player data, handed to the cannon and its special-weapon input.
    struct FortShootPlayerData {
        int32_t clientSeatNumber = 0;
        std::string fishRoomId;
        std::string nickName;
        std::string bulletId;  // empty
        int64_t betValue = 0;  // sent as "fishCoins" by a special "fire"
        int32_t betLevel = 0;
        std::string weaponType;   // the cannon's weapon type as decimal text
        std::string weaponIndex;  // the special weapon's name
        float rootRotateZ = 0;    // the turning part's local z angle, degrees
        bool isForce = false;     // forced by the idle timer
    };

    // The highest fort status of a normal or lock-target cannon.
    static constexpr int32_t kFortNormalStatusMax = 104;

    std::string _BulletName = "Bullet_Normal";
    std::string _SpecialBulletName = "Bullet_Special_FreeSpin";
    std::string _PowerBulletName = "Bullet_PowerCannon";
    std::shared_ptr<const PrefabNameParameter> _prefabNameParameter;  // weapon index to special-weapon name
    FortType _fortType = FortType::NormalType;
    int32_t _seatIndex = 0;  // the seat of this cannon (client index)
    // The seat's controller; without one (a bare cannon) the two fields below stand for the seat's
    // status and mounted cannon.
    platform::Ref<PlayController> _PlayController;
    int32_t _fortSetProcessStatus = 10;  // the seat's cannon look; above 104 a power or special cannon
    bool _isPowerCannon = false;
    platform::Ref<CannonControl> _currentCannonControl;  // the cannon mounted on the seat
    platform::Ref<platform::SceneObject> specialBullet;  // the one bullet of a one-shot weapon, kept on the cannon
    platform::Ref<platform::Transform> _BulletRoot, _RotateRoot, _BulletStartRoot, _FireRoot, _TitleRoot;
    platform::Ref<PlayersGroupControl> _playersGroupControl;
    platform::Ref<AimControl> _aimControl;  // the seat's aim: the locked fish of a lock-target shot
    float lastFireRotateZ = 0;
    std::vector<platform::Json> _collideObjectList;
    std::vector<std::string> _collideList;  // fish ids found by the area checks
    BoolEvent _OnLockTargetShoot, _OnLockTargetAutoShoot;
    IntEvent _OnUpdateWPAmount;
    Event<> _OnTipBulletExceed, _OnShootCheckGold;

    FortType CurrentFortType() const { return _fortType; }
    void CurrentFortType(FortType value) { _fortType = value; }
    CannonControl* CurCannonControl() const { return _currentCannonControl.get(); }
    void SetCurrentCannon(CannonControl* control);
    bool IsNormalCurrentCannonType() const;
    std::string GetPrefabName(int32_t weaponIndex) const;
    // The seat's fort status: its status control's, else this cannon's own.
    int32_t FortSetProcessStatus() const;
    float LastFireRotateZ() const { return lastFireRotateZ; }
    platform::Transform* RotateRoot() const { return _RotateRoot.get(); }
    platform::Transform* BulletStartRoot() const { return _BulletStartRoot.get(); }

    void DoClickFire() { DoFire(false); }
    void DoAutoFire() { DoFire(false); }
    void DoClickFire(bool isForce) { DoFire(isForce); }
    void DoFire(bool isForce);
    void RequestNormalShoot(bool haveTarget, bool isForce);
    void RequestSpecialShoot(bool isForce);
    // Spawns the bullet of a normal (or power-cannon) shot that the server answered.
    void WeaponShoot(const ShotResultResponse& response);
    // Spawns the bullet of a free-bullet weapon's shot and shows the shots left to fire.
    void SpecialWeaponShoot(const ShotResultResponse& response);
    // Launches the one-shot weapon's own bullet object (`specialBullet`) from the muzzle under the
    // answer's bullet id; nothing is taken from the pool.
    void SpeacialWeaponShootWithOneShot(const ShotResultResponse& response);
    // The own seat's lock-target shot: "catch_fish" for the locked fish, without a bullet.
    void WeaponLockTargetCatch(const platform::Json& result);
    void DoLockFire();
    // The shot of a table that is not networked: handed to the seats group.
    void LocalShotBullet(bool isLock);
    // Tells the seat's aim whether its answered lock-target shot came under automatic fire.
    void SyncPlayerLockTargetNormalShoot();
    void SetCatchBulletId(const ShotResultResponse& response);
    void CheckAmountCount(const ShotResultResponse& response);
    void RefundSpecialWeaponUseCount(const ShotResultResponse& response);
    void TipBulletExceed() { _OnTipBulletExceed.Invoke(); }
    // The fish in the capsule swept from the fire root along the cannon, and in the table's box, by the
    // area check on this object; their ids go to `_collideList`.
    void Capsule2DCheck();
    void Box2DCheck();

    // The cannon's firing angle: the local turn of the rotation root about z, 0 to under 360 degrees.
    float FortAngle() const;

  private:
    // A bullet of the pool template `name` at the muzzle, registered under the answer's bullet id.
    BulletCollider* SpawnBullet(const std::string& name, const ShotResultResponse& response);
};

// Carries one shot's player data from the cannon that fires it.
class ShootPlayerDataEvent : public Event<FortShoot::FortShootPlayerData> {};
