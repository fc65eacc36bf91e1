// The achievement list: its model (AchievementProxy, the feature's only server client), the scrolling list
// (AchievementContent), one row (AchievementElement), the information page (AchievementInfoDetail) and
// the download gate that opens it (AchievementNewDownloadCtrl). A finished achievement is collected one
// at a time; the server answers with the balances, the reward to show and the refreshed list. Entries
// that are no objects are skipped (and logged); a bar whose goal is 0 or not a number shows no fill
// rather than dividing by it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/SystemDownloadCtrl.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "social/rewards/CollectRewardData.h"

class RpcRequester;

namespace platform {
class RectTransform;
}

class AchievementInfoData {
  public:
    std::string infoPic;
    std::string infoBody;
};

class AchievementElementData {
  public:
    std::string id;
    std::string body;
    bool infoFlag = false;
    AchievementInfoData achievementInfoData;
    CollectRewardDataRef achievementReward = std::make_shared<CollectRewardData>();
    std::string status;  // "notFinish", "collect" or "finish"
    bool barFlag = true;
    double ownBar = 0;
    double finishBar = 0;

    static AchievementElementData Read(const platform::Json& entry);
};

class AchievementMainStructure {
  public:
    std::vector<AchievementElementData> ListAchievementElementData;
};

class AchievementMainStructureEvent : public Event<AchievementMainStructure> {};
class AchievementElementDataEvent : public Event<AchievementElementData> {};
class AchievementInfoDataEvent : public Event<AchievementInfoData> {};

class AchievementElement;
class AchievementElementEvent : public Event<platform::Ref<AchievementElement>> {};

class AchievementProxy : public MonoSingleton<AchievementProxy> {
  public:
    static constexpr const char* kInfoPath = "/api/achievement/info";
    static constexpr const char* kStatusPath = "/api/achievement/getStatus";
    static constexpr const char* kCollectPath = "/api/achievement/collect";
    static constexpr const char* kAnalyticsId = "A064_007";

    platform::Ref<RpcRequester> _RpcRequester;
    BoolEvent _OnBannerStatusEvent;
    Event<> _OnShowEvent;
    Event<> _OnCloseEvent;
    Event<> _OnCloseTipEvent;
    DictionaryEvent _OnCollectRewardEvent;
    AchievementMainStructureEvent _OnAchievementMainStructureEvent;
    Event<> _OnAnalyticsShowEvent;
    Event<> _OnAnalyticsCollectEvent;

    const AchievementMainStructure& MainStructure() const { return _achievementMainStructure; }

    void Show();
    void GetAchievement() { Show(); }
    void Close() { _OnCloseEvent.Invoke(); }
    void CheckBannerStatus();
    void CollectReward(const AchievementElement& element);
    void CollectReward(const std::string& id);
    void _processAchievementData(const platform::Json& dicAchi);
    // The collect answer's steps for the row `id`.
    void ProcessCollect(const std::string& id, const platform::Json& answer);

  private:
    AchievementMainStructure _achievementMainStructure;
};

class AchievementElement : public platform::Component {
  public:
    enum class eCollectStatus { eNotFinish = 0, eFinish = 1, eCollect = 2 };

    class CollectStatusEvent {
      public:
        eCollectStatus State = eCollectStatus::eNotFinish;
        std::shared_ptr<Event<>> OnLayout = std::make_shared<Event<>>();
    };

    std::vector<CollectStatusEvent> _OnStateEvents;
    Event<> _OnInitEvent;
    StringEvent _OnTitleEvent;
    BoolEvent _OnProgressEvent;
    BoolEvent _OnInfoEvent;
    AchievementInfoDataEvent _OnInfoDataEvent;
    DoubleEvent _OnCurConditionEvent;
    DoubleEvent _OnMaxConditionEvent;
    FloatEvent _OnProgressFillEvent;
    CollectRewardDataEvent _OnRewardEvent;
    AchievementElementEvent _OnCollectEvent;

    // The bar's fill: own / finish, 0 for a goal that is 0 or not a number, kept within 0 and 1.
    static float FillOf(double ownBar, double finishBar);

    void Initialize(const AchievementElementData& data);
    eCollectStatus CollectStatus() const {
        return _OnCurrentStatus ? _OnCurrentStatus->State : eCollectStatus::eNotFinish;
    }
    void CollectStatus(eCollectStatus state);
    const std::string& id() const { return _achievementElementData.id; }
    const AchievementElementData& Data() const { return _achievementElementData; }
    void CollectReward() { _OnCollectEvent.Invoke(platform::Ref<AchievementElement>(this)); }
    void OpenInfo() { _OnInfoDataEvent.Invoke(_achievementElementData.achievementInfoData); }
    void Despawn();

  private:
    AchievementElementData _achievementElementData;
    const CollectStatusEvent* _OnCurrentStatus = nullptr;
};

class AchievementContent : public platform::Component {
  public:
    static constexpr const char* kRowTemplate = "SampleItem_Achievement";

    std::string _objectName;
    platform::Ref<platform::RectTransform> _rect;
    std::function<void(AchievementElement&)> _OnRowMade;

    platform::RectTransform* Rect();
    void Initialize(const AchievementMainStructure& main);
    void UpdateElement(const AchievementMainStructure& main);
    void Despawn();
    std::vector<AchievementElement*> Rows();
};

class AchievementInfoDetail : public platform::Component {
  public:
    Event<> _OnShowEvent;
    Event<> _OnCloseEvent;
    StringEvent _OnInfoBodyEvent;
    StringEvent _OnInfoPicEvent;

    void Open(const AchievementInfoData& achievementInfoData);
    void Close() { _OnCloseEvent.Invoke(); }
};

class AchievementNewDownloadCtrl : public SystemDownloadCtrl {
  public:
    platform::Ref<AchievementProxy> _systamProxy;

  protected:
    void Initialize() override;
};
