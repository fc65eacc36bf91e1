#include "fish/table/FishControl.h"

#include <cmath>

#include "fish/net/FishMachineProxy.h"
#include "fish/table/DirectorControl.h"
#include "foundation/effects/GameObjectPool.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketManager.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/VisibilityNotifier2D.h"

namespace {

constexpr const char* kFishControlBossRewards[] = {"BOSS_001_S", "BOSS_002_S", "BOSS_003_S", "BOSS_004_S",
                                                   "BOSS_005_S", "BOSS_006_S", "BOSS_007_S"};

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
}

bool FishControl::IsVisible() const {
    if (_fishPartList.empty()) return _isVisible;
    for (const auto& part : _fishPartList)
        if (part && part->IsVisible()) return true;
    return false;
}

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

int64_t FishControl::GetUtcTimeStamp(int32_t type) {
    double now = SocketIOManager::NowUnixSeconds();
    return static_cast<int64_t>(std::nearbyint(type < 1 ? now : now * 1000.0));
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
    SetColliders(true);
    BetChange(fishData.growthMulti, fishData.fishStage);
    if (_fishControlType == FishControlType::BossFish) SetSwimming(true);
    if (!fishData.display.empty()) _OnDisplayContent.Invoke(fishData.display);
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

void FishControl::BetChange(int32_t growthMulti, int32_t fishStage) {
    if (fishStage != -1 && _aniBetChangeAnimator) _aniBetChangeAnimator->SetInteger("Body_Lv", fishStage);
    if (growthMulti != -1) _OnBetChange.Invoke(growthMulti);
}

void FishControl::HitContinue(const MainShotResultResponse& response) {
    MainShotResultResponse r = response;
    r.fishSize = _fishData.size;
    if (!r._featureResponseList.empty()) {
        _featureJPList.clear();
        for (auto& f : r._featureResponseList) {
            f.fishSize = _fishData.size;
            if (FishControlActType(f) == 10) _featureJPList.push_back(f);
        }
        if (!_featureJPList.empty()) _OnFeatureJPEvent.Invoke(_featureJPList);
    }
    _mainResponse = r;
    _hasMainResponse = true;
    CheckRewardType(r);
    ChangeStatus(r);
}

void FishControl::HitAliveContinue(const MainShotResultResponse& response) {
    MainShotResultResponse r = response;
    r.fishSize = _fishData.size;
    for (auto& f : r._featureResponseList) f.fishSize = _fishData.size;
    _mainAliveResponse = r;
    _hasAliveResponse = true;
    CheckRewardType(r);
    ChangeStatus(r);
}

void FishControl::CheckRewardType(const MainShotResultResponse& response) {
    for (const auto& f : response._featureResponseList) {
        int32_t v = FishControlActType(f);
        if (v == 3 || v == 7) OnAliveRewardSet();
    }
}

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
    _OnMainResponse.Invoke(_mainResponse);
}

void FishControl::PlayDeadContinue() {
    if (!_hasMainResponse) return;
    for (const auto& f : _mainResponse._featureResponseList) _OnDeadEvent.Invoke(f);
}

void FishControl::SetColliders(bool on) {
    for (auto* collider : GetComponentsInChildren<platform::Collider2D>(true)) collider->setEnabled(on);
}

void FishControl::SetSwimming(bool on) {
    if (_directAnimator) _directAnimator->setEnabled(on);
}

void FishControl::ChangeStatus(const MainShotResultResponse& response) {
    if (FishMachineProxy::IsExist() && response.clientSeatNumber == FishMachineProxy::Instance()->OwnerFortIndex() &&
        response.isShake)
        _OnSelfFishDeadPlay.Invoke(transform());
    std::string status = response.fishStatus;
    if (status == "show") {
        bool weapon = false;
        for (const auto& f : response._featureResponseList) weapon = weapon || f.featureName == kFishBossWeaponFeature;
        if (!weapon) status = "active";
    }
    _fishData.status = status;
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
        _fishData.hitTs = GetUtcTimeStamp(0);
        _isStatusShow = true;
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
    if (static_cast<double>(now) - offset > static_cast<double>(_fishData.ExitTs)) {
        _IsLeaving = true;
        _OnExitPlayEvent.Invoke();
        return;
    }
    if (_isStatusShow && _pathTimeLineDirector && now - _fishData.hitTs >= static_cast<int64_t>(_stopNeedWaitCDTime)) {
        _OnCountdownStopEvent.Invoke();
        _isStatusShow = false;
        SetSwimming(true);
        if (auto* player = _pathTimeLineDirector->CurrentDirector()) player->Resume();
    }
}

void FishControl::OnDespawnObject() {
    _hasMainResponse = _hasAliveResponse = false;
    if (FishMachineProxy::IsExist()) FishMachineProxy::Instance()->RemoveFishData(_fishData.id);
    platform::SceneObject* parent = sceneObject()->parent();
    if (GameObjectPool::IsExist() && (!parent || parent->activeInHierarchy()))
        GameObjectPool::Instance()->DesGameObject(sceneObject(), 0);
}
