/*
 * Builds the lobby's leaderboard, rank lists, competitions and rewarded ad button out of code, and
 * adds each scene's platform services and the boot's consent step. Each builder creates a panel,
 * puts the controllers on it and joins their events to texts, so a click asks a manager or proxy
 * for data and the answer comes back as events that fill the widgets. List rows come from pooled
 * templates: the scroll list gives a row its index, and the row then fetches its own record. The
 * rank lists and competitions open through download gates. The event router and the competition
 * intermediary are looked up only while building, so they must exist before the lobby part runs.
 */
#include "scenes/RankingsScene.h"

#include <memory>
#include <string>
#include <vector>

#include "boot/Bootstraper.h"
#include "content/MultilanguageManager.h"
#include "foundation/assets/ActiveEvent.h"
#include "foundation/assets/GameNameParameter.h"
#include "foundation/assets/TextWidth.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/effects/PrefabPool.h"
#include "foundation/widgets/DynamicPageController.h"
#include "foundation/widgets/DynamicScrollContent.h"
#include "foundation/widgets/DynamicScrollElement.h"
#include "foundation/widgets/PageIndexItem.h"
#include "lobby/CallerProxy.h"
#include "lobby/FeatureIntermediaries.h"
#include "lobby/GameEventProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/FeatureDownload.h"
#include "scenes/GroupChatScene.h"
#include "scenes/LobbyWindowsScene.h"
#include "scenes/PanelWidgets.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneData.h"
#include "scenes/ScrollRows.h"
#include "services/ATTrackingProxy.h"
#include "services/GoogleMobileAdsManagerSingleton.h"
#include "services/GoogleMobileAdsObject.h"
#include "services/InAppUpdateProxy.h"
#include "services/SleepTimeOutProxy.h"
#include "services/pictures/PhotoSticker.h"
#include "social/championship/ChampionshipRecords.h"
#include "social/rankings/Competition.h"
#include "social/rankings/LeaderBoardItems.h"
#include "social/rankings/LeaderBoardManager.h"
#include "social/rankings/RankListUI.h"
#include "social/rankings/RankProxy.h"
#include "social/rankings/RankingsJson.h"

namespace scenes {

namespace {

namespace w = panel_widgets;
using platform::Ref;
using platform::SceneObject;

// The row size is shared by the templates, the cells and the list views. A list shows six rows at
// once, 6 * 56 = 336 units high, and a cell is 8 units lower than its row, 48. Cell positions are
// fixed numbers measured from the row's middle, so a change of the width means checking them
// against the new edges, now at -380 and 380.
constexpr float kRankingsRowHeight = 56.0f;
constexpr float kRankingsRowWidth = 760.0f;

// A button of the lobby's own row: below every panel of the lobby, which cover it when they open.
platform::Button* RankingsLobbyButton(SceneObject& canvas, const char* name, const char* caption,
                                      platform::Vector2 size, platform::Vector2 at, std::function<void()> click) {
    platform::Button* button = w::Button(canvas, name, caption, at, std::move(click));
    platform::EnsureRectTransform(*button->sceneObject())->setSizeDelta(size);
    button->transform()->SetAsFirstSibling();
    return button;
}

// Unlike RankingsLobbyButton, this leaves the button in the sibling place it was created in, so
// inside a panel it stays above the children built before it.
platform::Button* RankingsButton(SceneObject& parent, const std::string& name, const std::string& caption,
                                 platform::Vector2 size, platform::Vector2 at, std::function<void()> click) {
    platform::Button* button = w::Button(parent, name, caption, at, std::move(click));
    platform::EnsureRectTransform(*button->sceneObject())->setSizeDelta(size);
    return button;
}

// Positions inside the panel count from its middle, so children must stay within 500 units
// sideways and 320 up or down. The Close button at (400, 260) with size 160 by 56 reaches x 480
// and y 288, which still fits.
SceneObject* RankingsPanel(SceneObject& canvas, const char* name) {
    SceneObject* panel = w::Panel(canvas, name, {1000, 640}, false);
    panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(20, 30, 55));
    return panel;
}

// A text on the panels' and rows' dark plates: light, as the default dark text would not read there.
platform::Text* RankingsLabel(SceneObject& parent, const std::string& name, platform::Vector2 at,
                              platform::Vector2 size) {
    platform::Text* label = w::Label(parent, name, "", at, size);
    label->setColor(platform::Color::white());
    return label;
}

// The note shown while a list loads: a plate that says so (a blank white box said nothing).
SceneObject* RankingsLoading(SceneObject& panel) {
    SceneObject* loading = w::Panel(panel, "Loading", {240, 80}, false);
    loading->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(60, 75, 120));
    platform::Text* note = RankingsLabel(*loading, "Text", {0, 0}, {220, 60});
    note->setText("Loading...");
    note->setAlignment(platform::TextAnchor::MiddleCenter);
    return loading;
}

// The panel moves to the end of its siblings, which draw in order, so it covers the lobby buttons
// and any panel opened earlier. The move comes before the activation, so handlers that run on
// enable already find it on top.
void RankingsRaise(SceneObject& panel) {
    panel.transform()->SetAsLastSibling();
    panel.SetActive(true);
}

// Makes one text column of a row. The x is the column's middle and the width spreads to both
// sides, so neighbours must be worked out together: Rank at -320 with width 90 covers -365 to
// -275. The text takes no raycasts, which leaves clicks and drags to what lies behind it.
platform::Text* RankingsCell(SceneObject& row, const char* name, float x, float width) {
    SceneObject* cell = row.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*cell);
    rect->setSizeDelta({width, kRankingsRowHeight - 8});
    rect->setAnchoredPosition({x, 0});
    auto* text = cell->AddComponent<platform::Text>();
    text->setFontSize(22);
    // a long name or time shrinks to stay whole in its cell (split, its end was lost past the row)
    text->setResizeTextForBestFit(true);
    // Best fit picks a size between these bounds, so a short text keeps the normal 22 and a long
    // one goes down to 12 at the smallest.
    text->setResizeTextMinSize(12);
    text->setResizeTextMaxSize(22);
    text->setColor(platform::Color::white());  // on the row's dark plate
    text->setRaycastTarget(false);
    return text;
}

// A scroll view over a content rectangle anchored at its top, with its recycling list.
DynamicScrollContent* RankingsList(SceneObject& panel, platform::Vector2 at, float height) {
    return ScrollRowsView(panel, at, {kRankingsRowWidth, height});
}

// A row template kept by its own pool under `pools`; `fill` adds the row's components.
DynamicScrollElement* RankingsRowTemplate(SceneObject& pools, const std::string& name,
                                          std::function<void(SceneObject&)> fill) {
    // Each template gets a holder with its own pool, so rows of different looks are never mixed
    // when they are recycled. The holder must exist first, because the template is built under its
    // transform.
    SceneObject* holder = pools.CreateChild(name + "Pool");
    SceneObject* row = platform::BuildTemplate(
        name,
        [fill](SceneObject& root) {
            // Anchors and pivot sit at the top middle, so a row's position is its distance down
            // from the top of the content and does not shift when the content grows.
            platform::EnsureRectTransform(root)->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0},
                                                           {kRankingsRowWidth, kRankingsRowHeight});
            root.AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(40, 55, 90));
            // a row is named by its index in the list, whichever template it came from
            root.AddComponent<DynamicScrollElement>()->_gettingIndex.AddPersistentListener(
                &root, [](SceneObject& o, int32_t index) { o.setName("Row" + std::to_string(index)); });
            // The fill runs last because it relies on the element added above: both row builders
            // look up DynamicScrollElement on the root and use it without a null check.
            fill(root);
        },
        holder->transform());
    // The template is only a pattern to copy, so it is switched off and does not show as a row
    // itself. The returned element is what the controllers keep to name this kind of row.
    row->SetActive(false);
    holder->AddComponent<PrefabPool>()->Prefab = row;
    return row->GetComponent<DynamicScrollElement>();
}

// ---- the leaderboard ----

// The texts, highlight and flag of a leaderboard row.
template <class Item>
Item* LeaderBoardRow(SceneObject& root, bool jackpot) {
    // Item is the record component, regal or jackpot, and both share this layout. From left to
    // right the cells cover: avatar -420 to -380, just outside the plate, rank -365 to -275, flag
    // -270 to -230, name -220 to 40 and chips 40 to 240.
    auto* item = root.AddComponent<Item>();
    item->_rankText = RankingsCell(root, "Rank", -320, 90);
    // The name goes through a TextWidth component rather than straight to the item, so the item
    // writes to _nameText and the component must know both the text and its object.
    platform::Text* name = RankingsCell(root, "Name", -90, 260);  // right of the flag
    auto* width = name->sceneObject()->AddComponent<TextWidth>();
    width->targetObj = name->sceneObject();
    width->_uiText = name;
    item->_nameText = width;
    item->_chipText = RankingsCell(root, "Chip", 140, 200);
    // The time cell, 245 to 375, exists only for jackpot rows. The compile-time test is needed
    // because an ordinary if would still have to compile the _timeText access for the regal item.
    if constexpr (std::is_same_v<Item, LeaderBoardJackpotItem>) item->_timeText = RankingsCell(root, "Time", 310, 130);
    // the player's avatar, drawn by the shared picture cache as on the rank rows
    BindPhotoSticker(item->_gettingPicture, AddPhotoSticker(root, "Avatar", -400, 0, 40, 40));
    (void)jackpot;
    SceneObject* flag = root.CreateChild("Flag");
    platform::RectTransform* flagRect = platform::EnsureRectTransform(*flag);
    flagRect->setSizeDelta({40, 28});
    flagRect->setAnchoredPosition({-250, 0});
    auto* image = flag->AddComponent<platform::Image>();
    image->setRaycastTarget(false);
    // The item hands over the sprite by event and knows nothing of the image, so the flag can be
    // moved or replaced here without touching the item.
    item->_gettingCountrySprite.AddPersistentListener(
        image, [](platform::Image& i, std::shared_ptr<platform::Sprite> s) { i.setSprite(std::move(s)); });
    SceneObject* highlight = root.CreateChild("HighLight");
    platform::EnsureRectTransform(*highlight)->setSizeDelta({kRankingsRowWidth, 6});
    highlight->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(255, 210, 60));
    // The bar starts hidden and the item holds it through _highLight, so a row shows it only once
    // the item switches it on.
    highlight->SetActive(false);
    item->_highLight = highlight;
    // This starts the row's data flow: whenever the scroll list gives the row an index, GetDate
    // fills the cells and events wired above for that index. A recycled row is refilled the same
    // way, so nothing else has to clear it.
    root.GetComponent<DynamicScrollElement>()->_gettingIndex.AddPersistentListener(item, &Item::GetDate);
    return item;
}

// One manager serves three lists, global chips, local chips and jackpot winners, which share a
// single scroll view. The tabs start the requests; the manager's "getting" events mark the start
// of one and its "getted" events the arrival, and the header texts hang on those.
void BuildLeaderBoard(SceneObject& canvas) {
    SceneObject* panel = RankingsPanel(canvas, kLobbyLeaderBoard);
    SceneObject* requester = panel->CreateChild("RpcRequester");
    // The child is created bare, so the requester must be built on it before the GetComponent
    // below can find one.
    BuildRpcRequester(*requester);
    auto* manager = panel->AddComponent<LeaderBoardManager>();
    manager->_rpcRequester = requester->GetComponent<RpcRequester>();
    DynamicScrollContent* list = RankingsList(*panel, {0, -40}, 6 * kRankingsRowHeight);
    manager->_scrollContent = list;
    manager->_scrollRect = list->GetComponent<platform::ScrollRect>();
    // The sprite names are the country code behind "flag_", for example "flag_TW". Their 40 by 28
    // size equals that of the row's flag image and of the player's own flag, so none is stretched.
    for (const char* code : {"TW", "US", "ES", "CN", "JP"})
        manager->_countrySprites.push_back(platform::Sprite::Create(std::string("flag_") + code, 40, 28));
    manager->_defultCountrySprite = platform::Sprite::Create("flag_Default", 40, 28);
    SceneObject* own = panel->CreateChild("OwnFlag");
    platform::EnsureRectTransform(*own)->setSizeDelta({40, 28});
    platform::EnsureRectTransform(*own)->setAnchoredPosition({-420, 260});
    manager->_playerCountryImage = own->AddComponent<platform::Image>();

    // The tab callbacks keep a Ref and test it at the click, not a raw pointer, so a click that
    // comes when the manager is gone does nothing.
    Ref<LeaderBoardManager> ref(manager);
    // The first places have rows of their own; the rest alternate between two templates.
    SceneObject* pools = panel->CreateChild("RowTemplates");
    // The two fills decide which item component a template carries. A template must go into the
    // manager's fields of the same kind, since the lookup below asks for exactly
    // LeaderBoardRegalItem or LeaderBoardJackpotItem and would find nothing on the other kind.
    auto regal = [](SceneObject& root) { LeaderBoardRow<LeaderBoardRegalItem>(root, false); };
    auto jackpot = [](SceneObject& root) { LeaderBoardRow<LeaderBoardJackpotItem>(root, true); };
    // Three passes build six templates, RegalPlace1 to 3 and JackpotPlace1 to 3. The global and
    // local lists get the same regal template for a place, so a change to it shows in both. The
    // order of insertion is the order of the places.
    for (int i = 1; i <= 3; ++i) {
        DynamicScrollElement* place = RankingsRowTemplate(*pools, "RegalPlace" + std::to_string(i), regal);
        manager->_constGlobalRegalItems.emplace_back(place->GetComponent<LeaderBoardRegalItem>());
        manager->_constLocalRegalItems.emplace_back(place->GetComponent<LeaderBoardRegalItem>());
        DynamicScrollElement* hero = RankingsRowTemplate(*pools, "JackpotPlace" + std::to_string(i), jackpot);
        manager->_constJackpotHeroItems.emplace_back(hero->GetComponent<LeaderBoardJackpotItem>());
    }
    // Global and local share these templates too, as they show the same columns. The list's
    // starting prefab below is read from this field, so it has to be set first.
    manager->_globalRegalSingularItem = manager->_localRegalSingularItem =
        RankingsRowTemplate(*pools, "RegalSingular", regal);
    manager->_globalRegalDoubleItem = manager->_localRegalDoubleItem =
        RankingsRowTemplate(*pools, "RegalDouble", regal);
    manager->_jackpotHeroSingularItem = RankingsRowTemplate(*pools, "JackpotSingular", jackpot);
    manager->_jackpotHeroDoubleItem = RankingsRowTemplate(*pools, "JackpotDouble", jackpot);
    list->elementPrefab = manager->_globalRegalSingularItem;

    // Each tab only starts a request. The shown rows and header texts change later, through the
    // manager's events, so the click itself has nothing to update.
    RankingsButton(*panel, "GlobalTab", "Global", {180, 56}, {-300, 200}, [ref] {
        if (ref) ref->StartGetGlobalRegal();
    });
    RankingsButton(*panel, "LocalTab", "Local", {180, 56}, {-100, 200}, [ref] {
        if (ref) ref->StartGetLocalRegal();
    });
    RankingsButton(*panel, "JackpotTab", "Jackpot", {180, 56}, {100, 200}, [ref] {
        if (ref) ref->StartGetJackpotHero();
    });
    RankingsButton(*panel, "CloseButton", "Close", {160, 56}, {400, 260}, [panel = Ref<SceneObject>(panel)] {
        if (panel) panel->SetActive(false);
    });
    // All four own-rank events carry the rank as text and are shown alike: a rank of "12" gives
    // "My rank 12". Whether it lies inside the shown places changes only the effect wired below.
    platform::Text* ownRank = RankingsLabel(*panel, "OwnRank", {-150, 260}, {420, 50});
    for (StringEvent* event :
         {&manager->_inRankBoard, &manager->_notInRankBoard, &manager->_inJPRankBoard, &manager->_notInJPRankBoard})
        event->AddPersistentListener(ownRank,
                                     [](platform::Text& t, const std::string& rank) { t.setText("My rank " + rank); });
    // The own rank flashes inside the shown places (kind 1), plainly outside them (kind 0).
    auto* flash = ownRank->sceneObject()->AddComponent<PlayerScoreEffect>();
    // The controller is parsed once, on the first build, and shared by later ones. Conditions
    // within one transition must all hold, so Show starts nothing unless Kind is 0 or 1. Flash
    // loops until the Exit trigger, while Plain plays 0.4 seconds and falls back to Idle by
    // itself.
    static const auto flashLook = platform::AnimatorController::FromJsonText(R"({"name": "PlayerScoreFlash",
      "parameters": [{"name": "Kind", "type": "Int"}, {"name": "Show", "type": "Trigger"}, {"name": "Exit", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle",
        "anyState": [{"to": "Flash", "conditions": [{"parameter": "Show"}, {"parameter": "Kind", "mode": "Equals", "threshold": 1}]},
                     {"to": "Plain", "conditions": [{"parameter": "Show"}, {"parameter": "Kind", "mode": "Equals", "threshold": 0}]}],
        "states": [{"name": "Idle", "length": 1, "loop": true},
                   {"name": "Flash", "length": 0.6, "loop": true, "transitions": [{"to": "Exit", "conditions": [{"parameter": "Exit"}]}]},
                   {"name": "Plain", "length": 0.4, "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
                   {"name": "Exit", "length": 0.3, "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}]}]})");
    auto* flashAnimator = ownRank->sceneObject()->AddComponent<platform::Animator>();
    flashAnimator->setRuntimeAnimatorController(flashLook);
    flash->_FlashScoreAnimator = Ref<platform::Animator>(flashAnimator);
    for (StringEvent* event : {&manager->_inRankBoard, &manager->_inJPRankBoard})
        event->AddPersistentListener(flash, [](PlayerScoreEffect& f, const std::string&) { f.Play(1); });
    for (StringEvent* event : {&manager->_notInRankBoard, &manager->_notInJPRankBoard})
        event->AddPersistentListener(flash, [](PlayerScoreEffect& f, const std::string&) { f.Play(0); });
    // The flash of a place inside the board has no end of its own, so the start of any new request
    // stops it. Otherwise the rank of the former list would go on flashing while the next one
    // loads.
    for (Event<>* event : {&manager->_gettingGlobalRegal, &manager->_gettingLocalRegal, &manager->_gettingJackpotHero})
        event->AddPersistentListener(flash, &PlayerScoreEffect::Stop);
    manager->_notFBLogin.AddPersistentListener(ownRank,
                                               [](platform::Text& t) { t.setText("Connect to see your rank"); });
    platform::Text* best = RankingsLabel(*panel, "JackpotWin", {250, 260}, {240, 50});
    manager->_gettedJackpotWin.AddPersistentListener(
        best, [](platform::Text& t, const std::string& win) { t.setText("Best " + win); });
    // The best win belongs to the jackpot list alone, so a request for either chip list clears it.
    // A jackpot request leaves the old text standing until the new win arrives.
    for (Event<>* event : {&manager->_gettingGlobalRegal, &manager->_gettingLocalRegal})
        event->AddPersistentListener(best, [](platform::Text& t) { t.setText(""); });
    manager->_loadingPanel = RankingsLoading(*panel);
    // The rank badge: the player's ranks of the chip lists once each has been shown.
    platform::Text* badgeText = RankingsLabel(*panel, "RankBadge", {0, 140}, {600, 40});
    // its look follows the two ranks: a badge of its own for a place in either list
    static const auto badgeLook = platform::AnimatorController::FromJsonText(R"({"name": "RankBadge",
      "parameters": [{"name": "Global", "type": "Int"}, {"name": "Local", "type": "Int"}],
      "layers": [{"name": "Base Layer", "defaultState": "NoRank",
        "anyState": [{"to": "Ranked", "conditions": [{"parameter": "Global", "mode": "Greater", "threshold": 0}]},
                     {"to": "Ranked", "conditions": [{"parameter": "Local", "mode": "Greater", "threshold": 0}]}],
        "states": [{"name": "NoRank", "length": 1, "loop": true}, {"name": "Ranked", "length": 1, "loop": true}]}]})");
    // The two transitions are alternatives, so one place is enough: Global 0 with Local 5 leads to
    // Ranked, and only with both at 0 does neither apply.
    badgeText->sceneObject()->AddComponent<platform::Animator>()->setRuntimeAnimatorController(badgeLook);
    auto* badge = badgeText->sceneObject()->AddComponent<LeaderBoardRankController>();
    // Each rank event brings one number but the text shows two, so both listeners share this pair
    // to remember the other one. It lives on the heap because the lambdas outlive this function
    // and are copied; every copy must see the same numbers.
    auto ranks = std::make_shared<std::pair<int32_t, int32_t>>(0, 0);
    auto showRanks = [ranks](platform::Text& t) {
        // A rank of zero or less counts as no place. With a global rank of 12 and no local one,
        // the badge reads "Global #12   Local --".
        auto place = [](int32_t r) { return r > 0 ? "#" + std::to_string(r) : std::string("--"); };
        t.setText("Global " + place(ranks->first) + "   Local " + place(ranks->second));
    };
    badge->_gettingGlobalRank.AddPersistentListener(badgeText, [ranks, showRanks](platform::Text& t, int32_t r) {
        ranks->first = r;
        showRanks(t);
    });
    badge->_gettingLocalRank.AddPersistentListener(badgeText, [ranks, showRanks](platform::Text& t, int32_t r) {
        ranks->second = r;
        showRanks(t);
    });
    // CurrentRank takes no list, it gives the rank the manager holds at that moment. It is
    // therefore read right when a list has arrived, and each event stores it only as the rank of
    // its own list.
    manager->_gettedGlobalRegal.AddPersistentListener(badge, [ref](LeaderBoardRankController& b) {
        if (ref) b.SetGlobalRank(ref->CurrentRank());
    });
    manager->_gettedLocalRegal.AddPersistentListener(badge, [ref](LeaderBoardRankController& b) {
        if (ref) b.SetLocalRank(ref->CurrentRank());
    });

    // The button only raises the panel, without starting a request of its own.
    RankingsLobbyButton(canvas, kLobbyLeaderBoardButton, "Leaderboard", {160, 44}, {210, 175},
                        [panel = Ref<SceneObject>(panel)] {
                            if (panel) RankingsRaise(*panel);
                        });
}

// ---- the rank lists ----

// A rank-list row: rank, name, game, level, gold and time.
void RankDetailRow(SceneObject& root) {
    // The columns fill the 760 wide row with small gaps: rank -365 to -295, name -290 to -70, game
    // -60 to 90, level 95 to 145, gold 150 to 290 and time 290 to 370. Widening one means moving
    // its neighbours.
    auto* row = root.AddComponent<RankDetailItemManager>();
    row->_rankText = RankingsCell(root, "Rank", -330, 70);
    row->_nickNameText = RankingsCell(root, "Name", -180, 220);
    row->_gameNameText = RankingsCell(root, "Game", 15, 150);  // a space clear of the level
    row->_levelText = RankingsCell(root, "Level", 120, 50);
    platform::Text* gold = RankingsCell(root, "Gold", 220, 140);
    // A negative amount stands for no gold value and leaves the cell empty, while 0 is a real
    // amount and is printed. The empty text must be written as well, since a recycled row still
    // holds the former player's gold.
    row->_OnGold.AddPersistentListener(
        gold, [](platform::Text& t, double value) { t.setText(value < 0 ? std::string() : w::WholeAmount(value)); });
    row->_createTimeText = RankingsCell(root, "Time", 330, 80);
    BindPhotoSticker(row->_OnAvatar, AddPhotoSticker(root, "Avatar", -400, 0, 40, 40));
    root.GetComponent<DynamicScrollElement>()->_gettingIndex.AddPersistentListener(row,
                                                                                   &RankDetailItemManager::GetDetail);
}

// Here the server names the lists, so the tabs are made at run time. The proxy fetches, one
// controller shows the tabs and the other the rows; they meet only in the events joined below.
void BuildRankList(SceneObject& canvas) {
    SceneObject* panel = RankingsPanel(canvas, kLobbyRankList);
    SceneObject* requester = panel->CreateChild("RpcRequester");
    BuildRpcRequester(*requester);
    auto* proxy = panel->AddComponent<RankProxy>();
    proxy->_rpcRequester = requester->GetComponent<RpcRequester>();
    // One switcher per request path, each with the alert as its default error, so a failed list
    // request and a failed detail request both tell the player. A new path in the proxy needs its
    // entry here to do the same.
    for (const char* path : {RankProxy::kGetListPath, RankProxy::kGetDetailPath}) {
        CallAPI::APIEventSwitcher row;
        row.EventName = path;
        row.DefaultError.AddPersistentListener(proxy, &CallAPI::AlertErrorMessage);
        proxy->_apiEventSwitchers.push_back(std::move(row));
    }
    auto* tabsUi = panel->AddComponent<RankListUIController>();
    auto* detailUi = panel->AddComponent<RankDetailUIController>();
    // The table of game names is optional: when the packaged file yields no object, the controller
    // simply keeps no table and the rest of the panel is still built.
    if (auto table = PackagedJsonObject("parameters/GameNameParameter.json")) {
        auto games = std::make_shared<GameNameParameter>();
        platform::FromJsonOverwrite(*table, *games);
        detailUi->_gameNameParameter = games;
    }

    // One tab per list, named by its index; choosing it asks for the list's rows.
    SceneObject* tabs = panel->CreateChild("Tabs");
    platform::RectTransform* tabsRect = platform::EnsureRectTransform(*tabs);
    tabsRect->setSizeDelta({900, 60});
    tabsRect->setAnchoredPosition({0, 200});
    SceneObject* pools = panel->CreateChild("RowTemplates");
    SceneObject* tabHolder = pools->CreateChild("TabPool");
    Ref<RankProxy> proxyRef(proxy);
    SceneObject* tab = platform::BuildTemplate(
        "Tab",
        [proxyRef](SceneObject& root) {
            platform::EnsureRectTransform(root)->setSizeDelta({200, 56});
            auto* item = root.AddComponent<PageIndexItem>();
            auto* button = root.AddComponent<platform::Button>();
            button->setTargetGraphic(root.AddComponent<platform::Image>());
            platform::Text* title = RankingsCell(root, "Label", 0, 190);
            title->setColor(platform::Color::FromBytes(50, 50, 50));  // on the tab's white face
            title->setAlignment(platform::TextAnchor::MiddleCenter);
            item->_OnTitle.AddPersistentListener(title, [](platform::Text& t, const std::string& s) { t.setText(s); });
            // The index sets both name and place. Tabs are 200 wide and 220 apart: index 0 stands
            // at -330, 1 at -110, 2 at 110 and 3 at 330, whose edge at 430 is inside the 900 wide
            // strip. A fifth tab, at 550, would lie outside it.
            item->_OnIndex.AddPersistentListener(&root, [](SceneObject& o, int32_t index) {
                o.setName("Tab" + std::to_string(index));
                platform::EnsureRectTransform(o)->setAnchoredPosition(
                    {-330.0f + 220.0f * static_cast<float>(index), 0});
            });
            Ref<PageIndexItem> itemRef(item);
            // The index is read at the click and not when the tab is built, because the tab gets
            // its index only later, when the page controller fills it.
            button->onClick().AddListener([proxyRef, itemRef] {
                if (proxyRef && itemRef) proxyRef->GetRankListDetail(itemRef->Index());
            });
        },
        tabHolder->transform());
    tab->SetActive(false);
    tabHolder->AddComponent<PrefabPool>()->Prefab = tab;
    // The page controller copies the sample tab into its root, so it needs the template and the
    // strip's transform before the first list answer arrives.
    auto* pages = tabs->AddComponent<DynamicPageController>();
    pages->_pageIndexItemSample = tab->GetComponent<PageIndexItem>();
    pages->_root = tabs->transform();
    tabsUi->_dynamicPageController = pages;

    DynamicScrollContent* list = RankingsList(*panel, {0, -60}, 6 * kRankingsRowHeight);
    detailUi->_dynamicScrollContent = list;
    detailUi->_scrollRect = list->GetComponent<platform::ScrollRect>();
    // Every list the stand-in names shows in the same templates: three first places, then one kind.
    std::vector<Ref<DynamicScrollElement>> places, normal;
    for (int i = 1; i <= 3; ++i)
        places.emplace_back(RankingsRowTemplate(*pools, "RankPlace" + std::to_string(i), RankDetailRow));
    normal.emplace_back(RankingsRowTemplate(*pools, "RankRow", RankDetailRow));
    list->elementPrefab = normal.front();
    // The three entries differ only in the list name, which has to match the name the list comes
    // with. They hold the same row templates, so a change to one of those is seen in all three
    // lists.
    for (const char* name : {"richMan_new", "richManByCountry", "jp"}) {
        auto entry = std::make_shared<DetailItemsByListName>();
        entry->ListName = name;
        entry->ConstRankDetailItems = places;
        entry->NormalRankDetailItems = normal;
        detailUi->_detailItemsByListNames.push_back(entry);
    }
    // The chain of an opening: the list answer sets the tab titles, the finished titles ask for
    // the rows of list 0, and the detail answer fills the scroll list. A tab click enters the same
    // chain at the request for rows.
    proxy->_OnRankListEvent.AddPersistentListener(tabsUi, &RankListUIController::SetPageTitle);
    proxy->_OnRankDetailEvent.AddPersistentListener(detailUi, &RankDetailUIController::SetDetailItem);
    // The first list shows as soon as the tabs are there.
    tabsUi->_OnSettedPageTitle.AddPersistentListener(proxy, [](RankProxy& p) { p.GetRankListDetail(0); });

    platform::Text* ownRank = RankingsLabel(*panel, "OwnRank", {-200, 260}, {420, 50});
    detailUi->_OnSelfRank.AddPersistentListener(
        ownRank, [](platform::Text& t, const std::string& rank) { t.setText("My rank " + rank); });
    platform::Text* ownValue = RankingsLabel(*panel, "OwnValue", {150, 260}, {260, 50});
    detailUi->_OnSelfValue.AddPersistentListener(
        ownValue, [](platform::Text& t, const std::string& v) { t.setText(w::GroupedIfWhole(v)); });
    platform::Text* empty = RankingsLabel(*panel, "NoRows", {0, -60}, {400, 50});
    detailUi->_OnNotHaveItems.AddPersistentListener(
        empty, [](platform::Text& t, bool none) { t.setText(none ? "No ranking yet" : ""); });
    // An arriving own rank also clears the note, so "No ranking yet" from an earlier list does not
    // stay beside a rank.
    detailUi->_OnSelfRank.AddPersistentListener(empty, [](platform::Text& t, const std::string&) { t.setText(""); });
    RankingsButton(*panel, "CloseButton", "Close", {160, 56}, {400, 260}, [panel = Ref<SceneObject>(panel)] {
        if (panel) panel->SetActive(false);
    });
    // The update note of the richest players' list, fetched on its own with every opening.
    SceneObject* noteObject = panel->CreateChild("UpdateInfo");
    // The note has a requester of its own, apart from the one the proxy uses for the lists, so the
    // two fetches run independently.
    SceneObject* noteRequester = noteObject->CreateChild("RpcRequester");
    BuildRpcRequester(*noteRequester);
    auto* note = noteObject->AddComponent<RankDetail>();
    note->_rpcRequester = noteRequester->GetComponent<RpcRequester>();
    // The list name must be the same in both lines, as it links the item asked for with its update
    // note.
    note->SetRankItem({"richMan_new", "Rich", 0, "", 0});
    note->_rankUpdateInfos.push_back({"richMan_new", "rankUpdateInfo"});
    platform::Text* noteText = RankingsLabel(*noteObject, "Text", {0, -280}, {700, 40});
    // The event carries a language key, not the text to show. An empty key clears the note instead
    // of being looked up.
    note->_rankDataUpdateInfoEvent.AddPersistentListener(noteText, [](platform::Text& t, const std::string& key) {
        t.setText(key.empty() ? std::string() : MultilanguageManager::GetMultiLanguageData(key));
    });
    // The object is a child of the panel, so it is enabled along with it, and that starts the
    // fetch. Raising a panel that is already open enables nothing and fetches nothing.
    noteObject->AddComponent<ActiveEvent>()->_OnEnable.AddPersistentListener(note, &RankDetail::GetRankDetail);

    // The gate: its first opening takes the built panel; every opening shows it and fetches the lists.
    SceneObject* gateObject = canvas.CreateChild("LobbyLeaderboardDownloadCtrl");
    auto* gate = gateObject->AddComponent<LobbyLeaderboardDownloadCtrl>();
    gate->_systemBundleName = kLobbyRankList;
    Ref<SceneObject> panelRef(panel);
    gate->_OnBeginDownloadEvent.AddPersistentListener(
        gate, [panelRef](LobbyLeaderboardDownloadCtrl& asked, const std::string&) {
            // On success the panel is raised first, so it is active when the gate takes it over
            // and initializes. If the panel is gone by then, the gate is left without an object.
            DownloadFeatureBundle<LobbyLeaderboardDownloadCtrl>(asked, kLobbyRankList,
                                                                [panelRef](LobbyLeaderboardDownloadCtrl& g) {
                                                                    if (!panelRef) return;
                                                                    RankingsRaise(*panelRef);
                                                                    g.AssignObject(panelRef.get());
                                                                    g.Initialize();
                                                                });
        });
    Ref<LobbyLeaderboardDownloadCtrl> gateRef(gate);
    RankingsLobbyButton(canvas, kLobbyRankButton, "Ranks", {160, 44}, {210, 127}, [gateRef, panelRef] {
        if (!gateRef || !panelRef) return;
        // Before the first download has succeeded, the raise is left to the download's callback,
        // so the panel does not show too early. Later clicks raise it here, and OpenSystem runs in
        // both cases.
        if (gateRef->_downloadStatus == SystemDownloadCtrl::eDownloadStatus::Success) RankingsRaise(*panelRef);
        gateRef->OpenSystem();
    });
}

// ---- the competitions ----

void CompetitionCard(SceneObject& root, Ref<CompetitionPanel> panel) {
    // The card only displays and forwards. Its values arrive through the events of
    // Competition_EventSample, and its one button goes back through the same component to the
    // panel.
    platform::EnsureRectTransform(root)->setSizeDelta({280, 300});
    root.AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(45, 60, 100));
    auto* card = root.AddComponent<Competition_EventSample>();
    // A card is named by its event and stands in a row with the cards before it.
    card->_eventId.AddPersistentListener(&root, [](SceneObject& o, const std::string& id) {
        o.setName(id);
        // The place is the card's sibling index at the moment the id arrives, so the card must
        // already be under the layout by then. Cards are 280 wide and 300 apart: the first stands
        // at -300, the second at 0 and the third at 300.
        const float place = static_cast<float>(o.transform()->GetSiblingIndex());
        platform::EnsureRectTransform(o)->setAnchoredPosition({-300.0f + 300.0f * place, 0});
    });
    platform::Text* title = RankingsLabel(root, "Title", {0, 110}, {260, 44});
    card->_title.AddPersistentListener(title, [](platform::Text& t, const std::string& s) { t.setText(s); });
    platform::Text* status = RankingsLabel(root, "Status", {0, 60}, {260, 40});
    // The four states write to the same text, so the latest event decides what is shown and no
    // state has to clear another.
    card->_OnActivityOpen.AddPersistentListener(status, [](platform::Text& t) { t.setText("Open"); });
    card->_OnActivityClose.AddPersistentListener(status, [](platform::Text& t) { t.setText("Closed"); });
    card->_OnActivityCommingSoon.AddPersistentListener(status, [](platform::Text& t) { t.setText("Coming soon"); });
    card->_OnActivityPointGame.AddPersistentListener(status, [](platform::Text& t) { t.setText("Point game"); });
    platform::Text* reward = RankingsLabel(root, "TotalReward", {0, 10}, {260, 40});
    card->_totalReward.AddPersistentListener(reward,
                                             [](platform::Text& t, double value) { t.setText(w::WholeAmount(value)); });
    platform::Text* ends = RankingsLabel(root, "EndTime", {0, -40}, {260, 40});
    card->_endTime.AddPersistentListener(ends, [](platform::Text& t, const std::string& s) { t.setText(s); });
    Ref<Competition_EventSample> cardRef(card);
    RankingsButton(root, "RankButton", "Ranking", {180, 50}, {0, -110}, [cardRef] {
        if (cardRef) cardRef->OpenRankPanel();
    });
    // The button does not open a ranking directly: the card builds the request and the panel is
    // initialized with it, so the card needs no knowledge of the window that shows it.
    card->_OpenRankPanel.AddListener([panel](const ChampionshipRpcData& request) {
        if (panel) panel->Initialize(request);
    });
}

// Two components share the work: CompetitionPanel opens and closes, Competition_MainUI makes the
// cards. They are joined only by the open and close events wired here, so code that shows the
// object without the panel's open event gets no new cards.
void BuildCompetition(SceneObject& canvas) {
    SceneObject* panelObject = RankingsPanel(canvas, kLobbyCompetitionPanel);
    auto* panel = panelObject->AddComponent<CompetitionPanel>();
    auto* cards = panelObject->AddComponent<Competition_MainUI>();
    SceneObject* layout = panelObject->CreateChild("Cards");
    platform::RectTransform* layoutRect = platform::EnsureRectTransform(*layout);
    layoutRect->setSizeDelta({900, 320});
    layoutRect->setAnchoredPosition({0, -20});
    cards->PrefabLayout = layout->transform();
    cards->LoadingWaitPanel = RankingsLoading(*panelObject);
    platform::Text* none = RankingsLabel(*panelObject, "NoEvent", {0, 0}, {400, 50});
    cards->_DontHaveEvent.AddPersistentListener(none, [](platform::Text& t) { t.setText("No competition now"); });
    cards->_OpenPanel.AddPersistentListener(none, [](platform::Text& t) { t.setText(""); });

    SceneObject* pools = panelObject->CreateChild("CardTemplates");
    Ref<CompetitionPanel> panelRef(panel);
    // The template names are taken from the UI's own fields, not written again here, so the two
    // cannot drift apart. Both kinds use the same card builder and look alike until one is given a
    // builder of its own.
    for (const std::string& name : {cards->NormalPanel, cards->BigPanel}) {
        SceneObject* holder = pools->CreateChild(name + "Pool");
        SceneObject* card = platform::BuildTemplate(
            name, [panelRef](SceneObject& root) { CompetitionCard(root, panelRef); }, holder->transform());
        card->SetActive(false);
        holder->AddComponent<PrefabPool>()->Prefab = card;
        cards->_PrefabObjectPool.emplace_back(card);
    }
    // Opening shows the panel over the lobby and builds the cards of the next event list; a list that an
    // earlier opening used is asked for again, so that the wait ends.
    panel->_OpenPanel.AddPersistentListener(panelObject, RankingsRaise);
    panel->_OpenPanel.AddPersistentListener(cards, [](Competition_MainUI& c) {
        // The request is sent only when the event proxy exists and its list is not marked as done,
        // and it goes out before OpenPanel starts the wait. Without the proxy the panel still
        // opens, with no request from here.
        if (GameEventProxy::IsExist() && !GameEventProxy::Instance()->IsGetEventListDone())
            GameEventProxy::Instance()->GetEventRequest();
        c.OpenPanel();
    });
    panel->_ClosePanel.AddPersistentListener(cards, &Competition_MainUI::ClosePanel);
    panel->_ClosePanel.AddPersistentListener(panelObject, w::HideObject);
    // Closing goes through the panel instead of just hiding the object, as the other two panels
    // do, because the cards have to be closed as well.
    RankingsButton(*panelObject, "CloseButton", "Close", {160, 56}, {400, 260}, [panelRef] {
        if (panelRef) panelRef->CloseCompetitionPanel();
    });

    SceneObject* gateObject = canvas.CreateChild("CompetitionDownloadCtrl");
    auto* gate = gateObject->AddComponent<CompetitionDownloadCtrl>();
    gate->_systemBundleName = kLobbyCompetitionPanel;
    Ref<SceneObject> objectRef(panelObject);
    gate->_OnBeginDownloadEvent.AddPersistentListener(
        gate, [objectRef](CompetitionDownloadCtrl& asked, const std::string&) {
            // Unlike the rank lists' gate, this callback does not raise the panel; the panel's
            // open event does that, so each way of opening ends in the same place.
            DownloadFeatureBundle<CompetitionDownloadCtrl>(asked, kLobbyCompetitionPanel,
                                                           [objectRef](CompetitionDownloadCtrl& g) {
                                                               if (!objectRef) return;
                                                               g.AssignObject(objectRef.get());
                                                               g.Initialize();
                                                           });
        });
    Ref<CompetitionDownloadCtrl> gateRef(gate);
    RankingsLobbyButton(canvas, kLobbyCompetitionButton, "Contests", {130, 44}, {570, 175}, [gateRef] {
        if (gateRef) gateRef->OpenSystem();
    });
    // Other parts can ask for the competitions through the caller proxy, and their call takes the
    // same gate as the button. In a scene without that object the routing is left out and the
    // button still works.
    if (SceneObject* routerObject = SceneObject::Find("Game/CallerProxy"))
        if (auto* router = routerObject->GetComponent<CallerProxy>())
            router->_OnOpenCompetition.AddPersistentListener(gate, &CompetitionDownloadCtrl::OpenSystem);

    // A card's rank request opens the championship window on that event's ranking, over the cards.
    auto intermediaries = platform::Object::FindObjectsOfType<CompetitionIntermediary>(true);
    // The search includes inactive objects, and only the first intermediary found is wired. With
    // none in the scene, the rest of the panel is built just the same.
    if (!intermediaries.empty())
        intermediaries.front()->_OpenRankPanel.AddPersistentListener(
            intermediaries.front(),
            [](CompetitionIntermediary&, const ChampionshipRpcData& request) { OpenLobbyChampionship(request); });
}

// ---- the rewarded ad ----

void BuildLobbyAdButton(SceneObject& canvas) {
    // The button is made without a click because the ad component its click needs sits on the
    // button's own object, which does not exist before this call. The listener is added at the
    // end, once the component is set up.
    platform::Button* button = RankingsLobbyButton(canvas, kLobbyAdButton, "Free ad", {130, 44}, {570, 127}, {});
    SceneObject* object = button->sceneObject();
    SceneObject* requester = object->CreateChild("RpcRequester");
    BuildRpcRequester(*requester);
    auto* ads = object->AddComponent<GoogleMobileAdsObject>();
    ads->adKey = "lobbyAD";
    ads->_RpcRequester = requester->GetComponent<RpcRequester>();
    // The watch is reported when the video has finished, not when the button is pressed. The
    // position is bound here as a fixed argument, since the finish event itself brings none.
    ads->_OnFinished.AddPersistentListener(ads, &GoogleMobileAdsObject::SendADWatch, std::string(kLobbyAdPosition));
    button->onClick().AddListener([ref = Ref<GoogleMobileAdsObject>(ads)] {
        if (ref) ref->WatchRewardVideo();
    });
}

// The ad units of the settings.
std::vector<std::shared_ptr<GoogleAdRewardData>> RankingsAdUnits() {
    // Bad settings never stop the build: a missing asset, a missing "units" member or one that is
    // no array gives an empty list, and an entry that is no object is skipped. So units holding an
    // object, a number and an object give two ad units.
    std::vector<std::shared_ptr<GoogleAdRewardData>> units;
    std::optional<platform::Json> settings = SceneDataAsset("GoogleAdRewardData");
    if (!settings) return units;
    // The pointer looks into the settings object, which therefore has to live until the loop is
    // done.
    const platform::Json* list = RankingsMember(*settings, "units");
    if (!list || !list->is_array()) return units;
    for (const platform::Json& entry : *list) {
        if (!entry.is_object()) continue;
        auto unit = std::make_shared<GoogleAdRewardData>();
        unit->adKey = JsonValueCheck::GetString(entry, "adKey");
        unit->androidAdsUnitId = JsonValueCheck::GetString(entry, "androidAdsUnitId");
        unit->iOSAdsUnitId = JsonValueCheck::GetString(entry, "iOSAdsUnitId");
        units.push_back(std::move(unit));
    }
    return units;
}

}  // namespace

// The four parts take nothing from one another. Their lobby buttons put themselves below all
// siblings, so panels built earlier still cover buttons built later.
void BuildLobbyRankings(SceneObject& canvas) {
    BuildLeaderBoard(canvas);
    BuildRankList(canvas);
    BuildCompetition(canvas);
    BuildLobbyAdButton(canvas);
}

// The test names the scenes where the device may sleep; every other name counts as a game. A new
// scene that is not a game must be added here, spelled exactly, or the screen will stay on in it.
bool SleepNeverIn(const std::string& scene) {
    return scene != "Boot" && scene != "Lobby" && scene != "MachineHall" && scene != "ExitRoom";
}

// Called for every scene but creates the manager only once, so the first scene decides its
// settings. Starting in "Boot" leaves _initializeAtStart false, and a later "Lobby" returns early
// and does not change it; a client that starts in "Lobby" gets true.
void BuildGoogleMobileAdsManager(const std::string& scene) {
    // a root object: only those are kept across loads
    if (GoogleMobileAdsManagerSingleton::IsExist()) return;
    auto* ads = SceneObject::Create("GoogleMobileAdsManagerSingleton")->AddComponent<GoogleMobileAdsManagerSingleton>();
    ads->_googleAdRewardData = RankingsAdUnits();
    // the boot starts the service; a client that starts in another scene starts it with the scene
    ads->_initializeAtStart = scene != "Boot";
}

void BuildPlatformServiceProxies(SceneObject& root, const std::string& scene) {
    // The survivors: the copy of the first scene stays, later copies only carry their scene's listeners.
    BuildGoogleMobileAdsManager(scene);
    // Like the ad manager, this gets an object of its own and not a place under the scene's root,
    // which would take it along when the scene is unloaded.
    if (!InAppUpdateProxy::IsExist()) SceneObject::Create("InAppUpdateProxy")->AddComponent<InAppUpdateProxy>();
    // The screen follows the scene: it stays on while the player plays a game, the device decides
    // in the boot and lobby scenes.
    auto* sleep = root.AddComponent<SleepTimeOutProxy>();
    // The choice is made while building and applied each time the root is enabled. Every scene
    // therefore sets its own mode, including the lobby scenes, which must undo the "never sleep" a
    // game has left behind.
    root.AddComponent<ActiveEvent>()->_OnEnable.AddPersistentListener(
        sleep, SleepNeverIn(scene) ? &SleepTimeOutProxy::NeverSleep : &SleepTimeOutProxy::SystemSetting);
}

// This only adds a listener, so it has to run before the boot raises its start event; after that
// the consent step would not run at all.
void BuildBootConsent(SceneObject& root, Bootstraper& boot) {
    // This build has no consent dialog: the step closes as soon as the boot starts.
    auto* consent = root.AddComponent<ATTrackingProxy>();
    boot._OnStartGameEvent.AddPersistentListener(consent, &ATTrackingProxy::ShowIOSATTracking);
}

}  // namespace scenes
