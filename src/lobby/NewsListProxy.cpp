/*
 * Fetches the news list, turns the entries of the answer into items and hands out the items that
 * carry a picture for a given place. GetEventRequest and ResetEvent both lead to Request, which
 * raises _requesting so that a second ask does not overlap the first; its three callbacks each
 * lower the flag again. The list lives in memory, while the small record is read from the player's
 * preferences in Awake and written back on pause and on destruction.
 */
#include "lobby/NewsListProxy.h"

#include "foundation/core/Debug.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "lobby/CallerProxy.h"
#include "net/http/RpcExchange.h"
#include "platform/app/Application.h"
#include "store/StoreRecordReader.h"

std::optional<NewsListData> NewsListData::FromAnswer(const platform::Json& entry) {
    StoreRecordReader read(entry);
    NewsListData item;
    // Each key is paired with the string it fills, so a new text field needs one more pair here.
    // An absent key gives "" and is no error by itself.
    for (auto [key, field] : {std::pair{"id", &item.id},
                              {"name", &item.name},
                              {"urlOpenBlank", &item.urlOpenBlank},
                              {"url", &item.url},
                              {"lineMessage", &item.lineMessage},
                              {"picNews", &item.picNews},
                              {"picStore", &item.picStore},
                              {"picLobby", &item.picLobby},
                              {"type", &item.type},
                              {"autoLobby", &item.autoLobby}})
        *field = read.Get<std::string>(key, "");
    // The reader is asked once, after all the fields. An entry that fails costs just itself,
    // because Request leaves it out and keeps the rest.
    if (!read.ok()) {
        Debug::LogError("[NewsListProxy] a news item of the wrong shape is skipped: " + entry.dump());
        return std::nullopt;
    }
    return item;
}

void NewsListProxy::Awake() {
    MonoSingleton::Awake();
    PlayerPrefsUtility::LoadDataOverwrite(_NewsListRecord, kRecordName);
}

void NewsListProxy::OnApplicationPause(bool paused) {
    if (paused) SaveRecord();
}

void NewsListProxy::OnDestroy() {
    SaveRecord();
    MonoSingleton::OnDestroy();
}

void NewsListProxy::SaveRecord() const {
    PlayerPrefsUtility::SaveData(_NewsListRecord, kRecordName);
}

void NewsListProxy::GetEventRequest() {
    if (_IsGetEventListDone || _requesting) return;
    Request();
}

void NewsListProxy::ResetEvent() {
    if (_requesting) return;
    // _IsGetEventListDone is not looked at here, so a list that has already come is fetched again.
    // The old items stay readable until the new ones replace them.
    Request();
}

void NewsListProxy::Request() {
    // Leaves before _requesting is raised: without a requester no callback would ever lower it,
    // and later asks would be blocked.
    if (!_RpcRequester) return;
    _requesting = true;
    // The callbacks hold this reference and test it first, since an answer can come after the
    // proxy is gone.
    platform::Ref<NewsListProxy> self(this);
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kAdListPath, "GET", platform::Json::object(),
        platform::Json{{"osType", "a"}, {"triggerReborn", "f"}},
        [self](const platform::Json& answer) {
            if (!self) return;
            auto data = answer.find("data");
            // An answer without a list keeps the list held.
            if (data != answer.end() && data->is_array()) {
                // Built aside and moved in whole, so the new list replaces the old one and is not
                // appended to it. An empty array gives an empty list.
                std::vector<NewsListData> items;
                for (const platform::Json& entry : *data)
                    if (auto item = NewsListData::FromAnswer(entry)) items.push_back(std::move(*item));
                self->_NewsListDataList = std::move(items);
            } else {
                Debug::LogError("[NewsListProxy] the news answer holds no list");
            }
            self->_IsGetEventListDone = true;
            self->_requesting = false;
            // Raised last, so that listeners find the list and both flags settled. It is also
            // raised when the answer held no list.
            self->_OnNewInitEnd.Invoke();
        },
        [self](const ErrorInfo&) {
            if (!self) return;
            self->_IsGetEventListDone = true;
            self->_requesting = false;
        },
        // refused or settled without an answer: the list held stays, and the next ask goes out
        [self] {
            if (!self) return;
            self->_requesting = false;
            self->_IsGetEventListDone = true;
        });
}

std::vector<NewsListData> NewsListProxy::GetEventData(const std::string& place) const {
    // The place picks which picture member the loop tests. The match is exact: "news" picks none
    // and gives an empty result.
    std::string NewsListData::*picture = nullptr;
    if (place == "Lobby")
        picture = &NewsListData::picLobby;
    else if (place == "Store")
        picture = &NewsListData::picStore;
    else if (place == "News")
        picture = &NewsListData::picNews;
    std::vector<NewsListData> out;
    if (!picture) return out;
    for (const NewsListData& item : _NewsListDataList)
        if (!(item.*picture).empty()) out.push_back(item);
    return out;
}

bool NewsListProxy::ClickButton(const NewsListData& data) {
    if (data.urlOpenBlank == "y") {
        if (platform::Application::IsWebAddress(data.url))
            platform::Application::OpenURL(data.url);
        else
            Debug::Log("[NewsListProxy] a news link that is no web address is not opened");
        return false;
    }
    // True tells the caller that the item is of the in-app kind, even when no CallerProxy exists
    // to take the path.
    if (data.urlOpenBlank == "n") {
        if (CallerProxy::IsExist()) CallerProxy::Instance()->Analysis(data.url);
        return true;
    }
    return false;
}
