#include "scenes/BootScene.h"

#include "boot/Bootstraper.h"
#include "boot/CheckCountryCode.h"
#include "boot/CheckVertivication.h"
#include "boot/GateManager.h"
#include "content/AddressableCatalogsUpdater.h"
#include "content/ShortCuter.h"
#include "foundation/state/SharedInformationProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/RpcRequesterPrefab.h"
#include "services/push/FirebaseProxy.h"

namespace scenes {

namespace {

constexpr const char* kBootGuestLoginType = "playnow";
constexpr const char* kBootLobbyAddress = "lobby";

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
    boot->_OnInitStart.AddPersistentListener(check, &CheckVertivication::InitLogin, true);
    check->_OnLoginSuccess.AddPersistentListener(boot, &Bootstraper::LobbyLogin);
    boot->_OnNoWaitGoToLobby.AddPersistentListener(boot, &Bootstraper::BootGoToWhere);
    boot->_OnGoToLobby.AddPersistentListener(boot, [](Bootstraper&) {
        if (ShortCuter::IsExist()) ShortCuter::Instance()->BootGoToLobby(kBootLobbyAddress);
    });

    // A log-in completed before on this device: the stored type is reused without asking.
    boot->_OnAlreadyLogin.AddPersistentListener(boot, &Bootstraper::IsSelectLogin);
    boot->_OnAlreadyLogin.AddPersistentListener(boot, &Bootstraper::IsLogin);

    // The log-in choice: the guest log-in needs nothing more than its type.
    platform::SceneObject* panel = canvas.CreateChild(kBootLoginPanel);
    platform::EnsureRectTransform(*panel);
    panel->SetActive(false);
    platform::SceneObject* guest = panel->CreateChild(kBootGuestButton);
    platform::EnsureRectTransform(*guest)->setSizeDelta({320, 96});
    auto* button = guest->AddComponent<platform::Button>();
    button->setTargetGraphic(guest->AddComponent<platform::Image>());
    boot->_OnFirstLogin.AddPersistentListener(panel, [](platform::SceneObject& o) { o.SetActive(true); });
    platform::Ref<Bootstraper> driver = boot;
    platform::Ref<platform::SceneObject> choice = panel;
    button->onClick().AddListener([driver, choice] {
        if (SharedInformationProxy::IsExist()) {
            SharedInformationProxy::Instance()->LoginType(kBootGuestLoginType);
            SharedInformationProxy::Instance()->Save();
        }
        if (choice) choice->SetActive(false);
        if (!driver) return;
        driver->IsSelectLogin();
        driver->IsLogin();
    });
}

}  // namespace scenes
