/*
 * Carries a fish from its placement to its return. Init copies the record and resets what the last
 * use left behind. HitContinue and HitAliveContinue store a shot's answer in one of two slots,
 * hand out the rewards due at once and change the status. The animation events registered in the
 * constructor run later steps, and those that need an answer read it from its slot and do nothing
 * while the slot's flag is off. Update serves bosses only: it starts their exit and ends their
 * stop after a hit.
 */
#include "fish/table/FishControl.h"

#include <cmath>

#include "fish/net/FishMachineProxy.h"
#include "fish/table/DirectorControl.h"
#include "fish/table/HandHeldShakeTool.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/GameObjectPool.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketManager.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/VisibilityNotifier2D.h"

namespace {

// OnRewardSet sends features with one of these actSpecId values to _OnSpecialReward instead of
// _OnReward.
constexpr const char* kFishControlBossRewards[] = {"BOSS_001_S", "BOSS_002_S", "BOSS_003_S", "BOSS_004_S",
                                                   "BOSS_005_S", "BOSS_006_S", "BOSS_007_S"};

// Reads actType as a decimal number, or gives -1 when it is empty, holds anything but digits or
// exceeds 1,000,000. The limit is tested after each digit, so the next multiplication by ten
// cannot overflow.
int32_t FishControlActType(const ShotResultResponse& r) {
    int32_t v = 0;
    for (char c : r.actType) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
        if (v > 1'000'000) return -1;
    }
    return r.actType.empty() ? -1 : v;
}

}  // namespace

FishPart::FishPart() {
    RegisterMessage(platform::VisibilityNotifier2D::kBecameVisible, [this] { _isVisible = true; });
    RegisterMessage(platform::VisibilityNotifier2D::kBecameInvisible, [this] { _isVisible = false; });
}

FishControl::FishControl() {
    RegisterMessage(platform::VisibilityNotifier2D::kBecameVisible, [this] { _isVisible = true; });
    RegisterMessage(platform::VisibilityNotifier2D::kBecameInvisible, [this] { _isVisible = false; });
    // The steps that the fish's own animations call at their moments (animation events).
    RegisterMessage("OnComplete", [this] { OnComplete(); });
    RegisterMessage("OnRewardSet", [this] { OnRewardSet(); });
    RegisterMessage("DropItem", [this] { DropItem(); });
    RegisterMessage("PlayDeadContinue", [this] { PlayDeadContinue(); });
    RegisterMessage("PlayGrowthMultiShow", [this] { PlayGrowthMultiShow(); });
    RegisterMessage("DynamicMove", [this] { DynamicMove(); });
    RegisterMessage("BossDead", [this] { BossDead(); });
    RegisterMessage("DoHandShakeOnce", [this] { DoHandShakeOnce(); });
}

void FishControl::Start() {
    if (_exitAnimator) _exitAnimator->setEnabled(false);
    if (_bossDeadAnimator) _bossDeadAnimator->setEnabled(false);
    if (_hitAnimator) _hitAnimator->ResetTrigger("Attacked");
    // Parts set in the scene are kept; the children are searched only when there are none.
    if (_fishPartList.empty())
        for (FishPart* part : GetComponentsInChildren<FishPart>(true)) _fishPartList.emplace_back(part);
}

// Once the fish has parts, its own flag no longer counts: one visible part is enough, and with
// none visible the fish is not visible.
bool FishControl::IsVisible() const {
    if (_fishPartList.empty()) return _isVisible;
    for (const auto& part : _fishPartList)
        if (part && part->IsVisible()) return true;
    return false;
}

// The order of _fishPartList is the order of preference, as the first visible part wins.
int32_t FishControl::GetAimTargetPartIndex() const {
    for (size_t i = 0; i < _fishPartList.size(); ++i)
        if (_fishPartList[i] && _fishPartList[i]->IsVisible()) return static_cast<int32_t>(i);
    return -1;
}

platform::Transform* FishControl::GetAimTargetPart(int32_t partIndex) const {
    if (partIndex >= 0 && static_cast<size_t>(partIndex) < _fishPartList.size() && _fishPartList[partIndex])
        return _fishPartList[static_cast<size_t>(partIndex)]->transform();
    return transform();
}

platform::Transform* FishControl::GetAimTargetPart(int32_t* index) const {
    const int32_t first = GetAimTargetPartIndex();
    // With no visible part the index is given as 0 while the transform returned is the fish's own,
    // so an index of 0 does not prove that part 0 is in view.
    if (index) *index = first < 0 ? 0 : first;
    return first < 0 ? transform() : GetAimTargetPart(first);
}

// Seconds for a type below 1, otherwise milliseconds, rounded to the nearest whole: a clock of
// 1000.6 gives 1001 or 1000600.
int64_t FishControl::GetUtcTimeStamp(int32_t type) {
    double now = SocketIOManager::NowUnixSeconds();
    return AnswerValueHeld<int64_t>(std::nearbyint(type < 1 ? now : now * 1000.0));
}

void FishControl::Init(const FishData& fishData) {
    // A placed fish is hidden until its notifier finds it in view.
    auto* notifier = GetComponent<platform::VisibilityNotifier2D>();
    _isVisible = notifier == nullptr;
    if (notifier) notifier->Reset();
    _IsLeaving = false;
    _fishData = fishData;
    _addSpeedStatus = 0;
    _isStatusShow = false;
    _hasMainResponse = _hasAliveResponse = false;
    if (_hitAnimator) _hitAnimator->ResetTrigger("Attacked");
    // ChangeStatus switches the colliders off at death; without this a fish reused from the pool
    // could not be hit.
    SetColliders(true);
    BetChange(fishData.growthMulti, fishData.fishStage);
    if (_fishControlType == FishControlType::BossFish) {
        // A boss may come back with its swimming stopped by a show, a death or an exit.
        SetSwimming(true);
        if (_specialTimeLineDirector) _specialTimeLineDirector->setEnabled(true);
        // A boss placed again ends its last death or leaving show.
        if (_exitAnimator) _exitAnimator->setEnabled(false);
        if (_bossDeadAnimator) _bossDeadAnimator->setEnabled(false);
        _OnJpScoreInitEvent.Invoke(fishData.fishJp);
        _OnJpStageMapInitEvent.Invoke(fishData.frontTypes);
        _OnJpStageInitEvent.Invoke(fishData.crackStage);
        _OnBossPecialEvent.Invoke(fishData);
    }
    if (!fishData.display.empty()) _OnDisplayContent.Invoke(fishData.display);
    // Sent for an empty text as well, so that a reused fish does not go on showing the last one's
    // display.
    _OnDisplayShow.Invoke(!fishData.display.empty());
}

void FishControl::PathInit(DirectorControl* control) {
    _pathTimeLineDirector = platform::Ref<DirectorControl>(control);
}

void FishControl::HitFish() {
    if (!_hitAnimator) return;
    _hitAnimator->ResetTrigger("Attacked");
    _hitAnimator->SetTrigger("Attacked");
}

// A value of -1 means no change, separately for the stage and for the multiplier.
void FishControl::BetChange(int32_t growthMulti, int32_t fishStage) {
    if (fishStage != -1 && _aniBetChangeAnimator) _aniBetChangeAnimator->SetInteger("Body_Lv", fishStage);
    if (growthMulti != -1) _OnBetChange.Invoke(growthMulti);
}

// The answer is stored first because the steps after it read the stored copy. The at-once rewards
// in CheckRewardType read the alive slot, which this method does not fill.
void FishControl::HitContinue(const MainShotResultResponse& response) {
    ResponseInit(response);
    CheckRewardType(_mainResponse);
    ChangeStatus(_mainResponse);
}

void FishControl::HitAliveContinue(const MainShotResultResponse& response) {
    ResponseAliveInit(response);
    CheckRewardType(_mainAliveResponse);
    ChangeStatus(_mainAliveResponse);
}

void FishControl::ResponseInit(const MainShotResultResponse& response) {
    MainShotResultResponse r = response;
    r.fishSize = _fishData.size;
    // An answer without features leaves _featureJPList as it was and raises no event.
    if (!r._featureResponseList.empty()) {
        _featureJPList.clear();
        for (auto& f : r._featureResponseList) {
            f.fishSize = _fishData.size;
            if (FishControlActType(f) == 10) _featureJPList.push_back(f);
        }
        if (!_featureJPList.empty()) _OnFeatureJPEvent.Invoke(_featureJPList);
    }
    _mainResponse = std::move(r);
    _hasMainResponse = true;
}

void FishControl::ResponseAliveInit(const MainShotResultResponse& response) {
    MainShotResultResponse r = response;
    r.fishSize = _fishData.size;
    for (auto& f : r._featureResponseList) f.fishSize = _fishData.size;
    _mainAliveResponse = std::move(r);
    _hasAliveResponse = true;
}

void FishControl::CheckRewardType(const MainShotResultResponse& response) {
    for (const auto& f : response._featureResponseList) {
        int32_t v = FishControlActType(f);
        if (v == 3 || v == 7)
            OnAliveRewardSet();
        else if (v == 9)
            DropStageItem();
    }
}

void FishControl::DropStageItem() {
    if (!_hasAliveResponse) return;
    // Items start from the first stage transform when it is set, otherwise from the fish itself.
    platform::Transform* start = !_stageTrans.empty() && _stageTrans.front() ? _stageTrans.front().get() : transform();
    for (const auto& f : _mainAliveResponse._featureResponseList) {
        if (FishControlActType(f) != 9) continue;
        _OnStageItemReward.Invoke(f, start);
        _OnJpScoreEvent.Invoke(f.fishJp);
        _OnJpStageEvent.Invoke(f.crackStage);
    }
}

void FishControl::PlayGrowthMultiShow() {
    // A multiplier of 0 or less in the stored answer changes nothing, not even the stage.
    if (_hasAliveResponse && _mainAliveResponse.growthMulti > 0)
        BetChange(_mainAliveResponse.growthMulti, _mainAliveResponse.fishStage);
}

void FishControl::FishLeaveShow() {
    if (!_specialTimeLineDirector) return;
    SetSwimming(false);
    _specialTimeLineDirector->setEnabled(true);
    if (_exitAnimator) _exitAnimator->setEnabled(true);
    if (auto* player = _specialTimeLineDirector->CurrentDirector()) {
        // Rewound because the player may still stand where the last show of this object left it.
        player->setTime(0);
        player->Play();
    }
    _OnFishLeaveEvent.Invoke(_fishData.id);
}

void FishControl::BossDead() {
    SetSwimming(false);
    if (FishMachineProxy::IsExist()) FishMachineProxy::Instance()->RemoveBindData(_fishData.id);
    // A boss without a death animator has by now still stopped swimming and been taken off its
    // path.
    if (!_bossDeadAnimator) return;
    _bossDeadAnimator->setEnabled(true);
    if (_bossDeadTimeLineDirector)
        if (auto* player = _bossDeadTimeLineDirector->CurrentDirector()) {
            player->setTime(0);
            player->Play();
        }
}

void FishControl::DoHandShakeOnce() {
    if (HandHeldShakeTool::IsExist()) HandHeldShakeTool::Instance()->DoHandShakeOnce();
}

// Seconds passed since timeStamp on the local clock. A time still ahead gives 0: at 100, a stamp
// of 97 gives 3 and one of 105 gives 0.
int64_t FishControl::GetPeriodTime(int64_t timeStamp) {
    int64_t period = GetUtcTimeStamp(0) - timeStamp;
    return period < 1 ? 0 : period;
}

#ifdef GLIX_TESTER_TOOLS
void FishControl::TestShow() {
    MainShotResultResponse show;
    show.fishId = _fishData.id;
    show.fishStatus = "show";
    ShotResultResponse weapon;
    // Without this feature ChangeStatus would turn the "show" status into "active".
    weapon.featureName = kFishBossWeaponFeature;
    show._featureResponseList.push_back(weapon);
    HitContinue(show);
}

// Placing the fish again clears _IsLeaving, so Update can start the exit once the server's time
// has passed the new ExitTs.
void FishControl::TestExit() {
    FishData data = _fishData;
    data.ExitTs = GetUtcTimeStamp(0);
    Init(data);
}

void FishControl::TestLog(const std::string& text) const {
    Debug::Log(text);
}
#endif

void FishControl::OnAliveRewardSet() {
    if (!_hasAliveResponse) return;
    platform::Transform* start = transform();
    for (const auto& f : _mainAliveResponse._featureResponseList) _OnReward.Invoke(f, start);
    _OnMainResponse.Invoke(_mainAliveResponse);
}

void FishControl::OnRewardSet() {
    if (!_hasMainResponse) return;
    platform::Transform* start = transform();
    for (const auto& f : _mainResponse._featureResponseList) {
        bool boss = false;
        for (const char* id : kFishControlBossRewards) boss = boss || f.actSpecId == id;
        if (boss)
            _OnSpecialReward.Invoke(f, start);
        else
            _OnReward.Invoke(f, start);
    }
    // The whole answer follows after its single rewards.
    _OnMainResponse.Invoke(_mainResponse);
}

void FishControl::PlayDeadContinue() {
    if (!_hasMainResponse) return;
    for (const auto& f : _mainResponse._featureResponseList) _OnDeadEvent.Invoke(f);
}

void FishControl::SetColliders(bool on) {
    for (auto* collider : GetComponentsInChildren<platform::Collider2D>(true)) collider->setEnabled(on);
}

// Swimming is nothing more than _directAnimator being enabled; the path's player is not paused
// here.
void FishControl::SetSwimming(bool on) {
    if (_directAnimator) _directAnimator->setEnabled(on);
}

void FishControl::ChangeStatus(const MainShotResultResponse& response) {
    // Raised only on the client whose own seat fired the shot, and only when the answer asks for a
    // shake.
    if (FishMachineProxy::IsExist() && response.clientSeatNumber == FishMachineProxy::Instance()->OwnerFortIndex() &&
        response.isShake)
        _OnSelfFishDeadPlay.Invoke(transform());
    std::string status = response.fishStatus;
    if (status == "show") {
        bool weapon = false;
        for (const auto& f : response._featureResponseList) weapon = weapon || f.featureName == kFishBossWeaponFeature;
        // A "show" counts as such only with the boss weapon feature; otherwise the fish simply
        // stays active.
        if (!weapon) status = "active";
    }
    _fishData.status = status;
    // _fishData is a copy of the registry's record, so the status has to be written to both.
    if (FishMachineProxy::IsExist())
        if (FishData* record = FishMachineProxy::Instance()->GetFishDataByFishID(_fishData.id)) record->status = status;
    if (status == "active") {
        _OnActiveEvent.Invoke(response);
    } else if (status == "dead" || status == "specialDead") {
        SetSwimming(false);
        SetColliders(false);
        if (status == "dead") _OnDeadPlay.Invoke(transform());
        if (_aniAnimator) _aniAnimator->SetTrigger(status == "dead" ? "Dead" : "SpecDead");
        _OnNormalContinueActive.Invoke();
    } else if (status == "show") {
        if (_fishControlType == FishControlType::BossFish) SetSwimming(false);
        if (_aniAnimator) _aniAnimator->SetTrigger("Atk");
        // Taken from the local clock, as is the time Update compares it with, so no server offset
        // enters the wait.
        _fishData.hitTs = GetUtcTimeStamp(0);
        _isStatusShow = true;
        // Only a boss has its path paused, and only for a boss does Update resume it.
        if (_fishControlType == FishControlType::BossFish && _pathTimeLineDirector &&
            _pathTimeLineDirector->CurrentDirector())
            _pathTimeLineDirector->CurrentDirector()->Pause();
    } else if (status == "skillKill") {
        SetSwimming(false);
        SetColliders(false);
        if (_aniAnimator) _aniAnimator->SetTrigger("SkillKill");
        _OnSpecialContinueActive.Invoke();
    }
}

void FishControl::Update() {
    if (_fishControlType != FishControlType::BossFish || _IsLeaving || IsStatusDead()) return;
    int64_t now = GetUtcTimeStamp(0);
    double offset = FishMachineProxy::IsExist() ? FishMachineProxy::Instance()->TimeStampDiffWithServer() : 0;
    // the server's time now; a clock or offset that does not fit leaves the boss where it is
    const std::optional<double> serverNow = AnswerValue::Difference(static_cast<double>(now), offset);
    // With a local clock of 1000 and an offset of 5 the server's time is 995: an ExitTs of 994
    // starts the exit, one of 995 not yet. _IsLeaving is set before the event, so the exit is
    // raised once until Init clears the flag.
    if (serverNow && *serverNow > static_cast<double>(_fishData.ExitTs)) {
        _IsLeaving = true;
        _OnExitPlayEvent.Invoke();
        return;
    }
    const std::optional<int64_t> sinceHit = AnswerValue::Difference(now, _fishData.hitTs);
    // A hit at 100 with a wait of 3 lets the boss swim on from 103. Clearing _isStatusShow keeps
    // the event from being raised again in the next frame.
    if (_isStatusShow && _pathTimeLineDirector && sinceHit && *sinceHit >= static_cast<int64_t>(_stopNeedWaitCDTime)) {
        _OnCountdownStopEvent.Invoke();
        _isStatusShow = false;
        SetSwimming(true);
        if (auto* player = _pathTimeLineDirector->CurrentDirector()) player->Resume();
    }
}

// Reached either from the fish's own end or from its director's ReturnToPool. In the second case
// the director has already emptied its map, so the block that releases the path finds nothing to
// do.
void FishControl::OnDespawnObject() {
    _hasMainResponse = _hasAliveResponse = false;
    // A fish that ends its own show (a boss that left) lets go of its path: the path's end must not hand
    // back the object once the pool has placed it again.
    if (DirectorControl* path = _pathTimeLineDirector.get()) {
        auto bound = path->bindingFishDic.find(_fishData.id);
        // The id alone is not enough: the entry may belong to another object bound under the same
        // id, whose track must stay.
        if (bound != path->bindingFishDic.end() && bound->second.get() == this) {
            path->RemoveBindData(_fishData.orderInGroup);
            path->RemoveBindFishData(_fishData.id);
        }
    }
    _pathTimeLineDirector = platform::Ref<DirectorControl>();
    if (FishMachineProxy::IsExist()) FishMachineProxy::Instance()->RemoveFishData(_fishData.id);
    platform::SceneObject* parent = sceneObject()->parent();
    // Under an inactive parent, or without a pool, the object is left in place, though its record
    // is already gone from the proxy.
    if (GameObjectPool::IsExist() && (!parent || parent->activeInHierarchy()))
        GameObjectPool::Instance()->DesGameObject(sceneObject(), 0);
}
