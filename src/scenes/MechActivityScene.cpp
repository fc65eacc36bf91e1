/*
 * Creates the scene objects behind the mech activity and connects the proxy's events to the alert
 * window and the scene shortcuts. BuildMechActivityProxy makes the proxy with those two listeners.
 * BuildSlotMechActivity starts from it and adds the chat, the dart board, the parameter tables and
 * the start steps.
 */
#include "scenes/MechActivityScene.h"

#include <string>

#include "content/ShortCuter.h"
#include "foundation/dialogs/WindowManager.h"
#include "hall/DartBoardProxy.h"
#include "hall/MechActivityProxy.h"
#include "hall/SimpleChatProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneData.h"

namespace scenes {

MechActivityProxy* BuildMechActivityProxy() {
    auto* proxy = platform::SceneObject::Create(kMechActivityProxy)->AddComponent<MechActivityProxy>();
    // The reload message: its button reloads the game.
    proxy->_WindowAlertMsg.AddPersistentListener(proxy, [](MechActivityProxy& p, const std::string& text) {
        // With no window manager the message is dropped, and the reload it offers with it.
        if (!WindowManager::IsExist()) return;
        // The button may be pressed after the proxy is destroyed, so the callback keeps a Ref and
        // tests it instead of capturing p.
        platform::Ref<MechActivityProxy> target(&p);
        WindowManager::Instance()->Alert(text, [target] {
            if (target) target->ClickGoBtn();
        });
    });
    proxy->_enteringFromGame.AddPersistentListener(proxy, [](MechActivityProxy&, const std::string& scene) {
        // An empty scene name is ignored.
        if (!scene.empty() && ShortCuter::IsExist()) ShortCuter::Instance()->GoTo(scene);
    });
    return proxy;
}

MechActivityProxy* BuildSlotMechActivity() {
    MechActivityProxy* proxy = BuildMechActivityProxy();
    platform::SceneObject* chatObject = platform::SceneObject::Create(kSimpleChatProxy);
    // Must precede the GetComponent below, which looks the requester up on this same object.
    BuildRpcRequester(*chatObject);
    auto* chat = chatObject->AddComponent<SimpleChatProxy>();
    chat->_RpcRequester = chatObject->GetComponent<RpcRequester>();
    platform::SceneObject::Create("DartBoardProxy")->AddComponent<DartBoardProxy>();
    // the team and tier tables: the start, end, leave and change texts and the requests the start waits for
    proxy->_TeamInfoParameter = PackagedParameter<TeamInfoParameter>("parameters/TeamInfoParameter.json");
    // Tiers reuse the team table's type; only the file differs.
    proxy->_TierInfoParameter = PackagedParameter<TeamInfoParameter>("parameters/TierInfoParameter.json");
    // Only registered here; the three steps wait for _OnStart to be raised.
    proxy->_OnStart.AddPersistentListener(proxy, &MechActivityProxy::SetMechDataByInitial);
    proxy->_OnStart.AddPersistentListener(proxy, &MechActivityProxy::InitialInGameMechGroup);
    proxy->_OnStart.AddPersistentListener(proxy, &MechActivityProxy::RegisterNewTrigger);
    return proxy;
}

}  // namespace scenes
