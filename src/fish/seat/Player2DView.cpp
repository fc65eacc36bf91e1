/*
 * Turns one seat's record, hold mark and chat messages into events that scene listeners react to,
 * and turns the seat's cannon root in world space. SetData stores the record and then raises the
 * seat state, score, role, name and avatar events in that order. Both it and SeatInit let a hold
 * take the place of the ordinary seat state.
 */
#include "fish/seat/Player2DView.h"

#include "fish/net/FishMachineProxy.h"
#include "fish/seat/FortShoot.h"
#include "fish/seat/PlayController.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/Transform.h"

bool Player2DView::IsOwner() const {
    return PlayerProxy::IsExist() && !holdUid.empty() && PlayerProxy::Instance()->Id() == holdUid;
}

int32_t Player2DView::SeatIndex() const {
    return _playController ? _playController->_seatIndex : -1;
}

// An unchanged value raises no events. A change replays the stored record through SetData, so
// holdUid must be set before this call for IsOwner to pick the right hold event.
void Player2DView::IsHold(bool value) {
    if (value == _IsHold) return;
    _IsHold = value;
    SetData(fishMachinePlayerInfo);
}

// Adds the offset of the seat's direction to the z turn, so angle 30 on a seat of direction type 2
// gives 120. The range test on the type guards the array read.
void Player2DView::AngleUpdate(float angle) {
    static constexpr float kPlayer2DViewOffsets[] = {0, 180, 90, 270};
    if (!_fortShoot || !_fortShoot->RotateRoot() || !_playController) return;
    int32_t direct = _playController->_SeatDirectType;
    if (direct < 0 || direct > 3) return;
    platform::Vector3 own = transform()->eulerAngles();
    _fortShoot->RotateRoot()->setRotation(
        platform::Quaternion::Euler(own.x, own.y, angle + kPlayer2DViewOffsets[direct]));
}

void Player2DView::RaiseHoldEvents() {
    if (IsOwner())
        _OnSelfHoldSeatInit.Invoke();
    else
        _OnHoldSeatInit.Invoke();
}

void Player2DView::SeatInit() {
    if (_IsHold) {
        RaiseHoldEvents();
    } else if (_playController && _playController->IsOwner()) {
        _OnSelfSeatInit.Invoke();
    } else {
        _OnOthersSeatInit.Invoke();
    }
}

void Player2DView::SetData(const FishMachinePlayerInfo& info) {
    fishMachinePlayerInfo = info;
    const FishMachinePlayerInfo shown = fishMachinePlayerInfo;  // listeners may set the record again
    if (!_IsHold) {
        if (shown.nickName.empty())
            _OnSeatEmpty.Invoke();
        else
            _OnSeatUsing.Invoke();
    } else {
        RaiseHoldEvents();
    }
    _OnScoreDouble.Invoke(shown.currentScore);
    if (!shown.role.empty()) _OnRole.Invoke(shown.role);
    _OnName.Invoke(shown.nickName);
    _OnAvatar.Invoke(shown.avatarUrl);
}

void Player2DView::PlayCannedMsg(const CannedMsgData& msg) {
    FishPlatformType type =
        FishMachineProxy::IsExist() ? FishMachineProxy::Instance()->_fishPlatformType : FishPlatformType::GLIX_PLUS;
    if (type == FishPlatformType::GLIX_PLUS)
        _OnCannedMsgDataEvent.Invoke(msg);
    else if (type == FishPlatformType::TOLVARIA)
        _OnCannedMsgEvent.Invoke(msg.message);
}
