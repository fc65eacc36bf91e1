// The small steps that route a shot result through the table's presentation: play, stop and next of a
// result (FishMachineBetProcessing, FishScoreStepControl), the results in play (ResponseController),
// which drop animation a result gets (FishDropItemStepControl), drops of item icons (ItemDropControl) and
// which key ends a result's score board (FishScoreFinishControl).
#pragma once

#include <vector>

#include "fish/draw/RewardPlayData.h"
#include "fish/net/FishMachineEvents.h"
#include "fish/net/FishMachineRecords.h"
#include "platform/core/Component.h"

class FishMachineBetProcessing : public platform::Component {
  public:
    ShootingResponseEvent _OnPlay, _OnStop, _OnNext;

    void Play(const ShotResultResponse& response) { _OnPlay.Invoke(response); }
    void Finish(const ShotResultResponse& response) { _OnStop.Invoke(response); }
    void GoNext(const ShotResultResponse& response) { _OnNext.Invoke(response); }
    // Hands the result to the scene's results in play; nothing when the scene has none.
    void ReceiveResponse(const ShotResultResponse& response);
    void FinishResponse(const ShotResultResponse& response);
};

class FishScoreStepControl : public FishMachineBetProcessing {};

class ResponseController : public platform::Component {
  public:
    std::vector<ShotResultResponse> _responseList;

    void AddResponse(const ShotResultResponse& response);
    void RemoveResponse(const ShotResultResponse& response);
};

class FishDropItemStepControl : public platform::Component {
  public:
    RewardPlayDataEvent _OnGoldDrop, _OnItemDrop, _OnIconDrop, _OnStageItemDrop, _OnTriggerEvent;

    // The drop animation by the result's kind; a kind that is not a decimal number drops nothing.
    void CheckDropItemType(const ShotResultResponse& response, const RewardPlayData& rewardData);
};

class ItemDropControl : public platform::Component {
  public:
    platform::Ref<platform::Transform> _trans;  // where the drop starts
    RewardPlayDataEvent _OnIconDrop;
    RewardPlayData _rewardData;
    std::vector<ShotResultResponse> _listResponse;
    ShotResultResponse _response;

    std::vector<ShotResultResponse>& ListResponse() { return _listResponse; }
    void DropItem();
    void DropAllItem();
};

class FishScoreFinishControl : public platform::Component {
  public:
    ShootingResponseEvent _OnScoreFinishBySpinIdEvent, _OnScoreFinishByCheckIdEvent, _OnScoreFinishByFishIdEvent;

    void DoFinishResponse(const ShotResultResponse& response);
};
