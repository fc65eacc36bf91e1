// NewsListProxy: the operator's list of news items (advertised events, offers, links), fetched from
// GET "/api/ad/list" and kept for the scene. Each item has up to three pictures, one per place where it may
// appear ("Lobby", "Store", "News"). A tap on an item follows its link: a web address opened in the system
// browser ("urlOpenBlank" "y"), or a path of the in-app router ("n").
//
//   NewsListProxy::Instance()->GetEventRequest();            // once per scene
//   auto items = NewsListProxy::Instance()->GetEventData("Store");
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Record.h"

class RpcRequester;

// One news item; a field stays empty when its key is absent from the answer.
struct NewsListData {
    std::string id;
    std::string name;
    std::string urlOpenBlank;  // "y": the browser; "n": the in-app router; "neither": nothing
    std::string url;
    std::string lineMessage;
    std::string picNews;   // the news carousel's picture; items without one are not shown there
    std::string picStore;  // the store banner's picture
    std::string picLobby;
    std::string type;
    std::string autoLobby;

    // One entry of the answer; nothing (and a log) for one of the wrong shape.
    static std::optional<NewsListData> FromAnswer(const platform::Json& entry);
};

class NewsListDataEvent : public Event<NewsListData> {};

// The stored record of the proxy, under the player's prefix.
struct NewsListRecord {
    int32_t ShowLobbyBannerCount = 0;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("ShowLobbyBannerCount", &NewsListRecord::ShowLobbyBannerCount)};
    }
};

class NewsListProxy : public MonoSingleton<NewsListProxy> {
  public:
    static constexpr const char* kAdListPath = "/api/ad/list";
    static constexpr const char* kRecordName = "NewsListRecord";

    platform::Ref<RpcRequester> _RpcRequester;
    Event<> _OnNewInitEnd;  // the list has arrived

    const std::vector<NewsListData>& NewsListDataList() const { return _NewsListDataList; }
    void NewsListDataList(std::vector<NewsListData> list) { _NewsListDataList = std::move(list); }
    int32_t ShowLobbyBannerCount() const { return _NewsListRecord.ShowLobbyBannerCount; }
    void ShowLobbyBannerCount(int32_t value) { _NewsListRecord.ShowLobbyBannerCount = value; }
    int32_t ShowLobbyBannerDivision() const { return _ShowLobbyBannerDivision; }
    void ShowLobbyBannerDivision(int32_t value) { _ShowLobbyBannerDivision = value; }
    bool IsGetEventListDone() const { return _IsGetEventListDone; }
    void IsGetEventListDone(bool value) { _IsGetEventListDone = value; }
    bool IsRequesting() const { return _requesting; }

    // ---- requests ----
    // Unless the list has come or a request runs.
    void GetEventRequest();
    // Again, unless a request runs.
    void ResetEvent();

    // ---- reads ----
    std::vector<NewsListData> GetAllEventData() const { return _NewsListDataList; }
    // The items with a picture for the place "Lobby", "Store" or "News"; nothing for another place.
    std::vector<NewsListData> GetEventData(const std::string& place) const;

    // ---- taps ----
    // "y": the url goes to the system browser (web addresses only); "n": to the in-app router, and true;
    // anything else does nothing.
    bool ClickButton(const NewsListData& data);
    void ClickButtonEvent(const NewsListData& data) { ClickButton(data); }

  protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    void Request();
    void SaveRecord() const;
    std::vector<NewsListData> _NewsListDataList;
    NewsListRecord _NewsListRecord;
    int32_t _ShowLobbyBannerDivision = 2;
    bool _IsGetEventListDone = false;
    bool _requesting = false;  // the request routine runs
};
