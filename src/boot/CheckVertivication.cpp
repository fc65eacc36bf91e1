#include "boot/CheckVertivication.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "boot/AppleLoginProxy.h"
#include "boot/CheckCountryCode.h"
#include "boot/LegacySystemProxy.h"
#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "foundation/state/SystemProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "net/http/RpcRequester.h"
#include "platform/app/Application.h"
#include "platform/app/Device.h"
#include "platform/core/Time.h"
#include "platform/services/Analytics.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/SocialAppEvents.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/Format.h"
#include "services/FirebaseAnalyticsManager.h"
#include "services/FirebaseDynamicLinkProxy.h"
#include "services/GoogleSignInProxy.h"
#include "services/push/LocalPushProxy.h"
#include "services/social_network/FacebookProxy.h"

namespace {

using platform::Json;

std::string VerifyText(const std::string& key) {
    return MultilanguageManager::GetMultiLanguageData(key);
}

WindowManager* VerifyWindows() {
    return WindowManager::IsExist() ? WindowManager::Instance() : nullptr;
}

void VerifyAlert(const std::string& content, std::function<void()> next = {}) {
    if (WindowManager* windows = VerifyWindows()) windows->Alert(content, "", std::move(next));
}

void VerifyPrompt(const std::string& content) {
    if (WindowManager* windows = VerifyWindows()) windows->Prompt(content);
}

PlayerProxy* VerifyPlayer() {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance() : nullptr;
}

// The text of a member that is text; "" otherwise.
std::string VerifyString(const Json& answer, const char* key) {
    auto it = answer.find(key);
    return it != answer.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A number member; 0 when absent, null or not a number.
double VerifyNumber(const Json& answer, const char* key) {
    auto it = answer.find(key);
    return it != answer.end() && it->is_number() ? AnswerValue::Of<double>(*it).value_or(0.0) : 0.0;
}

std::string VerifyLanguageName(VexloSystemLanguage language) {
    switch (language) {
        case VexloSystemLanguage::Malaysia:
            return "Malaysia";
        case VexloSystemLanguage::Unknown:
            return "Unknown";
        default:
            return platform::ToString(static_cast<platform::SystemLanguage>(static_cast<int32_t>(language)));
    }
}

std::string VerifyRegistrationMethod(const std::string& loginType) {
    if (loginType == "google") return "google";
    if (loginType == "apple") return "apple";
    if (loginType == "fb") return "facebook";
    return "guest";
}

void VerifyTellUid(const std::string& uid) {
    platform::services::CrashReporter::Current().SetUserId(uid);
    platform::services::Analytics::Current().SetUserId(uid);
}

}  // namespace

void CheckVertivication::Awake() {
    if (!_RpcRequester) _RpcRequester = sceneObject()->GetComponent<RpcRequester>();
}

RpcRequester* CheckVertivication::Requester() {
    if (!_RpcRequester) Debug::LogError("[CheckVertivication] no requester on the object");
    return _RpcRequester.get();
}

std::string CheckVertivication::TimezoneText(int64_t offsetMinutes) {
    int64_t hours = offsetMinutes / 60;
    int64_t minutes = std::llabs(offsetMinutes % 60);
    return platform::Format("{0:+00;-00}{1:00}", hours, minutes);
}

void CheckVertivication::ApplyTokenFields(const Json& answer) {
    if (!SystemProxy::IsExist() || !answer.is_object()) return;
    SystemProxy* system = SystemProxy::Instance();
    auto token = answer.find("glixToken");
    if (token != answer.end() && token->is_string()) system->_GlixToken(token->get<std::string>());
    auto refresh = answer.find("refreshToken");
    if (refresh != answer.end() && refresh->is_string()) system->_RefreshToken(refresh->get<std::string>());
    // an expiry that no float holds (1e300) keeps the one held
    auto expires = answer.find("expiresIn");
    const std::optional<double> expiresIn =
        expires != answer.end() && expires->is_number() ? AnswerValue::Of<double>(*expires) : std::nullopt;
    if (expiresIn)
        if (const std::optional<float> at = AnswerValue::Float(*expiresIn + platform::Time::realtimeSinceStartup()))
            system->ExpireTime(*at);
}

Json CheckVertivication::RegistrationBody() {
    Json body = Json::object();
    SystemProxy* system = SystemProxy::IsExist() ? SystemProxy::Instance() : nullptr;
    std::string country = system ? system->CountryCode() : std::string();
    if (country.empty() && system) country = system->CountryCodeBackup();
    body["countryCode"] = country;
    body["countryCodeFrom"] = system ? system->CountryCodeFrom() : std::string("native");
    int64_t offset = system ? static_cast<int64_t>(std::lround(system->UtcOffset().TotalMinutes())) : 0;
    body["timezone"] = TimezoneText(offset);
    body["langOriginal"] = system ? VerifyLanguageName(system->Language()) : std::string("English");
    body["mobileModel"] = platform::Device::deviceModel();
    body["osVersion"] = platform::Device::operatingSystem();
    const std::string& id = platform::Device::deviceUniqueIdentifier();
    body["deviceUniqueIdentifier"] = id == "n/a" ? Json() : Json(id);
    body["oldDxid"] = LegacySystemProxy::IsExist() ? LegacySystemProxy::Instance()->Dxid() : std::string();
    return body;
}

void CheckVertivication::InitReg() {
    _IsReg = false;
    IsShowAnnouncement = false;
    RpcRequester* requester = Requester();
    if (!requester) return;
    platform::Ref<CheckVertivication> self = this;
    RpcExchange::SendReleasing(
        requester, kDeviceRegPath, "POST", RegistrationBody(), Json::object(),
        [self](const Json& answer) {
            if (self) self->OnRegAnswer(answer);
        },
        [](const ErrorInfo& error) {
            VerifyAlert(platform::Format("Code: {0} Message:{1}", error.Code, error.Message),
                        [] { platform::Application::Quit(); });
        },
        [self] {
            if (self) self->StartAgainUnanswered(kDeviceRegPath);
        });
}

void CheckVertivication::OnRegAnswer(const Json& answer) {
    ApplyTokenFields(answer);
    auto announcement = answer.find("announcement");
    if (announcement != answer.end() && !announcement->is_null()) {
        IsShowAnnouncement = true;
        _OnAccouncementMessage.Invoke(announcement->is_object() ? VerifyString(*announcement, "message") : "");
    }
    auto alert = answer.find("alert");
    if (alert != answer.end() && !alert->is_null()) {
        std::string message = alert->is_object() ? VerifyString(*alert, "message") : std::string();
        std::string goUrl = alert->is_object() ? VerifyString(*alert, "goUrl") : std::string();
        _OnBoardMessage.Invoke(message);
        if (goUrl.find_first_not_of(" \t\r\n") != std::string::npos) _OnServiceConnect.Invoke(goUrl);
    } else {
        _IsReg = true;
        _OnInitReg.Invoke();
    }
    // The old device id goes with the first registration only.
    if (LegacySystemProxy::IsExist()) LegacySystemProxy::Instance()->Dxid("");
}

void CheckVertivication::UrgentAnnouncementClick() {
    _IsReg = true;
    _OnInitReg.Invoke();
}

bool CheckVertivication::CheckLoginInputInfo() {
    PlayerProxy* player = VerifyPlayer();
    const char* key = nullptr;
    if (!player || player->LoginTmpAccountName().empty()) {
        key = "a003";
    } else if (player->LoginTmpPassWord().empty()) {
        key = "a005";
    }
    if (!key) return true;
    VerifyPrompt(VerifyText(key));
    _OnReInput.Invoke();
    return false;
}

Json CheckVertivication::LoginBody(const std::string& loginType, bool fastLogin, const std::string& invitedSessionId) {
    Json body = Json::object();
    if (loginType == "glix") {
        if (!fastLogin) {
            PlayerProxy* player = VerifyPlayer();
            body["a"] = player ? player->LoginTmpAccountName() : std::string();
            body["p"] = player ? player->LoginTmpPassWord() : std::string();
        }
    } else if (loginType == "fb") {
        body["fbToken"] = FacebookProxy::Token();
    } else if (loginType == "apple") {
        AppleLoginProxy* apple = AppleLoginProxy::IsExist() ? AppleLoginProxy::Instance() : nullptr;
        body["appleUser"] = apple ? apple->UserId() : std::string();
        body["appleCode"] = apple ? apple->AuthorizationCode() : std::string();
        body["appleToken"] = apple ? apple->IdentityToken() : std::string();
    } else if (loginType == "google") {
        body["googleId"] = GoogleSignInProxy::IsExist() ? GoogleSignInProxy::Instance()->GoogleId() : std::string();
    }
    body["type"] = loginType;
    body["invitedSessionId"] = invitedSessionId;
    body["regEmu"] = CheckSimulator::IsRunningBlueStacks();
    return body;
}

std::string CheckVertivication::InviterId() const {
    if (FirebaseDynamicLinkProxy::IsExist() && !FirebaseDynamicLinkProxy::Instance()->OtherOneLink().empty()) {
        return FirebaseDynamicLinkProxy::Instance()->OtherOneLink();
    }
    return invitedSessionId;
}

void CheckVertivication::InitLogin(bool fastLogin) {
    if (!fastLogin && !CheckLoginInputInfo()) return;
    _IsStart = false;
    RpcRequester* requester = Requester();
    if (!requester) return;
    std::string type = SharedInformationProxy::IsExist() ? SharedInformationProxy::Instance()->LoginType() : "";
    platform::Ref<CheckVertivication> self = this;
    RpcExchange::SendReleasing(
        requester, kLoginPath, "POST", LoginBody(type, fastLogin, InviterId()), Json::object(),
        [self](const Json& answer) {
            if (self) self->OnLoginAnswer(answer);
        },
        [self](const ErrorInfo& error) {
            if (self) self->OnLoginError(error);
        },
        [self] {
            if (self) self->StartAgainUnanswered(kLoginPath);
        });
}

void CheckVertivication::StartAgainUnanswered(const char* path) {
    // The boot waits on this step and cannot go on without it: the error scene leads back to a new start
    // (it stays the one the request layer chose when it settled the request by a scene of its own).
    Debug::LogError(std::string("[CheckVertivication] ") + path + " ended without an answer; the boot starts again");
    if (RpcRequester* requester = Requester()) requester->ShowErrorAndGoToExitRoom(std::string("errorMessage"), true);
}

void CheckVertivication::OnLoginAnswer(const Json& answer) {
    PlayerProxy* player = VerifyPlayer();
    std::string uid = VerifyString(answer, "uid");
    if (!uid.empty() && SharedInformationProxy::IsExist()) SharedInformationProxy::Instance()->UID(uid);
    if (player) {
        player->RecommendLink("");
        player->LoadLink();
    }
    _OnAuthLogin.Invoke();
    VerifyTellUid(uid);

    ApplyTokenFields(answer);

    std::string loginType = SharedInformationProxy::IsExist() ? SharedInformationProxy::Instance()->LoginType() : "";
    auto regCreate = answer.find("regCreate");
    if (regCreate != answer.end() && regCreate->is_boolean()) {
        bool created = regCreate->get<bool>();
        if (player) {
            player->IsRegCreateBulletinPage(created);
            player->IsRegCreateLobbyPage(created);
        }
        if (created) {
            std::string method = VerifyRegistrationMethod(loginType);
            platform::services::SocialAppEvents::Current().LogAppEvent("fb_complete_registration", 0.0f,
                                                                       Json{{"REGISTRATION_METHOD", method}});
            FirebaseAnalyticsManager::SendLogEvent("reg_create", {{"login_type", method}});
        }
    }
    auto account = answer.find("account");
    if (account != answer.end() && account->is_string() && player) {
        player->AccountName(account->get<std::string>());
        player->SaveDataImmediate();
    }
    double gold = VerifyNumber(answer, "newPlayerGold");
    double chip = VerifyNumber(answer, "newPlayerChip");
    double diamond = VerifyNumber(answer, "newPlayerDiamond");
    if (gold > 0 || chip > 0 || diamond > 0) VerifyPrompt(VerifyText("firstLoginPrize"));

    ApplyRealtimeTopics(answer);
    _OnLoginSuccess.Invoke();
}

void CheckVertivication::ApplyRealtimeTopics(const Json& answer) {
    PlayerProxy* player = VerifyPlayer();
    auto topic = answer.find("realtimeDbTopic");
    if (topic != answer.end() && topic->is_object() && player) {
        player->ChatLobby(VerifyString(*topic, "chatLobby"));
        player->ActionAll(VerifyString(*topic, "actionAll"));
        player->ActionPlayer(VerifyString(*topic, "actionPlayer"));
        player->ActionRoom(VerifyString(*topic, "actionRoom"));
        player->SlotMac(VerifyString(*topic, "slotMac"));
        player->SlotMacGroupChat(VerifyString(*topic, "slotMacGroupChat"));
        player->FishTable(VerifyString(*topic, "fishTable"));
        player->FishTableChat(VerifyString(*topic, "fishTableChat"));
        player->SaveDataImmediate();
    }
    auto channels = answer.find("lobbyAllChannels");
    if (channels != answer.end() && channels->is_array() && player) {
        std::vector<PlayerProxy::LobbyChatChannels> list;
        for (const Json& element : *channels) {
            if (!element.is_object()) continue;
            PlayerProxy::LobbyChatChannels channel;
            channel.langCode = VerifyString(element, "langCode");
            channel.topic = VerifyString(element, "topic");
            list.push_back(std::move(channel));
        }
        player->LobbyAllChannels(std::move(list));
        player->SaveDataImmediate();
    }
}

void CheckVertivication::OnLoginError(const ErrorInfo& error) {
    RpcRequester* requester = Requester();
    if (!requester) return;
    if (error.Code == kRegisterBusyCode) {
        requester->ShowErrorAndGoToExitRoom(std::string("registerBusy"), true);
    } else {
        requester->ShowErrorAndGoToExitRoom(error.Message);
    }
}

bool CheckVertivication::CheckCreateAccountInputInfo() {
    PlayerProxy* player = VerifyPlayer();
    const char* key = nullptr;
    if (!player || player->LoginTmpAccountName().empty()) {
        key = "a007";
    } else if (player->LoginTmpPassWord().empty()) {
        key = "a010";
    } else if (player->LoginTmpPassWordConfirm().empty()) {
        key = "a012";
    } else if (player->LoginTmpPassWordConfirm() != player->LoginTmpPassWord()) {
        key = "a013";
    } else if (player->LoginTmpCode().empty()) {
        key = "a014";
    }
    if (!key) return true;
    VerifyAlert(VerifyText(key));
    return false;
}

void CheckVertivication::CreateAccount() {
    if (!CheckCreateAccountInputInfo()) return;
    RpcRequester* requester = Requester();
    PlayerProxy* player = VerifyPlayer();
    if (!requester || !player) return;
    Json body = {{"a", player->LoginTmpAccountName()},
                 {"p", player->LoginTmpPassWordConfirm()},
                 {"captchaCode", player->LoginTmpCode()},
                 {"captchaToken", player->Code()}};
    platform::Ref<CheckVertivication> self = this;
    requester->Request(
        kCreatePath, body,
        [self](const Json& answer) {
            if (!self) return;
            if (PlayerProxy* p = VerifyPlayer()) {
                p->AccountName(p->LoginTmpAccountName());
                p->passWord(p->LoginTmpPassWordConfirm());
            }
            self->_OnCreateAccountSuccess.Invoke();
            VerifyPrompt(VerifyText("a000"));
            VerifyTellUid(VerifyString(answer, "uid"));
            platform::services::SocialAppEvents::Current().LogAppEvent("fb_complete_registration", 0.0f,
                                                                       Json{{"REGISTRATION_METHOD", "GLIX login"}});
            self->InitLogin(false);
        },
        [self](const ErrorInfo& error) {
            if (!self) return;
            self->_OnCreateAccountFail.Invoke();
            VerifyAlert(error.Message, [self] {
                if (self) self->_OnLoginFail.Invoke();
            });
        });
}

void CheckVertivication::ForgetAccountPass(const std::string& type, const std::string& tel) {
    RpcRequester* requester = Requester();
    if (!requester) return;
    platform::Ref<CheckVertivication> self = this;
    requester->Request(
        kForgotPath, Json{{"type", type}, {"tel", tel}},
        [self](const Json&) {
            if (!self) return;
            self->_OnReceiveForgetMessage.Invoke();
            VerifyAlert(VerifyText("a124"));
        },
        [](const ErrorInfo& error) { VerifyAlert(error.Message); });
}

void CheckVertivication::MessageVerify() {
    RpcRequester* requester = Requester();
    PlayerProxy* player = VerifyPlayer();
    if (!requester || !player) return;
    requester->Request(
        kTelVerifyPath, Json{{"tel", player->cellPhone()}},
        [](const Json& answer) { VerifyPrompt(VerifyString(answer, "message")); },
        [](const ErrorInfo& error) { VerifyAlert(error.Message); });
}

void CheckVertivication::CheckMessageVerify() {
    RpcRequester* requester = Requester();
    PlayerProxy* player = VerifyPlayer();
    if (!requester || !player) return;
    requester->Request(
        kTelInvokePath, Json{{"code", player->Code()}},
        [](const Json& answer) { VerifyPrompt(VerifyString(answer, "message")); },
        [](const ErrorInfo& error) { VerifyAlert(error.Message); });
}

void CheckVertivication::Logout() {
    RpcRequester* requester = Requester();
    if (!requester) return;
    platform::Ref<CheckVertivication> self = this;
    requester->Request(
        kLogoutPath, Json::object(),
        [self](const Json& answer) {
            ApplyTokenFields(answer);
            if (PlayerProxy* p = VerifyPlayer()) p->AlreadyLogin(false);
            if (self) self->_OnLogoutSuccess.Invoke();
        },
        [](const ErrorInfo& error) {
            VerifyAlert(platform::Format("Code: {0} Message: {1}.", error.Code, error.Message));
        });
}

void CheckVertivication::AccountLogOut() {
    RpcRequester* requester = Requester();
    if (!requester) return;
    platform::Ref<RpcRequester> carrier = requester;
    requester->Request(
        kLogoutPath, Json(),
        [carrier](const Json& answer) {
            ApplyTokenFields(answer);
            if (!carrier) return;
            carrier->GoToExitRoom(VerifyString(answer, "code"), "", VerifyString(answer, "message"), "-1", true);
        },
        [](const ErrorInfo& error) { VerifyAlert(error.Message); });
}

std::string CheckVertivication::BuildImgUrl(const std::string& url, const std::string& code) {
    std::string base = SharedInformationProxy::IsExist() ? SharedInformationProxy::Instance()->SpecificUri() : "";
    return base + "/api" + url + code;
}

void CheckVertivication::GetVerifyCode() {
    RpcRequester* requester = Requester();
    if (!requester) return;
    platform::Ref<CheckVertivication> self = this;
    requester->Request(
        kCaptchaPath, "GET", Json(), Json(),
        [self](const Json& answer) {
            std::string token = VerifyString(answer, "imgToken");
            if (PlayerProxy* p = VerifyPlayer()) p->Code(token);
            if (self) self->_OnCodeUpdate.Invoke(BuildImgUrl(VerifyString(answer, "imgUrl"), token));
        },
        [](const ErrorInfo& error) { VerifyAlert(error.Message); });
}

void CheckVertivication::CleanData() {
    if (LocalPushProxy::IsExist()) LocalPushProxy::Instance()->CancelPush();
    if (PlayerProxy* player = VerifyPlayer()) player->ClearCache();
    platform::PlayerPrefs::DeleteAll();
    if (SystemProxy::IsExist()) SystemProxy::Instance()->DeleteServiceData();
}
