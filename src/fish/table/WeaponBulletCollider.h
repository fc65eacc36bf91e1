// SpecialBulletCollider: the hit area of a special weapon. By the weapon's kind and index it reports the
// colliders of a circle around its own area check, of the table's fixed box, or of a capsule along the
// firing seat's cannon; the weapon's input controller turns them into its catch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/data/Json.h"

namespace platform {
class CircleCollider2D;
class Collider2D;
class Image;
}  // namespace platform
class AreaCollisionCheck;
class FortShoot;
class PlayersGroupControl;

class SpecialBulletCollider : public platform::Component {
  public:
    int32_t _specialType = 1;  // the weapon's kind, 1 or 2
    int32_t _weaponIndex = 0;  // 0 capsule, 1 box, 2 circle
    platform::Ref<platform::Image> _bulletImage;
    platform::Ref<PlayersGroupControl> _playersGroupControl;
    std::string _bulletId;
    platform::Ref<platform::CircleCollider2D> _collider2D;
    float _finalRadius = 1;
    platform::Ref<AreaCollisionCheck> _areaCollisionCheck;
    Event<> _OnInit, _OnNet;
    std::vector<platform::Json> _collideObjectList;

    const std::string& BulletId() const { return _bulletId; }
    float FinalRadius() const { return _finalRadius; }
    void Init();
    void SetBulletData(FortShoot* fortShoot, const std::string& bulletId, int32_t specialWeaponType,
                       int32_t weaponIndex);
    // The colliders the weapon hits for the seat that fired it.
    std::vector<platform::Collider2D*> GetHitColliderByMethod(int32_t playerIndex) const;
    void NormalNetPlay();
    // Collider off, back to the pool at once (special bullets are not in the bullet registry).
    void ReturnToPool();
    void ColliderControl(bool isEnable);
    void ColliderControlTrue() { ColliderControl(true); }
    void ColliderControlFalse() { ColliderControl(false); }

  protected:
    void OnEnable() override { _OnInit.Invoke(); }
};
