/*
 * Fetches event covers one at a time and pages through them. ClickOpen starts the Load coroutine,
 * which waits for the news list, calls RequesterCover per chosen event and pauses until
 * isCoverApiDone or the requester is idle. Covers gather in _newAnnounceInfo; ShowCoverUrl copies
 * them into items and _pages, whose indices must match, and raises the viewer events. OnPointerUp
 * then works on _page, the index shared by both lists.
 */
#include "lobby/LobbyBigCoverBanner.h"

#include "foundation/core/Debug.h"
#include "net/http/RpcExchange.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

void LobbyBigCoverBannerItem::BannerButtonClick() {
    _OnOpenBannerEvent.Invoke();
    LobbyBigCoverBanner::ActivityButtonClick(data);
}

AnnouncementManager::AnnounceInfo LobbyBigCoverBanner::ReadCover(const platform::Json& data) {
    return AnnouncementManager::ReadInfo(data, 0);
}

// _loading bars a second load while one runs; an inactive object starts none.
void LobbyBigCoverBanner::ClickOpen() {
    if (_loading || !sceneObject()->activeInHierarchy()) return;
    _loading = true;
    _Coroutine = StartCoroutine(Load());
}

void LobbyBigCoverBanner::RequesterCover(const std::string& adId) {
    // Without a requester the flag is set at once, so that Load is not held up.
    if (!_Requester) {
        isCoverApiDone = true;
        return;
    }
    platform::Ref<LobbyBigCoverBanner> self(this);
    RpcExchange::SendReleasing(
        _Requester.get(), "/api/ad/cover", "GET", platform::Json(), platform::Json{{"osType", "a"}, {"id", adId}},
        [self](const platform::Json& answer) {
            // The reference is tested first because the answer may arrive after the banner has
            // gone.
            if (!self) return;
            auto data = answer.is_object() ? answer.find("data") : answer.end();
            if (answer.is_object() && data != answer.end() && data->is_object())
                self->_newAnnounceInfo.push_back(ReadCover(*data));
            else
                Debug::LogError("[LobbyBigCoverBanner] a cover answer without its data is skipped");
            // Set for an unusable answer too; Load waits on this flag, not on a cover having been
            // added.
            self->isCoverApiDone = true;
        },
        [self](const ErrorInfo& error) {
            Debug::LogErrorFormat("Code: {0} Message{1}", error.Code, error.Message);
            // a failed cover is skipped: the load goes on with the next one
            if (self) self->isCoverApiDone = true;
        },
        // refused or settled without an answer: skipped as a failed cover is
        [self] {
            if (self) self->isCoverApiDone = true;
        });
}

platform::Routine LobbyBigCoverBanner::Load() {
    NewsListProxy* news = NewsListProxy::IsExist() ? NewsListProxy::Instance() : nullptr;
    const double until = platform::Time::realtimeSinceStartup() + _newsWaitSeconds;
    // The singleton is looked up anew on each check, since it may appear or vanish during the
    // wait; the deadline ends the wait either way.
    co_await platform::WaitUntil{[until] {
        return (NewsListProxy::IsExist() && NewsListProxy::Instance()->IsGetEventListDone()) ||
               platform::Time::realtimeSinceStartup() >= until;
    }};
    news = NewsListProxy::IsExist() ? NewsListProxy::Instance() : nullptr;
    _NewsListData = news ? news->GetAllEventData() : std::vector<NewsListData>{};
    // With no events the load ends before the waiting panel is shown or the announcement list is
    // reset.
    if (_NewsListData.empty()) {
        _loading = false;
        co_return;
    }
    if (_LoadingWaitPanel) _LoadingWaitPanel->SetActive(true);
    if (AnnouncementManager::IsExist()) AnnouncementManager::Instance()->ResetAnnouneInfo();
    _newAnnounceInfo.clear();
    for (const NewsListData& event : _NewsListData) {
        if (event.autoLobby != "y") continue;
        // Cleared before the request, because RequesterCover can set it immediately; clearing it
        // afterwards would wipe that result.
        isCoverApiDone = false;
        RequesterCover(event.id);
        // An answer that the request layer ends itself (a dialog, a restart) reaches no callback: the
        // load then goes on once the request has left the layer.
        co_await platform::WaitUntil{
            [this] { return isCoverApiDone || !_Requester || !_Requester->IsCarryingRequest(); }};
    }
    if (AnnouncementManager::IsExist()) AnnouncementManager::Instance()->AnnounceInfoList(_newAnnounceInfo);
    if (_LoadingWaitPanel) _LoadingWaitPanel->SetActive(false);
    ShowCoverUrl();
}

void LobbyBigCoverBanner::ShowCoverUrl() {
    if (!_newAnnounceInfo.empty()) {
        _pages.clear();
        for (size_t i = 0; i < _newAnnounceInfo.size(); ++i) {
            // Stops at the first missing item instead of skipping it, so that page i stays
            // items[i].
            if (i >= items.size() || !items[i]) {
                Debug::LogError("[LobbyBigCoverBanner] more covers than pages: the rest are not shown");
                break;
            }
            items[i]->SetInfo(_newAnnounceInfo[i]);
            _pages.push_back(_newAnnounceInfo[i].image);
        }
        _page = 0;
        _OnSetPages.Invoke(_pages);
        _OnOpenViewer.Invoke();
        _OnPage.Invoke(_page);
    }
    // Reached with no covers as well, so that ClickOpen works again; the viewer is then not
    // opened.
    _loading = false;
}

void LobbyBigCoverBanner::ActivityButtonClick(const AnnouncementManager::AnnounceInfo& data) {
    AnnouncementManager::FollowLink(data);
}

void LobbyBigCoverBanner::AddPage(int32_t step) {
    if (_pages.empty()) return;
    const auto count = static_cast<int32_t>(_pages.size());
    // Wraps both ways: with 3 pages, page 0 and step -1 give (-1 + 3) % 3 = 2. The added count is
    // needed because % keeps the negative sign in C++.
    _page = ((_page + step) % count + count) % count;
    _OnPage.Invoke(_page);
}

void LobbyBigCoverBanner::OnPointerUp(platform::Vector2 at) {
    // Positive for a leftward drag: down at 500 and up at 380 give 120, above the default 100, so
    // the next page comes. A shift of 50 counts as a tap.
    const float d = GetMouseDown.x - at.x;
    if (d > PageShiftWidth) {
        AddPage(1);
    } else if (d < -PageShiftWidth) {
        AddPage(-1);
    } else if (_page >= 0 && static_cast<size_t>(_page) < items.size() && items[_page] &&
               static_cast<size_t>(_page) < _pages.size()) {
        items[_page]->BannerButtonClick();
    }
}

// Fills the list with four samples and shows them without any request.
void LobbyBigCoverBanner::FakeCover() {
    _newAnnounceInfo.clear();
    for (int i = 0; i < 4; ++i) {
        AnnouncementManager::AnnounceInfo cover;
        cover.id = "fake-cover-" + std::to_string(i);
        cover.title = "Sample cover " + std::to_string(i + 1);
        cover.image = "SampleCover" + std::to_string(i + 1);
        cover.url = "https://example.com/cover" + std::to_string(i + 1);
        cover.urlOpenBlank = "y";
        _newAnnounceInfo.push_back(cover);
    }
    if (AnnouncementManager::IsExist()) AnnouncementManager::Instance()->AnnounceInfoList(_newAnnounceInfo);
    ShowCoverUrl();
}
