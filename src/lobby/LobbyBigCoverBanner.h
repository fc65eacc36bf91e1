// LobbyBigCoverBanner: the lobby's full-screen viewer of event covers. Opened, it takes the news events
// that the news list marks for the lobby ("autoLobby" "y"), asks "/api/ad/cover" for the cover of each in
// turn (a failed request goes on to the next), hands the covers to the announcement service as its list
// and shows their pictures as pages: a swipe turns the page, a tap follows the cover's link (the browser
// for a web address, the path router's table for a path).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "lobby/Announcement.h"
#include "lobby/NewsListProxy.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class RpcRequester;
class LobbyBigCoverBanner;

class LobbyBigCoverBannerItem : public platform::Component {
  public:
    AnnouncementManager::AnnounceInfo data;
    platform::Ref<LobbyBigCoverBanner> lobbyBigCoverBanner;
    Event<> _OnOpenBannerEvent;

    void SetInfo(const AnnouncementManager::AnnounceInfo& info) { data = info; }
    void BannerButtonClick();
};

class LobbyBigCoverBanner : public platform::Component {
  public:
    // ---- scene data ----
    platform::Ref<RpcRequester> _Requester;
    platform::Ref<platform::SceneObject> _LoadingWaitPanel;
    std::vector<platform::Ref<LobbyBigCoverBannerItem>> items;  // one per page
    float PageShiftWidth = 100;                                 // the page viewer's swipe length in screen pixels
    float _newsWaitSeconds = 30;                                // how long the load waits for the news list
    StringListEvent _OnSetPages;                                // the viewer's pages (the covers' pictures)
    Event<> _OnOpenViewer;
    IntEvent _OnPage;  // the page on show

    // ---- state ----
    platform::Vector2 GetMouseDown{};
    std::vector<NewsListData> _NewsListData;
    std::vector<AnnouncementManager::AnnounceInfo> _newAnnounceInfo;
    bool isCoverApiDone = false;
    int32_t Page() const { return _page; }
    size_t PageCount() const { return _pages.size(); }
    bool IsLoading() const { return _loading; }

    // ---- operations ----
    void ClickOpen();
    void Close() { _loading = false; }
    void Open() {}
    void RequesterCover(const std::string& adId);
    void ShowCoverUrl();
    static void ActivityButtonClick(const AnnouncementManager::AnnounceInfo& data);
    void OnPointerDown(platform::Vector2 at) { GetMouseDown = at; }
    void OnPointerUp(platform::Vector2 at);
    void AddPage(int32_t step);
    void FakeCover();
    // Reads a cover answer's "data" into a cover: a missing key leaves its field empty.
    static AnnouncementManager::AnnounceInfo ReadCover(const platform::Json& data);

  private:
    platform::Routine Load();
    platform::Coroutine _Coroutine;
    bool _loading = false;
    std::vector<std::string> _pages;
    int32_t _page = 0;
};
