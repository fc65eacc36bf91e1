#include "scenes/LobbyGameList.h"

#include <memory>

#include "foundation/core/JsonValueCheck.h"
#include "lobby/LobbyGameEntranceItem.h"
#include "lobby/LobbyMiddleLayout.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneData.h"

namespace scenes {

namespace {

std::shared_ptr<const GamePlatformParameter> LobbyListGameTable() {
    auto table = std::make_shared<GamePlatformParameter>();
    std::optional<platform::Json> data = PackagedJsonObject("parameters/GamePlatformParameter.json");
    if (!data) return table;
    for (const platform::Json& row :
         JsonValueCheck::GetArray<platform::Json>(*data, "_GamePlatformParameterInformation")
             .value_or(std::vector<platform::Json>{})) {
        if (!row.is_object()) continue;
        GamePlatformParameterInformation entry;
        entry.GameId = JsonValueCheck::GetString(row, "GameId");
        entry.GameName = JsonValueCheck::GetString(row, "GameName");
        entry.MainGameBundleName = JsonValueCheck::GetString(row, "MainGameBundleName");
        table->_GamePlatformParameterInformation.push_back(std::move(entry));
    }
    return table;
}

std::shared_ptr<const LobbyPlatformParameter> LobbyListLobbyTable() {
    auto table = std::make_shared<LobbyPlatformParameter>();
    std::optional<platform::Json> data = PackagedJsonObject("parameters/LobbyPlatformParameter.json");
    if (!data) return table;
    for (const platform::Json& row :
         JsonValueCheck::GetArray<platform::Json>(*data, "_LobbyPlatformParameterInformation")
             .value_or(std::vector<platform::Json>{})) {
        if (!row.is_object()) continue;
        LobbyPlatformParameterInformation entry;
        entry.GameId = JsonValueCheck::GetString(row, "GameId");
        entry.MainGameBundleName = JsonValueCheck::GetString(row, "MainGameBundleName");
        table->_LobbyPlatformParameterInformation.push_back(std::move(entry));
    }
    return table;
}

// A tile: a button with its game's name; the tap goes to the tile's component.
platform::SceneObject* MakeLobbyTile(platform::SceneObject& root, const std::string& templateName,
                                     const std::string& gameId) {
    // The tiles stand side by side in the order they are made (the hot tile first), left to right.
    float x = -560.0f;
    for (int i = 0; i < root.transform()->childCount(); ++i) {
        platform::Transform* child = root.transform()->GetChild(i);
        if (!child->sceneObject()->destroyRequested()) x += 190.0f;
    }
    platform::SceneObject* tile = root.CreateChild(gameId);
    bool hot = templateName == "Pnl_HotGame";
    platform::RectTransform* rect = platform::EnsureRectTransform(*tile);
    rect->setSizeDelta(hot ? platform::Vector2{180, 200} : platform::Vector2{180, 160});
    rect->setAnchoredPosition({x, 0.0f});
    auto* button = tile->AddComponent<platform::Button>();
    button->setTargetGraphic(tile->AddComponent<platform::Image>());
    tile->AddComponent<platform::Text>();
    BuildButtonLabel(*tile, hot ? "Hot: " + gameId : gameId);
    platform::SceneObject* target = tile;
    if (hot) {
        tile->AddComponent<LobbyHotPanel>();
        button->onClick().AddListener([ref = platform::Ref<platform::SceneObject>(target)] {
            if (ref)
                if (auto* panel = ref->GetComponent<LobbyHotPanel>()) panel->OnClick();
        });
    } else {
        tile->AddComponent<LobbyGameEntranceItem>();
        button->onClick().AddListener([ref = platform::Ref<platform::SceneObject>(target)] {
            if (ref)
                if (auto* item = ref->GetComponent<LobbyGameEntranceItem>()) item->OnClick();
        });
    }
    return tile;
}

}  // namespace

void BuildLobbyGameList(platform::SceneObject& canvas) {
    platform::SceneObject* object = canvas.CreateChild(kLobbyMiddleLayout);
    platform::EnsureRectTransform(*object)->setAnchoredPosition({0.0f, -200.0f});
    auto* layout = object->AddComponent<LobbyMiddleLayout>();
    layout->_GamePlatformParameter = LobbyListGameTable();
    layout->_LobbyPlatformParameter = LobbyListLobbyTable();
    platform::SceneObject* root = object->CreateChild(kLobbyGameEntranceRoot);
    layout->rctLayout = platform::Ref<platform::RectTransform>(platform::EnsureRectTransform(*root));
    layout->GameEntranceRoot = platform::Ref<platform::SceneObject>(root);
    layout->_MakeTile = MakeLobbyTile;

    platform::SceneObject* tabs = platform::SceneObject::Create("LobbyTabAPIRequest");
    auto* request = tabs->AddComponent<LobbyTabAPIRequest>();
    platform::SceneObject* slot = tabs->CreateChild("SlotRequester");
    BuildRpcRequester(*slot);
    request->_RpcRequesters.push_back({"slot", platform::Ref<RpcRequester>(slot->GetComponent<RpcRequester>())});
    for (eLobbyTab tab : {eLobbyTab::eSlot, eLobbyTab::eEvent, eLobbyTab::eMission, eLobbyTab::eProperty}) {
        request->_OnStateEvents.emplace_back();
        request->_OnStateEvents.back().State = tab;
    }
    request->_OnStateEvents[0].OnPassDataEvent.AddPersistentListener(layout, &LobbyMiddleLayout::SetRpcRequester);
    // A reload asks for the list again.
    platform::Ref<LobbyTabAPIRequest> requester(request);
    layout->_OnReloadGameListEvent.AddListener([requester] {
        if (requester) requester->GetTabRequestClick("slot");
    });
    request->_StartTab = "slot";
}

}  // namespace scenes
