#include "scenes/LobbyStore.h"

#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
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

// A row: its price as text, and a buy button.
MainStoreUI_Despoit_Item* MakeDepositRow(platform::SceneObject& layout, const std::string& templateName) {
    int shown = 0;
    for (int i = 0; i < layout.transform()->childCount(); ++i)
        if (!layout.transform()->GetChild(i)->sceneObject()->destroyRequested()) ++shown;
    platform::SceneObject* object = layout.CreateChild(templateName);
    platform::EnsureRectTransform(*object)->setAnchoredPosition({0.0f, 200.0f - 110.0f * static_cast<float>(shown)});
    auto* row = object->AddComponent<MainStoreUI_Despoit_Item>();
    auto* price = object->AddComponent<platform::Text>();
    row->_priceStrEvent.AddPersistentListener(price, [](platform::Text& t, const std::string& p) { t.setText(p); });
    platform::Button* buy = LobbyStoreButton(*object->CreateChild(kDepositBuyButton), {200, 90}, {300.0f, 0.0f});
    BuildButtonLabel(*buy->sceneObject(), "Buy");
    platform::Ref<MainStoreUI_Despoit_Item> target(row);
    buy->onClick().AddListener([target] {
        if (target) target->Click();
    });
    return row;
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
    platform::EnsureRectTransform(*layout);
    tab->ProductLayout = platform::Ref<platform::SceneObject>(layout);
    platform::SceneObject* loading = tabObject->CreateChild("LoadingWaitPanel");
    platform::EnsureRectTransform(*loading);
    loading->SetActive(false);
    tab->LoadingWaitPanel = platform::Ref<platform::SceneObject>(loading);
    tab->_MakeRow = MakeDepositRow;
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
        target->sceneObject()->SetActive(true);
        target->OpenPanel();
    });
}

}  // namespace scenes
