/*
 * Handles dynamic links in both directions. Outgoing, CreateMyLink reuses the player's stored link
 * or has CreateLink request a short one, which is then stored and announced by events. Incoming,
 * the listener registered in Start hands each address to processUrl, which splits it into pairs
 * for DynamicLinkEvent; inviter values are raised as an event, and bonus values wait in
 * dynamicLinkEventList until DynamicLinkEventRemove takes them out. ApplyParameter should run
 * before a link is requested, as the request copies the settings at that moment.
 */
#include "services/FirebaseDynamicLinkProxy.h"

#include <algorithm>

#include "content/MultilanguageManager.h"
#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/app/Application.h"
#include "platform/services/DynamicLinks.h"
#include "services/links/FanPageDynamicLink.h"

namespace {

constexpr const char* kDynamicLinkIconPath = "/social/linkIcon.png";

// Replaces every {0} in the base with the player id: "a{0}b{0}" with id 42 becomes "a42b42". The
// search resumes behind the inserted id, so an id that itself contained the marker could not loop
// forever.
std::string DynamicLinkDeepLink(std::string base, const std::string& playerId) {
    const std::string marker = "{0}";
    for (size_t at = base.find(marker); at != std::string::npos; at = base.find(marker, at + playerId.size())) {
        base.replace(at, marker.size(), playerId);
    }
    return base;
}

}  // namespace

void FirebaseDynamicLinkProxy::Start() {
    // A duplicate component must not register, or each link would be processed twice.
    if (Instance() != this) return;
    platform::Ref<FirebaseDynamicLinkProxy> self = this;
    _linkListener = platform::services::DynamicLinks::Current().AddLinkListener([self](const std::string& url) {
        if (self) self->processUrl(url);
    });
}

void FirebaseDynamicLinkProxy::OnDestroy() {
    MonoSingletonDontDestroy<FirebaseDynamicLinkProxy>::OnDestroy();
    // Zero means no listener was registered, as for a duplicate that left Start early.
    if (_linkListener != 0) platform::services::DynamicLinks::Current().RemoveLinkListener(_linkListener);
    _linkListener = 0;
}

// True only when a player exists and has no link stored yet; without a player CreateMyLink
// therefore does nothing.
bool FirebaseDynamicLinkProxy::CheckClientUrl() {
    return PlayerProxy::IsExist() && PlayerProxy::Instance()->RecommendLink().empty();
}

void FirebaseDynamicLinkProxy::CreateMyLink() {
    if (CheckClientUrl()) {
        CreateLink();
    } else if (PlayerProxy::IsExist()) {
        _ownLink = PlayerProxy::Instance()->RecommendLink();
    }
}

void FirebaseDynamicLinkProxy::CreateLink() {
    using platform::Application;
    using platform::services::ShortLinkRequest;
    using platform::services::ShortLinkResult;
    const std::string playerId = PlayerProxy::IsExist() ? PlayerProxy::Instance()->Id() : std::string();

    ShortLinkRequest request;
    request.link = DynamicLinkDeepLink(_baseLink, playerId);
    request.domainUriPrefix = _dynamicLinkURI;
    // An empty setting falls back to the application's own identifier; the Android package name
    // below follows the same rule.
    request.iosBundleId = _iosBundleId.empty() ? Application::identifier() : _iosBundleId;
    request.iosAppStoreId = _iosAppStoreId;
    request.androidPackageName = _androidPackageName.empty() ? Application::identifier() : _androidPackageName;
    request.socialTitle = MultilanguageManager::GetMultiLanguageData("sharePictureBelow");
    request.socialDescription = MultilanguageManager::GetMultiLanguageData("shareDescription");
    request.socialImageUrl = _image.empty() ? Application::gateUrl() + kDynamicLinkIconPath : _image;
    request.unguessable = true;

    // The answer may come after the component is destroyed, so the callback holds a Ref rather
    // than a bare pointer.
    platform::Ref<FirebaseDynamicLinkProxy> self = this;
    platform::services::DynamicLinks::Current().GetShortLink(request, [self](const ShortLinkResult& result) {
        if (!self) return;
        switch (result.status) {
            case ShortLinkResult::Status::Cancelled:
                Debug::LogError("GetShortLinkAsync was canceled.");
                self->_OnLogEvent.Invoke("GetShortLinkAsync was canceled.");
                return;
            case ShortLinkResult::Status::Failed:
                Debug::LogError("GetShortLinkAsync encountered an error: " + result.error);
                self->_OnLogEvent.Invoke("GetShortLinkAsync encountered an error: " + result.error);
                return;
            case ShortLinkResult::Status::Done: break;
        }
        // Set before the events below, so their listeners already find the new link. A cancelled
        // or failed request returns earlier and leaves the previous link in place.
        self->_ownLink = result.shortLink;
        if (PlayerProxy::IsExist()) {
            // CheckClientUrl reads this same value, so a stored link is what lets CreateMyLink
            // skip another request.
            PlayerProxy::Instance()->RecommendLink(result.shortLink);
            PlayerProxy::Instance()->SaveLink();
        }
        self->_OnPassLinkEvent.Invoke(self->_ownLink);
        self->_OnLogEvent.Invoke("Generated short link " + self->_ownLink);
        if (!result.warnings.empty()) self->_OnLogEvent.Invoke("Debug logging for warnings generating the short link.");
    });
}

void FirebaseDynamicLinkProxy::processUrl(const std::string& url) {
    _OnLogEvent.Invoke("Received dynamic link " + url);
    size_t question = url.find('?');
    // Text without a question mark is taken as the query itself, so a bare "linkBonus=x" is read
    // too.
    std::string query = question == std::string::npos ? url : url.substr(question + 1);
    // Pairs are joined with "," or with a query's "&": reading only "," made "invitedby=123&linkBonus=x"
    // one pair whose inviter was "123&linkBonus".
    std::vector<std::string> pairs;
    size_t from = 0;
    // Cuts at each separator and keeps the rest as the last pair: "a=1&b=2,c=3" gives a=1, b=2 and
    // c=3. Empty pieces are kept too; DynamicLinkEvent skips them because they have no equals
    // sign.
    while (true) {
        size_t cut = query.find_first_of(",&", from);
        pairs.push_back(query.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
        if (cut == std::string::npos) break;
        from = cut + 1;
    }
    DynamicLinkEvent(pairs);
}

void FirebaseDynamicLinkProxy::DynamicLinkEvent(const std::vector<std::string>& pairs) {
    for (const std::string& pair : pairs) {
        size_t eq = pair.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = pair.substr(0, eq);
        size_t next = pair.find('=', eq + 1);
        // The value ends at a second equals sign, if there is one: "linkBonus=x=y" yields "x".
        const std::string value = pair.substr(eq + 1, next == std::string::npos ? std::string::npos : next - eq - 1);
        if (key == "invitedby") {
            _OnInvitedbyEvent.Invoke(value);
            otherOneLink = value;
        } else if (key == "linkBonus") {
            // Kept until the link reward claims it.
            if (value.empty()) continue;
            // Queued before the call below, so the new value is already in the list when pending
            // events are checked. The same value arriving twice is queued twice.
            dynamicLinkEventList.push_back(value);
            CallEventsApi();
        }
    }
}

void FirebaseDynamicLinkProxy::CallEventsApi() {
    if (FanPageDynamicLinkProxy::IsExist()) FanPageDynamicLinkProxy::Instance()->CheckPendingEventAndSend();
}

// Empty entries keep the current setting, so a partly filled parameter overrides just what it
// names.
void FirebaseDynamicLinkProxy::ApplyParameter(const DynamicLinkParameter& parameter) {
    if (!parameter.baseLink.empty()) _baseLink = parameter.baseLink;
    if (!parameter.dynamicLinkURI.empty()) _dynamicLinkURI = parameter.dynamicLinkURI;
    // The icon path is appended to the host here, so _image holds a full address and CreateLink
    // uses it unchanged.
    if (!parameter.imageHost.empty()) _image = parameter.imageHost + kDynamicLinkIconPath;
    if (!parameter.iosBundleId.empty()) _iosBundleId = parameter.iosBundleId;
    if (!parameter.iosAppStoreId.empty()) _iosAppStoreId = parameter.iosAppStoreId;
    if (!parameter.androidPackageName.empty()) _androidPackageName = parameter.androidPackageName;
}

// Removes the first match only, so a value queued twice needs two calls; an unknown value is
// ignored.
void FirebaseDynamicLinkProxy::DynamicLinkEventRemove(const std::string& value) {
    auto it = std::find(dynamicLinkEventList.begin(), dynamicLinkEventList.end(), value);
    if (it != dynamicLinkEventList.end()) dynamicLinkEventList.erase(it);
}
