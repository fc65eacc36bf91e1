/*
 * Flies a bullet, reflects it at the table's edges and, when it may hit fish and meets another
 * collider, opens its net and puts the bullet away. SetBulletData takes the direction through
 * TFSpawn, FixedUpdate turns it into velocity once, and OnTriggerEnter2D collects the fish in the
 * net's circle before NormalNetPlay. The bullet's collider doubles as its state: while it is off,
 * FixedUpdate does nothing and no second catch starts. Nets are drawn for every seat, but only the
 * player's own seat sends the catch. FishCatchEntry also builds the entries of the special
 * weapons' catch.
 */
#include "fish/table/BulletCollider.h"

#include <algorithm>
#include <cmath>

#include "fish/net/FishMachineProxy.h"
#include "fish/net/FishMachineSeatNumberConvert.h"
#include "fish/seat/FortShoot.h"
#include "fish/table/FishControl.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"

namespace {

// Degrees to radians, pi / 180; the reverse of kBulletRadToDeg.
constexpr float kBulletFixPI = 0.017453292f;
constexpr float kBulletRadToDeg = 57.29578f;
constexpr float kBulletPictureSize = 40;  // pixels: the bullets' pictures come without art

platform::Vector2 BulletFlat(const platform::Vector3& v) {
    return {v.x, v.y};
}

}  // namespace

// ---- area checks ----

std::vector<platform::Collider2D*> AreaCollisionCheck::Circle2DCollision(float radius) {
    // -1 asks for the component's own radius. NetRadius returns it when the bullet's level has no
    // entry in the net table.
    if (radius == -1) radius = _circleRadius;
    return platform::Physics2D::OverlapCircleAll(BulletFlat(transform()->position()), radius);
}

std::vector<platform::Collider2D*> AreaCollisionCheck::Capsule2DCollision(platform::Transform* startRoot,
                                                                          platform::Transform* rotateRoot) {
    std::vector<platform::Collider2D*> out;
    if (!startRoot || !rotateRoot) return out;
    target = platform::Ref<platform::Transform>(startRoot);
    platform::Vector2 start = BulletFlat(startRoot->position());
    platform::Vector2 from = BulletFlat(rotateRoot->position());
    // The sweep leads away from rotateRoot: with rotateRoot at (0, 0) and startRoot at (0, 2) the
    // circle starts at (0, 2) and travels upward for _capsuleDistance. The length of dir gives
    // only the direction, not the reach.
    platform::Vector2 dir{start.x - from.x, start.y - from.y};
    for (const auto& hit : platform::Physics2D::CircleCastAll(start, _capsuleRadius, dir, _capsuleDistance))
        out.push_back(hit.collider);
    return out;
}

std::vector<platform::Collider2D*> AreaCollisionCheck::Box2DDCollision(platform::Vector2) {
    return platform::Physics2D::OverlapBoxAll({0, 1}, {16, 10}, 0);
}

// ---- catch entries ----

platform::Json FishCatchEntry(const FishData& fish, const FishControl& control) {
    platform::Json entry{{"scriptId", fish.groupId}, {"fishId", fish.id}, {"specType", control.SubType()}};
#ifdef GLIX_TESTER_TOOLS
    // The developer must-die switch exists only in tester builds.
    if (FishMachineProxy::IsExist() && FishMachineProxy::Instance()->IsMustDead()) {
        FishMachineToolSetting& tool = FishMachineProxy::Instance()->FishMachineToolSettingData();
        platform::Json debug{{"action", "dead"}};
        // The random event goes before the chosen feature, so the two are never sent together. A
        // selection of -1 leaves its field out, as does the fish type "None".
        if (tool.isRandEvent) {
            debug["event"] = true;
        } else if (tool.featureUsing) {
            if (tool.featureFeatureSelect != -1) debug["feature"] = tool.featureFeatureSelectString;
            if (tool.featureFishTypeSelect != -1 && tool.featureFishTypeSelectString != "None")
                debug["fishType"] = tool.featureFishTypeSelectString;
        }
        entry["debug"] = std::move(debug);
    }
#endif
    return entry;
}

// ---- the bullet ----

float BulletCollider::GetAngle(platform::Vector2 dir, platform::Vector2 to) {
    // The result is the counterclockwise turn in degrees that brings "to" onto "dir", the form in
    // which the body's rotation is set. Against up (0, 1), a flight to the left (-1, 0) gives 90
    // and one to the right (1, 0) gives 270.
    double d = std::sqrt(static_cast<double>(dir.x * dir.x + dir.y * dir.y) * (to.x * to.x + to.y * to.y));
    // A zero vector has no direction; 0 is returned instead of dividing by zero.
    if (d < 1e-15) return 0;
    // Rounding can push the quotient slightly past 1 or -1, where acos would return NaN.
    double cosine = std::clamp((dir.x * to.x + dir.y * to.y) / d, -1.0, 1.0);
    float angle = static_cast<float>(std::acos(cosine)) * kBulletRadToDeg;
    return dir.x * to.y - dir.y * to.x > 0 ? 360.0f - angle : angle;
}

float BulletCollider::GetAngleRelatively(platform::Vector2 a, platform::Vector2 b) {
    // Measured from the x axis and between -180 and 180, unlike GetAngle: from (0, 0) to (0, 1)
    // this gives 90, where GetAngle of that direction against up gives 0.
    return std::atan2(b.y - a.y, b.x - a.x) * kBulletRadToDeg;
}

void BulletCollider::OnEnable() {
    // ReturnToPool switched the collider off, so a bullet used again must get it back before it
    // can hit anything.
    ColliderControl(true);
    _OnInit.Invoke();
}

void BulletCollider::ColliderControl(bool isEnable) {
    if (auto* collider = GetComponent<platform::Collider2D>()) collider->setEnabled(isEnable);
}

void BulletCollider::Init() {
    _isHit = false;
    if (_bulletImage) {
        // The picture depends on the owner and the level, so both must be set before Init runs.
        // Without a picture name the sprite is cleared, so that a reused bullet does not keep its
        // former look.
        std::string picture =
            _bulletParameter ? _bulletParameter->GetBulletSprite(_ownerID, _bulletLevel) : std::string();
        _bulletImage->sprite =
            picture.empty() ? nullptr : platform::Sprite::Create(picture, kBulletPictureSize, kBulletPictureSize);
        _bulletImage->setEnabled(true);
    }
    ColliderControl(true);
}

void BulletCollider::TFSpawn(platform::Transform* rootTrans) {
    _isHit = false;
    // Without a root the bullet keeps its previous direction, but it already counts as not having
    // hit.
    if (!rootTrans) return;
    _RotZ = rootTrans->eulerAngles().z;
    float r = _RotZ * kBulletFixPI;
    // At a root angle of 0 this is (0, 1), straight up; at 90 degrees it is (-1, 0), to the left.
    _vec3Right = {-std::sin(r), std::cos(r), 0};  // the root's up direction
}

void BulletCollider::SetBulletData(FortShoot* fortShoot, const std::string& bulletId, int32_t bulletLevel,
                                   platform::Transform* rootTrans) {
    (void)fortShoot;
    // Makes the next FixedUpdate apply the new direction; without this a reused bullet would not
    // be launched again.
    _BeginVelocity = false;
    TFSpawn(rootTrans);
    _bulletLevel = bulletLevel;
    _bulletId = bulletId;
    _WeaponType = "0";
    _WeaponIndex = "0";
}

void BulletCollider::SetBulletData(FortShoot* fortShoot, const ShotResultResponse& response,
                                   platform::Transform* rootTrans) {
    // The shared setup comes first because it resets the weapon type and index to "0"; the special
    // weapon's values have to be written after it. Such a bullet has level 1.
    SetBulletData(fortShoot, response.bulletId, 1, rootTrans);
    _WeaponType = response.SpecType;
    _WeaponIndex = response.SpecIndex;
}

void BulletCollider::FixedUpdate() {
    auto* collider = GetComponent<platform::Collider2D>();
    if (!collider || !collider->enabled()) return;
    platform::Rigidbody2D* body = Body();
    if (!body) return;
    if (_isHit) {
        if (_bulletImage) _bulletImage->setEnabled(false);
        body->setVelocity({0, 0});
        return;
    }
    // Velocity is given once per shot and the physics carries it on. Setting it at every step
    // would undo the direction that AngleReflect gives at an edge.
    if (!_BeginVelocity) {
        body->setVelocity({_speed * _vec3Right.x, _speed * _vec3Right.y});
        _BeginVelocity = true;
    }
    platform::Vector2 v = body->velocity();
    // The picture follows the actual flight. A bullet at rest has no direction and keeps its
    // rotation.
    if (v.x != 0 || v.y != 0) body->setRotation(GetAngle(v, {0, 1}));
}

void BulletCollider::AngleReflect(platform::Collider2D* other) {
    _TargetMode = false;
    platform::Rigidbody2D* body = Body();
    if (!body) return;
    body->setVelocity({0, 0});
    float r = body->rotation() * kBulletFixPI;
    // The flight direction at rotation r is (-sin r, cos r): an upper or lower edge turns both signs
    // (a = sin, b = cos keep the vertical part mirrored), a left or right edge keeps them.
    float a = std::sin(r), b = std::cos(r);
    if (other && other->CompareTag("BoundaryUpDown")) {
        a = -a;
        b = -b;
    } else if (!other || !other->CompareTag("BoundaryRightLeft")) {
        return;
    }
    _Vec2Velocity = {a, b};
    body->setVelocity({_speed * a, _speed * b});
    // Rotation has to match the new velocity, since the next reflection reads the direction back
    // from it. A bullet at 30 degrees flies along (-0.5, 0.87); a side edge makes that (0.5,
    // 0.87), which is rotation 330, while an upper edge makes it (-0.5, -0.87), which is 150.
    body->setRotation(GetAngle({a, b}, {0, 1}));
}

float BulletCollider::NetRadius() const {
    if (_bulletLevel == -1) return -1;
    if (_bulletLevel < 0 || static_cast<size_t>(_bulletLevel) >= _NetColliderInfo.size()) return -1;
    return _NetColliderInfo[static_cast<size_t>(_bulletLevel)].netRadius;
}

void BulletCollider::OnTriggerEnter2D(platform::Collider2D* other) {
    // Bullets pass through each other: the plane has no layers to keep them apart.
    if (!other || other->GetComponent<BulletCollider>()) return;
    // Edges always reflect. With isCanHitFish off, fish colliders take this path too and no net
    // opens.
    if (!isCanHitFish || other->CompareTag("BoundaryRightLeft") || other->CompareTag("BoundaryUpDown")) {
        AngleReflect(other);
        return;
    }
    auto* own = GetComponent<platform::Collider2D>();
    if (!own || !own->enabled()) return;  // the net has opened already
    // Switched off before the search, so that a second collider touched at the same moment stops
    // at the check above and one shot sends one catch.
    ColliderControl(false);
    _collideObjectList.clear();
    _colliderTmpList.clear();
    FishMachineProxy* proxy = FishMachineProxy::IsExist() ? FishMachineProxy::Instance() : nullptr;
    bool ownSeat = proxy && _ownerID == proxy->OwnerFortIndex();
    auto* area = GetComponent<AreaCollisionCheck>();
    std::vector<platform::Collider2D*> found =
        area ? area->Circle2DCollision(NetRadius())
             : platform::Physics2D::OverlapCircleAll(BulletFlat(transform()->position()), 1);
    for (platform::Collider2D* c : found) {
        FishControl* fish = nullptr;
        if (c->CompareTag("Fish")) {
            fish = c->GetComponent<FishControl>();
        } else if (c->CompareTag("FishPart")) {
            if (auto* part = c->GetComponent<FishPart>()) fish = part->Control();
        }
        // Without a proxy the list stays empty and nothing is sent, but the net still opens.
        if (!fish || !proxy) continue;
        FishData* data = proxy->GetFishDataByFishID(fish->FishID());
        if (!data) continue;
        // A fish with several colliders in the circle counts once: if its body and two parts are
        // found, the first adds the entry and the other two are skipped.
        if (std::find(_colliderTmpList.begin(), _colliderTmpList.end(), data->id) != _colliderTmpList.end()) continue;
        _collideObjectList.push_back(FishCatchEntry(*data, *fish));
        if (ownSeat) fish->HitFish();
        _colliderTmpList.push_back(data->id);
    }
    if (ownSeat) {
        const FishMachinePlayerInfo* me = proxy->OwnerPlayInfo();
        platform::Json list = platform::Json::array();
        for (auto& entry : _collideObjectList) list.push_back(entry);
        // Built before the listeners run, so the message describes the bullet as it was at the
        // hit. It is sent even when the circle held no fish. Outside a special free spin the
        // weapon goes out as "0", whatever SetBulletData stored.
        platform::Json body{
            {"tableId", proxy->_FishMachineInfo().FishRoomId},
            {"seatNumber", FishMachineSeatNumberConvert::GetFishMachineSeatNumberToServer(proxy->OwnerFortIndex())},
            {"nickname", me ? me->nickName : std::string()},
            {"bulletId", _bulletId},
            {"weaponType", isSpecialFreeSpin ? _WeaponType : std::string("0")},
            {"weaponIndex", isSpecialFreeSpin ? _WeaponIndex : std::string("0")},
            {"fishList", list}};
        _OnCollsionHappened.Invoke();
        if (SocketIOManager::IsExist()) SocketIOManager::Instance()->SendData("catch_fish", std::move(body));
    }
    NormalNetPlay();
}

void BulletCollider::OnTriggerStay2D(platform::Collider2D* other) {
    if (!other || (!other->CompareTag("BoundaryRightLeft") && !other->CompareTag("BoundaryUpDown"))) return;
    double now = platform::Time::time();
    // While the bullet stays inside an edge, this handler turns it at most once per
    // kBulletBoundaryRepeat; turning it at every physics step would flip it back and forth on the
    // spot.
    if (now - _CollisionTime < kBulletBoundaryRepeat) return;
    _CollisionTime = now;
    AngleReflect(other);
}

void BulletCollider::NormalNetPlay() {
    platform::Ref<BulletCollider> self(this);
    _OnNet.Invoke();
    // The listeners of _OnNet may have ended this bullet, so the reference is tested before any
    // member is touched again.
    if (!self) return;
    _isHit = true;
    std::string net = _bulletParameter ? _bulletParameter->GetNetName(_ownerID, _bulletLevel) : std::string();
    if (net.empty()) net = kBulletDefaultNet;
    // the net plays at the bullet and goes back to its pool at its animation's end
    if (EffectPool::IsExist())
        if (Effect* effect =
                EffectPool::Instance()->GetEffect(net, transform(), _bulletRoot ? _bulletRoot.get() : nullptr))
            effect->Play();
    // Comes last: the net takes its place from this bullet's transform, and afterwards the object
    // may be pooled, switched off or destroyed.
    ReturnToPool();
}

void BulletCollider::ContinueMove() {
    _isHit = false;
    ColliderControl(true);
}

void BulletCollider::ReturnToPool() {
    ColliderControl(false);
    // The proxy forgets the shot by bullet id and owner, so both must still hold this shot's
    // values here.
    if (FishMachineProxy::IsExist()) FishMachineProxy::Instance()->RemoveBulletData(_bulletId, _ownerID);
    // A bullet kept by its cannon (a one-shot weapon's) was not taken from a pool: it is put away for
    // its next shot.
    if (GameObjectPool::IsExist() && !PrefabPool::PoolOf(sceneObject()))
        sceneObject()->SetActive(false);
    else if (GameObjectPool::IsExist())
        GameObjectPool::Instance()->DesGameObject(sceneObject(), 0);
    else
        platform::Object::Destroy(sceneObject());
}
