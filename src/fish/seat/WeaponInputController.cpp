/*
 * Turns a special weapon's firing, aiming and landing into messages for the server, and plays the
 * attack points that come from other seats. Firing goes through SendSpecialFire, aiming through
 * DoCheckPosition into SyncSpecWeaponPosition, and a landed effect through SendCatch, which
 * gathers the fish with GetColliders. SetTmpResponse must have stored a shot record before a catch
 * or a draw: both do nothing while _hasResponse is false. Apart from RequestSpecialBulletShoot,
 * the senders check that the seat is the player's own, so other seats' weapons are shown here
 * without sending for them.
 */
#include "fish/seat/WeaponInputController.h"

#include "fish/net/FishMachineProxy.h"
#include "fish/net/FishMachineSeatNumberConvert.h"
#include "fish/seat/CannonControl.h"
#include "fish/seat/PlayController.h"
#include "fish/table/BulletCollider.h"
#include "fish/table/FishControl.h"
#include "fish/table/FishTableParameters.h"
#include "fish/table/WeaponBulletCollider.h"
#include "foundation/assets/GameObjectMove.h"
#include "foundation/core/JsonValueCheck.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Camera.h"

// Also false when there is no proxy, so code behind a true answer can call
// FishMachineProxy::Instance() without asking IsExist again; SendCatch and the draw request rely
// on this.
bool SpecialWeaponInputController::IsOwnSeat(int32_t seat) {
    return FishMachineProxy::IsExist() && seat == FishMachineProxy::Instance()->OwnerFortIndex();
}

// References set in the scene win; only an empty one is filled from the components on this object.
void SpecialWeaponInputController::Start() {
    if (!_control) _control = platform::Ref<CannonControl>(GetComponent<CannonControl>());
    if (!cam) cam = platform::Ref<platform::Camera>(GetComponent<platform::Camera>());
}

// Puts the hit area back on its parent's origin, unturned, which also undoes any steering of its
// local position.
void SpecialWeaponInputController::Init() {
    if (!_specialBulletCollider) return;
    _specialBulletCollider->transform()->setLocalPosition({0, 0, 0});
    _specialBulletCollider->transform()->setLocalRotation(platform::Quaternion::identity());
}

void SpecialWeaponInputController::Update() {
#ifdef GLIX_TESTER_TOOLS
    // Keyboard steering is a tester's tool: it moves the hit area only and relays nothing.
    if (!_specialBulletCollider || !_isMove) return;
    platform::Transform* area = _specialBulletCollider->transform();
    platform::Vector3 p = area->localPosition();
    // With _Velocity at 1 a held key moves the area 5 local units per Update. The four tests are
    // independent: two keys give a diagonal, and opposite keys cancel out.
    const float step = 5 * _Velocity;
    if (platform::Input::GetKey(platform::KeyCode::A)) p.x -= step;
    if (platform::Input::GetKey(platform::KeyCode::W)) p.y += step;
    if (platform::Input::GetKey(platform::KeyCode::S)) p.y -= step;
    if (platform::Input::GetKey(platform::KeyCode::D)) p.x += step;
    area->setLocalPosition(p);
#endif
}

// ---- firing ----

void SpecialWeaponInputController::RequestSpecialShoot(const FortShoot::FortShootPlayerData& data) {
    // _isCanControl gates this entry alone. The call behind it still needs a hit area and the own
    // seat.
    if (_isCanControl) RequestSpecialShootWithoutChecking(data);
}

void SpecialWeaponInputController::RequestSpecialShootWithoutChecking(const FortShoot::FortShootPlayerData& data) {
    if (!_specialBulletCollider || !IsOwnSeat(data.clientSeatNumber)) return;
    // The cannon's current weapon goes before the one in the caller's record. The index also needs
    // the parameter table, which turns the cannon's number into the name the server is sent;
    // without the table the record's index is used, even though the type still comes from the
    // cannon.
    std::string type = _control ? std::to_string(_control->weaponType) : data.weaponType;
    std::string index = _control && _specialWeaponParameter
                            ? _specialWeaponParameter->GetOriginalName(_control->weaponIndex)
                            : data.weaponIndex;
    SendSpecialFire(data, type, index);
}

// Sends the weapon exactly as the record names it and forgets the last catch's bullet id. Neither
// the seat nor _isCanControl is looked at here, so the caller has to decide whether this shot may
// be sent.
void SpecialWeaponInputController::RequestSpecialBulletShoot(const FortShoot::FortShootPlayerData& data) {
    _catchBulletId.clear();
    SendSpecialFire(data, data.weaponType, data.weaponIndex);
}

void SpecialWeaponInputController::SendSpecialFire(const FortShoot::FortShootPlayerData& data, const std::string& type,
                                                   const std::string& index) {
    if (!SocketIOManager::IsExist()) return;
    // The client's seat number is converted to the server's numbering here, as in the other
    // messages of this class; callers pass the client's number. The bet travels as "fishCoins".
    SocketIOManager::Instance()->SendData(
        "fire", platform::Json{{"tableId", data.fishRoomId},
                               {"seatNumber",
                                FishMachineSeatNumberConvert::GetFishMachineSeatNumberToServer(data.clientSeatNumber)},
                               {"nickname", data.nickName},
                               {"fishCoins", data.betValue},
                               {"weaponType", type},
                               {"weaponIndex", index},
                               {"isLockTarget", false},
                               {"fortAngle", data.rootRotateZ}});
}

// ---- the attack point ----

void SpecialWeaponInputController::DoCheckPosition(const PlayController& controller) {
    if (!FishMachineProxy::IsExist()) return;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    const FishMachinePlayerInfo* info = proxy->GetPlayInfoByIndex(controller._seatIndex);
    // Builds from the live seat the record that the other overload relays. The bet stays unset,
    // since the position messages do not carry one.
    FortShoot::FortShootPlayerData data;
    data.clientSeatNumber = controller._seatIndex;
    data.fishRoomId = proxy->_FishMachineInfo().FishRoomId;
    data.nickName = info ? info->nickName : std::string();
    if (CannonControl* cannon = _control.get()) {
        data.weaponType = std::to_string(cannon->weaponType);
        data.weaponIndex = _specialWeaponParameter ? _specialWeaponParameter->GetOriginalName(cannon->weaponIndex) : "";
    }
    if (controller._fortShoot) data.rootRotateZ = controller._fortShoot->FortAngle();
    DoCheckPosition(data);
}

void SpecialWeaponInputController::DoCheckPosition(const FortShoot::FortShootPlayerData& data) {
    // All three are needed: the camera turns the pointer into a world point, _SpecAtkObj tells
    // whether the point has been placed, and _move carries it there.
    if (!_move || !_SpecAtkObj || !cam) return;
    // The primary pointer: a touch, else the mouse.
    platform::Vector3 screen = platform::Input::mousePosition();
    if (platform::Input::touchCount() > 0) {
        platform::Vector2 touch = platform::Input::GetTouch(0).position;
        screen = {touch.x, touch.y, 0};
    }
    platform::Vector3 world = cam->ScreenToWorldPoint(screen);
    // Only x and y are taken from the camera's answer; the depth is fixed at kAttackDepth, so the
    // attack point stays on one plane.
    const float x = world.x, y = world.y;
    // The active flag of _SpecAtkObj is the state. While inactive, the next pointer position
    // places the point at once and is sent as the first attack; after that each call only gives
    // the mover a new target. Switching the object off elsewhere therefore starts the sequence
    // again.
    if (_SpecAtkObj->activeSelf()) {
        _move->SetTargetPos(platform::Vector3{x, y, kAttackDepth});
        SyncSpecWeaponPosition(false, data, x, y, kAttackDepth);
        // The local move follows every call; the limit in SyncSpecWeaponPosition holds back only
        // the message.
        _move->Play();
    } else {
        if (_move->_object) _move->_object->setPosition({x, y, kAttackDepth});
        SyncSpecWeaponPosition(true, data, x, y, kAttackDepth);
        _SpecAtkObj->SetActive(true);  // placed: from now on it moves
    }
}

void SpecialWeaponInputController::SyncSpecWeaponPosition(bool isFirstTime, const FortShoot::FortShootPlayerData& data,
                                                          float x, float y, float z) {
    if (!IsOwnSeat(data.clientSeatNumber) || !SocketIOManager::IsExist()) return;
    // The first attack skips the limit and leaves the clock alone, so it is never dropped and does
    // not delay the first move after it.
    if (!isFirstTime) {
        const float now = static_cast<float>(platform::Time::time());
        // A negative lastDelayTimeSync means no move has been sent yet. With the last one sent at
        // 12.00, a call at 12.05 is dropped and one at 12.15 is sent and becomes the new mark. A
        // dropped point is not kept for later; the next call brings its own.
        if (lastDelayTimeSync >= 0 && now - lastDelayTimeSync <= 0.1f) return;
        lastDelayTimeSync = now;
    }
    SocketIOManager::Instance()->SendNotification(
        isFirstTime ? "specWeaponFirstAttack" : "specWeaponMovingToTarget", data.fishRoomId,
        platform::Json{
            {"tableId", data.fishRoomId},
            {"seatNumber", FishMachineSeatNumberConvert::GetFishMachineSeatNumberToServer(data.clientSeatNumber)},
            {"nickname", data.nickName},
            {"weaponType", data.weaponType},
            {"weaponIndex", data.weaponIndex},
            {"targetPositionX", x},
            {"targetPositionY", y},
            {"targetPositionZ", z}});
}

void SpecialWeaponInputController::OtherSpecialWeaponTargetSet(const ShotResultResponse& response) {
    // Jumps straight to the received point, where OtherSpecialWeaponTargetPlay travels to it: the
    // same pair of steps that DoCheckPosition makes for the own seat.
    if (_move && _move->_object) _move->_object->setPosition(response._targetPosition);
}

void SpecialWeaponInputController::OtherSpecialWeaponTargetPlay(const ShotResultResponse& response) {
    if (!_move) return;
    _move->SetTargetPos(response._targetPosition);
    _move->Play();
}

// ---- the catch and the draw ----

const std::vector<platform::Json>& SpecialWeaponInputController::GetColliders() {
    // The result is a reference to this member, so the next call empties and refills what an
    // earlier caller still holds.
    _collideObjectList.clear();
    if (!_specialBulletCollider || !FishMachineProxy::IsExist()) return _collideObjectList;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    // The cannon knows its seat; without one, the seat of the stored shot record stands in.
    int32_t seat = _control ? _control->GetPlayerIndex() : _response.clientSeatNumber;
    for (platform::Collider2D* c : _specialBulletCollider->GetHitColliderByMethod(seat)) {
        FishControl* fish = nullptr;
        // A fish may consist of several colliders: the body carries FishControl itself, while a
        // part finds it among its parents. Anything with another tag leaves fish null and is
        // skipped.
        if (c->CompareTag("Fish"))
            fish = c->GetComponent<FishControl>();
        else if (c->CompareTag("FishPart"))
            fish = c->GetComponentInParent<FishControl>();
        if (!fish) continue;
        const FishData* data = proxy->GetFishDataByFishID(fish->FishID());
        // A fish on the scene that the proxy has no data for has no ids to send, so it is left
        // out.
        if (!data) continue;
        // A fish is listed once for every collider of it that lies in the area.
        _collideObjectList.push_back(FishCatchEntry(*data, *fish));
        // Only the player's own weapon makes the fish react to the hit here.
        if (IsOwnSeat(seat)) fish->HitFish();
    }
    return _collideObjectList;
}

void SpecialWeaponInputController::SendCatch(const std::string& weaponType, const std::string& weaponIndex) {
    // Runs before the seat check, so the member list is refreshed for other seats too, although
    // only the own seat's list is sent.
    GetColliders();
    if (!IsOwnSeat(_response.clientSeatNumber) || !SocketIOManager::IsExist()) return;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    const FishMachinePlayerInfo* info = proxy->GetPlayInfoByIndex(_response.clientSeatNumber);
    platform::Json list = platform::Json::array();
    for (const platform::Json& entry : _collideObjectList) list.push_back(entry);
    SocketIOManager::Instance()->SendData(
        "catch_fish",
        platform::Json{
            {"tableId", proxy->_FishMachineInfo().FishRoomId},
            {"seatNumber", FishMachineSeatNumberConvert::GetFishMachineSeatNumberToServer(_response.clientSeatNumber)},
            {"nickname", info ? info->nickName : std::string()},
            {"bulletId", _response.getWPBulletId},
            {"weaponType", weaponType},
            {"weaponIndex", weaponIndex},
            {"fishList", std::move(list)}});
}

void SpecialWeaponInputController::RequestSpecialWeaponWithSetting() {
    // This request and the next differ in where the weapon's names come from: here SpecType and
    // SpecIndex of the stored record, there its actType and actSpecId.
    if (!_hasResponse || !_specialBulletCollider) return;
    SendCatch(_response.SpecType, _response.SpecIndex);
}

void SpecialWeaponInputController::RequestSpecialWeaponWithoutSetting() {
    if (!_hasResponse || !_specialBulletCollider || !FishMachineProxy::IsExist()) return;
    SendCatch(_response.actType, _response.actSpecId);
}

std::string SpecialWeaponInputController::GetBonusType() const {
    // The cannon's latest response goes before the stored record. Its "type" counts only when the
    // seat has a _DrawResultControl and the text is not empty; otherwise the draw is asked for as
    // "bonusGame".
    PlayController* seat = _control ? _control->_playController.get() : nullptr;
    const platform::Json& extra = _control ? _control->Response().extra : _response.extra;
    if (seat && seat->_DrawResultControl && extra.is_object()) {
        std::string type = JsonValueCheck::GetString(extra, "type");
        if (!type.empty()) return type;
    }
    return "bonusGame";
}

void SpecialWeaponInputController::RequestSpecialWeaponDrawWithSetting() {
    // Unlike a catch, a draw needs no hit area, only the record, whose checkUk goes along as "uk"
    // to name the shot that the draw belongs to.
    if (!_hasResponse || !IsOwnSeat(_response.clientSeatNumber) || !SocketIOManager::IsExist()) return;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    const FishMachinePlayerInfo* info = proxy->GetPlayInfoByIndex(_response.clientSeatNumber);
    SocketIOManager::Instance()->SendData(
        "draw",
        platform::Json{
            {"tableId", proxy->_FishMachineInfo().FishRoomId},
            {"seatNumber", FishMachineSeatNumberConvert::GetFishMachineSeatNumberToServer(_response.clientSeatNumber)},
            {"nickname", info ? info->nickName : std::string()},
            {"targetId", GetBonusType()},
            {"specId", _response.actSpecId},
            {"uk", _response.checkUk}});
}
