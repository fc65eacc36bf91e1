#include "services/social_network/FacebookProxy.h"

#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SystemProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneManager.h"
#include "platform/services/SocialAppEvents.h"
#include "platform/services/SocialLogin.h"
#include "platform/store/Credentials.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/Format.h"
#include "services/push/LocalPushProxy.h"

namespace {

platform::services::SocialSdk& FacebookSdk() {
    return platform::services::SocialSdk::Current();
}

const std::vector<std::string> kFacebookReadPermissions = {"public_profile", "email"};

RpcRequester* FacebookRequester() {
    return SystemProxy::IsExist() ? SystemProxy::Instance()->RpcRequester() : nullptr;
}

// The answer's "status" when it is a whole number; none otherwise.
std::optional<int64_t> FacebookStatus(const platform::Json& answer) {
    auto it = answer.find("status");
    if (it == answer.end() || !it->is_number_integer()) return std::nullopt;
    return AnswerValue::Of<int64_t>(*it);
}

FacebookChangeInfo FacebookReadChange(const platform::Json& account) {
    FacebookChangeInfo info;
    if (!account.is_object()) return info;
    info.nickName = JsonValueCheck::GetString(account, "nickname");
    info.pic = JsonValueCheck::GetString(account, "pic");
    // a number the account leaves out, or that does not read, is the record's none
    AnswerValue::Keep(account, "chip", info.chip);
    AnswerValue::Keep(account, "pCoin", info.pCoin);
    AnswerValue::Keep(account, "lv", info.lv);
    AnswerValue::Keep(account, "vip", info.vip);
    AnswerValue::Keep(account, "ticket", info.ticket);
    return info;
}

}  // namespace

// ---- queries ----

bool FacebookProxy::IsInitialized() {
    return FacebookSdk().IsInitialized();
}

bool FacebookProxy::IsLoggedIn() {
    return FacebookSdk().IsLoggedIn();
}

std::optional<platform::Json> FacebookProxy::PairsOf(const char* caller, const std::vector<platform::Json>& list) {
    if (list.size() % 2 != 0) {
        Debug::LogError(platform::Format("[ERROR]{0} params input count error, count:{1}", caller, list.size()));
        return std::nullopt;
    }
    platform::Json parameters = platform::Json::object();
    for (size_t i = 0; i + 1 < list.size(); i += 2) {
        const platform::Json& key = list[i];
        parameters[key.is_string() ? key.get<std::string>() : key.dump()] = list[i + 1];
    }
    return parameters;
}

void FacebookProxy::FBEvent(const std::string& eventName, float valueToSum, const std::vector<platform::Json>& list) {
    auto parameters = PairsOf("FBEvent", list);
    if (!parameters || !IsInitialized() || !IsLoggedIn()) return;
    platform::services::SocialAppEvents::Current().LogAppEvent(
        eventName, valueToSum, list.empty() ? std::nullopt : std::optional<platform::Json>(*parameters));
}

void FacebookProxy::FBEvent(const std::string& eventName, float valueToSum, const ParameterSet& detailEventDic) {
    if (!IsInitialized()) return;
    // an empty set is an event without parameters
    platform::services::SocialAppEvents::Current().LogAppEvent(
        eventName, valueToSum,
        detailEventDic.set.empty() ? std::nullopt : std::optional<platform::Json>(detailEventDic.set));
}

void FacebookProxy::FBLogPurchase(float valueToSum, const std::string& code, const std::vector<platform::Json>& list) {
    auto parameters = PairsOf("FBLogPurchase", list);
    if (!parameters || !IsInitialized() || !IsLoggedIn()) return;
    platform::services::SocialAppEvents::Current().LogPurchase(valueToSum, code, *parameters);
}

void FacebookProxy::FBLogPurchase(const platform::services::Product& product) {
    if (!IsInitialized() || !IsLoggedIn()) return;
    const std::string code = product.metadata.isoCurrencyCode == "NT" ? "TWD" : product.metadata.isoCurrencyCode;
    platform::services::SocialAppEvents::Current().LogPurchase(
        // a price beyond a float's range is logged as none
        AnswerValue::Float(product.metadata.localizedPrice).value_or(0.0f), code,
        platform::Json{
            {"fb_platform", "android"}, {"mygame_purchased_item", product.definitionId}, {"purchase_currency", code}});
}

std::string FacebookProxy::Token() {
    auto token = FacebookSdk().CurrentAccessToken();
    return token ? token->tokenString : std::string();
}

std::string FacebookProxy::Id() {
    auto token = FacebookSdk().CurrentAccessToken();
    return token ? token->userId : std::string();
}

bool FacebookProxy::IsInitializeFB() {
    if (!IsInitialized()) return false;
    if (IsLoggedIn() && Token().empty()) return false;
    return true;
}

std::string FacebookProxy::FBLoginState() const {
    return _currentState >= 0 ? _StateLoginEvent[static_cast<size_t>(_currentState)].State : std::string();
}

void FacebookProxy::FBLoginState(const std::string& name) {
    if (name == FBLoginState() && _currentState >= 0) return;
    for (size_t i = 0; i < _StateLoginEvent.size(); ++i) {
        if (_StateLoginEvent[i].State == name) {
            _currentState = static_cast<int>(i);
            return;
        }
    }
    Debug::LogError("[FacebookProxy] no log-in state named " + name);
}

void FacebookProxy::RaiseCurrentState(const FacebookLoginInfo& info) {
    if (_currentState < 0) return;
    _StateLoginEvent[static_cast<size_t>(_currentState)].OnEvent.Invoke(info);
}

// ---- the SDK ----

void FacebookProxy::Start() {
    StartSdk();
}

void FacebookProxy::OnApplicationPause(bool paused) {
    if (!paused) StartSdk();
}

void FacebookProxy::StartSdk() {
    auto& sdk = FacebookSdk();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
    } else {
        sdk.Init([] { FacebookSdk().ActivateApp(); });
    }
}

bool FacebookProxy::_ResultSuccess(const std::string& error, bool cancelled) {
    if (!error.empty() || cancelled) {
        _OnCancelled.Invoke();
        if (_cancelFun) _cancelFun();
        return false;
    }
    return true;
}

// ---- log-in and log-out ----

void FacebookProxy::Login(FBCancelCallBack cancel) {
    _cancelFun = std::move(cancel);
    auto& sdk = FacebookSdk();
    if (!sdk.IsInitialized()) return;
    if (sdk.IsLoggedIn()) {
        _OnFBLogin.Invoke();
        return;
    }
    platform::Ref<FacebookProxy> self = this;
    sdk.LogInWithReadPermissions(kFacebookReadPermissions, [self](const platform::services::SocialLoginResult& r) {
        if (!self) return;
        // A result without a token is no log-in either.
        if (!self->_ResultSuccess(r.accessToken ? r.error : std::string("no access token"), r.cancelled)) return;
        self->_fbAk = r.accessToken->tokenString;
        self->_fbId = r.accessToken->userId;
        self->_OnFBLogin.Invoke();
    });
}

void FacebookProxy::FBLogOut() {
    if (FacebookSdk().IsLoggedIn()) FacebookSdk().LogOut();
}

void FacebookProxy::FBDataClean() {
    _fbId.clear();
    _fbAk.clear();
}

void FacebookProxy::LogOut() {
    FBLogOut();
    FBDataClean();
}

void FacebookProxy::FBDisconnect() {
    if (LocalPushProxy::IsExist()) LocalPushProxy::Instance()->CancelPush();
    // The account's records are cleared before the stores are emptied, so that the clearing's own save
    // leaves nothing behind.
    if (PlayerProxy::IsExist()) PlayerProxy::Instance()->ClearCache();
    if (SystemProxy::IsExist()) SystemProxy::Instance()->DeleteServiceData();
    platform::PlayerPrefs::DeleteAll();
    platform::PlayerPrefs::Save();
    // The tokens live in the credential store: the player's presence ends there too.
    platform::Credentials::DeleteAll();
    platform::Credentials::Save();
}

void FacebookProxy::ClickLogout() {
    RpcRequester* requester = FacebookRequester();
    if (!requester) return;
    platform::Ref<FacebookProxy> self = this;
    requester->Request(
        kUnConnectPath, platform::Json::object(),
        [self](const platform::Json&) {
            if (!self) return;
            self->LogOut();
            self->_OnFBLogoutEvent.Invoke(FacebookLogout{});
            self->FBDisconnect();
            platform::SceneManager::LoadScene("Boot", platform::LoadSceneMode::Single);
        },
        [](const ErrorInfo&) {});
}

// ---- the server log-in by social id ----

void FacebookProxy::doFBLoginAPI(const std::string& status, const std::string& fbId, const std::string& fbAk) {
    _fbId = fbId;
    _fbAk = fbAk;
    _OnToken.Invoke("Begin Login");
    RpcRequester* requester = FacebookRequester();
    if (!requester) return;
    platform::Ref<FacebookProxy> self = this;
    requester->Request(
        kLoginPath, platform::Json{{"fbId", fbId}, {"fbAk", fbAk}},
        [self, status](const platform::Json& answer) {
            if (self) self->OnLoginAnswer(status, answer);
        },
        [self](const ErrorInfo&) {
            if (self) self->LogOut();
        });
}

void FacebookProxy::OnLoginAnswer(const std::string& status, const platform::Json& answer) {
    _OnToken.Invoke("Run Login Call Back");
    auto code = FacebookStatus(answer);
    if (!code) return;
    try {
        if (*code == 0) {
            // The chip balance the log-in leaves out, or that does not read, is the one held; a class
            // that does not read is the connected one this success gives (as the record says below).
            FacebookLoginInfo info;
            if (PlayerProxy::IsExist()) info.chip = PlayerProxy::Instance()->Chip();
            info.class1 = 1;
            auto success = answer.find("success");
            if (success != answer.end() && success->is_object()) {
                info.uid = JsonValueCheck::GetString(*success, "uid");
                info.nickName = JsonValueCheck::GetString(*success, "nickname");
                info.pic = JsonValueCheck::GetString(*success, "pic");
                AnswerValue::Keep(*success, "class1", info.class1);
                AnswerValue::Keep(*success, "getFbChip", info.getFbChip);
                AnswerValue::Keep(*success, "chip", info.chip);
            }
            if (PlayerProxy::IsExist()) PlayerProxy::Instance()->class1(1);
            FBLoginState(status);
            _OnToken.Invoke("Invoke");
            RaiseCurrentState(info);
        } else if (*code == 1) {
            auto change = answer.find("change");
            if (change != answer.end() && change->is_object()) {
                FacebookLoginChg chg;
                chg.oldData = FacebookReadChange(change->value("old", platform::Json()));
                chg.newData = FacebookReadChange(change->value("new", platform::Json()));
                _OnFBLoginChgEvent.Invoke(chg);
            }
            FBLogOut();
        } else if (*code == 2) {
            std::string text = MultilanguageManager::GetMultiLanguageData("03-01-5001");
            _OnFBLoginErrEvent.Invoke(FacebookLoginErr{text});
            if (WindowManager::IsExist()) WindowManager::Instance()->Alert(text);
            LogOut();
        } else if (*code == 3) {
            std::string text = MultilanguageManager::GetMultiLanguageData("accountBlocked") +
                               " uid : " + JsonValueCheck::GetString(answer, "msg");
            _OnFBLoginErrEvent.Invoke(FacebookLoginErr{text});
            if (WindowManager::IsExist())
                WindowManager::Instance()->Alert(text, MultilanguageManager::GetMultiLanguageData("contactUs"));
            LogOut();
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("[FacebookProxy] the log-in answer does not read: ") + e.what());
    }
}

void FacebookProxy::LoginChg() {
    RpcRequester* requester = FacebookRequester();
    if (!requester) return;
    platform::Ref<FacebookProxy> self = this;
    requester->Request(
        kLoginChangePath, platform::Json{{"fbId", _fbId}, {"fbAk", _fbAk}},
        [self](const platform::Json& answer) {
            if (self) self->OnLoginChangeAnswer(answer);
        },
        [](const ErrorInfo&) {});
}

void FacebookProxy::OnLoginChangeAnswer(const platform::Json& answer) {
    auto code = FacebookStatus(answer);
    if (!code || *code != 0) return;
    // Whatever the SDK answers, the boot logs in afresh.
    FacebookSdk().LogInWithReadPermissions(kFacebookReadPermissions, [](const platform::services::SocialLoginResult&) {
        platform::SceneManager::LoadScene("Boot", platform::LoadSceneMode::Single);
    });
}

// ---- other operations ----

void FacebookProxy::Initialize() {
    // The SDK's access token stays inside the log-in requests: it is not handed to the progress texts,
    // whose listeners show and log them.
}

void FacebookProxy::ChangeName() {
    if (PlayerProxy::IsExist()) PlayerProxy::Instance()->class1(1);
    FBLoginState("Info");
    FacebookLoginInfo info;
    info.pic = "https://graph.facebook.com/4/picture?width=320&height=320";
    RaiseCurrentState(info);
}

void FacebookProxy::Invite() {
    auto& sdk = FacebookSdk();
    if (!sdk.IsInitialized() || !sdk.IsLoggedIn()) return;
    sdk.AppRequest("Come play Tolvaria !!", _titleStr, {});
}

void FacebookProxy::SetAdvertiserTrackingEnabled(bool enabled) {
    FacebookSdk().SetAdvertiserTrackingEnabled(enabled);
}

// ---- developer operations ----

void FacebookProxy::LoginTest() {
    auto& sdk = FacebookSdk();
    if (!sdk.IsInitialized() || sdk.IsLoggedIn()) return;
    platform::Ref<FacebookProxy> self = this;
    sdk.LogInWithReadPermissions({"public_profile", "email", "user_friends"},
                                 [self](const platform::services::SocialLoginResult& r) {
                                     if (self && self->_ResultSuccess(r.error, r.cancelled))
                                         self->_OnToken.Invoke("Login is success");
                                 });
}

void FacebookProxy::LogoutTest() {
    FacebookSdk().LogOut();
    _OnToken.Invoke("FB is logout");
}

void FacebookProxy::SendFBMessage() {
    platform::Ref<FacebookProxy> self = this;
    FacebookSdk().API("/me/friends", "GET", [self](const platform::services::SocialGraphResult& r) {
        if (self) self->GetAllFriendsDone(r.error, r.rawResult);
    });
}

void FacebookProxy::GetAllFriendsDone(const std::string& error, const std::string& rawResult) {
    _OnToken.Invoke(error.empty() ? rawResult : error);
}
