// The operator's announcements and activity pages in the lobby.
//
// AnnouncementControl: after the lobby log-in it asks whether there is an announcement the player has
// not read ("lobby.getAnnouncement"); one that is due takes its turn in the scene's panel queue. Closing
// it reports its version as read ("lobby.saveAnnouncement"), so that it is not shown again.
// AnnouncementManager holds the activity entries; AnnouncementRequest fetches them ("/api/activity/list")
// or one by id ("/api/ad/cover"); AnnouncementPanel lays out one tab button per entry and the page of the
// entry chosen (a picture, a text page or a web page), whose button follows the entry's link: in the
// system browser ("y", web addresses only) or through the path router's table ("n").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/core/PanelProxy.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class RpcRequester;
namespace platform {
class RectTransform;
class SceneObject;
}  // namespace platform

class GameObjectsEvent : public Event<std::vector<platform::Ref<platform::SceneObject>>> {};

class AnnouncementControl : public PanelProxy {
  public:
    StringEvent _OnVersion;
    StringEvent _OnContent;
    Event<> _OnCheckEnd;  // a check was answered (and its panel queued when it opens): later panels queue behind it
    platform::Ref<RpcRequester> _rpcRequest;  // the requester on the same object when not set
    std::string version;                      // the version of the announcement last received

    void CheckAnnouncementOpen(bool forceOpen);
    // The close: marks the version as read and closes the panel however the mark ends.
    void SendReadAnnouncement();
    // Reads a check answer: false (nothing changed) when one of its three keys is missing.
    bool ReadCheckAnswer(const platform::Json& answer, bool forceOpen);

  protected:
    void Start() override;

  private:
    bool _closing = false;  // the read mark is under way
};

class AnnouncementManager : public MonoSingleton<AnnouncementManager> {
  public:
    struct AnnounceInfo {
        int32_t order_Index = 0;
        std::string id, title, type, times, target, image, content, gift, memo, color, url, urlOpenBlank;
    };
    class AnnounceInfoEvent : public Event<AnnounceInfo> {};

    bool _UseFakeData = false;
    Event<> _OnUpdateList;
    StringEvent _OnID;
    StringStringEvent _OnShowPanelById;
    Event<> _OnClosePanel;

    std::vector<AnnounceInfo>& AnnounceInfoList() { return _AnnounceInfoList; }
    void AnnounceInfoList(std::vector<AnnounceInfo> list) { _AnnounceInfoList = std::move(list); }

    void AddAnnouneInfo(const AnnounceInfo& data) { _AnnounceInfoList.push_back(data); }
    void ResetAnnouneInfo() { _AnnounceInfoList.clear(); }
    void UpdateListData() { _OnUpdateList.Invoke(); }
    AnnounceInfo GetAnnounceInfo(const std::string& id) const;
    AnnounceInfo GetAnnounceInfo(int32_t orderId) const;
    bool HasAnnounceInfo(const std::string& id) const;
    void DoResetDefaultPanel(int32_t resetIndex) { _OnID.Invoke(GetAnnounceInfo(resetIndex).id); }
    void ShowPanelById(const std::string& id, const std::string& osType) { _OnShowPanelById.Invoke(id, osType); }
    void OpenPanelById(const std::string& id) { _OnID.Invoke(id); }
    void ClosePanel() { _OnClosePanel.Invoke(); }

    // An entry read from an answer object; each key read as text ("" when absent or not text).
    static AnnounceInfo ReadInfo(const platform::Json& entry, int32_t orderIndex);
    // Follows an entry's link: "y" opens a web address in the browser, "n" hands the path to the router.
    static void FollowLink(const AnnounceInfo& info);

  protected:
    void Start() override;

  private:
    std::vector<AnnounceInfo> _AnnounceInfoList;
};

class AnnouncementRequest : public platform::Component {
  public:
    platform::Ref<RpcRequester> _RpcRequester;
    Event<> _OnStart, _OnReceive, _OnEnd;
    StringEvent _OnOpenSinglePage;

    void GetActivityList();
    void GetSingleActivity(const std::string& adId, const std::string& osType);
};

class AnnouncementPanel : public platform::Component {
  public:
    std::vector<Event<>> _OnPageType = std::vector<Event<>>(3);  // image, text, web page
    platform::Ref<platform::RectTransform> _root;                // parent of the tab buttons
    StringEvent _OnTitle, _OnTime, _OnTarget, _OnBanner, _OnContent, _OnGift, _OnMeno;
    BoolEvent _OnBuy;
    StringEvent _OnImage;
    StringEvent _OnWebView;
    BoolEvent _OnUrlButtonShowEvent;
    std::vector<platform::Ref<platform::SceneObject>> _ClickBtnList, _ClickBtnImage;
    GameObjectsEvent _OnObjs, _OnImageObjs;
    std::string _CurContentID = "-1";

    void CreateItem();
    void DynamicSetObj();
    void ResetDynamicEvent();
    void ShowActivityContent(const std::string& id);
    void ActivityButtonClick();

  private:
    platform::Routine CreateItems();
};

class AnnouncementBtnItem : public platform::Component {
  public:
    StringEvent _OnBtnText;
    StringEvent _OnID;
    IntEvent _OnOrderIndex;

    const std::string& ID() const { return _ID; }
    void ID(std::string value) { _ID = std::move(value); }
    int32_t OrderIndex() const { return _orderIndex; }
    void OrderIndex(int32_t value) { _orderIndex = value; }

    void SetData(const AnnouncementManager::AnnounceInfo& data);
    void OnButtonClick();

  private:
    std::string _ID;
    int32_t _orderIndex = 0;
};
