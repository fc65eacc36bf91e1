/*
 * Shows a versioned announcement and a set of activity pages, both fetched from the server.
 * AnnouncementControl checks for the announcement, opens its panel and reports it as read when the
 * player closes it. For the activities, AnnouncementRequest turns answers into entries of the list
 * that AnnouncementManager holds, and AnnouncementPanel builds one button per entry and shows the
 * page of a chosen id. That shared list has to be filled before buttons are built or a page is
 * shown. Results leave through events, and callbacks test that their component still exists.
 */
#include "lobby/Announcement.h"

#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "lobby/CallerProxy.h"
#include "net/http/RpcExchange.h"
#include "net/http/RpcRequester.h"
#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::Json;

// A member's text; null and absent read as "".
std::string AnnouncementText(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return "";
    // Values that are not strings are read as their JSON text, so a flag sent as the number 1
    // compares equal to "1", while a boolean true becomes "true" and does not.
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// Both activity requests use this for failures. An error may arrive when no window manager exists,
// in which case it is dropped.
void AnnouncementPromptError(const ErrorInfo& error) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(error.Message);
}

}  // namespace

// ---- AnnouncementControl ----

void AnnouncementControl::Start() {
    if (!_rpcRequest) _rpcRequest = platform::Ref<RpcRequester>(sceneObject()->GetComponent<RpcRequester>());
}

// The result tells whether the answer was well formed, not whether the panel opened: a complete
// answer with flag "0" and no forceOpen stores its version, opens nothing and still returns true.
bool AnnouncementControl::ReadCheckAnswer(const Json& answer, bool forceOpen) {
    if (!answer.is_object() || !answer.contains("version") || !answer.contains("content") ||
        !answer.contains("isAnnouncement")) {
        Debug::LogError("[AnnouncementControl] an announcement answer without its three keys opens nothing");
        return false;
    }
    // A null version keeps the earlier one. The stored value is what SendReadAnnouncement later
    // reports as read.
    if (!answer["version"].is_null()) version = AnnouncementText(answer, "version");
    const std::string content = AnnouncementText(answer, "content");
    const std::string flag = AnnouncementText(answer, "isAnnouncement");
    if (flag == "1" || forceOpen) {
        // The texts go out before the panel is opened, so it does not appear with the previous
        // announcement's content.
        _OnVersion.Invoke(version);
        _OnContent.Invoke(content);
        // The leading :: is needed because the method PanelStatus hides the enum of the same name
        // inside the class.
        PanelStatus(::PanelStatus::Open);
        EnqueueToPanelOrderManager();
    }
    return true;
}

void AnnouncementControl::CheckAnnouncementOpen(bool forceOpen) {
    // Repeats the lookup of Start, so a check asked for before Start has run still finds the
    // requester.
    if (!_rpcRequest) _rpcRequest = platform::Ref<RpcRequester>(sceneObject()->GetComponent<RpcRequester>());
    if (!_rpcRequest) return;
    // The answer can arrive after this component is gone, so each callback tests self before
    // touching it.
    platform::Ref<AnnouncementControl> self(this);
    _rpcRequest->Request(
        "lobby.getAnnouncement", Json::object(),
        [self, forceOpen](const Json& answer) {
            if (!self) return;
            self->ReadCheckAnswer(answer, forceOpen);
            // Raised after a malformed answer too, and likewise on an error, so that whoever waits
            // for the check is not held up by a bad reply.
            self->_OnCheckEnd.Invoke();
        },
        [self](const ErrorInfo& error) {
            Debug::LogError("[AnnouncementControl] check failed: " + error.Message);
            if (self) self->_OnCheckEnd.Invoke();
        });
}

void AnnouncementControl::SendReadAnnouncement() {
    if (!_rpcRequest) return;
    if (_closing) return;  // a second tap while the read mark is under way
    // Set before sending: if a callback ran during the send itself, close would clear the flag
    // first, and setting it afterwards would block later taps.
    _closing = true;
    platform::Ref<AnnouncementControl> self(this);
    // the panel closes however the read mark ends: one that failed (an error, a code the request layer
    // handled itself, a send refused) only lets the announcement show again at the next start
    const auto close = [self] {
        if (!self) return;
        self->_closing = false;
        self->PanelStatus(::PanelStatus::Close);
        self->_OnClosePanel.Invoke();
    };
    // Exactly one way of ending is enough to close the panel, so answer, error and release without
    // an answer all lead to the same close step.
    RpcExchange::SendReleasing(
        _rpcRequest.get(), "lobby.saveAnnouncement", "POST", Json{{"version", version}}, Json::object(),
        [close](const Json&) { close(); },
        [close](const ErrorInfo& error) {
            Debug::LogError("[AnnouncementControl] read mark failed: " + error.Message);
            close();
        },
        [close] {
            Debug::LogWarning("[AnnouncementControl] the read mark ended without an answer");
            close();
        });
}

// ---- AnnouncementManager ----

void AnnouncementManager::Start() {
    if (!_UseFakeData) return;
    ResetAnnouneInfo();
    // One sample for each page kind that ShowActivityContent knows; members not named here keep
    // their defaults.
    const std::vector<AnnounceInfo> samples = {
        {.id = "fake-image", .title = "Picture page", .type = "image", .image = "SampleActivityImage"},
        {.id = "fake-text",
         .title = "Text page",
         .type = "text",
         .times = "All week",
         .target = "Everyone",
         .content = "A sample text page",
         .url = "/buyChip/vip",
         .urlOpenBlank = "n"},
        {.id = "fake-web", .title = "Web page", .type = "webview", .url = "https://example.com/activity"},
    };
    for (size_t i = 0; i < samples.size(); ++i) {
        AnnounceInfo info = samples[i];
        // The position becomes the order index, here 0, 1 and 2, which is what the lookup by order
        // id compares against.
        info.order_Index = static_cast<int32_t>(i);
        AddAnnouneInfo(info);
    }
}

// The first match wins. An unknown id yields a default entry rather than an error, so callers that
// must tell the difference ask HasAnnounceInfo first.
AnnouncementManager::AnnounceInfo AnnouncementManager::GetAnnounceInfo(const std::string& id) const {
    for (const AnnounceInfo& info : _AnnounceInfoList)
        if (info.id == id) return info;
    return {};
}

// Compares the stored order index, not the position in the list; no match again yields a default
// entry.
AnnouncementManager::AnnounceInfo AnnouncementManager::GetAnnounceInfo(int32_t orderId) const {
    for (const AnnounceInfo& info : _AnnounceInfoList)
        if (info.order_Index == orderId) return info;
    return {};
}

bool AnnouncementManager::HasAnnounceInfo(const std::string& id) const {
    for (const AnnounceInfo& info : _AnnounceInfoList)
        if (info.id == id) return true;
    return false;
}

// The order index comes from the caller, not from the entry's data. Note that color is filled from
// the key "buttonColor".
AnnouncementManager::AnnounceInfo AnnouncementManager::ReadInfo(const Json& entry, int32_t orderIndex) {
    AnnounceInfo info;
    info.order_Index = orderIndex;
    info.id = JsonValueCheck::GetString(entry, "id");
    info.title = JsonValueCheck::GetString(entry, "title");
    info.type = JsonValueCheck::GetString(entry, "type");
    info.times = JsonValueCheck::GetString(entry, "times");
    info.target = JsonValueCheck::GetString(entry, "target");
    info.image = JsonValueCheck::GetString(entry, "image");
    info.content = JsonValueCheck::GetString(entry, "content");
    info.gift = JsonValueCheck::GetString(entry, "gift");
    info.memo = JsonValueCheck::GetString(entry, "memo");
    info.color = JsonValueCheck::GetString(entry, "buttonColor");
    info.url = JsonValueCheck::GetString(entry, "url");
    info.urlOpenBlank = JsonValueCheck::GetString(entry, "urlOpenBlank");
    return info;
}

// Only the exact values "y" and "n" lead anywhere; an empty or other value makes the link do
// nothing.
void AnnouncementManager::FollowLink(const AnnounceInfo& info) {
    if (info.urlOpenBlank == "y") {
        // the browser takes web addresses only (http, https); anything else is refused there
        platform::Application::OpenURL(info.url);
    } else if (info.urlOpenBlank == "n") {
        if (CallerProxy::IsExist()) CallerProxy::Instance()->Analysis(info.url);
    }
}

// ---- AnnouncementRequest ----

void AnnouncementRequest::GetActivityList() {
    _OnStart.Invoke();
    if (!_RpcRequester) return;
    platform::Ref<AnnouncementRequest> self(this);
    _RpcRequester->Request(
        "/api/activity/list", "GET", Json(), Json{{"osType", "a"}},
        [self](const Json& answer) {
            if (!self || !answer.is_object()) return;
            auto data = answer.find("data");
            // No data is treated as nothing to show and passes without a log line, unlike data of
            // the wrong type below.
            if (data == answer.end() || data->is_null()) return;
            if (!data->is_array()) {
                Debug::LogError("[AnnouncementRequest] an activity list that is no list is skipped");
                return;
            }
            AnnouncementManager* manager = AnnouncementManager::IsExist() ? AnnouncementManager::Instance() : nullptr;
            for (const Json& entry : *data) {
                if (!entry.is_object()) {
                    Debug::LogError("[AnnouncementRequest] an activity entry that is no object is skipped");
                    continue;
                }
                if (manager) {
                    // New entries go behind those already listed: with three present, the next
                    // gets index 3. Skipped entries are not counted, so they leave no gap in the
                    // numbering.
                    const auto index = static_cast<int32_t>(manager->AnnounceInfoList().size());
                    manager->AddAnnouneInfo(AnnouncementManager::ReadInfo(entry, index));
                }
                // Raised once per usable entry, even without a manager to store it; _OnEnd follows
                // once after the loop.
                self->_OnReceive.Invoke();
            }
            self->_OnEnd.Invoke();
        },
        AnnouncementPromptError);
}

void AnnouncementRequest::GetSingleActivity(const std::string& adId, const std::string& osType) {
    _OnStart.Invoke();
    if (!_RpcRequester) return;
    platform::Ref<AnnouncementRequest> self(this);
    _RpcRequester->Request(
        "/api/ad/cover", "GET", Json(), Json{{"osType", osType}, {"id", adId}},
        [self](const Json& answer) {
            if (!self || !answer.is_object()) return;
            auto data = answer.find("data");
            if (data == answer.end() || data->is_null()) return;
            if (!data->is_object()) {
                Debug::LogError("[AnnouncementRequest] a cover that is no object is skipped");
                return;
            }
            AnnouncementManager* manager = AnnouncementManager::IsExist() ? AnnouncementManager::Instance() : nullptr;
            AnnouncementManager::AnnounceInfo info = AnnouncementManager::ReadInfo(*data, 0);
            if (manager) {
                // The cover replaces the whole list, which is why it can be read with index 0.
                manager->ResetAnnouneInfo();
                manager->AddAnnouneInfo(info);
            }
            self->_OnReceive.Invoke();
            // Opening by id comes last, once the entry is listed and the receivers have been told.
            if (manager) manager->OpenPanelById(info.id);
            self->_OnEnd.Invoke();
        },
        AnnouncementPromptError);
}

// ---- AnnouncementPanel ----

void AnnouncementPanel::CreateItem() {
    // Checked before anything is cleared, so an inactive panel keeps the buttons it has.
    if (!sceneObject()->activeInHierarchy()) return;
    StartCoroutine(CreateItems());
}

platform::Routine AnnouncementPanel::CreateItems() {
    // The old buttons are despawned before new ones are made under the same root; otherwise a
    // rebuild would add a second set.
    if (_root) PrefabPool::DespawnChildren(_root->sceneObject());
    _ClickBtnList.clear();
    _ClickBtnImage.clear();
    if (_root && AnnouncementManager::IsExist() && GameObjectPool::IsExist()) {
        for (const auto& info : AnnouncementManager::Instance()->AnnounceInfoList()) {
            const char* name = info.color == "orange" ? "SampleAnnouncementBtnItemHot" : "SampleAnnouncementBtnItem";
            platform::SceneObject* item =
                GameObjectPool::Instance()->GetGameObject(name, _root->transform(), _root->transform());
            AnnouncementBtnItem* button = item ? item->GetComponent<AnnouncementBtnItem>() : nullptr;
            if (!button) continue;
            // each tab is named after its entry, so that it is found by it
            item->setName(info.id);
            button->SetData(info);
            _ClickBtnList.emplace_back(item);
            platform::Transform* clicked = item->transform()->Find("ButtonClicked");
            // A button without a "ButtonClicked" child still adds an empty reference, so both
            // lists stay the same length and index 2 means the same button in each.
            _ClickBtnImage.emplace_back(clicked ? clicked->sceneObject() : nullptr);
        }
    }
    // All buttons exist before this wait. It is also the only co_await here, and so what makes the
    // function a coroutine.
    co_await platform::NextFrame{};
}

// Hands out what CreateItems collected, so it has to run after the build and before
// ResetDynamicEvent.
void AnnouncementPanel::DynamicSetObj() {
    _OnObjs.Invoke(_ClickBtnList);
    _OnImageObjs.Invoke(_ClickBtnImage);
}

// Forgets the references only; the buttons themselves stay under the root until the next build.
void AnnouncementPanel::ResetDynamicEvent() {
    _ClickBtnList.clear();
    _ClickBtnImage.clear();
}

void AnnouncementPanel::ShowActivityContent(const std::string& id) {
    if (!AnnouncementManager::IsExist() || !AnnouncementManager::Instance()->HasAnnounceInfo(id)) {
        // an id that is not listed shows no page, and the page button then does nothing
        _CurContentID = "-1";
        return;
    }
    const AnnouncementManager::AnnounceInfo info = AnnouncementManager::Instance()->GetAnnounceInfo(id);
    // Remembered before the kind is examined, so the page button follows this entry's link
    // whatever its type.
    _CurContentID = info.id;
    if (info.type == "image") {
        _OnPageType[0].Invoke();
        _OnTitle.Invoke(info.title);
        _OnImage.Invoke(info.image);
    } else if (info.type == "text") {
        _OnPageType[1].Invoke();
        _OnUrlButtonShowEvent.Invoke(!info.url.empty());
        // The slash after "buy" counts: "/buy/12" matches, "/buyChip/vip" does not.
        _OnBuy.Invoke(info.url.find("/buy/") != std::string::npos);
        _OnTitle.Invoke(info.title);
        _OnTime.Invoke(info.times);
        _OnTarget.Invoke(info.target);
        _OnBanner.Invoke(info.image);
        _OnContent.Invoke(info.content);
        _OnGift.Invoke(info.gift);
        _OnMeno.Invoke(info.memo);
    } else if (info.type == "webview") {
        _OnPageType[2].Invoke();
        _OnWebView.Invoke(info.url);
    } else {
        Debug::LogError("[AnnouncementPanel] an activity page of the unknown kind \"" + info.type + "\" is skipped");
    }
}

void AnnouncementPanel::ActivityButtonClick() {
    // Covers both states without a page: nothing chosen yet, and the "-1" left by an unlisted id.
    // The entry is looked up again at the click, so the link is the one listed at that moment.
    if (_CurContentID.empty() || _CurContentID == "-1" || !AnnouncementManager::IsExist()) return;
    AnnouncementManager::FollowLink(AnnouncementManager::Instance()->GetAnnounceInfo(_CurContentID));
}

// ---- AnnouncementBtnItem ----

void AnnouncementBtnItem::SetData(const AnnouncementManager::AnnounceInfo& data) {
    // Items come from a pool and may have served another entry, so text, id and order index are
    // all overwritten.
    _OnBtnText.Invoke(data.title);
    _ID = data.id;
    _orderIndex = data.order_Index;
}

void AnnouncementBtnItem::OnButtonClick() {
    // Reports the values of the last SetData, the id first and then the order index.
    _OnID.Invoke(_ID);
    _OnOrderIndex.Invoke(_orderIndex);
}
