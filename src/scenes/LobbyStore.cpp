#include "scenes/LobbyStore.h"

#include "foundation/effects/PrefabObjectPool.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/PoolTemplates.h"
#include "scenes/RpcRequesterPrefab.h"
#include "store/MainStoreUI_Despoit.h"

namespace scenes {

namespace {

platform::Button* LobbyStoreButton(platform::SceneObject& object, platform::Vector2 size, platform::Vector2 at) {
    platform::RectTransform* rect = platform::EnsureRectTransform(object);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    auto* button = object.AddComponent<platform::Button>();
    button->setTargetGraphic(object.AddComponent<platform::Image>());
    return button;
}

// A row template: its price as text, and a buy button. Each clone runs this again, so its button buys
// its own row's product.
void BuildDepositRow(platform::SceneObject& object) {
    platform::EnsureRectTransform(object)->setSizeDelta({700, 100});
    auto* row = object.AddComponent<MainStoreUI_Despoit_Item>();
    auto* price = object.AddComponent<platform::Text>();
    row->_priceStrEvent.AddPersistentListener(price, [](platform::Text& t, const std::string& p) { t.setText(p); });
    platform::Button* buy = LobbyStoreButton(*object.CreateChild(kDepositBuyButton), {200, 90}, {300.0f, 0.0f});
    BuildButtonLabel(*buy->sceneObject(), "Buy");
    platform::Ref<MainStoreUI_Despoit_Item> target(row);
    buy->onClick().AddListener([target] {
        if (target) target->Click();
    });
}

}  // namespace

void BuildLobbyStore(platform::SceneObject& canvas) {
    platform::SceneObject* tabObject = canvas.CreateChild(kDepositTab);
    platform::EnsureRectTransform(*tabObject)->setSizeDelta({900, 600});
    auto* tab = tabObject->AddComponent<MainStoreUI_Despoit>();
    platform::SceneObject* requester = tabObject->CreateChild("ProductListRequester");
    BuildRpcRequester(*requester);
    tab->_RpcRequester = platform::Ref<RpcRequester>(requester->GetComponent<RpcRequester>());
    platform::SceneObject* layout = tabObject->CreateChild(kDepositProductLayout);
    platform::EnsureRectTransform(*layout)->setSizeDelta({700, 500});
    auto* column = layout->AddComponent<platform::VerticalLayoutGroup>();
    column->setSpacing(10);
    column->setChildControlWidth(false);
    column->setChildControlHeight(false);
    column->setChildForceExpandHeight(false);
    tab->ProductLayout = platform::Ref<platform::SceneObject>(layout);
    // The row templates, one plain and one highlighted, in the tab's own pool.
    platform::SceneObject* poolObject = tabObject->CreateChild("RowPool");
    auto* pool = poolObject->AddComponent<PrefabObjectPool>();
    for (const std::string& name : {tab->NormalBuy, tab->HotBuy})
        AddPoolTemplate(poolObject->transform(), name, BuildDepositRow);
    tab->_PrefabObjectPool = platform::Ref<PrefabObjectPool>(pool);
    platform::SceneObject* loading = tabObject->CreateChild("LoadingWaitPanel");
    platform::EnsureRectTransform(*loading);
    loading->SetActive(false);
    tab->LoadingWaitPanel = platform::Ref<platform::SceneObject>(loading);
    // The close button hides the tab.
    platform::Button* close = LobbyStoreButton(*tabObject->CreateChild("CloseButton"), {90, 90}, {420.0f, 260.0f});
    BuildButtonLabel(*close->sceneObject(), "X");
    platform::Ref<MainStoreUI_Despoit> target(tab);
    close->onClick().AddListener([target] {
        if (!target) return;
        target->ClosePanel();
        target->sceneObject()->SetActive(false);
    });
    tabObject->SetActive(false);

    platform::Button* open = LobbyStoreButton(*canvas.CreateChild(kLobbyStoreButton), {200, 90}, {500.0f, 300.0f});
    BuildButtonLabel(*open->sceneObject(), "Store");
    open->onClick().AddListener([target] {
        if (!target) return;
        // The open store stands above the rest of the lobby: its own button and the game list would
        // otherwise cover its close button and rows.
        target->transform()->SetAsLastSibling();
        target->sceneObject()->SetActive(true);
        target->OpenPanel();
    });
}

}  // namespace scenes
