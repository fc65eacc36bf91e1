/*
 * Chooses the area test for a special weapon's hit and handles the bullet's way back to the pool.
 * SetBulletData has to store kind and index before GetHitColliderByMethod reads them, and
 * NormalNetPlay ends the bullet's use.
 */
#include "fish/table/WeaponBulletCollider.h"

#include "fish/seat/FortShoot.h"
#include "fish/seat/PlayController.h"
#include "fish/seat/PlayersGroupControl.h"
#include "fish/table/BulletCollider.h"
#include "foundation/effects/GameObjectPool.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Image.h"

void SpecialBulletCollider::Init() {
    if (_bulletImage) {
        _bulletImage->sceneObject()->SetActive(true);
        _bulletImage->SetNativeSize();
    }
}

void SpecialBulletCollider::SetBulletData(FortShoot*, const std::string& bulletId, int32_t specialWeaponType,
                                          int32_t weaponIndex) {
    _bulletId = bulletId;
    _specialType = specialWeaponType;
    _weaponIndex = weaponIndex;
}

// Kind 1 allows all three shapes, kind 2 only capsule and box. An unknown pair, or a part the
// shape needs but lacks, gives an empty list, just like a miss.
std::vector<platform::Collider2D*> SpecialBulletCollider::GetHitColliderByMethod(int32_t playerIndex) const {
    AreaCollisionCheck* area = _areaCollisionCheck.get();
    if (!area || (_specialType != 1 && _specialType != 2)) return {};
    if (_weaponIndex == 2) {
        if (_specialType != 1 || !_playersGroupControl) return {};
        return area->Circle2DCollision(_finalRadius);
    }
    if (_weaponIndex == 1) return area->Box2DDCollision();
    if (_weaponIndex == 0) {
        FortShoot* fort = _playersGroupControl ? _playersGroupControl->FortOf(playerIndex) : nullptr;
        if (!fort) return {};
        return area->Capsule2DCollision(fort->BulletStartRoot(), fort->RotateRoot());
    }
    return {};
}

void SpecialBulletCollider::NormalNetPlay() {
    // Raised first, while the object is still out of the pool.
    _OnNet.Invoke();
    ReturnToPool();
}

void SpecialBulletCollider::ReturnToPool() {
    // Switched off before pooling, so it stays off on reuse until ColliderControl turns it on.
    ColliderControl(false);
    if (GameObjectPool::IsExist())
        GameObjectPool::Instance()->DesGameObject(sceneObject(), 0);
    else
        platform::Object::Destroy(sceneObject());
}

void SpecialBulletCollider::ColliderControl(bool isEnable) {
    if (_collider2D) _collider2D->setEnabled(isEnable);
}
