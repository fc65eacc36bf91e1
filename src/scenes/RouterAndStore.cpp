/*
 * Creates scene objects, adds their components and joins them by listeners, so that a scene gets a
 * command router and, in the lobby, a purchase pipeline. Both router builders go through
 * BuildRouterAt, which loads the tables and binds the ticket-game navigation. The lobby builder
 * then adds the store objects and hands its callbacks to the purchase service last, once the
 * MoneyFlow they report to is wired. Nothing is remembered here between calls: a second build
 * creates a second set of objects.
 */
#include "scenes/RouterAndStore.h"

#include <memory>

#include "content/ShortCuter.h"
#include "foundation/assets/DelayShow.h"
#include "foundation/assets/GameNameParameter.h"
#include "hall/MachineEntry.h"
#include "lobby/CallerProxy.h"
#include "net/http/RpcRequester.h"
#include "net/http/WebRequestErrorLog.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Record.h"
#include "platform/services/Purchases.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneData.h"
#include "scenes/TicketGameScenes.h"
#include "slot/core/SlotMachineProxy.h"
#include "store/DepositSuccessAlert.h"
#include "store/MoneyFlow.h"
#include "store/MoneyFlowInit.h"

namespace scenes {

namespace {

// Fills a new table on each call, so routers don't share one. When the packaged data yields no
// object the result is null, and BuildRouterAt still builds the router with that null table.
std::shared_ptr<const GameNameParameter> RouterGameTable() {
    std::optional<platform::Json> data = PackagedJsonObject("parameters/GameNameParameter.json");
    if (!data) return nullptr;
    auto table = std::make_shared<GameNameParameter>();
    platform::FromJsonOverwrite(*data, *table);
    return table;
}

// Gives each requester a child object of its own, with its own transport and token refresh.
// BuildRpcRequester has to run before GetComponent, which would otherwise find no RpcRequester to
// refer to.
platform::Ref<RpcRequester> RouterRequester(platform::SceneObject& parent, const char* name) {
    platform::SceneObject* object = parent.CreateChild(name);
    BuildRpcRequester(*object);
    return platform::Ref<RpcRequester>(object->GetComponent<RpcRequester>());
}

CallerProxy* BuildRouterAt(platform::SceneObject& object) {
    auto* router = object.AddComponent<CallerProxy>();
    router->_GameNameParameter = RouterGameTable();
    router->_TicketGameParameter = TicketGameTable();
    // a ticket game's scene is loaded by the address its row names
    router->_OnOpenTicketGame.AddListener([](const std::string& address) {
        // A row with an empty address, or a scene without a ShortCuter, leaves the player where
        // they are.
        if (!address.empty() && ShortCuter::IsExist()) ShortCuter::Instance()->GoTo(address);
    });
    return router;
}

}  // namespace

CallerProxy* BuildLobbyRouterAndStore(bool plainSuccess) {
    platform::SceneObject* game = platform::SceneObject::Create("Game");
    CallerProxy* router = BuildRouterAt(*game->CreateChild("CallerProxy"));
    // The button hangs below the router, so its path is "/Game/CallerProxy/IAPButton"; renaming or
    // moving either object changes it.
    platform::SceneObject* button = router->sceneObject()->CreateChild(kPurchaseButton);
    router->iAP =
        platform::Ref<platform::services::PurchaseButton>(button->AddComponent<platform::services::PurchaseButton>());
    // A purchase the player starts now is a fresh one; only the store's redeliveries count as again.
    router->_OnClickIAPBtn.AddPersistentListener(router, &CallerProxy::IAPIsReconsumeState, int32_t{0});

    platform::SceneObject* order = platform::SceneObject::Create("MoneyFlowInit");
    auto* init = order->AddComponent<MoneyFlowInit>();
    init->_InitRpcRequester = RouterRequester(*order, "InitRequester");
    init->_CancelRpcRequester = RouterRequester(*order, "CancelRequester");

    platform::SceneObject* flowObject = platform::SceneObject::Create("MoneyFlow");
    auto* flow = flowObject->AddComponent<MoneyFlow>();
    flow->_RpcRequester = RouterRequester(*flowObject, "VerificationRequester");
    flow->_BalanceRpcRequester = RouterRequester(*flowObject, "BalanceRequester");
    // A purchase's success shows as an alert (or the scene's display); closing it frees the purchase queue.
    flow->RunDepositSuccess = true;
    // With false, _OpenDepositSucceed gets no listener here although RunDepositSuccess stays true,
    // so the caller has to bind a display, for instance on the MoneyFlow that SceneMoneyFlow
    // finds.
    if (plainSuccess) {
        auto* success = flowObject->AddComponent<DepositSuccessAlert>();
        flow->_OpenDepositSucceed.AddPersistentListener(success, &DepositSuccessAlert::Show);
    }

    // The wait overlay: a blocking panel shown once a purchase step has taken longer than its delay.
    platform::SceneObject* canvas = platform::SceneObject::Create("StoreCanvas");
    canvas->AddComponent<platform::Canvas>();
    platform::EnsureRectTransform(*canvas);
    platform::SceneObject* overlay = canvas->CreateChild(kPurchaseOverlay);
    platform::EnsureRectTransform(*overlay);
    overlay->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(0, 0, 0, 128));
    overlay->SetActive(false);
    // The timer sits on the MoneyFlow object, not on the overlay, which starts inactive and is
    // switched by the two listeners below. With the delay of 0.5 s, a step that ends after 0.3 s
    // shows no overlay.
    auto* delay = flowObject->AddComponent<DelayShow>();
    delay->delayTime = kPurchaseOverlayDelay;
    delay->_OnStartEvent.AddPersistentListener(overlay, [](platform::SceneObject& o) { o.SetActive(true); });
    delay->_OnEndEvent.AddPersistentListener(overlay, [](platform::SceneObject& o) { o.SetActive(false); });
    flow->_DelayShow = platform::Ref<DelayShow>(delay);

    platform::SceneObject* reports = platform::SceneObject::Create("WebRequestErrorLog");
    BuildRpcRequester(*reports);
    reports->AddComponent<WebRequestErrorLog>()->_RpcRequester =
        platform::Ref<RpcRequester>(reports->GetComponent<RpcRequester>());

    // The store's two reports reach the pipeline of the scene; purchases the store still holds come back.
    platform::Ref<MoneyFlow> target(flow);
    // Must follow the wiring above, because held purchases can come back through these callbacks.
    // They hold a Ref and test it, so a report that finds no MoneyFlow is dropped.
    platform::services::Purchases::Current().Initialize(
        [target](const platform::services::Product& product) {
            if (target) target->SuccedToConnectServer(product);
        },
        [target](const platform::services::Product& product, platform::services::PurchaseFailureReason reason) {
            if (target) target->FaliToConnectServer(product, reason);
        });
    return router;
}

// Asks the root objects only, in order, and returns the first match. It relies on
// BuildLobbyRouterAndStore creating "MoneyFlow" as a root; placed under a parent, it would not be
// found.
MoneyFlow* SceneMoneyFlow(platform::Scene& scene) {
    for (platform::SceneObject* root : scene.GetRootGameObjects())
        if (auto* flow = root->GetComponent<MoneyFlow>()) return flow;
    return nullptr;
}

// Unlike the lobby's router, this one gets no purchase button and no MoneyFlow.
CallerProxy* BuildGameRouter() {
    platform::SceneObject* manager = platform::SceneObject::Create("MGModuleManager");
    platform::SceneObject* proxy = manager->CreateChild("MGProxy");
    CallerProxy* router = BuildRouterAt(*proxy->CreateChild("CallerProxy"));
    router->_OnOpenLobby.AddPersistentListener(router, [](CallerProxy&) {
        if (ShortCuter::IsExist()) ShortCuter::Instance()->GoTo("lobby");
    });
    return router;
}

void BindGameEntry(CallerProxy& router, MachineEntry& entry) {
    // The cast selects the RandomEntry overload that takes the path string.
    router._OnGoToSlotsGame.AddPersistentListener(
        &entry, static_cast<void (MachineEntry::*)(const std::string&)>(&MachineEntry::RandomEntry));
}

// Neither router builder calls this, so a scene that needs the record has to call it as well.
void BuildEnteredMachine() {
    platform::SceneObject::Create("SlotMachineProxy")->AddComponent<SlotMachineProxy>();
}

}  // namespace scenes
