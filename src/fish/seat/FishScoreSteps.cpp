/*
 * Keeps the list of shot results in play and turns a result's type fields into one of several
 * events. FishMachineBetProcessing passes a result to the scene's ResponseController, which adds
 * it on receipt and removes it on finish. The drop and finish controls hold no list of results in
 * play; they only choose which listeners hear about a result.
 */
#include "fish/seat/FishScoreSteps.h"

#include "fish/net/FishMachineProxy.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace {

ResponseController* FishScoreStepsResponses() {
    return platform::Object::FindObjectOfType<ResponseController>();
}

}  // namespace

void FishMachineBetProcessing::ReceiveResponse(const ShotResultResponse& response) {
    if (ResponseController* c = FishScoreStepsResponses()) c->AddResponse(response);
}

void FishMachineBetProcessing::FinishResponse(const ShotResultResponse& response) {
    if (ResponseController* c = FishScoreStepsResponses()) c->RemoveResponse(response);
}

void ResponseController::AddResponse(const ShotResultResponse& response) {
    // Results with actSpecId "3" are not listed, nor are those with actType "0" unless SpecType is
    // "0" too. So SpecType "1" with actType "0" is left out, while "0" with "0" is kept.
    if (response.actSpecId == "3") return;
    if (response.SpecType != "0" && response.actType == "0") return;
    _responseList.push_back(response);
}

void ResponseController::RemoveResponse(const ShotResultResponse& response) {
    for (auto it = _responseList.begin(); it != _responseList.end(); ++it) {
        // An ordinary result must match in all three keys. For any other SpecType the listed
        // entry's getWPuk is compared with the finished result's uk, so two different fields meet
        // here.
        bool same = response.SpecType == "0"
                        ? it->uk == response.uk && it->checkUk == response.checkUk && it->fishId == response.fishId
                        : it->getWPuk == response.uk;
        if (same) {
            // The erase invalidates the iterator, so the loop must end here. Equal entries need
            // one call each.
            _responseList.erase(it);
            return;
        }
    }
}

void FishDropItemStepControl::CheckDropItemType(const ShotResultResponse& response, const RewardPlayData& rewardData) {
    int32_t kind = response.ActionType();
    switch (kind) {
        case 0:
        case 6:
            // Only this branch looks at the amount: a result of 0 coins raises no gold drop, while
            // the other kinds are raised whatever fishCoins says.
            if (response.fishCoins > 0) _OnGoldDrop.Invoke(response, rewardData);
            break;
        case 1:
        case 5:
        case 7:
            _OnIconDrop.Invoke(response, rewardData);
            break;
        case 2:
            _OnTriggerEvent.Invoke(response, rewardData);
            break;
        case 3:
            _OnItemDrop.Invoke(response, rewardData);
            break;
        case 9:
            _OnStageItemDrop.Invoke(response, rewardData);
            break;
        default:
            break;
    }
}

void ItemDropControl::DropItem() {
    // The record is reused between drops, so it is cleared before the start is set, not after.
    _rewardData.Clear();
    _rewardData._StartTran = _trans;
    _OnIconDrop.Invoke(_response, _rewardData);
}

void ItemDropControl::DropAllItem() {
    _rewardData.Clear();
    _rewardData._StartTran = _trans;
    for (const ShotResultResponse& r : _listResponse) _OnIconDrop.Invoke(r, _rewardData);
}

void FishScoreFinishControl::DoFinishResponse(const ShotResultResponse& response) {
    // SpecType is tested first and wins: "1" with checkRewardType "4" ends by spin id, not by
    // check id.
    if (response.SpecType != "0") {
        _OnScoreFinishBySpinIdEvent.Invoke(response);
        return;
    }
    const std::string& t = response.checkRewardType;
    if (t == "4" || t == "5" || t == "6")
        _OnScoreFinishByCheckIdEvent.Invoke(response);
    else if (t == "7")
        _OnScoreFinishBySpinIdEvent.Invoke(response);
    else
        _OnScoreFinishByFishIdEvent.Invoke(response);
}
