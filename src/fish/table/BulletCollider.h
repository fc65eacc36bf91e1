// Bullets and nets. A seat's bullet flies as a pooled object with a 2D body and a circle trigger: it
// reflects at the table's edges ("BoundaryRightLeft" mirrors the horizontal part of its flight,
// "BoundaryUpDown" the vertical part), and any other contact opens its net. The net's area check finds
// the fish within the net radius of the bullet's level; a bullet of the own seat reports them to the
// server with "catch_fish" (one entry per fish, however many of its colliders the net touches). Every
// seat's bullets fly and open nets on every client; only the shooter's client reports the catch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fish/net/FishMachineRecords.h"
#include "fish/table/FishTableParameters.h"
#include "foundation/core/Events.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Json.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

class FortShoot;
class FishControl;

struct NetColliderInfo {
    int32_t bulletLevel = 0;  // a label
    float netRadius = 1;      // world units
};

// The area queries of the hit tests, around the component's position.
class AreaCollisionCheck : public platform::Component {
  public:
    float _circleRadius = 1;
    float _capsuleRadius = 2;
    float _capsuleDistance = 7;
    platform::Ref<platform::Transform> target;

    // Every collider within `radius` (exactly -1: `_circleRadius`).
    std::vector<platform::Collider2D*> Circle2DCollision(float radius = -1);
    // A circle of `_capsuleRadius` swept from `startRoot` away from `rotateRoot` over `_capsuleDistance`.
    std::vector<platform::Collider2D*> Capsule2DCollision(platform::Transform* startRoot,
                                                          platform::Transform* rotateRoot);
    // The fixed box of 16 × 10 world units centred at (0, 1).
    std::vector<platform::Collider2D*> Box2DDCollision(platform::Vector2 unused = {});
};

class BulletCollider : public platform::Component, public platform::TriggerHandler2D {
  public:
    static constexpr const char* kBulletDefaultNet = "Net01_1";
    static constexpr float kBulletBoundaryRepeat = 0.2f;  // seconds between reflections inside an edge

    bool isCanHitFish = true;
    bool isSpecialFreeSpin = false;
    // the bullet's picture, chosen by seat and level from the bullets' table
    platform::Ref<platform::SpriteRenderer> _bulletImage;
    std::shared_ptr<const BulletsParameter> _bulletParameter;
    platform::Ref<platform::Transform> _bulletRoot;
    int32_t _ownerID = -1;
    std::string _bulletId;
    int32_t _bulletLevel = -1;
    float _speed = 10;
    bool _isHit = false;
    platform::Vector3 _vec3Right{0, 1, 0};
    platform::Vector2 _Vec2Velocity{0, 0};
    std::string _WeaponType = "0", _WeaponIndex = "0";
    float _RotZ = 0;
    double _CollisionTime = 0;
    bool _TargetMode = false;
    bool _BeginVelocity = false;
    std::vector<NetColliderInfo> _NetColliderInfo;
    std::vector<platform::Json> _collideObjectList;
    std::vector<std::string> _colliderTmpList;
    Event<> _OnInit, _OnNet, _OnCollsionHappened;

    const std::string& BulletId() const { return _bulletId; }
    int32_t BulletLevel() const { return _bulletLevel; }
    void BulletLevel(int32_t value) { _bulletLevel = value; }
    int32_t OwnerId() const { return _ownerID; }
    void OwnerId(int32_t value) { _ownerID = value; }

    // A fresh flight: not hit, the picture of the seat's bullet at this level shown, the collider on.
    void Init();
    void SetBulletData(FortShoot* fortShoot, const std::string& bulletId, int32_t bulletLevel,
                       platform::Transform* rootTrans);
    void SetBulletData(FortShoot* fortShoot, const ShotResultResponse& response, platform::Transform* rootTrans);
    void TFSpawn(platform::Transform* rootTrans);
    void NormalNetPlay();
    void ContinueMove();
    // Switches the collider off, leaves the bullet registry and goes back to the pool at once.
    void ReturnToPool();
    void ColliderControl(bool isEnable);
    void ResetBulletData() { _BeginVelocity = false; }
    void AngleReflect(platform::Collider2D* other);

    // The angle of `dir` from `to` in degrees, counter-clockwise positive (0 to 360).
    static float GetAngle(platform::Vector2 dir, platform::Vector2 to);
    static float GetAngleRelatively(platform::Vector2 a, platform::Vector2 b);

    void OnTriggerEnter2D(platform::Collider2D* other) override;
    void OnTriggerStay2D(platform::Collider2D* other) override;

  protected:
    void OnEnable() override;
    void FixedUpdate() override;

  private:
    float NetRadius() const;
    platform::Rigidbody2D* Body() const { return GetComponent<platform::Rigidbody2D>(); }
};

// A catch entry of "catch_fish" for a fish of the registry, with the developer "debug" block in tester
// builds while the must-die switch is on.
platform::Json FishCatchEntry(const FishData& fish, const FishControl& control);
