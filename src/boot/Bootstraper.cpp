/*
 * Drives the app from launch to its first real scene as a chain of coroutines. BootSequence raises
 * an event for each step and waits for the flag that reports it done; once a log-in is chosen,
 * _LoginAccount waits for the social and server log-ins and sets up push. LobbyLogin then sends
 * the device's details, its answer fills the player's state, and _LoginProcess holds the player at
 * the first-login, agreement and announcement panels. BootGoToWhere finally picks the destination
 * from the online status stored by that answer. RemoveLogin takes the flow back to the log-in
 * choice.
 */
#include "boot/Bootstraper.h"

#include <map>

#include "boot/AppleLoginProxy.h"
#include "boot/CheckVertivication.h"
#include "content/AssetBundleUrl.h"
#include "content/I18n.h"
#include "content/MultilanguageManager.h"
#include "events/rewards/timed/ActivityEventLockProxy.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "foundation/state/SystemProxy.h"
#include "lobby/PlayerTutorialInfoProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/app/Application.h"
#include "platform/app/Device.h"
#include "platform/app/Screen.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "services/FirebaseAnalyticsManager.h"
#include "services/FirebaseDynamicLinkProxy.h"
#include "services/GoogleMobileAdsManagerSingleton.h"
#include "services/GoogleSignInProxy.h"
#include "services/push/FirebaseProxy.h"
#include "services/social_network/FacebookProxy.h"
#include "social/championship/ChampionshipRankShowManager.h"

namespace {

using platform::Json;

// The boot always talks to the production server and bundles.
constexpr const char* kBootServerType = "prod";

std::string BootLoginType() {
    return SharedInformationProxy::IsExist() ? SharedInformationProxy::Instance()->LoginType() : std::string();
}

bool BootAlreadyLogin() {
    return PlayerProxy::IsExist() && PlayerProxy::Instance()->AlreadyLogin();
}

}  // namespace

void Bootstraper::Awake() {
    // Loads in the background get the most of each frame while the boot screen shows.
    platform::Application::setBackgroundLoadingPriority(platform::ThreadPriority::High);
    platform::Screen::setFullScreen(true);
    // A requester that is already set wins; the one on this object is only the fallback.
    if (!_requester) _requester = sceneObject()->GetComponent<RpcRequester>();
    _CheckVertivication = sceneObject()->GetComponent<CheckVertivication>();
}

void Bootstraper::Start() {
    _boot = StartCoroutine(BootSequence());
}

// Runs the sequence again from its first event. The flags are not reset here, so steps that have
// already reported done pass their waits at once, though their events are raised again.
void Bootstraper::ReStart() {
    StopCoroutine(_boot);
    _boot = StartCoroutine(BootSequence());
}

// The waits test a state, not a moment: a listener that sets its flag during the event itself,
// before the wait begins, is not missed.
platform::Routine Bootstraper::BootSequence() {
    _OnCatalogsUpdate.Invoke();
    co_await platform::WaitUntil{[this] { return _IsCatalogsInit; }};

    if (MultilanguageManager::IsExist()) MultilanguageManager::Instance()->Initialize();
    // The texts must be ready before the next events, whose listeners may show messages.
    co_await platform::WaitUntil{[] { return Mgl::I18n::isInit(); }};

    _OnStartGameEvent.Invoke();
    _OnGetCountryCode.Invoke();
    // The start, country and gate requests go out together and run side by side. The wait below
    // needs the country check and the start flag, in whichever order they come.
    _OnGateList.Invoke();
    if (GoogleMobileAdsManagerSingleton::IsExist()) GoogleMobileAdsManagerSingleton::Instance()->Initialize();
    co_await platform::WaitUntil{[this] { return _IsCheckCountry && _IsStart; }};

    if (SharedInformationProxy::IsExist()) SharedInformationProxy::Instance()->RpcServerString(kBootServerType);
    AssetBundleUrl::Bundle = kBootServerType;
    _OnSharedInformation.Invoke(kBootServerType);
    // Nothing is initialised while the maintenance check has not cleared the server; the server
    // type is already set by then.
    co_await platform::WaitUntil{[this] { return _IsNotMaintain; }};

    _OnInit.Invoke();
    co_await platform::WaitUntil{[this] { return _IsInit; }};

    _OnInitDone.Invoke();
    // The two events only tell the scene what to offer. Either way the sequence goes on once
    // _IsSelectLogin is set, so a returning player's path must set it too.
    if (BootAlreadyLogin()) {
        _OnAlreadyLogin.Invoke();
    } else {
        _OnFirstLogin.Invoke();
    }
    co_await platform::WaitUntil{[this] { return _IsSelectLogin; }};

    // One log-in routine at a time: a restart after an abandoned log-in finds one already waiting.
    StopCoroutine(_Coroutine);
    _Coroutine = StartCoroutine(_LoginAccount());
}

// Maps the log-in type to the value reported to analytics. "glix" and "playnow" both count as
// "guest"; an unknown or empty type gives "".
std::string Bootstraper::LoginAnalyticsValue(const std::string& loginType) {
    static const std::map<std::string, std::string> kValues = {
        {"glix", "guest"}, {"playnow", "guest"},     {"fb", "facebook"},
        {"line", "line"},  {"apple", "apple login"}, {"google", "google login"},
    };
    auto it = kValues.find(loginType);
    return it == kValues.end() ? std::string() : it->second;
}

platform::Routine Bootstraper::_LoginAccount() {
    // BootSequence has already waited for this flag, but RemoveLogin starts the routine with the
    // flag cleared, and then it parks here until a new choice is made.
    co_await platform::WaitUntil{[this] { return _IsSelectLogin; }};

    // Read after the wait, since the type belongs to the choice just made. It is kept for the
    // whole routine, as is firstOnDevice, which the analytics event needs after the log-in.
    const std::string loginType = BootLoginType();
    const std::string analytics = LoginAnalyticsValue(loginType);
    const bool firstOnDevice = !BootAlreadyLogin();
    if (firstOnDevice) {
        // The social log-ins start their service here; the service's success event sets the flag.
        if (loginType == "fb") {
            // Cleared before the service starts, so a success left over from an earlier attempt
            // can't satisfy the wait below. The other social branches do the same.
            _IsFBLogin = false;
            // Login may be called only once the Facebook SDK has been initialised.
            co_await platform::WaitUntil{[] { return FacebookProxy::IsInitializeFB(); }};
            if (FacebookProxy::IsExist()) {
                platform::Ref<Bootstraper> self = this;
                FacebookProxy::Instance()->Login([self] {
                    if (self) self->CancelFBBind();
                });
            }
            co_await platform::WaitUntil{[this] { return _IsFBLogin; }};
        } else if (loginType == "line") {
            // This branch calls no service, it just waits. The flag must be set after this reset,
            // or it is lost.
            _IsLineLogin = false;
            co_await platform::WaitUntil{[this] { return _IsLineLogin; }};
        } else if (loginType == "apple") {
            _IsAppleLogin = false;
            if (AppleLoginProxy::IsExist()) AppleLoginProxy::Instance()->SignInWithApple();
            co_await platform::WaitUntil{[this] { return _IsAppleLogin; }};
        } else if (loginType == "google") {
            _IsGoogleLogin = false;
            if (GoogleSignInProxy::IsExist()) GoogleSignInProxy::Instance()->GoogleSignIn();
            co_await platform::WaitUntil{[this] { return _IsGoogleLogin; }};
        }
    }

    // Every path meets here: guests and returning players skip the social step and wait for the
    // server log-in alone.
    co_await platform::WaitUntil{[this] { return _IsLogin; }};

    if (firstOnDevice) FirebaseAnalyticsManager::SendLogEvent("first_login", {{"first_login", analytics}});

    if (!SystemProxy::IsExist() || SystemProxy::Instance()->FireBaseToken().empty()) {
        // Started as a coroutine of its own, so the wait for a late push token doesn't hold up the
        // steps below.
        StartCoroutine(WarnWithoutPushToken());
    }

    _OnSavePushToken.Invoke();
    // Without a FirebaseProxy this wait and the next one count as done; otherwise a scene that
    // lacks it would never leave the boot. The token is saved before the topics are.
    co_await platform::WaitUntil{
        [] { return !FirebaseProxy::IsExist() || FirebaseProxy::Instance()->IsSavePushToken(); }};
    _OnSaveTopic.Invoke();
    co_await platform::WaitUntil{[] { return !FirebaseProxy::IsExist() || FirebaseProxy::Instance()->IsInitEnd(); }};

    _OnInitStart.Invoke();
}

platform::Routine Bootstraper::WarnWithoutPushToken() {
    co_await platform::WaitForSeconds{kPushTokenWaitSeconds};
    // A token that arrived meanwhile means the network is fine: no warning then.
    if (SystemProxy::IsExist() && !SystemProxy::Instance()->FireBaseToken().empty()) co_return;
    if (!WindowManager::IsExist()) co_return;
    // The alert's button loads the boot scene anew, which starts the whole sequence over.
    WindowManager::Instance()->Alert(MultilanguageManager::GetMultiLanguageData("NetworkError"),
                                     MultilanguageManager::GetMultiLanguageData("ok"),
                                     [] { platform::SceneManager::LoadScene("Boot"); });
}

// Undoes a log-in and offers the choice again. The flags are cleared before the new routine
// starts, so it stops at its first wait instead of running through on the old choice.
void Bootstraper::RemoveLogin() {
    _IsSelectLogin = false;
    _IsLogin = false;
    _IsFBLogin = false;
    if (PlayerProxy::IsExist()) {
        PlayerProxy::Instance()->AlreadyLogin(false);
        // Written at once, so that the next start doesn't take the player for logged in even if
        // the app is closed right away.
        PlayerProxy::Instance()->SaveDataImmediate();
    }
    StopCoroutine(_Coroutine);
    // Must come before the type is cleared on the next line, which would hide that Facebook was in
    // use.
    if (BootLoginType() == "fb" && FacebookProxy::IsExist()) FacebookProxy::Instance()->LogOut();
    if (SharedInformationProxy::IsExist()) SharedInformationProxy::Instance()->LoginType("");
    _Coroutine = StartCoroutine(_LoginAccount());
}

void Bootstraper::CancelFBBind() {
    if (FacebookProxy::IsExist()) FacebookProxy::Instance()->LogOut();
}

Json Bootstraper::LobbyLoginBody(const std::string& ip) {
    Json body = Json::object();
    // An unknown address is left out of the body instead of being sent as an empty string.
    if (!ip.empty()) body["ip"] = ip;
    body["mobileModel"] = platform::Device::deviceModel();
    body["osVersion"] = platform::Device::operatingSystem();
    return body;
}

void Bootstraper::LobbyLogin() {
    if (!_requester) {
        Debug::LogError("[Bootstraper] no requester on the object");
        return;
    }
    std::string ip = SystemProxy::IsExist() ? SystemProxy::Instance()->IpAddr() : std::string();
    // The answer can come after the scene has changed, so both callbacks test this Ref before they
    // touch the object.
    platform::Ref<Bootstraper> self = this;
    _requester->Request(
        kLobbyLoginPath, LobbyLoginBody(ip),
        [self](const Json& answer) {
            if (self) self->OnLobbyLoginAnswer(answer);
        },
        [self](const ErrorInfo& error) {
            if (self) self->OnLobbyLoginError(error);
        });
}

void Bootstraper::OnLobbyLoginError(const ErrorInfo& error) {
    if (_requester) _requester->ShowErrorAndGoToExitRoom(error, "noNetWork", true);
}

// Copies the answer into the game's state field by field. Fields are optional: one that is absent
// or of the wrong type is passed over, so a partial answer still lets the log-in go on.
void Bootstraper::OnLobbyLoginAnswer(const Json& answer) {
    if (!answer.is_object()) return;
    // Leaves the target untouched unless the key holds a real boolean, so the value it had before
    // the call serves as the default.
    auto flagOf = [&answer](const char* key, bool& target) {
        auto it = answer.find(key);
        if (it != answer.end() && it->is_boolean()) target = it->get<bool>();
    };
    // The pointer leads into the answer itself and is valid only as long as the answer is; callers
    // copy the text out.
    auto textOf = [&answer](const char* key) -> const Json* {
        auto it = answer.find(key);
        return it != answer.end() && it->is_string() ? &*it : nullptr;
    };
    PlayerProxy* player = PlayerProxy::IsExist() ? PlayerProxy::Instance() : nullptr;

    if (_CheckVertivication) {
        flagOf("showPannel", _CheckVertivication->isFirstLogin);
        // Reset first, so a missing key means no agreement is needed. isFirstLogin gets no such
        // reset and keeps its former value when "showPannel" is absent.
        _CheckVertivication->isNeedToAgree = false;
        flagOf("isNeedToAgree", _CheckVertivication->isNeedToAgree);
    }
    std::string url;
    if (const Json* text = textOf("useRegulationsUrl")) url = text->get<std::string>();

    bool rookie = false;
    auto rookieStatus = answer.find("rookieStatus");
    if (rookieStatus != answer.end() && rookieStatus->is_object()) {
        auto step = rookieStatus->find("rookieCurrentStep");
        // Just the integer 2 marks a rookie; 1, 3 or the text "2" do not.
        rookie = step != rookieStatus->end() && step->is_number_integer() && AnswerValue::Of<int64_t>(*step) == 2;
    }
    if (player) {
        if (const Json* status = textOf("onlineStatus")) player->onlineStatus(status->get<std::string>());
        // Comes after the server's status so that it wins: "lobby" with rookie step 2 is stored as
        // "rookie", and BootGoToWhere then opens the rookie scene.
        if (rookie) player->onlineStatus("rookie");
        if (const Json* type = textOf("onlineType")) {
            // These numbers are the cases of the switch in BootGoToWhere, so the two must change
            // together. An unknown type keeps the game type already stored.
            static const std::map<std::string, int32_t> kGameTypes = {{"slot", 0}, {"bet", 1}, {"fish", 2}};
            auto it = kGameTypes.find(type->get<std::string>());
            if (it != kGameTypes.end()) player->GetGameType(it->second);
        }
    }
    std::string nickname;
    if (const Json* text = textOf("nickname")) nickname = text->get<std::string>();

    CheckVertivication::ApplyRealtimeTopics(answer);

    if (const Json* uid = textOf("uid"); uid && player) {
        // The id is set first because the steps that follow, here and below, work for the player
        // now known.
        player->Id(uid->get<std::string>());
        player->LoadLink();
        if (FirebaseDynamicLinkProxy::IsExist()) FirebaseDynamicLinkProxy::Instance()->CreateMyLink();
    }
    if (player) {
        // Starts from the stored value, which is therefore written back unchanged when the answer
        // lacks the key.
        bool today = player->IsTodayFirstLogin();
        flagOf("isTodayFirstLogin", today);
        player->IsTodayFirstLogin(today);
    }
    // The championship ranks, merged into the player's stored record (read again: the uid is now known).
    if (ChampionshipRankShowManager::IsExist()) {
        ChampionshipRankShowManager::Instance()->LoadData();
        ChampionshipRankShowManager::Instance()->SetChampionshipRankData(answer);
    }
    if (auto locks = answer.find("accessRestrictInfo"); locks != answer.end()) {
        ActivityEventLockProxy::SetActivityEventLockDatas(*locks);
    }
    if (auto tutorials = answer.find("playerTutorialInfo");
        tutorials != answer.end() && PlayerTutorialInfoProxy::IsExist()) {
        PlayerTutorialInfoProxy::SetPlayerTutorialInfoDatas(*tutorials);
    }

    FirebaseAnalyticsManager::SendLogEvent("existedplayer_login", {});
    StartCoroutine(_LoginProcess(url, "playnow", nickname));
}

// The strings are taken by value because the coroutine outlives the caller: references to
// OnLobbyLoginAnswer's locals would dangle after the first wait.
platform::Routine Bootstraper::_LoginProcess(std::string url, std::string loginType, std::string nickName) {
    CheckVertivication* check = _CheckVertivication.get();
    // Raised before the panels, so that the rookie content can load while the player is still
    // reading them.
    if (PlayerProxy::IsExist() && PlayerProxy::Instance()->onlineStatus() == "rookie") _OnPreLoadRookieEvent.Invoke();
    if (check && check->isFirstLogin) _OnIsFirstLogin.Invoke(nickName);
    // Each of the three gates raises its event if its flag is set and then waits until the flag is
    // cleared elsewhere. A missing CheckVertivication opens them all. The member is read anew
    // after each wait, since the local pointer could be stale by then.
    co_await platform::WaitUntil{[this] { return !_CheckVertivication || !_CheckVertivication->isFirstLogin; }};

    if (_CheckVertivication && _CheckVertivication->isNeedToAgree) _OnNeedToAgree.Invoke(url, loginType);
    co_await platform::WaitUntil{[this] { return !_CheckVertivication || !_CheckVertivication->isNeedToAgree; }};

    if (_CheckVertivication && _CheckVertivication->IsShowAnnouncement) _OnWaitGoToLobby.Invoke();
    co_await platform::WaitUntil{[this] { return !_CheckVertivication || !_CheckVertivication->IsShowAnnouncement; }};

    if (PlayerProxy::IsExist()) {
        PlayerProxy::Instance()->PlayerRedDotData().chatRoom = false;
        // Kept for the next start, which then logs in again without asking.
        PlayerProxy::Instance()->AlreadyLogin(true);
        PlayerProxy::Instance()->SaveDataImmediate();
    }
    _OnNoWaitGoToLobby.Invoke();
}

// Chooses the destination from the online status. A status with an underscore, such as "a_1",
// means a game, and the stored game type picks the entry: 0 machine, 1 table room, 2 fish.
// "rookie" opens the rookie scene. An empty status, "lobby", "offline" or any other word without
// an underscore ends in the lobby.
void Bootstraper::BootGoToWhere() {
    PlayerProxy* player = PlayerProxy::IsExist() ? PlayerProxy::Instance() : nullptr;
    const std::string status = player ? player->onlineStatus() : std::string();
    if (player && status != "lobby" && status != "offline" && !status.empty()) {
        if (status.find('_') != std::string::npos) {
            switch (player->GetGameType()) {
                case 0:
                    _MachinEntry.Invoke();
                    break;
                case 1:
                    _OnTableRoomEntry.Invoke();
                    break;
                case 2:
                    _OnFishMachineEntry.Invoke();
                    break;
                default:
                    break;
            }
            return;
        }
        if (status == "rookie") {
            _OnGoToRookie.Invoke();
            return;
        }
    }
    if (player) {
        // Cleared before the lobby event, so its listeners don't find the machine, seat or table
        // of an earlier game. The game and rookie paths return above and keep this record.
        PlayerProxy::PlayerMachineInfo& machine = player->GetPlayerMachineInfo();
        machine.GameId = "";
        machine.Number = 0;
        machine.GroupId = "";
        machine.SeatNumber = 0;
        machine.TableId = "";
    }
    _OnGoToLobby.Invoke();
}
