/*
 * Turns a seat's fire input into a shot and turns shot results into bullets in the scene. DoFire
 * is the gate: it checks score, bullet limit, connection and mounted cannon, then shoots locally,
 * sends a "fire" message, or hands a filled data record to the cannon. Results come back as
 * ShotResultResponse, and the shoot methods use them to aim a bullet and register it with
 * FishMachineProxy under the response's bullet id. The mounted cannon, the seat index and the
 * rotation root are shared by both directions, so a cannon has to be set before special shots or
 * refunds have any effect.
 */
#include "fish/seat/FortShoot.h"

#include <cmath>

#include "fish/net/FishMachineProxy.h"
#include "fish/net/FishMachineSeatNumberConvert.h"
#include "fish/seat/AimControl.h"
#include "fish/seat/CannonControl.h"
#include "fish/seat/PlayController.h"
#include "fish/seat/PlayerStatusControl.h"
#include "fish/seat/PlayersGroupControl.h"
#include "fish/seat/PowerCannonControl.h"
#include "fish/seat/WeaponInputController.h"
#include "fish/table/BulletCollider.h"
#include "fish/table/FishControl.h"
#include "fish/table/FishTableParameters.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/effects/GameObjectPool.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketManager.h"

float FortShoot::FortAngle() const {
    if (!_RotateRoot) return 0;
    // fmod keeps the sign of its input, so -30 stays -30 and becomes 330 below, while 725 becomes
    // 5. A tiny negative angle can round to exactly 360 when 360 is added in float, which is why
    // the return maps that case to 0 and the result stays in [0, 360).
    float angle = std::fmod(_RotateRoot->localEulerAngles().z, 360.0f);
    if (angle < 0) angle += 360.0f;
    return angle >= 360.0f ? 0.0f : angle;
}

void FortShoot::SetCurrentCannon(CannonControl* control) {
    _currentCannonControl = platform::Ref<CannonControl>(control);
}

// An empty mount counts as the normal cannon, the same way DoFire treats a missing cannon as
// weapon type 0.
bool FortShoot::IsNormalCurrentCannonType() const {
    return !_currentCannonControl || _currentCannonControl->weaponType == 0;
}

std::string FortShoot::GetPrefabName(int32_t weaponIndex) const {
    return _prefabNameParameter ? _prefabNameParameter->GetOriginalName(weaponIndex) : std::string();
}

int32_t FortShoot::FortSetProcessStatus() const {
    // The player's status object wins whenever it can be reached; the local field is only the
    // fallback for a seat without one.
    if (_PlayController && _PlayController->_PlayerStatusControl)
        return static_cast<int32_t>(_PlayController->_PlayerStatusControl->FortSetProcessStatus());
    return _fortSetProcessStatus;
}

void FortShoot::SetCatchBulletId(const ShotResultResponse& response) {
    if (SpecialWeaponInputController* input =
            _currentCannonControl ? _currentCannonControl->InputController() : nullptr)
        input->CatchBulletId(response.getWPBulletId);
}

void FortShoot::CheckAmountCount(const ShotResultResponse& response) {
    // A weapon with no shot left takes no more input until a refund gives one back.
    if (SpecialWeaponInputController* input =
            _currentCannonControl ? _currentCannonControl->InputController() : nullptr)
        if (response.weaponFireRemainingAmount <= 0) input->IsCanControl(false);
}

void FortShoot::RefundSpecialWeaponUseCount(const ShotResultResponse& response) {
    // A refund of zero or less neither reopens the input nor notifies listeners, so a cannon
    // closed by CheckAmountCount stays closed.
    if (!_currentCannonControl || response.getWPAmount <= 0) return;
    // the refunded shots take input again, also on a weapon its last shot had closed
    _currentCannonControl->SetCannonControl(true);
    _OnUpdateWPAmount.Invoke(response.getWPAmount);
}

void FortShoot::DoFire(bool isForce) {
    if (!FishMachineProxy::IsExist()) return;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    const int32_t seat = _seatIndex;
    const FishMachinePlayerInfo* own = proxy->GetPlayInfoByIndex(proxy->OwnerFortIndex());
    // Applies while the process status is in the normal range: if the spendable score is 0 but the
    // player record still holds, say, 500, listeners are told and no shot is made. With both at 0
    // the shot goes on to the checks below.
    if (FortSetProcessStatus() <= kFortNormalStatusMax && proxy->CurrentScore(proxy->OwnerFortIndex()) <= 0 && own &&
        own->currentScore > 0) {
        // Every fish coin of the seat is held back as kept score.
        _OnShootCheckGold.Invoke();
        return;
    }
    // Tested before the split between local and networked play, so the bullet limit holds for
    // both.
    if (proxy->CheckBulletIsFull(seat)) {
        _OnTipBulletExceed.Invoke();
        return;
    }
    if (!proxy->ISNetwork()) {
        // a table without the server shoots locally
        const FishMachinePlayerInfo* info = proxy->OwnerPlayInfo();
        LocalShotBullet(info && info->IsLockTarget);
        return;
    }
    // The normal shot below reads the seat's player record without a null test and relies on this
    // check.
    if (!proxy->CheckPlayInfoByIndex(seat)) {
        Debug::LogErrorFormat("[LOG] PlayerData is null, playerClientID:{0}", seat);
        return;
    }
    // A seat with a controller fires what its mounted cannon fires, and nothing without one.
    if (_PlayController && !_currentCannonControl) return;
    // Null is possible here only for a seat without a controller, which then fires as weapon type
    // 0.
    CannonControl* cannon = _currentCannonControl.get();
    int32_t weaponType = cannon ? cannon->weaponType : 0;
    if (weaponType == 0) {
        RequestNormalShoot(proxy->GetPlayInfoByIndex(seat)->IsLockTarget, isForce);
    } else if (weaponType == 1) {
        // Type 1 fires only when it is not waiting, its input is open and it has shots left. Index
        // 7 is never fired from this method, for type 1 or for the higher types.
        if (cannon->weaponIndex == 7 || cannon->SetWaitting() || !cannon->SpecialInputIsControl()) return;
        if (cannon->CheckFireAmount()) RequestSpecialShoot(isForce);
    } else if (cannon->weaponIndex != 7) {
        // The remaining types skip the waiting, input and amount checks, and the force flag is not
        // passed on to them.
        RequestSpecialShoot(false);
    }
}

void FortShoot::RequestSpecialShoot(bool isForce) {
    if (!_currentCannonControl || !FishMachineProxy::IsExist()) return;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    const FishMachinePlayerInfo* info = proxy->GetPlayInfoByIndex(_seatIndex);
    FortShootPlayerData data;
    data.clientSeatNumber = _seatIndex;
    data.fishRoomId = proxy->_FishMachineInfo().FishRoomId;
    data.nickName = info ? info->nickName : std::string();
    data.weaponType = std::to_string(_currentCannonControl->weaponType);
    // The weapon index travels as its prefab name, not as a number, and is an empty string when no
    // name table is set.
    data.weaponIndex = GetPrefabName(_currentCannonControl->weaponIndex);
    data.rootRotateZ = FortAngle();
    data.isForce = isForce;
    _currentCannonControl->CannonFireControl(data);
}

void FortShoot::RequestNormalShoot(bool haveTarget, bool isForce) {
    FishMachineProxy* proxy = FishMachineProxy::IsExist() ? FishMachineProxy::Instance() : nullptr;
    if (!proxy) return;
    const FishMachinePlayerInfo* info = proxy->GetPlayInfoByIndex(_seatIndex);
    if (!info) return;
    float angle = FortAngle();
    // Stored before the lock-target test, so it also changes when that test drops the shot.
    lastFireRotateZ = angle;
    platform::Json body{{"tableId", proxy->_FishMachineInfo().FishRoomId},
                        {"seatNumber", FishMachineSeatNumberConvert::GetFishMachineSeatNumberToServer(_seatIndex)},
                        {"nickname", info->nickName},
                        {"fortAngle", angle},
                        {"isLockTarget", haveTarget},
                        {"weaponType", "0"}};
    // The key is present only on forced shots; an ordinary shot leaves it out instead of sending
    // false.
    if (isForce) body["idle"] = true;
    // A lock-target shot names its locked fish; without one (it swam off or died) nothing is sent.
    if (haveTarget) {
        FishData* fish = _aimControl ? _aimControl->CurrentLcokFishData() : nullptr;
        if (!fish || !fish->_fishControl) return;
        body["lockFish"] = platform::Json{{"fishId", fish->id}};
    }
    if (SocketIOManager::IsExist()) SocketIOManager::Instance()->SendData("fire", std::move(body));
}

void FortShoot::WeaponShoot(const ShotResultResponse& response) {
    bool power = _isPowerCannon;
    // The controller's power cannon state, when there is one, replaces the local flag and so
    // decides which prefab is spawned.
    if (_PlayController && _PlayController->_PowerCannonControl)
        power = _PlayController->_PowerCannonControl->IsPowerCannon();
    BulletCollider* bullet = SpawnBullet(power ? _PowerBulletName : _BulletName, response);
    if (bullet) bullet->SetBulletData(this, response.bulletId, bullet->BulletLevel(), _RotateRoot.get());
}

void FortShoot::SpecialWeaponShoot(const ShotResultResponse& response) {
    // Raised before spawning, so the displayed count follows the response even if no bullet can be
    // created.
    _OnUpdateWPAmount.Invoke(response.weaponFireRemainingAmount);
    // The free bullet flies as a normal one and names its weapon in its catch.
    if (BulletCollider* bullet = SpawnBullet(_SpecialBulletName, response))
        bullet->SetBulletData(this, response, _RotateRoot.get());
}

void FortShoot::SpeacialWeaponShootWithOneShot(const ShotResultResponse& response) {
    if (!specialBullet || !FishMachineProxy::IsExist()) return;
    auto* bullet = specialBullet->GetComponent<BulletCollider>();
    if (!bullet) return;
    // Rotation and position are set before activation, so the reused bullet does not show up for a
    // moment where its last shot ended.
    if (_RotateRoot) specialBullet->transform()->setRotation(_RotateRoot->rotation());
    if (_BulletStartRoot) specialBullet->transform()->setPosition(_BulletStartRoot->position());
    // the one bullet waits put away between its shots
    specialBullet->SetActive(true);
    bullet->OwnerId(_seatIndex);
    FishMachineProxy::Instance()->BulletDataAdd(response.bulletId, bullet, _seatIndex);
    bullet->Init();
    bullet->SetBulletData(this, response.bulletId, bullet->BulletLevel(), _RotateRoot.get());
}

// Takes a bullet from the pool and prepares it up to the point where the caller adds its flight
// data with SetBulletData. Owner and level are set before registration and Init, so both find them
// filled in. Returns nullptr when the pool, the proxy, the object or its collider component is
// missing, and callers must test for that.
BulletCollider* FortShoot::SpawnBullet(const std::string& name, const ShotResultResponse& response) {
    if (!GameObjectPool::IsExist() || !FishMachineProxy::IsExist()) return nullptr;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    platform::SceneObject* object =
        GameObjectPool::Instance()->GetGameObject(name, _RotateRoot.get(), _BulletRoot.get());
    if (!object) return nullptr;
    if (_BulletStartRoot) object->transform()->setPosition(_BulletStartRoot->position());
    auto* bullet = object->GetComponent<BulletCollider>();
    if (!bullet) return nullptr;
    bullet->OwnerId(response.clientSeatNumber);
    bullet->BulletLevel(proxy->CurrentBetLevel(_seatIndex));
    proxy->BulletDataAdd(response.bulletId, bullet, _seatIndex);
    bullet->Init();
    return bullet;
}

void FortShoot::WeaponLockTargetCatch(const platform::Json& result) {
    using J = JsonValueCheck;
    _collideObjectList.clear();
    FishMachineProxy* proxy = FishMachineProxy::IsExist() ? FishMachineProxy::Instance() : nullptr;
    if (!proxy || !proxy->ISNetwork()) return;
    platform::Json list = platform::Json::array();
    FishData* fish = _aimControl ? _aimControl->CurrentLcokFishData() : nullptr;
    // A locked shot counts as hitting its target without a collision. The shot must have been
    // locked and the fish must still be present; otherwise the list stays empty, and the catch
    // message is still sent with an empty fishList.
    if (J::GetBool(result, "isLockTarget") && fish && fish->_fishControl) {
        fish->_fishControl->HitFish();
        list.push_back(FishCatchEntry(*fish, *fish->_fishControl));
    }
    platform::Json body{{"tableId", J::GetString(result, "tableId")},
                        {"seatNumber", FishMachineSeatNumberConvert::GetFishMachineSeatNumberToServer(_seatIndex)},
                        {"nickname", J::GetString(result, "nickname")},
                        {"bulletId", J::GetString(result, "bulletId")},
                        {"weaponType", "0"},
                        {"weaponIndex", "0"},
                        {"fishList", list}};
    if (SocketIOManager::IsExist()) SocketIOManager::Instance()->SendData("catch_fish", std::move(body));
}

void FortShoot::LocalShotBullet(bool isLock) {
    if (_playersGroupControl) _playersGroupControl->LocalNormalBulletShoot(isLock);
}

void FortShoot::SyncPlayerLockTargetNormalShoot() {
    if (!_PlayController || !_PlayController->_AimControl) return;
    bool autoFire = _PlayController->_PlayerStatusControl && _PlayController->_PlayerStatusControl->IsAutoFire();
    _PlayController->_AimControl->SyncPlayerLockTargetNormalShoot(autoFire);
}

// Raises exactly one of two events, chosen by auto fire. Without a proxy or player record the lock
// value is false, but the event is still raised.
void FortShoot::DoLockFire() {
    bool lock = false;
    if (FishMachineProxy::IsExist())
        if (const auto* info = FishMachineProxy::Instance()->GetPlayInfoByIndex(_seatIndex)) lock = info->IsLockTarget;
    const bool automatic =
        _PlayController && _PlayController->_PlayerStatusControl && _PlayController->_PlayerStatusControl->IsAutoFire();
    (automatic ? _OnLockTargetAutoShoot : _OnLockTargetShoot).Invoke(lock);
}

void FortShoot::Capsule2DCheck() {
    // Cleared before the component test, so a missing area check leaves an empty list and not the
    // ids of the previous call.
    _collideList.clear();
    auto* area = GetComponent<AreaCollisionCheck>();
    if (!area) return;
    for (platform::Collider2D* c : area->Capsule2DCollision(_FireRoot.get(), _RotateRoot.get()))
        if (c->CompareTag("Fish"))
            if (auto* fish = c->GetComponent<FishControl>()) _collideList.push_back(fish->FishID());
}

void FortShoot::Box2DCheck() {
    _collideList.clear();
    auto* area = GetComponent<AreaCollisionCheck>();
    if (!area) return;
    // Unlike the capsule check, this one also accepts colliders tagged as fish parts. Ids are
    // added once per matching collider, so a fish touched through two of them can be listed twice.
    for (platform::Collider2D* c : area->Box2DDCollision())
        if (c->CompareTag("FishPart") || c->CompareTag("Fish"))
            if (auto* fish = c->GetComponent<FishControl>()) _collideList.push_back(fish->FishID());
}
