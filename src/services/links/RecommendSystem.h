// The referral page: the player's own invite link with its share and copy buttons, and a bar of stages.
// The server reports the player's current value in the invitation programme; each stage needs a further
// amount (its threshold) beyond the stages before it and carries a reward that the player collects once
// the stage is reached; a collect answer may open the next round of stages. The page comes in a bundle,
// through its download gate ReferLinkDownloadCtrl.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/SystemDownloadCtrl.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/effects/AnimatorCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "services/links/NativeShare.h"
#include "social/rewards/CollectRewardData.h"

class RpcRequester;
class RecommendSystemProgressElement;

struct RecommendSystemRewardStageSingleData {
    int32_t stage = -1;
    int32_t point = -1;      // the stage's label
    int32_t threshold = -1;  // the amount this stage needs beyond the stages before it
    int32_t status = -1;     // RecommendSystemProgressElement::eCollectStatus
    CollectRewardData reward;
    int32_t round = 0;
};
class RecommendSystemRewardStageSingleDataEvent : public Event<RecommendSystemRewardStageSingleData> {};

struct RecommendSystemRewardStageDataList {
    std::vector<RecommendSystemRewardStageSingleData> _rewardList;
};

struct RecommendSystemProgressData {
    std::string invitedSessionId;
    int32_t maxValue = 0;
    int32_t currentValue = 0;
    int32_t round = 0;
    RecommendSystemRewardStageDataList rewardList;
};
class RecommendSystemProgressDataEvent : public Event<RecommendSystemProgressData> {};

class RecommendSystemProgressProxy : public platform::Component {
  public:
    static constexpr const char* kInfoPath = "/api/invitedSession/info";
    static constexpr const char* kCollectPath = "/api/invitedSession/collect";

    platform::Ref<RpcRequester> _RpcRequester;
    bool RoundStatus = false;
    platform::Json tempData;  // the collect answer kept for the next round
    RecommendSystemProgressDataEvent _OnPassProgressData;
    Event<> _OnCollectAnimationEvent;
    Event<> _OnShowRoundEndEvent;

    void ProgressInit() { AskProgressInfoAPI(); }
    void AskProgressInfoAPI();
    void AskCollectAPI(RecommendSystemProgressElement* element);
    // An info answer, or a collect answer of the next round, into progress data.
    void ApiProgress(const platform::Json& answer);
    static RecommendSystemProgressData ProgressOf(const platform::Json& answer);
    void OnCollectAnswer(const platform::Json& answer, RecommendSystemProgressElement* element);
    void ConfirmProgressRoundStatus();
    void RoundEndPopOn();
};

// One stage's section of the bar.
class RecommendSystemProgressSingleBlock : public platform::Component {
  public:
    float fill = 0;  // the section's fill amount, 0 to 1 (the fill image's amount)
    Event<> _OnDespawnEvent;
    CollectRewardDataEvent _OnShowRewardEvent;
    StringEvent _OnShowStageIndexEvent;
    RecommendSystemRewardStageSingleDataEvent _OnRecommendSystemRewardStageSingleDataEvent;

    void Init(const RecommendSystemRewardStageSingleData& stage, float value);
    void Despawn() { _OnDespawnEvent.Invoke(); }
};

// The bar: one block per stage, each filled by how far the current value reaches into its threshold.
class RecommendSystemProgressManager : public platform::Component {
  public:
    float MaxProgressWidth = 500;
    // Makes (or reuses) the block of stage `index` under the bar; the scene's pool of "StagePrefab".
    std::function<RecommendSystemProgressSingleBlock*(platform::SceneObject& bar, int32_t index)> _blockBuilder;
    platform::SceneObject* Rect();

    void UpdateProgressData(const RecommendSystemProgressData& data);
    // The fill of each stage for a current value: 1 when the value passes the stage's threshold, else the
    // part of it reached (thresholds 3, 5, 10 at 6 give 1, 0.6, 0).
    static std::vector<float> Fills(const std::vector<int32_t>& thresholds, int32_t currentValue);

  private:
    platform::Ref<platform::SceneObject> _rect;
};

// One stage's reward button.
class RecommendSystemProgressElement : public platform::Component {
  public:
    enum class eCollectStatus : int32_t { eNotFinish = 0, eFinish = 1, eCollect = 2 };
    struct CollectStatusEvent {
        eCollectStatus State = eCollectStatus::eNotFinish;
        Event<> OnLayout;
    };

    RecommendSystemRewardStageSingleData _recommendSystemRewardStageSingleData;
    std::vector<CollectStatusEvent> _OnStateEvents;
    eCollectStatus _OnCurrentStatus = eCollectStatus::eNotFinish;
    Event<> _OnInitEvent;
    Event<RecommendSystemProgressElement*> _OnCollectRewardEvent;
    AnimatorCtrlInfoEvent OnAnimatorCtrlInfoEvent;

    eCollectStatus CollectStatus() const { return _OnCurrentStatus; }
    void CollectStatus(eCollectStatus state);
    void Initialize(const RecommendSystemRewardStageSingleData& stage);
    void CollectReward() { _OnCollectRewardEvent.Invoke(this); }
    void ShowCollectEffect();
};

class RecommendSystemLinkManager : public platform::Component {
  public:
    std::string _link;
    StringEvent _OnPassDataToLayoutEvent;
    ShareTextPackEvent _OnSaveShareLinkTextEvent;

    void LinkInitAndSet();
    void ShareOwnLink();
    static void ShareActionCallBack(platform::services::ShareResult result, const std::string& target);
    void CopyOwnLink();
};

class RecommendSystemLayOutCtrl : public platform::Component {
  public:
    Event<> _OnGetLinkAndShowEvent;
    Event<> _OnAskProgressAPIEvent;

    void RecommendSystemLayOutInit();
    void LayOutMagicShow() {}
};

class RecommendSystemProgressPrefabParameter : public platform::Component {
  public:
    struct BlockPair {
        std::string type;
        std::string prefabName;
    };
    std::vector<BlockPair> _oringinalImportDataArray;
    const std::vector<BlockPair>& BlockType() const { return _oringinalImportDataArray; }
    // The prefab name of the first pair of `type`; "" when none has it.
    std::string GetPrefabName(const std::string& type) const;
};

class RecommendSystemPlayerLinkData : public MonoSingleton<RecommendSystemPlayerLinkData> {
  public:
    struct RecommendSystemUserData {
        std::string selfUid;
        std::string selfLink;
        std::string recommendUserUid;
    };
    RecommendSystemUserData _data;
};

class ReferLinkDownloadCtrl : public SystemDownloadCtrl {
  protected:
    void Initialize() override;

  private:
    platform::Ref<RecommendSystemLayOutCtrl> _layOut;
};
