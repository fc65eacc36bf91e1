// PlayersGroupControl: the seats group of a fish table. It holds the seat controllers in seat order and is
// where the per-seat answers of the table's channel arrive: the answers to every seat's "fire", the
// refusals of a shot, the bet and weight updates and the relays of the other seats' cannons. It routes
// each to the addressed seat's controller, status control, cannon and view, and carries the table-wide
// commands that address a seat by index (-1: the own seat). Each seat has a line of special-weapon icons
// that wait to be used.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fish/net/FishMachinePlayerInfo.h"
#include "fish/net/FishMachineRecords.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/data/Json.h"
#include "social/chat/CannedMsgData.h"

namespace platform {
class SceneObject;
}
class DrawResultResponse;
class FishData;
class FortShoot;
class PlayController;
class PrefabNameParameter;
class ScoreGroupControl;

class PlayersGroupControl : public platform::Component {
  public:
    // The codes of refused shots.
    static constexpr const char* kFireNotEnoughCoins = "5510.002";
    static constexpr const char* kFireTooManyBullets = "5510.004";
    // The special weapon whose shots fly as bullets.
    static constexpr const char* kFreeBulletSpecId = "Spec_013_1";
    static constexpr const char* kOneShotSpecId = "Spec_010_1";  // a one-shot weapon: one bullet of its cannon

    // ---- scene data ----
    std::shared_ptr<const PrefabNameParameter> _specialWeaponParameter;  // weapon index to special-weapon id
    platform::Ref<ScoreGroupControl> _ScoreGroupControl;                 // the seats' kept scores
    std::vector<platform::Ref<PlayController>> _PlayControlList;         // by client seat index
    // Seats' cannons without a controller (a bare table of cannons), by client seat index.
    std::vector<platform::Ref<FortShoot>> _fortShootList;
    DictionaryEvent _OnOtherWeaponPlay;
    StringEvent _OnProfileOthers;
    Event<> _OnProfileSelf, _OnExchangeCoinOpen, _OnSelfOutOfCoinEvent;
    DictionaryEvent _OnUpdateIconRewardDataEvent;
    bool _isPlayerReady = false;

    // The icons waiting at seats without an icon line of their own (a bare table of seats).
    std::map<int32_t, int32_t> _waitSpecIconCount;

    // ---- seats ----
    bool IsPlayersReady() const { return _isPlayerReady; }
    void IsPlayersReady(bool value);
    const std::vector<platform::Ref<PlayController>>& PlayControlListData() const { return _PlayControlList; }
    PlayController* ControllerOf(int32_t seat) const;
    platform::SceneObject* GetPlayerObject(int32_t seat) const;
    FortShoot* FortOf(int32_t seat) const;
    void AllSeatInit();
    void PlayerSeatDataSet(int32_t ownerIndex, int32_t seat, const FishMachinePlayerInfo& info);
    // Shows the seat's fish coins less what its score boards still hold back.
    void ScoreUpdate(int32_t seat, double total);
    // The icons waiting in the seat's line.
    int32_t GetWaitSpecIconCount(int32_t seat) const;
    void ResetSpecialIcon(int32_t seat);

    // ---- shot answers ----
    void BulletShoot(const platform::Json& result);
    void ReceiveFireResultError(const platform::Json& result);
    void ReceiveBulletExceed(const platform::Json& result);
    void SpecialBulletShoot(const platform::Json& result, int32_t seat);
    void UpdateIconRewardList(const platform::Json& result, int32_t seat);

    // ---- relays and updates ----
    void ReceiveSyncPlayerDelayRotate(const platform::Json& result);
    void ReceiveSyncPlayerLockTargetSwitch(const platform::Json& result);
    // Another seat's lock turned on (its aim plays automatic fire) or off (its aim stops; a seat that was
    // locked goes back to its base cannon and is unlocked).
    void SetOtherPlayerLockTargetOn(int32_t seat, bool isOn);
    void ReceivePowerCannonChangeSet(const platform::Json& result);
    void ReceiveSpecialWeaponPositionSet(const platform::Json& result);
    void ReceiveSpecialWeaponTargetSet(const platform::Json& result);
    void ReceiveLockTargetData(const platform::Json& result);
    void SpecialWeaponShoot(const platform::Json& result);
    void OtherFinishSpecialWeaponPlay(const ShotResultResponse& response);
    void BonusPlayingUpdate(const DrawResultResponse& drawResponse);
    void OtherBonusTitlePlayEnd(const DrawResultResponse& drawResponse);
    void AddSpecialIcon(const ShotResultResponse& response);
    void UpdateSpecialIconIsReady(const ShotResultResponse& response);
    void RemoveSpecicalIcon(const ShotResultResponse& response);
    void RefundSpecialWeaponUseCount(const ShotResultResponse& response);
    void BetUpdate(int32_t seat, const UseBetData& data);
    void SpecialWeaponTurnOn(const WeaponIconData& data);
    void TmpScoreUpdate(const ShotResultResponse& response);
    void TmpUnsetingScoreUpdate(const ShotResultResponse& response);
    void TmpUnsetingScoreInit(const ShotResultResponse& response);
    void TmpUnsetingScoreFinish(const ShotResultResponse& response);
    void SetPlayerGroupHoldList(const platform::Json& result);
    void PlayCannedMsg(const CannedMsgData& msg);

    // ---- seat commands (seat -1: the own seat) ----
    void StatusLockTargetOff(int32_t seat);
    void StatusAutoFireTurnOn(int32_t seat);
    void StatusAutoFireTurnOff(int32_t seat);
    void StatusTemporaryAutoFireTurnOn(int32_t seat);
    void StatusTemporaryAutoFireTurnOff(int32_t seat);
    void StatusPowerCannonTurnOn(int32_t seat);
    void StatusPowerCannonTurnOff(int32_t seat);
    void FortCannotReset(int32_t seat);
    void LockTargetCannonOn(int32_t seat);
    void LockTargetCannonReset(int32_t seat);
    void SpecialWeaponResetBackNormal(int32_t seat);
    void SyncLockTargetToServer(int32_t seat, bool isLockTarget);
    void SetLockTargetGroupInexx(int32_t seat, int32_t index);
    void SetLockTargetHangUpFishData(int32_t seat, int32_t index) { SetLockTargetGroupInexx(seat, index); }
    void SetLockTargetFish(int32_t seat, const std::string& fishId);
    void SetSelectModeCurrentFishData(int32_t seat, const FishData* fishData);
    void SyncLockTargetInfo(int32_t seat);
    void SelfLockTargetSpriteUpdate();
    void ProfileOpen(int32_t seat);
    void OnExchangeCoinOpen(int32_t seat);
    void EventShoot(int32_t seat);
    void EventAutoShoot(int32_t seat);
    void ButtonGroupActive(bool active);
    void CannotClick();
    // Accepted and left empty: the table's input reaches the seats by the controllers.
    void ScreenButtonClick() {}
    void StatusLockTargetOn(int32_t) {}
    void FortCannotTitleReset(int32_t) {}
    void EventLockTarget(int32_t) {}
    void LocalNormalBulletShoot(bool) {}
    void ReceiveLockTargetAutoFireData(const platform::Json&) {}
    void ReceiveLockTargetNormalFireData(const platform::Json&) {}

  private:
    // -1 becomes the own seat.
    static int32_t SeatOrOwn(int32_t seat);
    // The record of a shot answer of the seat.
    static ShotResultResponse ShotOf(const platform::Json& result, int32_t seat);
    // A seat of a relay from another seat; -1 for the own seat or a seat outside the table.
    static int32_t OtherSeatOf(const platform::Json& result, const char* where);
};
