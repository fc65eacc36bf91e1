// The bulletin board: the lobby's list of activities in two tabs (on-going "1", coming soon "2") from
// "/api/publication" {"status"}, with the banner bonus block of the on-going tab, collected through
// "/api/publication/collect". The board is built with the lobby; its download gate opens it from the pop-up
// chain with an answer fetched there. A button of an activity leads to a path command or to a web page,
// and a web page opens only when its address is http or https.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/SystemDownloadCtrl.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "social/rewards/CollectRewardData.h"

class RpcRequester;

struct BannerBonusInfo {
    bool bonusIsCollect = false;
    int32_t bonusRemainingTime = -1;
    CollectRewardDataRef bonusItem;
};

struct InfoWindowData {
    std::string windowType;
    std::string infoBanner;
    std::string infoContent;
    std::string infoTitle;
    std::string infoTimes;
    std::string link;
    InfoWindowData() = default;
    explicit InfoWindowData(const platform::Json& detail);
};

struct DirectInfo {
    std::string urlOpenBlank;  // "n" a path command, "y" a web page, "neither" or "" no button
    std::string url;
    DirectInfo() = default;
    explicit DirectInfo(const platform::Json& go);
};

struct BulletinBoardSingleActivityBody {
    int32_t activityStatus = 0;
    std::string imageType;
    std::string activityTitle;
    std::string activityText;
    InfoWindowData infoWindowData;
    DirectInfo directInfo;
    int64_t startTime = -1;
    int64_t endTime = -1;
};

struct BulletionBoardActivityListBody {
    std::vector<BulletinBoardSingleActivityBody> _bulletionBoardActivityListBody;
};

struct BulletinBoardConstruction {
    int32_t currentTab = 1;
    BannerBonusInfo bannerBonusInfo;
    BulletionBoardActivityListBody bulletionBoardActivityListBody;
};

class BulletinBoardConstructionEvent : public Event<BulletinBoardConstruction> {};
class BannerBonusInfoEvent : public Event<BannerBonusInfo> {};
class InfoWindowDataEvent : public Event<InfoWindowData> {};

class BulletinBoardProxy : public platform::Component {
  public:
    static constexpr const char* kBoardPath = "/api/publication";
    static constexpr const char* kCollectPath = "/api/publication/collect";

    platform::Ref<RpcRequester> _RpcRequester;
    std::string _currentBoardPage = "1";
    BulletinBoardConstructionEvent _OnPassBulletionBoardDataEvent;
    BannerBonusInfoEvent _OnPassBannerBonusInfoEvent;
    Event<> _OnBulletinBoardSystemStartEvent, _OnProxyInitEvent;

    void AskBulletionBoardInfo(int32_t curType);
    void ReloadBulletinBoard();
    void BannerBonusCollect();
    void ProxyInit(const platform::Json& result, const std::string& curType);
    void ProxyInit();
    void SetBoard(const platform::Json& answer);
    void SetCollect(const platform::Json& answer);
    static BannerBonusInfo BonusOf(const platform::Json& rewardInfo);

  private:
    // The first opening after an account was created only clears the player's just-registered flag.
    bool SkipAfterRegistration();
};

class BulletinBoardLayOutController : public platform::Component {
  public:
    BulletinBoardConstruction _construction;
    Event<> _OnOpenBulletinBoardEvent, _OnCloseBulletinBoardEvent;
    StringEvent _OnPassCurrentTabEvent, _OnShowNoActivityMessageEvent;
    BannerBonusInfoEvent _OnPassBannerBonusDataEvent;
    BoolEvent _OnShowRedSpotEvent, _OnShowBannerBonusHintEvent, _OnShowNoActivityNowTextEvent;
    Event<BulletionBoardActivityListBody> _OnPassActivityListEvent;

    void SaveBulletinBoardConstructionData(const BulletinBoardConstruction& construction);
    void SetBannerBonusTip() { SwitchOnBonusHit(_construction.bannerBonusInfo.bonusIsCollect); }
    void SwitchOnBonusHit(bool turnOn);
    void SetBlockGetActivityList(const BulletionBoardActivityListBody& list) {
        _construction.bulletionBoardActivityListBody = list;
    }
    void PassAllActivitiesData();
    // The hint toward the banner bonus at the scroll position `vertical` (1 top, 0 bottom).
    void BannerBonusHintDisappear(float vertical, float bonusHeight, float contentHeight);
    void CloseLayOut() { _OnCloseBulletinBoardEvent.Invoke(); }
    void RefreshBannerBonusInfoThroughLayOut(const BannerBonusInfo& info);
};

class BulletinBoaedBonusManager : public platform::Component {
  public:
    BannerBonusInfo _info;
    std::string _curTab = "1";
    BoolEvent _OnBannerBonusObjEvent, _OnShowCollectBtnEvent;
    IntEvent _OnShowRemainingTimeEvent;
    CollectRewardDataEvent _OnShowBonusItemEvent;
    Event<> _OnBannerBonusInitEvent;

    void SetBonusInfo(const BannerBonusInfo& info) {
        _info = info;
        _OnBannerBonusInitEvent.Invoke();
    }
    void SetCurrentTab(const std::string& curTab) { _curTab = curTab; }
    void Init();
    void UpdateBannerBonusInfo() { Init(); }
    void ChangeMyPlace();
};

class BulletinBoardSingleActivity : public platform::Component {
  public:
    BulletinBoardSingleActivityBody _data;
    StringEvent _OnActivityTitleEvent, _OnExpressIconEvent, _OnActivityTextEvent, _OnStartTimeTextEvent,
        _OnEndTimeTextEvent, _OnGoPathEvent;
    BoolEvent _OnShowInfoWindowEvent, _OnShowGoButtonEvent;
    InfoWindowDataEvent _OnPassInfoWindowDataEvent;
    Event<> _OnDespawnEvent;

    void Init(const BulletinBoardSingleActivityBody& data);
    void PassInfoWindowContent();
    void DirectToSomeWhere();
    void Despawn();
    const std::string& TimeSpan() const { return _timeSpan; }
    // "noEndTime" for -1, else the local date and time of the second.
    static std::string TimeText(int64_t time);

  private:
    std::string _timeSpan;
};

class BulletinBoardAllActivities : public platform::Component {
  public:
    std::vector<std::pair<std::string, std::string>> _bulletinBoardPrefabMatchTable;  // activity status → template
    int32_t normalPadding = 20, noActivityPadding = 0;
    int32_t _topPadding = 0;
    Event<> _ChangeOrderOfBonusItem;
    Event<BulletinBoardSingleActivity*> _OnEntryMade;  // binds each new entry in the scene

    void Initialize(const BulletionBoardActivityListBody& list);
    void Clear();
};

class BulletinBoardInfoWindowType : public platform::Component {
  public:
    std::string _windowType;
    Event<> _OnShowInfoWindowEvent, _OnCloseInfoWindowEvent;
    StringEvent _OnExpressInfoContentEvent, _OnExpressInfoTimeEvent, _OnExpressBannerEvent, _OnExpressWebviewEvent;

    const std::string& WindowType() const { return _windowType; }
    void Init(const InfoWindowData& data);
    void OpenInfoWindow() { sceneObject()->SetActive(true); }
    void CloseInfoWindow() {
        _OnCloseInfoWindowEvent.Invoke();
        sceneObject()->SetActive(false);
    }
};

class BulletinBoardInfoWindowCtrl : public platform::Component {
  public:
    std::vector<platform::Ref<BulletinBoardInfoWindowType>> _types;

    void ShowInfoWindowType(const InfoWindowData& data);

  protected:
    void Awake() override;
};

class BannerBonusDownloadCtrl : public SystemDownloadCtrl {
  public:
    platform::Ref<BulletinBoardProxy> _systamProxy;
    std::optional<platform::Json> openData;
    std::string openStatus;

    void ProxyInit(const platform::Json& result, const std::string& status);

  protected:
    void Initialize() override;
    // Opened by the pop-up chain with a tab ("1"): the board on that tab.
    void Initialize(const std::string& eventString) override;
};
