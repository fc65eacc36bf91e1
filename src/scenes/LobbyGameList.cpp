#include "scenes/LobbyGameList.h"

#include <cstdio>

#include <memory>
#include <utility>

#include "foundation/assets/GameNameParameter.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/effects/GameObjectSubPool.h"
#include "hall/ActivityDynamicLoadController.h"
#include "hall/MechActivityItem.h"
#include "lobby/LobbyGameEntranceItem.h"
#include "lobby/LobbyMiddleLayout.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/LobbyTickers.h"
#include "scenes/MachineActivityScenes.h"
#include "scenes/PoolTemplates.h"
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

// A tile's caption: its game's name in the game-name table over its id, or the id alone for a game the
// table does not name (the platform table's row names the scene a game plays in, which several games share).
std::string LobbyTileCaption(const std::string& gameId) {
    static const std::shared_ptr<const GameNameParameter> games =
        PackagedParameter<GameNameParameter>("parameters/GameNameParameter.json");
    if (games)
        for (const auto& row : games->_GameNameParameterInformation)
            if (row.GameId == gameId) return row.GameName.empty() ? gameId : row.GameName + "\n" + gameId;
    return gameId;
}

// The height of the activity marks' strip at a tile's top, which the caption leaves free.
constexpr float kLobbyTileMarkHeight = kLobbyTileMarkStripHeight;

// The height of the jackpot ticker's strip at a tile's bottom (see BuildLobbyTileTicker).
constexpr float kLobbyTileTickerHeight = 18.0f;

// A tile's caption: between the marks' strip and the ticker's, shrunk to fit (a name that is one word is
// never broken), so that its id does not run over the jackpot.
platform::Text* BuildLobbyTileCaption(platform::SceneObject& tile) {
    platform::Text* caption = BuildButtonLabel(tile, "");
    caption->rectTransform()->setOffsetMax({0, -kLobbyTileMarkHeight});
    caption->rectTransform()->setOffsetMin({0, kLobbyTileTickerHeight});
    caption->setResizeTextMinSize(8);
    caption->setResizeTextMaxSize(22);
    return caption;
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

// The machine-group activity marks of a tile, one per activity type, hidden until the tile's row (or a
// pushed start) names their type; each shows its type and the seconds left.
void BuildLobbyTileMarks(platform::SceneObject& tile) {
    for (MechTypeEnum type : {MechTypeEnum::dart, MechTypeEnum::team, MechTypeEnum::tier}) {
        platform::SceneObject* object = tile.CreateChild(std::string(kLobbyTileMechMark) + MechTypeName(type));
        // a strip along the tile's top, above its caption
        platform::RectTransform* rect = platform::EnsureRectTransform(*object);
        rect->setAnchorMin({0, 1});
        rect->setAnchorMax({kLobbyTileMarkWidth, 1});
        rect->setPivot({0.5f, 1.0f});
        rect->setOffsetMin({0, -kLobbyTileMarkHeight});
        rect->setOffsetMax({0, 0});
        auto* mark = object->AddComponent<MechActivityItem>();
        mark->_MechTypeEnum = type;
        auto* text = object->AddComponent<platform::Text>();
        text->setFontSize(16);
        text->setColor(platform::Color::FromBytes(150, 20, 20));
        text->setResizeTextForBestFit(true);
        text->setResizeTextMinSize(8);
        text->setResizeTextMaxSize(16);
        text->setAlignment(platform::TextAnchor::MiddleCenter);
        text->setRaycastTarget(false);
        mark->_ObjectTrue.AddPersistentListener(object, [](platform::SceneObject& o) { o.SetActive(true); });
        mark->_ObjectFalse.AddPersistentListener(object, [](platform::SceneObject& o) { o.SetActive(false); });
        // the time left as a clock, hours first ("tier 1:00:00"): a count of seconds does not read
        mark->_mechremainingEvent.AddPersistentListener(text, [type](platform::Text& t, int32_t seconds) {
            const int32_t left = seconds > 0 ? seconds : 0;
            t.setText(MechTypeName(type) + " " +
                      platform::Format("{0}:{1:D2}:{2:D2}", left / 3600, left / 60 % 60, left % 60));
        });
        object->SetActive(false);
    }
}

// The dimmed covers of a tile whose game the player may not enter: one for a premium-only game without
// membership, one for a room outside the game's rooms. They take no taps (the tile's button is locked).
void BuildLobbyTileLocks(platform::SceneObject& tile, LobbyGameEntranceItem& item) {
    for (auto [name, mask] :
         {std::pair{kLobbyTilePremiumLock, &item._OnPremiumMask}, std::pair{kLobbyTileRoomLock, &item._OnRoomMask}}) {
        platform::SceneObject* cover = tile.CreateChild(name);
        platform::RectTransform* rect = platform::EnsureRectTransform(*cover);
        rect->setAnchorMin({0, 0});
        rect->setAnchorMax({1, 1});
        rect->setSizeDelta({0, 0});
        auto* image = cover->AddComponent<platform::Image>();
        image->setColor(platform::Color::FromBytes(0, 0, 0, 110));
        image->setRaycastTarget(false);
        mask->AddPersistentListener(cover, [](platform::SceneObject& o, bool shown) { o.SetActive(shown); });
        cover->SetActive(false);
    }
}

// The heart-time count-down of a tile: a strip above its jackpot, shown while the game's heart time runs.
void BuildLobbyTileHeartTime(platform::SceneObject& tile, LobbyGameEntranceItem& item) {
    platform::SceneObject* panel = CreateLobbyTileStrip(tile, kLobbyTileHeartTime, 18, 34, 0);
    auto* text = panel->AddComponent<platform::Text>();
    text->setFontSize(12);
    text->setColor(platform::Color::FromBytes(200, 30, 90));
    text->setAlignment(platform::TextAnchor::MiddleCenter);
    text->setRaycastTarget(false);
    item._HeartTimePnl = platform::Ref<platform::SceneObject>(panel);
    item._HeartTime.AddPersistentListener(panel, [](platform::SceneObject& o, int32_t seconds) {
        o.SetActive(true);
        char shown[16];
        std::snprintf(shown, sizeof shown, "%d:%02d", seconds / 60, seconds % 60);
        o.GetComponent<platform::Text>()->setText(shown);
    });
    panel->SetActive(false);
}

// The game list's filter scales a tile to nothing and back; a hidden tile also leaves the list's layout.
void BindLobbyTileVisable(platform::SceneObject& tile, platform::Ref<platform::Transform>& scaled,
                          platform::Vector3& origin, Event<>& shown, Event<>& hidden) {
    scaled = platform::Ref<platform::Transform>(tile.transform());
    origin = {1, 1, 1};  // the list's tiles stand at their full size
    shown.AddPersistentListener(&tile, [](platform::SceneObject& o) { o.SetActive(true); });
    hidden.AddPersistentListener(&tile, [](platform::SceneObject& o) { o.SetActive(false); });
}

// The template of an ordinary (or the tutorial game's) tile: a button captioned with its game, the
// activity marks, and the place where the game's activity object would be loaded. The tap goes to the
// tile's component.
void BuildLobbyTile(platform::SceneObject& tile) {
    platform::RectTransform* rect = platform::EnsureRectTransform(tile);
    rect->setSizeDelta({180, 160});
    auto* button = tile.AddComponent<platform::Button>();
    button->setTargetGraphic(tile.AddComponent<platform::Image>());
    // the name of the game's scene that the tile's row gives, kept for what reads it; the caption below
    // shows the tile's name and id, so that this one is not drawn over it
    tile.AddComponent<platform::Text>()->setEnabled(false);
    platform::Text* caption = BuildLobbyTileCaption(tile);
    auto* item = tile.AddComponent<LobbyGameEntranceItem>();
    item->_button = platform::Ref<platform::Button>(button);
    item->_SetGameID.AddPersistentListener(
        caption, [](platform::Text& t, const std::string& id) { t.setText(LobbyTileCaption(id)); });
    BuildLobbyTileMarks(tile);
    BuildLobbyTileTicker(tile, *item);
    BuildLobbyTileHeartTime(tile, *item);
    BuildLobbyTileLocks(tile, *item);
    item->_OnInitialEvent.AddPersistentListener(item, &LobbyGameEntranceItem::SetMechInfoData);
    platform::SceneObject* loaderObject = tile.CreateChild(kLobbyTileActivityObject);
    // over the whole tile: the object it loads places itself on the tile
    platform::RectTransform* loaderRect = platform::EnsureRectTransform(*loaderObject);
    loaderRect->setAnchorMin({0, 0});
    loaderRect->setAnchorMax({1, 1});
    loaderRect->setOffsetMin({0, 0});
    loaderRect->setOffsetMax({0, 0});
    auto* loader = loaderObject->AddComponent<ActivityDynamicLoadController>();
    loader->_MechInfoData._currentLocationType = "Lobby";
    BindLobbyActivityObject(*loaderObject);
    item->_BundleController = platform::Ref<ActivityDynamicLoadController>(loader);
    button->onClick().AddListener([ref = platform::Ref<LobbyGameEntranceItem>(item)] {
        if (ref) ref->LoadBundleName();
    });
    BindLobbyTileVisable(tile, item->ScaleObject, item->OriginScale, item->_OnVisableEvent, item->_OnInVisableEvent);
}

// The template of the hot tile: a button captioned "Hot" above its game (on one line with the game's
// name the caption shrank to a few pixels).
void BuildLobbyHotTile(platform::SceneObject& tile) {
    platform::RectTransform* rect = platform::EnsureRectTransform(tile);
    rect->setSizeDelta({180, 200});
    auto* button = tile.AddComponent<platform::Button>();
    button->setTargetGraphic(tile.AddComponent<platform::Image>());
    // the name of the game's scene that the tile's row gives, kept for what reads it; the caption below
    // shows the tile's name and id, so that this one is not drawn over it
    tile.AddComponent<platform::Text>()->setEnabled(false);
    platform::Text* caption = BuildLobbyTileCaption(tile);
    auto* panel = tile.AddComponent<LobbyHotPanel>();
    panel->_SetGameID.AddPersistentListener(
        caption, [](platform::Text& t, const std::string& id) { t.setText("Hot\n" + LobbyTileCaption(id)); });
    button->onClick().AddListener([ref = platform::Ref<LobbyHotPanel>(panel)] {
        if (ref) ref->LoadBundleName();
    });
    BindLobbyTileVisable(tile, panel->ScaleObject, panel->OriginScale, panel->_OnVisableEvent,
                         panel->_OnInVisableEvent);
}

// The scene pool lends the tile templates; a lobby that has no scene pool yet gets one.
void BuildLobbyTilePool(const LobbyMiddleLayout& layout) {
    platform::SceneObject* holder = platform::SceneObject::Create(kLobbyTilePool);
    AddPoolTemplate(holder->transform(), layout.HotGameObject, BuildLobbyHotTile);
    AddPoolTemplate(holder->transform(), layout.GameEntranceObject, BuildLobbyTile);
    AddPoolTemplate(holder->transform(), layout.TutorialGameEntranceObject, BuildLobbyTile);
    holder->AddComponent<GameObjectSubPool>()->setSubPools({platform::Ref<platform::SceneObject>(holder)});
    if (!GameObjectPool::IsExist()) platform::SceneObject::Create("GameObjectPool")->AddComponent<GameObjectPool>();
}

}  // namespace

void BuildLobbyGameList(platform::SceneObject& canvas) {
    // The list's view: a masked window over the tiles that a finger drags sideways (with a spring at
    // its ends); tiles outside it are not drawn and take no taps.
    platform::SceneObject* object = canvas.CreateChild(kLobbyMiddleLayout);
    platform::RectTransform* viewRect = platform::EnsureRectTransform(*object);
    viewRect->setSizeDelta({kLobbyListRight - kLobbyListLeft, kLobbyListHeight});
    viewRect->setAnchoredPosition({(kLobbyListLeft + kLobbyListRight) / 2, kLobbyListTop - kLobbyListHeight / 2});
    // the mask's shape only: it catches no taps of its own (a drag starts on a tile and reaches the list
    // through it), so that what lies under the list's free places keeps its taps, as before it had a mask
    auto* viewImage = object->AddComponent<platform::Image>();
    viewImage->setColor(platform::Color::FromBytes(0, 0, 0, 0));
    viewImage->setRaycastTarget(false);
    object->AddComponent<platform::Mask>()->setShowMaskGraphic(false);
    auto* layout = object->AddComponent<LobbyMiddleLayout>();
    layout->_GamePlatformParameter = LobbyListGameTable();
    layout->_LobbyPlatformParameter = LobbyListLobbyTable();
    platform::SceneObject* root = object->CreateChild(kLobbyGameEntranceRoot);
    platform::RectTransform* rootRect = platform::EnsureRectTransform(*root);
    layout->rctLayout = platform::Ref<platform::RectTransform>(rootRect);
    layout->GameEntranceRoot = platform::Ref<platform::SceneObject>(root);
    // The tiles stand in columns of four in list order (the hot tile first), top down and then the next
    // column to the right; tiles hidden by the filter leave no gap. The content hangs from the view's
    // left edge and is as wide as its columns.
    rootRect->SetLayout({0, 1}, {0, 1}, {0, 1}, {0, 0}, {kLobbyTileWidth, kLobbyListHeight});
    auto* grid = root->AddComponent<platform::GridLayoutGroup>();
    grid->setCellSize({kLobbyTileWidth, kLobbyTileHeight});
    grid->setSpacing({kLobbyTileGap, kLobbyTileGap});
    grid->setStartAxis(platform::GridLayoutGroup::Axis::Vertical);
    grid->setConstraint(platform::GridLayoutGroup::Constraint::FixedRowCount);
    grid->setConstraintCount(kLobbyListRows);
    grid->setChildAlignment(platform::TextAnchor::UpperLeft);
    root->AddComponent<platform::ContentSizeFitter>()->setHorizontalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = object->AddComponent<platform::ScrollRect>();
    scroll->setContent(rootRect);
    scroll->setViewport(viewRect);
    scroll->setVertical(false);
    scroll->setMovementType(platform::ScrollRect::MovementType::Elastic);
    layout->_OnOpenSlotLayOutEvent.AddPersistentListener(
        layout, [](LobbyMiddleLayout& list, bool) { list.GameEntranceRootUpdate(); });
    BuildLobbyTilePool(*layout);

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
