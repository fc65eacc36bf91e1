#include "scenes/BootScene.h"

#include "boot/AppleLoginProxy.h"
#include "boot/BootReloadPref.h"
#include "boot/Bootstraper.h"
#include "boot/CheckCountryCode.h"
#include "boot/CheckVertivication.h"
#include "boot/GateManager.h"
#include "content/AddressableCatalogsUpdater.h"
#include "content/ShortCuter.h"
#include "fish/net/FishMachineEntry.h"
#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "hall/MachineEntry.h"
#include "lobby/PlayerTutorialInfoProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/AccountPanelsScene.h"
#include "scenes/ButtonLabel.h"
#include "scenes/PlayerSceneBuilders.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneData.h"
#include "services/FirebaseDynamicLinkProxy.h"
#include "services/GoogleSignInProxy.h"
#include "services/push/FirebaseProxy.h"
#include "services/social_network/FacebookProxy.h"
#include "slot/core/GameEntryProxy.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ServerPlatformBackend.h"

namespace scenes {

namespace {

constexpr const char* kBootGuestLoginType = "playnow";
constexpr const char* kBootLobbyAddress = "lobby";

// A log-in button of the choice panel: it hides the panel, stores the log-in type and tells the
// driver a type was picked. For the guest that completes the choice; the platform log-ins complete it
// through their proxies' success events.
// The buttons stand in a column, the guest's on top.
platform::Button* BootLoginButton(platform::SceneObject& panel, int row, const char* name, const char* caption,
                                  const char* loginType, Bootstraper* boot, bool completesChoice) {
    platform::SceneObject* o = panel.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*o);
    rect->setSizeDelta({320, 96});
    rect->setAnchoredPosition({0, 180.0f - 120.0f * static_cast<float>(row)});
    auto* button = o->AddComponent<platform::Button>();
    button->setTargetGraphic(o->AddComponent<platform::Image>());
    BuildButtonLabel(*o, caption);
    platform::Ref<Bootstraper> driver = boot;
    platform::Ref<platform::SceneObject> choice = &panel;
    std::string type = loginType;
    button->onClick().AddListener([driver, choice, type, completesChoice] {
        if (SharedInformationProxy::IsExist()) {
            SharedInformationProxy::Instance()->LoginType(type);
            SharedInformationProxy::Instance()->Save();
        }
        if (choice) choice->SetActive(false);
        if (!driver) return;
        driver->IsSelectLogin();
        if (completesChoice) driver->IsLogin();
    });
    return button;
}

void BootGoToScene(const std::string& scene) {
    if (!scene.empty() && ShortCuter::IsExist()) ShortCuter::Instance()->GoTo(scene);
}

// The road back into the fish table the player left: the server still holds his seat and names it in
// his online status, so the entry asks for that table's game and room again and its answer loads the
// table's scene. A status that names no table, an entry refused, or an answer that names no scene to
// load (once the request has ended) lead to the lobby.
class BootFishReturn : public platform::Component {
  public:
    platform::Ref<FishMachineEntry> entry;
    platform::Ref<FishReconnectProxy> reconnect;

    void Return() {
        if (!entry || !reconnect) {
            BootGoToScene(kBootLobbyAddress);
            return;
        }
        routed_ = false;
        reconnect->CheckReconnect();
        if (!entry->_IsFishMacEntry) {
            Debug::LogError("[Boot] the fish table the player left cannot be asked for again; on to the lobby");
            BootGoToScene(kBootLobbyAddress);
            return;
        }
        StartCoroutine(AfterTheAnswer());
    }
    void Routed() { routed_ = true; }

  private:
    platform::Routine AfterTheAnswer() {
        // the requester ends every request with its answer, its error or its own time-out
        co_await platform::WaitWhile{[this] { return entry && entry->_IsFishMacEntry; }};
        if (routed_) co_return;
        Debug::LogError("[Boot] the fish table's entry answer names no table scene; on to the lobby");
        BootGoToScene(kBootLobbyAddress);
    }

    bool routed_ = false;
};

void BuildBootFishReturn(Bootstraper& boot, const std::shared_ptr<const GameNameParameter>& games) {
    platform::SceneObject* root = platform::SceneObject::Create("FishMachineEntry");
    BuildRpcRequester(*root);
    auto* entry = root->AddComponent<FishMachineEntry>();
    entry->_rpcRequester = platform::Ref<RpcRequester>(root->GetComponent<RpcRequester>());
    entry->_GameNameParameter = games;
    auto* reconnect = root->AddComponent<FishReconnectProxy>();
    reconnect->_FishMachineEntry = platform::Ref<FishMachineEntry>(entry);
    auto* back = root->AddComponent<BootFishReturn>();
    back->entry = entry;
    back->reconnect = reconnect;
    boot._OnFishMachineEntry.AddPersistentListener(back, &BootFishReturn::Return);
    entry->_enteringFromBoot.AddPersistentListener(back, [](BootFishReturn& b, const std::string& scene) {
        b.Routed();
        BootGoToScene(scene);
    });
    entry->_enterError.AddPersistentListener(back, [](BootFishReturn& b, const ErrorInfo&) {
        b.Routed();
        BootGoToScene(kBootLobbyAddress);
    });
}

// The road back into the slot machine the player left: the driver's machine-entry event enters it again,
// its entry answer goes on with the game entry (no scene change yet), whose last roll chooses the scene
// to load. A machine that cannot be entered leads to the lobby, and so does a bet table (no bet table
// game is played in this client); the fish table has its own road.
void BuildBootReconnect(Bootstraper& boot, BootReloadPref& reload) {
    MachineEntry* machineEntry = BuildMachineEntry(false);
    platform::SceneObject* object = platform::SceneObject::Create("GameEntryProxy");
    BuildRpcRequester(*object);
    auto* gameEntry = object->AddComponent<GameEntryProxy>();
    gameEntry->_RpcRequester = object->GetComponent<RpcRequester>();
    auto* platformData = platform::SceneObject::Create("ServerPlatformBackend")->AddComponent<ServerPlatformBackend>();
    reload._ServerPlatformBackend = platformData;
    auto* reconnect = platform::SceneObject::Create("ReconnectProxy")->AddComponent<ReconnectProxy>();
    reconnect->_MachineEntry = machineEntry;
    reconnect->_GameNameParameter = machineEntry->_GameNameParameter;
    reconnect->_ServerPlatformBackend = platformData;

    boot._MachinEntry.AddPersistentListener(reconnect, &ReconnectProxy::CheckReconnect);
    boot._OnTableRoomEntry.AddPersistentListener(&boot, [](Bootstraper&) {
        Debug::LogError("[Boot] the player left a bet table, which this client does not play; on to the lobby");
        BootGoToScene(kBootLobbyAddress);
    });
    BuildBootFishReturn(boot, machineEntry->_GameNameParameter);
    machineEntry->_enteringFromBoot.AddPersistentListener(gameEntry,
                                                          [](GameEntryProxy& e, const std::string&) { e.GameEntry(); });
    machineEntry->_enterError.AddPersistentListener(
        machineEntry, [](MachineEntry&, const ErrorInfo&) { BootGoToScene(kBootLobbyAddress); });
    gameEntry->_OnGameEntry.AddPersistentListener(reconnect, &ReconnectProxy::GoToReconnectScene);
    reconnect->_GoToScene.AddPersistentListener(
        reconnect, [](ReconnectProxy&, const std::string& scene) { BootGoToScene(scene); });
}

}  // namespace

void BuildBootDriver(platform::SceneObject& root, platform::SceneObject& canvas) {
    BuildRpcRequester(root);
    auto* catalogs = root.AddComponent<AddressableCatalogsUpdater>();
    catalogs->_rpc = platform::Ref<RpcRequesterBase>(root.GetComponent<RpcRequester>());
    auto* country = root.AddComponent<CheckCountryCode>();
    auto* gate = root.AddComponent<GateManager>();
    auto* check = root.AddComponent<CheckVertivication>();
    auto* push = root.AddComponent<FirebaseProxy>();
    auto* boot = root.AddComponent<Bootstraper>();

    // The steps and the flags their done events set.
    boot->_OnCatalogsUpdate.AddPersistentListener(catalogs, &AddressableCatalogsUpdater::AddressableCatalogsUpdate);
    catalogs->_OnFinishLoad.AddPersistentListener(boot, &Bootstraper::IsCatalogsInit);
    boot->_OnGetCountryCode.AddPersistentListener(country, &CheckCountryCode::GetUserCountryCode);
    country->_OnCheckCountry.AddPersistentListener(boot, &Bootstraper::IsCheckCountry);
    boot->_OnGateList.AddPersistentListener(gate, &GateManager::GetGateList);
    gate->_OnGateRecvEvent.AddPersistentListener(boot, &Bootstraper::IsStart);
    boot->_OnSharedInformation.AddPersistentListener(gate, &GateManager::CheckServerInfo);
    gate->_OnServerCheckEvent.AddPersistentListener(boot, &Bootstraper::IsNotMaintain);
    boot->_OnInit.AddPersistentListener(check, &CheckVertivication::InitReg);
    check->_OnInitReg.AddPersistentListener(boot, &Bootstraper::IsInit);
    boot->_OnSavePushToken.AddPersistentListener(push, &FirebaseProxy::savePushToken);
    boot->_OnSaveTopic.AddPersistentListener(push, &FirebaseProxy::saveTopic);
    // An own account typed in this run logs in with its name and password; every other log-in (and an own
    // account kept from an earlier run) is the fast log-in.
    boot->_OnInitStart.AddPersistentListener(check, [](CheckVertivication& c) {
        const bool typed = SharedInformationProxy::IsExist() &&
                           SharedInformationProxy::Instance()->LoginType() == "glix" && PlayerProxy::IsExist() &&
                           !PlayerProxy::Instance()->LoginTmpAccountName().empty();
        c.InitLogin(!typed);
    });
    // The uid is known from the server log-in on: the services reload their records under its prefix.
    auto* reload = root.AddComponent<BootReloadPref>();
    check->_OnLoginSuccess.AddPersistentListener(reload, &BootReloadPref::ReloadAllData);
    check->_OnLoginSuccess.AddPersistentListener(boot, &Bootstraper::LobbyLogin);
    boot->_OnNoWaitGoToLobby.AddPersistentListener(boot, &Bootstraper::BootGoToWhere);
    boot->_OnGoToLobby.AddPersistentListener(boot, [](Bootstraper&) {
        if (ShortCuter::IsExist()) ShortCuter::Instance()->BootGoToLobby(kBootLobbyAddress);
    });

    BuildBootReconnect(*boot, *reload);

    // A log-in completed before on this device: the stored type is reused without asking.
    boot->_OnAlreadyLogin.AddPersistentListener(boot, &Bootstraper::IsSelectLogin);
    boot->_OnAlreadyLogin.AddPersistentListener(boot, &Bootstraper::IsLogin);

    // The lobby log-in hands the tutorial list over to this service; the invite-link service keeps its
    // own root object, which survives the scene loads (a child would go with the boot scene's root).
    root.AddComponent<PlayerTutorialInfoProxy>();
    auto* links = platform::SceneObject::Create("FirebaseDynamicLinkProxy")->AddComponent<FirebaseDynamicLinkProxy>();
    // the product's link domain, page, picture host and store ids are deployment settings
    if (auto parameter = SceneParameter<DynamicLinkParameter>("DynamicLinkParameter"))
        links->ApplyParameter(*parameter);

    // The platform log-ins: success completes the choice, a failure or cancel returns to the choice.
    auto* facebook = root.AddComponent<FacebookProxy>();
    auto* google = root.AddComponent<GoogleSignInProxy>();
    auto* apple = root.AddComponent<AppleLoginProxy>();
    facebook->_OnFBLogin.AddPersistentListener(boot, &Bootstraper::IsFBLogin);
    facebook->_OnFBLogin.AddPersistentListener(boot, &Bootstraper::IsLogin);
    facebook->_OnCancelled.AddPersistentListener(boot, &Bootstraper::CancelFBLogin);
    google->_OnLoginEvent.AddPersistentListener(boot, &Bootstraper::IsGoogleSignIn);
    google->_OnLoginEvent.AddPersistentListener(boot, &Bootstraper::IsLogin);
    google->_OnErrorEvent.AddPersistentListener(boot, &Bootstraper::CancelGoogleLogin);
    apple->_OnLoginEvent.AddPersistentListener(boot, &Bootstraper::IsAppleLogin);
    apple->_OnLoginEvent.AddPersistentListener(boot, &Bootstraper::IsLogin);
    apple->_OnErrorEvent.AddPersistentListener(boot, &Bootstraper::CancelAppleLogin);

    // The log-in choice, shown to a device that never logged in (and again after a cancelled log-in).
    platform::SceneObject* panel = canvas.CreateChild(kBootLoginPanel);
    platform::EnsureRectTransform(*panel);
    panel->SetActive(false);
    BootLoginButton(*panel, 0, kBootGuestButton, "Play as guest", kBootGuestLoginType, boot, true);
    BootLoginButton(*panel, 1, kBootFacebookButton, "Facebook", "fb", boot, false);
    BootLoginButton(*panel, 2, kBootGoogleButton, "Google", "google", boot, false);
    platform::Button* appleButton = BootLoginButton(*panel, 3, kBootAppleButton, "Apple", "apple", boot, false);
    // Sign in with Apple is offered only where the platform has it.
    apple->_OnSupportEvent.AddPersistentListener(appleButton->sceneObject(),
                                                 [](platform::SceneObject& o, bool on) { o.SetActive(on); });
    auto show = [](platform::SceneObject& o) { o.SetActive(true); };
    boot->_OnFirstLogin.AddPersistentListener(panel, show);
    facebook->_OnCancelled.AddPersistentListener(panel, show);
    google->_OnErrorEvent.AddPersistentListener(panel, show);
    apple->_OnErrorEvent.AddPersistentListener(panel, show);

    BuildBootAccountPanels(root, canvas, *panel, boot, check);
}

}  // namespace scenes
