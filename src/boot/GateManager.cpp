/*
 * Turns the downloaded gate text into a list of server entries and, for a chosen server type,
 * either publishes its addresses or ends in a dialog. GetGateList starts GetRequest, which hands
 * the body to Parse; Parse fills _gateDataList through ParseDocument and raises _OnGateRecvEvent.
 * CheckServerInfo works on that list, so it has to be called after the event. It checks the status
 * first, then lets GetSelectServerUri choose the API base, and raises _OnServerCheckEvent only
 * when both let the app pass. Pointers into the list last until the next Parse.
 */
#include "boot/GateManager.h"

#include <memory>
#include <utility>

#include "content/MultilanguageManager.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/SharedInformationProxy.h"
#include "foundation/state/SystemProxy.h"
#include "foundation/state/VexloPlatform.h"
#include "net/http/SafeEndPoint.h"
#include "net/http/WebRequesterBase.h"
#include "platform/app/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/data/JsonText.h"
#include "platform/net/HttpRequest.h"

namespace {

constexpr const char* kGateBootScene = "Boot";

// A value of the document stored as text: a text as it is, null as "", any other value as its JSON text
// (a number as its decimal text).
std::string GateValueText(const platform::Json& value) {
    // Text is taken out before dump() is reached, since dump() would keep the JSON quotes: "open"
    // would arrive with quotes around it and no longer equal the status that CheckServerInfo
    // compares. A number 30 becomes "30" and true becomes "true".
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return value.dump();
}

// Reads an object of text key to value into `out`, values as their text; false when it is no object.
bool GateReadTextMap(const platform::Json& value, std::map<std::string, std::string>& out) {
    if (!value.is_object()) return false;
    for (auto& [key, inner] : value.items()) out[key] = GateValueText(inner);
    return true;
}

// Members with other names are ignored, so the document may grow without breaking this reader. A
// false return may leave `info` half filled; ParseDocument drops the whole entry then.
bool GateReadServer(const platform::Json& server, ServerInformation& info, std::string& error) {
    if (!server.is_object()) {
        error = "\"server\" is not an object";
        return false;
    }
    for (auto& [key, value] : server.items()) {
        if (key == "updateUrl") {
            if (!GateReadTextMap(value, info.updateUrlList)) {
                error = "\"updateUrl\" is not an object";
                return false;
            }
        } else if (key == "languagePack") {
            if (!value.is_object()) {
                error = "\"languagePack\" is not an object";
                return false;
            }
            std::map<std::string, std::map<std::string, std::string>> packs;
            for (auto& [language, texts] : value.items()) {
                if (!GateReadTextMap(texts, packs[language])) {
                    error = "language pack \"" + language + "\" is not an object";
                    return false;
                }
            }
            info.languagePackList = std::move(packs);
        } else if (key == "whiteList") {
            if (!value.is_array()) {
                error = "\"whiteList\" is not an array";
                return false;
            }
            for (const platform::Json& address : value) {
                if (!address.is_string()) {
                    error = "\"whiteList\" holds a value that is not text";
                    return false;
                }
                info.whiteList.push_back(address.get<std::string>());
            }
        } else if (key == "title") {
            info.title = GateValueText(value);
        } else if (key == "festival") {
            info.festival = GateValueText(value);
        } else if (key == "hex") {
            info.hex = GateValueText(value);
        } else if (key == "status") {
            info.status = GateValueText(value);
        } else if (key == "maintainUrl") {
            info.mainainUrl = GateValueText(value);
        } else if (key == "realtimeDbEndPoint") {
            info.realtimeDbEndPoint = GateValueText(value);
        } else if (key == "textColor") {
            info.textColor = GateValueText(value);
        } else if (key == "buttonImage") {
            info.buttonImageUrl = GateValueText(value);
        }
    }
    return true;
}

// The object under "a" of a versioned member ("version2", "extra2"); null when missing or of the wrong kind.
const platform::Json* GateVersionTable(const platform::Json& member) {
    // The result points into `member`, so it is valid only while the parsed document lives. For
    // {"a": {"1.2.0": "x"}} it is the inner object that maps "1.2.0" to "x".
    if (!member.is_object()) return nullptr;
    auto a = member.find("a");
    if (a == member.end() || !a->is_object()) return nullptr;
    return &*a;
}

// `data.serverType` has to be set before the call, as the error text names it. Each false return
// also has to leave a non-empty `error`, because ParseDocument recognises a failure by that text.
bool GateReadEntry(const platform::Json& entry, const std::string& appVersion, GateData& data, std::string& error) {
    if (!entry.is_object()) {
        error = "entry \"" + data.serverType + "\" is not an object";
        return false;
    }
    for (auto& [key, value] : entry.items()) {
        if (key == "server") {
            if (!GateReadServer(value, data._serverInformation, error)) return false;
        } else if (key == "version2") {
            const platform::Json* table = GateVersionTable(value);
            if (!table) {
                error = "\"version2\" has no object \"a\"";
                return false;
            }
            for (auto& [version, base] : table->items()) data.IpList[version] = GateValueText(base);
        } else if (key == "websiteUrl") {
            // Unlike "server" and "version2", a page address of the wrong kind does not fail the
            // document; the field just stays empty.
            if (value.is_string()) data.websiteUrl = value.get<std::string>();
        } else if (key == "privacyPolicy") {
            if (value.is_string()) data.privacyPolicy = value.get<std::string>();
        } else if (key == "termsConditions") {
            if (value.is_string()) data.termsConditions = value.get<std::string>();
        } else if (key == "websitePageList") {
            if (value.is_object()) {
                auto customer = value.find("customer");
                if (customer != value.end() && customer->is_string()) {
                    data.websiteReportUrl = data.websiteUrl + customer->get<std::string>();
                }
            }
        } else if (key == "extra2") {
            const platform::Json* table = GateVersionTable(value);
            if (!table) {
                error = "\"extra2\" has no object \"a\"";
                return false;
            }
            for (auto& [version, settings] : table->items()) {
                std::map<std::string, std::string> read;
                if (!GateReadTextMap(settings, read)) {
                    error = "\"extra2\" settings of \"" + version + "\" are not an object";
                    return false;
                }
                data._ExtraData[version] = std::move(read);
            }
        }
        // The per-version end point wins whatever the member order.
        auto extra = data._ExtraData.find(appVersion);
        // Running this after every member makes the last pass see both sides. If "extra2" comes
        // first, the "server" member read later overwrites the end point and this lookup puts the
        // override back; if "server" comes first, the override lands once "extra2" is read.
        // Settings of other app versions are stored but not applied.
        if (extra != data._ExtraData.end()) {
            auto endPoint = extra->second.find("realtimeDbEndPoint");
            if (endPoint != extra->second.end()) data._serverInformation.realtimeDbEndPoint = endPoint->second;
        }
    }
    return true;
}

std::string GateText(const std::string& key) {
    return MultilanguageManager::GetMultiLanguageData(key);
}

// Without a window manager nothing is shown and `next` is dropped, so callers return after this
// call whether or not a dialog appeared.
void GateAlert(const std::string& content, const std::string& button, std::function<void()> next) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Alert(content, button, std::move(next));
}

void GateReloadBoot() {
    platform::SceneManager::LoadScene(kGateBootScene, platform::LoadSceneMode::Single);
}

}  // namespace

std::optional<std::vector<GateData>> GateManager::ParseDocument(const std::string& text, const std::string& appVersion,
                                                                std::string* error) {
    std::string why;
    platform::Json document;
    std::vector<GateData> list;
    if (!platform::TryParseJson(text, document) || !document.is_object()) {
        why = "the document is not a JSON object";
    } else {
        for (auto& [serverType, entry] : document.items()) {
            GateData data;
            data.serverType = serverType;
            // One unreadable entry rejects the whole document, even when it belongs to a server
            // type that this app would not choose.
            if (!GateReadEntry(entry, appVersion, data, why)) break;
            list.push_back(std::move(data));
        }
    }
    if (!why.empty()) {
        if (error) *error = why;
        return std::nullopt;
    }
    // An empty object is a readable document and gives an empty list, which is different from the
    // nullopt of a failed read.
    return list;
}

bool GateManager::IsSafeApiBase(const std::string& url) {
    return SafeEndPoint::IsAllowed(url);
}

std::string GateManager::ExpandLineBreaks(std::string text) {
    // The search text is two characters, a backslash and an "n", and the replacement is one. Going
    // on from at + 1 therefore continues right behind the inserted break: the four characters a,
    // backslash, n, b become three.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

void GateManager::GetGateList() {
    std::string url = GateUrl.empty() ? platform::Application::gateUrl() + kGatePath : GateUrl;
    StartCoroutine(GetRequest(std::move(url), [this](const std::string& text) { Parse(text); }));
}

// Both parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle across the co_await.
platform::Routine GateManager::GetRequest(std::string uri, RpcResponse back) {
    std::unique_ptr<platform::HttpRequest> request = platform::HttpRequest::Get(std::move(uri));
    // A server that takes the connection and never answers would hold the boot for good: past the
    // time-out the fetch fails as a lost connection does.
    request->SetTimeout(TimeOut > 0 ? TimeOut : WebRequesterBase::TimeOut);
    request->Send();
    co_await platform::WaitUntil{[&] { return request->isDone(); }};
    // Only a lost connection is handled here. With any other result the body goes on to `back`, so
    // an error page that is not a JSON object ends in Parse's unreadable-document dialog.
    if (request->result() == platform::HttpResult::ConnectionError) {
        Debug::LogError("[LOG] Error: " + request->error());
        request->Dispose();
        GateAlert(GateText("noNetWork"), GateText("confirm"), [] { GateReloadBoot(); });
        co_return;
    }
    // The body is copied out before Dispose, and the request is finished with before `back` runs,
    // as the callback may raise events and open dialogs.
    std::string text = request->downloadedText();
    request->Dispose();
    back(text);
}

void GateManager::Parse(const std::string& text) {
    std::string error;
    std::optional<std::vector<GateData>> list = ParseDocument(text, platform::Application::version(), &error);
    // Clearing comes before the check, so after a failed read no entries of an earlier document
    // can still be selected.
    _gateDataList.clear();
    if (!list) {
        Debug::LogError("[Log] Gate document error: " + error);
        ShowUnreadable();
        return;
    }
    _gateDataList = std::move(*list);
    _OnGateRecvEvent.Invoke();
}

// Gives the first entry with exactly this server type, or null. The pointer leads into
// _gateDataList and must not be kept across a call of Parse, which clears the list.
const GateData* GateManager::_getSelectServerGateData(const std::string& serverType) const {
    for (const GateData& data : _gateDataList) {
        if (data.serverType == serverType) return &data;
    }
    return nullptr;
}

void GateManager::ShowUnreadable() {
    GateAlert(kUnreadableGateMessage, GateText("confirm"), [] { GateReloadBoot(); });
}

// An unknown server type is only logged: no dialog is shown and no event is raised.
void GateManager::CheckServerInfo(const std::string& server) {
    const GateData* data = _getSelectServerGateData(server);
    if (!data) {
        Debug::LogErrorFormat("[Log] CheckServerInfo Error server key = {0}", server);
        return;
    }
    const ServerInformation& info = data->_serverInformation;
    std::string ip = SystemProxy::IsExist() ? SystemProxy::Instance()->IpAddr() : std::string();
    bool whiteListed = false;
    if (info.status == "close" && !ip.empty()) {
        for (const std::string& address : info.whiteList) whiteListed = whiteListed || address == ip;
    }
    if (info.status != "open" && !whiteListed) {
        std::string language = SystemProxy::IsExist() ? SystemProxy::Instance()->LanguageCode() : std::string();
        auto pack = info.languagePackList.find(language);
        // A language without its own pack falls back to English. The fallback works on whole
        // packs: a pack that exists but lacks "maintainInfo" is not completed from "en" and ends
        // in the unreadable-document dialog.
        if (pack == info.languagePackList.end()) pack = info.languagePackList.find("en");
        const std::map<std::string, std::string>* texts = pack == info.languagePackList.end() ? nullptr : &pack->second;
        // With no pack the iterator is a mere placeholder; the test below checks `texts` first and
        // so never compares it.
        auto maintain = texts ? texts->find("maintainInfo") : std::map<std::string, std::string>::const_iterator{};
        if (!texts || maintain == texts->end()) {
            Debug::LogErrorFormat("[Log] CheckServerInfo Error no maintenance text, server key = {0}", server);
            ShowUnreadable();
            return;
        }
        // Copied for the button's callback, which runs later, when the entry that `info` refers to
        // may be gone.
        std::string page = info.mainainUrl;
        GateAlert(ExpandLineBreaks(maintain->second), GateText("go"), [page] { platform::Application::OpenURL(page); });
        return;
    }
    std::string uri = GetSelectServerUri(server);
    // Empty means that GetSelectServerUri has already opened a dialog, so the check ends without
    // publishing anything.
    if (uri.empty()) return;
    // The lookup may have shown a dialog; the entry is found again rather than kept across it.
    data = _getSelectServerGateData(server);
    if (!data) return;
    if (SharedInformationProxy::IsExist()) {
        SharedInformationProxy* shared = SharedInformationProxy::Instance();
        shared->SpecificUri(uri);
        shared->Festival(data->_serverInformation.festival);
        shared->RealtimeDbEndPoint(data->_serverInformation.realtimeDbEndPoint);
    }
    if (SystemProxy::IsExist()) {
        SystemProxy* system = SystemProxy::Instance();
        system->WebSiteUrl(data->websiteUrl);
        system->PrivacyPolicy(data->privacyPolicy);
        system->TermsConditions(data->termsConditions);
    }
    // Raised last, so that listeners find the API base, the end point and the page addresses
    // already in place.
    _OnServerCheckEvent.Invoke();
}

std::string GateManager::GetSelectServerUri(const std::string& serverType) {
    const GateData* data = _getSelectServerGateData(serverType);
    if (!data) return {};
    std::string uri;
    // Server types other than "prod" ignore the app version and use the "0.0.0" base. "prod" needs
    // an entry for exactly the running version: if only "1.3.0" is listed, an app of version
    // "1.2.0" gets the update dialog, so leaving a version out of the table is what retires it.
    if (serverType != "prod") {
        auto any = data->IpList.find(kAnyVersion);
        if (any == data->IpList.end()) {
            Debug::LogErrorFormat("[Log] GetSelectServerUri Error no \"0.0.0\" for server key = {0}", serverType);
            ShowUnreadable();
            return {};
        }
        uri = any->second;
    } else {
        auto found = data->IpList.find(platform::Application::version());
        if (found == data->IpList.end()) {
            const auto& pages = data->_serverInformation.updateUrlList;
            auto page = pages.find(RozirErazu::VexloPlatform::GatePlatformCode());
            // A platform with no page, or with an empty one, uses the "android" page instead.
            if (page == pages.end() || page->second.empty()) page = pages.find("android");
            std::string store = page == pages.end() ? std::string() : page->second;
            GateAlert(ExpandLineBreaks(GateText("newVersionUpdate")), GateText("go"),
                      [store] { platform::Application::OpenURL(store); });
            return {};
        }
        uri = found->second;
    }
    // Both branches come through here, so a test server's base has to meet the same rule as the
    // "prod" one before it is returned.
    if (!IsSafeApiBase(uri)) {
        Debug::LogErrorFormat("[Log] GetSelectServerUri Error unsafe API base for server key = {0}", serverType);
        GateAlert(kUnsafeServerMessage, GateText("confirm"), [] { GateReloadBoot(); });
        return {};
    }
    return uri;
}
