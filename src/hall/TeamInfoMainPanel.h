// The team panel of a running team activity: how many of each collect object the group has gathered
// ("/api/team/info" "collect") and the group's rewards ("rewardList"), one of which the player collects
// when it is ready ("/api/team/collect", a reward once; the balances from its "playerInfo"). The lists are
// rebuilt on every opening, refresh and collection; an answer without a list shows it empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "hall/AudioSourceData.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "social/rewards/CollectRewardData.h"

class PrefabObjectPool;
class RpcRequester;

class TeamInfoMainPanel : public MonoSingleton<TeamInfoMainPanel> {
  public:
    static constexpr const char* kInfoPath = "/api/team/info";
    static constexpr const char* kCollectPath = "/api/team/collect";

    // ---- fields ----
    platform::Ref<RpcRequester> _RpcRequester;
    platform::Ref<platform::SceneObject> LoadingWaitPanel;
    platform::Ref<PrefabObjectPool> _PrefabObjectPool;
    std::vector<AudioSourceData> _AudioSourceDatas;
    platform::Ref<platform::Transform> _CollectParent;
    std::string _CollectItemName;
    platform::Ref<platform::Transform> _RewardParent;
    std::string _RewardItemName;
    Event<> _ShowTeamInfoMainEvent;
    Event<> _CloseTeamInfoMainEvent;
    Event<> _GetRewardInitial;
    LongEvent _CountDownTimer;
    DictionaryEvent _TeamInfoRewardEvent;  // the collect answer

    // ---- operations ----
    void ShowTeamInfoMain();
    void CloseTeamInfoMain();
    void RefreshPanel();
    void GetCollectInfo(const std::string& rewardId);
    void RecombineAudioMixer();
    // The information answer's lists built (also the routine's step).
    void ShowInfo(const platform::Json& answer);

  private:
    platform::Routine InfoRoutine();
    platform::Routine CollectRoutine(std::string rewardId);
    void StopRoutine();
    void ReturnRows();
    void Overlay(bool show);
    platform::Json RequestBody() const;
    platform::Coroutine _routine;
};

class TeamInfoRewardItem : public platform::Component {
  public:
    std::string _id;
    bool _status = false;
    int64_t _limit = 0, _use = 0, _ownAmount = 0, _otherType = 0, _otherAmount = 0;
    std::vector<platform::Ref<platform::SceneObject>> _OtherGhostObjects;
    Event<> _OnInitial, _OnInitialReward;
    StringEvent _idEvent;
    BoolEvent _statusTrueEvent, _statusFalseEvent;
    LongEvent _limitEvent, _useEvent, _ownAmountEvent, _otherAmountEvnet;
    SpriteEvent _ownSpriteEvent;
    CollectRewardDataEvent _OnCollectRewardDataEvent;
    StringEvent _ClickRewardId;

    void SetData(const platform::Json& result, const std::shared_ptr<platform::Sprite>& ownSprite);
    void SetRewardItem(const platform::Json& result);
    void ClickRewardId() { _ClickRewardId.Invoke(_id); }
};
