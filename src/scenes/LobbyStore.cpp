/*
 * Builds the lobby's store in code: a window with four tabs, a banner and a recommended pack, plus
 * a purchase-success display beside it on the same canvas. The Build functions create scene
 * objects, add the store components that hold the logic, and tie the components' events to texts,
 * so data comes out as events while taps go back as method calls. BuildLobbyStore runs them in
 * turn, then joins the tabs to the window's state events and the purchase pipeline to the success
 * display and the piggy bank tab. The window and its tabs start hidden.
 */
#include <memory>
#include <string>

#include "scenes/LobbyStore.h"

#include "boot/CountDownDisplay.h"
#include "foundation/core/CountDownTimerManager.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/widgets/DynamicPageController.h"
#include "foundation/widgets/PageIndexItem.h"
#include "lobby/CallerProxy.h"
#include "lobby/NewsListProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/GiftsLinksScene.h"
#include "scenes/PanelWidgets.h"
#include "scenes/PoolTemplates.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/StoreWidgets.h"
#include "social/profile/ProfilePanels.h"
#include "store/MainStoreUI.h"
#include "store/MainStoreUI_Despoit.h"
#include "store/MainStoreUI_Novice.h"
#include "store/MainStoreUI_PiggyBank.h"
#include "store/MainStoreUI_PremiumSale.h"
#include "store/MoneyFlow.h"
#include "store/StorePackListProxy.h"

namespace scenes {

namespace {

namespace store_w = store_widgets;

// A tab's loading cover, hidden until its list request starts.
platform::Ref<platform::SceneObject> StoreWindowLoadingCover(platform::SceneObject& tab) {
    platform::SceneObject* cover = store_w::Rect(tab, "LoadingWaitPanel", {200, 60});
    cover->SetActive(false);
    return platform::Ref<platform::SceneObject>(cover);
}

// A pack's banner art comes without pixels: its place names the pack ("Starter pack"), not the picture
// ("NoviceBannerB"). A pack without a name leaves it empty.
std::string StorePackName(const StorePackData& pack) {
    // A buttonTxt of "Starter" gives "Starter pack"; without the empty check a nameless pack would
    // read " pack".
    return pack.buttonTxt.empty() ? "" : pack.buttonTxt + " pack";
}

// The name of the loaded pack sold as this product, or "" when the list holds none.
std::string StorePackNameOf(const std::string& productId) {
    // An empty id ends here so that it can't match a pack whose own productId is empty, and the
    // proxy is checked before Instance() is used.
    if (productId.empty() || !StorePackListProxy::IsExist()) return "";
    for (const StorePackData& pack : StorePackListProxy::Instance()->StorePackDataList)
        if (pack.productId == productId) return StorePackName(pack);
    return "";
}

// StoreWindowShow and StoreWindowHide are plain functions so that their address can be given to
// AddPersistentListener, which passes the bound object in.
void StoreWindowShow(platform::SceneObject& o) {
    o.SetActive(true);
}
void StoreWindowHide(platform::SceneObject& o) {
    o.SetActive(false);
}

// ---- the deposit tab ----

// A row template: the gold it buys and its price, a buy button, and what else the product brings: its
// bonuses, diamonds, VIP points and store level, stamps, presents and premium days, one mark each along
// the row's foot. Each clone runs this again, so its button buys its own row's product.
void BuildDepositRow(platform::SceneObject& object) {
    // The size is set by hand because the deposit column doesn't control its children's size. Its
    // 460 units have room for four rows: 4 x 90 + 3 x 10 = 390, while a fifth would need 490.
    platform::EnsureRectTransform(object)->setSizeDelta({700, 90});
    auto* row = object.AddComponent<MainStoreUI_Despoit_Item>();
    platform::Text* gold = store_w::Text(object, "Gold", {-170, 24}, {320, 30});
    row->_goldEvent.AddPersistentListener(
        gold, [](platform::Text& t, double v) { t.setText(v >= 0 ? store_w::Amount(v) + " gold" : ""); });
    platform::Text* price = store_w::Text(object, "Price", {-170, -6}, {320, 26});
    price->setFontSize(16);  // whole within its line under the gold
    // the store's own price names its currency ("NT$30"); the server's price of a product the store does
    // not sell is a bare amount, shown with the row's currency code ("TWD 90")
    auto iso = std::make_shared<std::string>();
    // The code sits in a shared string because this listener writes it and the price listener
    // reads it. It has to be raised before the price: a price that comes first is shown as it is
    // and isn't redrawn when the code follows.
    row->_IsoCodeEvent.AddListener([iso](const std::string& code) { *iso = code; });
    row->_priceStrEvent.AddPersistentListener(price, [iso](platform::Text& t, const std::string& shown) {
        // Bare means nonempty and made only of digits, dots and commas: "1,290.00" gains the code,
        // "$30" doesn't. An empty price isn't bare, so a currency code never stands alone.
        const bool bare = !shown.empty() && shown.find_first_not_of("0123456789.,") == std::string::npos;
        t.setText(bare && !iso->empty() ? *iso + " " + shown : shown);
    });
    // the bonus and the extras beside the amounts
    platform::Text* bonus = store_w::Text(object, "Bonus", {110, 24}, {180, 30});
    // The bonus listener writes only when its event comes, so without this clearing a row filled a
    // second time could keep the earlier product's bonus.
    row->_OnInitial.AddPersistentListener(bonus, [](platform::Text& t) { t.setText(""); });
    row->_goldBonusEvent.AddPersistentListener(
        bonus, [](platform::Text& t, double v) { t.setText("+" + store_w::Amount(v) + " bonus"); });
    platform::Text* extra = store_w::Text(object, "Extra", {105, -6}, {190, 26});
    // The listeners below append to this text, so it has to be empty before each fill; otherwise a
    // second fill could read "50 VIP points, 50 VIP points".
    row->_OnInitial.AddPersistentListener(extra, [](platform::Text& t) { t.setText(""); });
    extra->setFontSize(13);
    bonus->setFontSize(16);
    // The comma is added only when something is there already: 120 points and then 30 days read
    // "120 VIP points, 30 premium days". The order of the parts is the order in which the row
    // raises its events.
    row->_vipPointEvent.AddPersistentListener(extra, [](platform::Text& t, int32_t v) {
        if (v > 0) t.setText(t.text() + (t.text().empty() ? "" : ", ") + std::to_string(v) + " VIP points");
    });
    row->_diamondEvent.AddPersistentListener(extra, [](platform::Text& t, double v) {
        t.setText(t.text() + (t.text().empty() ? "" : ", ") + store_w::Amount(v) + " diamonds");
    });
    row->_premiumDaysEvent.AddPersistentListener(extra, [](platform::Text& t, int32_t d) {
        if (d > 0) t.setText(t.text() + (t.text().empty() ? "" : ", ") + std::to_string(d) + " premium days");
    });
    // Pointers to members let one loop create the marks and fill nine different fields of the row.
    // A new mark needs a line here and a Ref field in the component.
    const struct {
        const char* name;
        const char* mark;
        platform::Ref<platform::SceneObject> MainStoreUI_Despoit_Item::*object;
    } marks[] = {
        {"GoldBonus", "G+", &MainStoreUI_Despoit_Item::GoldBonus},
        {"EPoint", "E+", &MainStoreUI_Despoit_Item::EPoint},
        {"TicketBonus", "D+", &MainStoreUI_Despoit_Item::TicketBonus},
        {"StampObject", "St", &MainStoreUI_Despoit_Item::StampObject},
        {"GiftObject", "Gi", &MainStoreUI_Despoit_Item::GiftObject},
        {"TreasureObject", "Tr", &MainStoreUI_Despoit_Item::TreasureObject},
        {"PremiumIcon", "Pr", &MainStoreUI_Despoit_Item::PremiumIcon},
        {"StoreLevelIcon", "Lv", &MainStoreUI_Despoit_Item::StoreLevelIcon},
        {"TicketObject", "D", &MainStoreUI_Despoit_Item::TicketObject},
    };
    // The nine centres run from -320 to -320 + 8 x 34 = -48. A tenth would stand at -14, where the
    // HOT mark already is.
    float x = -320;
    for (const auto& m : marks) {
        platform::Text* mark = store_w::Text(object, m.name, {x, -34}, {30, 18});
        mark->setText(m.mark);
        mark->setFontSize(12);
        mark->sceneObject()->SetActive(false);
        // The mark is already hidden when its Ref is handed over, so it appears only when
        // something activates it through the row's field.
        row->*m.object = platform::Ref<platform::SceneObject>(mark->sceneObject());
        x += 34;
    }
    platform::Text* hot = store_w::Text(object, "Hot", {-20, -34}, {60, 18});
    hot->setText("HOT");
    hot->setFontSize(12);
    row->_isHotEvent.AddPersistentListener(hot->sceneObject(), &platform::SceneObject::SetActive);
    // the row's animator: its detail opens and closes, and a product above its base amount shows it
    static const auto layout = platform::AnimatorController::FromJsonText(R"({"name": "DepositRow",
      "parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Close", "type": "Trigger"},
                     {"name": "IsLevelUp", "type": "Bool"}],
      "layers": [{"defaultState": "Normal", "anyState": [
          {"to": "Open", "conditions": [{"parameter": "Open"}], "canTransitionToSelf": false},
          {"to": "Close", "conditions": [{"parameter": "Close"}], "canTransitionToSelf": false}],
        "states": [
        {"name": "Normal", "length": 1, "loop": true,
         "transitions": [{"to": "LevelUp", "conditions": [{"parameter": "IsLevelUp", "mode": "If"}]}]},
        {"name": "LevelUp", "length": 1, "loop": true,
         "transitions": [{"to": "Normal", "conditions": [{"parameter": "IsLevelUp", "mode": "IfNot"}]}]},
        {"name": "Open", "length": 0.3, "transitions": [{"to": "Normal", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Close", "length": 0.3, "transitions": [{"to": "Normal", "hasExitTime": true, "exitTime": 1}]}]}]})");
    auto* animator = object.AddComponent<platform::Animator>();
    // The controller is static, so it is parsed for the first row and shared by later ones, while
    // the animator is the row's own. Open and Close can interrupt any state but themselves and
    // fall back to Normal when done; from there an IsLevelUp that is still set leads on to
    // LevelUp.
    animator->setRuntimeAnimatorController(layout);
    row->_ItemMainLayout = platform::Ref<platform::Animator>(animator);
    platform::Button* buy = store_w::MakeButton(*object.CreateChild(kDepositBuyButton), {200, 80}, {300.0f, 0.0f});
    BuildButtonLabel(*buy->sceneObject(), "Buy");
    // The click holds a Ref and tests it, so a tap does nothing once the row component is gone.
    // The other buttons here follow the same pattern.
    platform::Ref<MainStoreUI_Despoit_Item> target(row);
    buy->onClick().AddListener([target] {
        if (target) target->Click();
    });
}

// No product row is placed here: the tab is given the requester, the empty column and the pool of
// templates it needs for that.
MainStoreUI_Despoit* BuildDepositTab(platform::SceneObject& window) {
    platform::SceneObject* tabObject = store_w::Rect(window, kDepositTab, {1000, 480}, {0, -60});
    auto* tab = tabObject->AddComponent<MainStoreUI_Despoit>();
    tab->_RpcRequester = store_w::Requester(*tabObject, "ProductListRequester");
    platform::SceneObject* layout = store_w::Rect(*tabObject, kDepositProductLayout, {700, 460});
    auto* column = layout->AddComponent<platform::VerticalLayoutGroup>();
    column->setSpacing(10);
    // With size control off the group only places its children, so rows keep the 700 x 90 from
    // BuildDepositRow. Expansion is off too, so that a few rows aren't spread over the whole
    // height.
    column->setChildControlWidth(false);
    column->setChildControlHeight(false);
    column->setChildForceExpandHeight(false);
    tab->ProductLayout = platform::Ref<platform::SceneObject>(layout);
    // The row templates, one plain and one highlighted, in the tab's own pool.
    platform::SceneObject* poolObject = tabObject->CreateChild("RowPool");
    auto* pool = poolObject->AddComponent<PrefabObjectPool>();
    // The template names are read from the tab's own fields, so the pool holds them under the
    // names the tab knows. Both use one builder: the two templates differ in name alone.
    for (const std::string& name : {tab->NormalBuy, tab->HotBuy})
        AddPoolTemplate(poolObject->transform(), name, BuildDepositRow);
    tab->_PrefabObjectPool = platform::Ref<PrefabObjectPool>(pool);
    // the player's store level and its bonus, on a badge whose animator plays the bonus
    platform::SceneObject* badge = store_w::Rect(*tabObject, "StoreLevel", {150, 60}, {-425, 200});
    platform::Text* level = store_w::Text(*badge, "Level", {0, 12}, {150, 30});
    level->setFontSize(16);
    tab->_Storelevel.AddPersistentListener(
        level, [](platform::Text& t, int32_t v) { t.setText("Store level " + std::to_string(v)); });
    platform::Text* storeBonus = store_w::Text(*badge, "Bonus", {0, -16}, {150, 26});
    storeBonus->setFontSize(14);
    // Blanked at each opening, so that a percentage from an earlier visit isn't shown before
    // _StoreBonus brings the current one.
    tab->_OpenPanel.AddPersistentListener(storeBonus, [](platform::Text& t) { t.setText(""); });
    tab->_StoreBonus.AddPersistentListener(
        storeBonus, [](platform::Text& t, int32_t v) { t.setText("+" + std::to_string(v) + "% bonus"); });
    // Bonus has no transition out, so once triggered the badge goes on looping it.
    static const auto badgeController = platform::AnimatorController::FromJsonText(R"({"name": "StoreLevel",
      "parameters": [{"name": "Bonus", "type": "Trigger"}],
      "layers": [{"defaultState": "Idle", "states": [
        {"name": "Idle", "length": 1, "loop": true, "transitions": [{"to": "Bonus", "conditions": [{"parameter": "Bonus"}]}]},
        {"name": "Bonus", "length": 1.2, "loop": true}]}]})");
    auto* badgeAnimator = badge->AddComponent<platform::Animator>();
    badgeAnimator->setRuntimeAnimatorController(badgeController);
    tab->_StoreLevelAnimator = platform::Ref<platform::Animator>(badgeAnimator);
    tab->LoadingWaitPanel = StoreWindowLoadingCover(*tabObject);
    return tab;
}

// ---- the novice tab ----

// A page button template: titled by its pack; a tap shows its page.
void BuildNovicePageButton(platform::SceneObject& object, platform::Ref<MainStoreUI_Novice> tab) {
    platform::EnsureRectTransform(object)->setSizeDelta({180, 56});
    auto* item = object.AddComponent<PageIndexItem>();
    auto* button = object.AddComponent<platform::Button>();
    button->setTargetGraphic(object.AddComponent<platform::Image>());
    platform::Text* title = BuildButtonLabel(object, "");
    item->_OnTitle.AddPersistentListener(title, &store_w::SetText);
    platform::Ref<PageIndexItem> self(item);
    // The index is read from the item at the tap, not captured here, because the button is built
    // before it is given a page.
    button->onClick().AddListener([tab, self] {
        if (tab && self) tab->OpenPageItem(self->Index());
    });
}

// Shows one pack at a time: the page buttons choose it, the tab's events rewrite the texts, and
// the count-down items share one status line. Unlike the other three tabs it gets no requester, as
// StorePackListProxy asks for the packs when the window opens.
MainStoreUI_Novice* BuildNoviceTab(platform::SceneObject& window) {
    platform::SceneObject* tabObject = store_w::Rect(window, "MainStoreUI_Novice", {1000, 480}, {0, -60});
    auto* tab = tabObject->AddComponent<MainStoreUI_Novice>();
    platform::Ref<MainStoreUI_Novice> target(tab);

    platform::SceneObject* pages = store_w::Rect(*tabObject, "Pages", {900, 60}, {0, 200});
    auto* row = pages->AddComponent<platform::HorizontalLayoutGroup>();
    row->setSpacing(12);
    // The buttons keep their own width of 180, so four with their gaps take 4 x 180 + 3 x 12 = 756
    // of the 900 units.
    row->setChildControlWidth(false);
    row->setChildControlHeight(false);
    row->setChildForceExpandWidth(false);
    auto* control = pages->AddComponent<DynamicPageController>();
    control->_root = platform::Ref<platform::Transform>(pages->transform());
    PrefabPool* pagePool = AddPoolTemplate(tabObject->transform(), "PageButton(Sample)",
                                           [target](platform::SceneObject& o) { BuildNovicePageButton(o, target); });
    // The sample is the pool's first child, which relies on AddPoolTemplate having built the
    // template there already. It must carry the PageIndexItem that BuildNovicePageButton adds.
    platform::SceneObject* pageTemplate = pagePool->transform()->GetChild(0)->sceneObject();
    control->_pageIndexItemSample = platform::Ref<PageIndexItem>(pageTemplate->GetComponent<PageIndexItem>());
    tab->_DynamicPageController = platform::Ref<DynamicPageController>(control);

    platform::Text* banner = store_w::Text(*tabObject, "Banner", {0, 130});
    // The event's string names the picture, so it is ignored and the title comes from
    // _currentPackData, which the tab has to set before raising the event. The raw pointer is
    // enough because the event is the tab's own member.
    tab->_bannerBEvent.AddPersistentListener(
        banner, [tab](platform::Text& t, const std::string&) { t.setText(StorePackName(tab->_currentPackData)); });
    platform::Text* info = store_w::Text(*tabObject, "Info", {0, 80});
    tab->_infoDetailEvent.AddPersistentListener(info, &store_w::SetText);
    platform::Text* price = store_w::Text(*tabObject, "Price", {0, 30});
    tab->_priceStrEvent.AddPersistentListener(price, &store_w::SetText);
    platform::Text* left = store_w::Text(*tabObject, "Remaining", {0, -20});
    // A negative count means no limit, while 0 is a real count and reads "0 left". The invariant
    // culture keeps the digits the same in every language setting.
    tab->_remainingAmountEvent.AddPersistentListener(left, [](platform::Text& t, int32_t n) {
        t.setText(n < 0 ? "No limit" : platform::Format(platform::CultureInfo::InvariantCulture(), "{0} left", n));
    });
    platform::Text* status = store_w::Text(*tabObject, "Status", {0, -70});
    // The count-down items all write into this one text, so it is cleared between packs; a pack
    // without a count-down would otherwise keep the last one's words.
    tab->_InitialItem.AddPersistentListener(status, [](platform::Text& t) { t.setText(""); });
    platform::Text* empty = store_w::Text(*tabObject, "NoPack", {0, 0});
    tab->_hasNoPackEvent.AddPersistentListener(empty, [](platform::Text& t) { t.setText("No packs on sale"); });
    // Opening the tab takes the message away again, so an empty list on the last visit leaves
    // nothing over packs loaded since.
    tab->_OpenPanel.AddPersistentListener(empty, [](platform::Text& t) { t.setText(""); });

    // One count-down part per page; its count-down writes the seconds left back and shows the status.
    platform::SceneObject* items = store_w::Rect(*tabObject, "Items", {10, 10});
    tab->_ItemRoot = platform::Ref<platform::SceneObject>(items);
    // The number is fixed at build time: pages 0 to 5 have an item, and more pages than that would
    // need a higher limit here.
    for (int i = 0; i < 6; ++i) {
        platform::SceneObject* object = items->CreateChild("Item" + std::to_string(i));
        platform::EnsureRectTransform(*object);
        auto* item = object->AddComponent<MainStoreUI_Novice_Item>();
        auto* countDown = object->AddComponent<CountDownTimerManager>();
        // The cast picks the version of TimerStart that takes an int32_t, the type this event
        // carries.
        item->_OnRemainingSecEvent.AddPersistentListener(
            countDown, static_cast<void (CountDownTimerManager::*)(int32_t)>(&CountDownTimerManager::TimerStart));
        item->_OnRemainingKillEvent.AddPersistentListener(countDown, &CountDownTimerManager::TimerStop);
        auto write = [](MainStoreUI_Novice_Item& i, int32_t seconds) { i.RealRemaingSec(seconds); };
        // The starting seconds go through the same writer as the later timer values, so the status
        // doesn't have to wait for the first tick.
        item->_OnRemainingSecEvent.AddPersistentListener(item, write);
        countDown->_OnTimerVal.AddPersistentListener(item, write);
        auto seconds = [](platform::Text& t, int32_t s) { t.setText("Ends in " + CountDownClock(s)); };
        item->_OnRealRemaingSecEvent.AddPersistentListener(status, seconds);
        item->_OnCycleRealRemaingSecEvent.AddPersistentListener(
            status, [](platform::Text& t, int32_t s) { t.setText("Again in " + CountDownClock(s)); });
        item->_OnCycleCanBuyEvent.AddPersistentListener(status, &store_w::SetText);
        // A false value writes nothing, so it can't wipe a count-down that is on show.
        item->_OnGiftEventEnd.AddPersistentListener(status, [](platform::Text& t, bool ended) {
            if (ended) t.setText("The offer has ended");
        });
    }

    store_w::Button(*tabObject, kDepositBuyButton, "Buy", {220, 80}, {0, -160}, [target] {
        if (target) target->Click();
    });
    tab->LoadingWaitPanel = StoreWindowLoadingCover(*tabObject);
    return tab;
}

// The recommended pack's window, above the tabs.
RecommendPackManager* BuildRecommendPack(platform::SceneObject& window) {
    platform::SceneObject* panel = store_w::Rect(window, "RecommendPack", {560, 360}, {0, -40});
    panel->AddComponent<platform::Image>();
    panel_widgets::Backdrop(*panel);
    auto* offer = panel->AddComponent<RecommendPackManager>();
    platform::Ref<RecommendPackManager> target(offer);
    store_w::Text(*panel, "Title", {0, 130}, {500, 44})->setText("Recommended for you");
    platform::Text* banner = store_w::Text(*panel, "Banner", {0, 70}, {500, 44});
    // As on the novice tab, the picture's name is dropped, and _storePackData must be set before
    // the banner event is raised.
    offer->_OnBannerEvent.AddPersistentListener(
        banner, [offer](platform::Text& t, const std::string&) { t.setText(StorePackName(offer->_storePackData)); });
    platform::Text* price = store_w::Text(*panel, "Price", {0, 10}, {500, 44});
    offer->_priceStrEvent.AddPersistentListener(price, &store_w::SetText);
    store_w::Button(*panel, kDepositBuyButton, "Buy", {200, 72}, {-120, -110}, [target] {
        if (!target) return;
        // The purchase is started before the close, while the offer is still open.
        target->ClickBuy();
        target->Close();
    });
    store_w::Button(*panel, "CloseButton", "Later", {200, 72}, {120, -110}, [target] {
        if (target) target->Close();
    });
    // The window's tab bar is created after this panel and would be drawn over it, so opening
    // moves the panel to the last place among its siblings.
    offer->_OpenPanel.AddPersistentListener(panel, [](platform::SceneObject& o) {
        o.SetActive(true);
        o.transform()->SetAsLastSibling();
    });
    offer->_ClosePanel.AddPersistentListener(panel, &StoreWindowHide);
    // The manager sits on the panel it hides, so its methods also get called while the object is
    // inactive, as when the opening store arms the offer.
    panel->SetActive(false);
    return offer;
}

// ---- the premium sale tab ----

MainStoreUI_PremiumSale* BuildPremiumSaleTab(platform::SceneObject& window) {
    platform::SceneObject* tabObject = store_w::Rect(window, "MainStoreUI_PremiumSale", {1000, 480}, {0, -60});
    auto* tab = tabObject->AddComponent<MainStoreUI_PremiumSale>();
    platform::Ref<MainStoreUI_PremiumSale> target(tab);
    tab->_RpcRequester = store_w::Requester(*tabObject, "PackListRequester");
    platform::Text* banner = store_w::Text(*tabObject, "Banner", {0, 150});
    tab->_OnBannerEvent.AddPersistentListener(banner, &store_w::SetText);
    platform::Text* price = store_w::Text(*tabObject, "Price", {0, 90});
    tab->_priceStrEvent.AddPersistentListener(price, &store_w::SetText);
    platform::Text* none = store_w::Text(*tabObject, "NoOffer", {0, 40});
    tab->_OnOpenStoreEvent.AddPersistentListener(none, [](platform::Text& t) { t.setText("No premium offer now"); });

    platform::SceneObject* infoObject = store_w::Rect(*tabObject, "PremiumInfo", {600, 50}, {0, -20});
    auto* info = infoObject->AddComponent<PremiumInfo>();
    // Both outcomes write to this one text, so the later event replaces the earlier and neither
    // has to clear the other.
    platform::Text* state = store_w::Text(*infoObject, "State", {0, 0});
    info->_OnIsPremium.AddPersistentListener(state, [](platform::Text& t) { t.setText("You are a premium member"); });
    info->_OnNotPremium.AddPersistentListener(state, [](platform::Text& t) { t.setText("Become a premium member"); });
    // Init runs at each opening of the tab, so the membership line is worked out again and not
    // kept from the first visit.
    tab->_OpenPanel.AddPersistentListener(info, &PremiumInfo::Init);

    store_w::Button(*tabObject, kDepositBuyButton, "Buy", {220, 80}, {0, -160}, [target] {
        if (target) target->Click();
    });
    tab->LoadingWaitPanel = StoreWindowLoadingCover(*tabObject);
    return tab;
}

// ---- the piggy bank tab ----

MainStoreUI_PiggyBank* BuildPiggyBankTab(platform::SceneObject& window) {
    // Three components work together on this object: the tab with its event row per room, a timer
    // that words the time left by stage, and a count-down that feeds the timer. The rooms share
    // one set of texts, which show whatever event came last.
    platform::SceneObject* tabObject = store_w::Rect(window, "MainStoreUI_PiggyBank", {1000, 480}, {0, -60});
    auto* tab = tabObject->AddComponent<MainStoreUI_PiggyBank>();
    platform::Ref<MainStoreUI_PiggyBank> target(tab);
    tab->_RpcRequester = store_w::Requester(*tabObject, "PigListRequester");

    platform::Text* room = store_w::Text(*tabObject, "Room", {0, 170});
    // Rooms count from zero in the code and from one on screen: index 0 reads "Piggy of room 1".
    tab->_PiggyBackIndex.AddPersistentListener(room, [](platform::Text& t, int32_t r) {
        t.setText(platform::Format(platform::CultureInfo::InvariantCulture(), "Piggy of room {0}", r + 1));
    });
    platform::Text* gold = store_w::Text(*tabObject, "Gold", {0, 120});
    platform::Text* price = store_w::Text(*tabObject, "Price", {0, 70});
    platform::Text* fill = store_w::Text(*tabObject, "Fill", {0, 20});
    platform::Text* expiry = store_w::Text(*tabObject, "Expiry", {0, -30});
    auto* timer = tabObject->AddComponent<MainStoreUI_PiggyBankTimer>();
    auto* countDown = tabObject->AddComponent<CountDownTimerManager>();
    // The two components form a loop: _TimerStart hands the seconds to the count-down, and each
    // value it counts comes back to the timer through Run.
    timer->_TimerStart.AddPersistentListener(
        countDown, static_cast<void (CountDownTimerManager::*)(int32_t)>(&CountDownTimerManager::TimerStart));
    // A new expiry first stops the old count-down and blanks its line, so that the last room's
    // clock doesn't go on ticking into this one's text.
    timer->_OnInitial.AddPersistentListener(countDown, &CountDownTimerManager::TimerStop);
    timer->_OnInitial.AddPersistentListener(expiry, [](platform::Text& t) { t.setText(""); });
    countDown->_OnTimerVal.AddPersistentListener(timer, &MainStoreUI_PiggyBankTimer::Run);
    // Returns a listener with its heading built in. It captures a bare pointer, which works
    // because string literals, which live as long as the program, are what it is given; words put
    // together at run time would need a std::string.
    auto stage = [](const char* words) {
        return [words](platform::Text& t, int32_t s) {
            t.setText(std::string(words) + ": " + CountDownClock(s) + " left");
        };
    };
    timer->_InFullStateEvent.AddPersistentListener(expiry, stage("Full"));
    timer->_InHintStateEvent.AddPersistentListener(expiry, stage("Breaks soon"));
    timer->_InWaringStateEvent.AddPersistentListener(expiry, stage("Last hours"));
    timer->_InDeadLineStateEvent.AddPersistentListener(expiry, stage("Last minute"));

    // One row per room; each shows into the tab's texts when its room is shown.
    tab->_PiggyBankEventList.resize(6);
    // Listeners are added to the rows in place, so the list has to have its full size first; a row
    // added later would have none. Six rows serve room indices 0 to 5.
    for (PiggyBankEvent& row : tab->_PiggyBankEventList) {
        row._goldEvnet.AddPersistentListener(gold, [](platform::Text& t, double g) { t.setText(store_w::Amount(g)); });
        row._priceStrEvent.AddPersistentListener(price, &store_w::SetText);
        row._isFullEvent.AddPersistentListener(fill, [](platform::Text& t, bool full) {
            t.setText(full ? "Full: break it now" : "Filling while you play");
        });
        // N0 leaves out the decimals, so 62.4 reads "62% full". The text is shared with the words
        // for full and filling above, and the later of the two events stays.
        row._percent.AddPersistentListener(fill, [](platform::Text& t, double p) {
            t.setText(platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0}% full", p));
        });
        // The expiry goes to the timer, not to a text: the timer's own events then clear, start
        // and word the line.
        row._expirationEvent.AddPersistentListener(timer, &MainStoreUI_PiggyBankTimer::OnInitial);
    }
    tab->_EndCallApi.AddPersistentListener(tab,
                                           [](MainStoreUI_PiggyBank& t, const platform::Json&) { t.RoomIndexType(); });
    // a piggy that needs premium membership says so to a player without it
    platform::Text* premiumOnly = store_w::Text(*tabObject, "PremiumOnly", {300, 120});
    premiumOnly->setText("Premium members only");
    // Hidden until a room's row says otherwise; a false from the next room's row hides it again.
    premiumOnly->sceneObject()->SetActive(false);
    for (PiggyBankEvent& row : tab->_PiggyBankEventList)
        row._bePremiumEvent.AddPersistentListener(premiumOnly->sceneObject(), &platform::SceneObject::SetActive);
    // the coins drop into the piggy as its tab shows it
    static const auto coins = platform::AnimatorController::FromJsonText(R"({"name": "PiggyCoins",
      "layers": [{"defaultState": "Idle", "states": [
        {"name": "Idle", "length": 1, "loop": true},
        {"name": "PiggyCoinIn", "length": 0.9, "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}]}]})");
    platform::SceneObject* coinObject = store_w::Rect(*tabObject, "PiggyCoins", {80, 80}, {-300, 120});
    auto* coinAnimator = coinObject->AddComponent<platform::Animator>();
    coinAnimator->setRuntimeAnimatorController(coins);
    // PiggyCoinIn has no transition leading to it, so it must be played by its state name, and
    // renaming it here would break that. It returns to Idle by itself.
    tab->_PlayPiggyCoinEffect = platform::Ref<platform::Animator>(coinAnimator);
    tab->_EndCallApi.AddPersistentListener(
        tab, [](MainStoreUI_PiggyBank& t, const platform::Json&) { t.PlayPiggyCoinEffect(); });
    store_w::Button(*tabObject, kDepositBuyButton, "Break", {220, 80}, {0, -160}, [target] {
        if (!target) return;
        // The bet level chooses the piggy, and room 0 stands in when there is no player proxy. It
        // is read at the tap, so a level changed since the tab was built counts.
        int32_t room = PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
        target->ClickIndex(room);
    });

    // The break: the piggy's gold shows while the presentation runs, between the tab's texts and its
    // button (over them it hid the price and cut the time left in half); the tab then loads the piggies
    // again.
    platform::SceneObject* breaking = store_w::Rect(*tabObject, "Break", {600, 56}, {0, -86});
    // The strip is 56 high around -86, so it ends at -114, just above the button's top edge at
    // -160 + 40 = -120. With raycasts off it takes no taps.
    breaking->AddComponent<platform::Image>()->setRaycastTarget(false);
    platform::Text* paid = store_w::Text(*breaking, "Gold", {0, 0}, {600, 50});
    tab->_PiggyGold.AddPersistentListener(paid,
                                          [](platform::Text& t, double g) { t.setText("+" + store_w::Amount(g)); });
    // The strip must be active for the break to play as well as to be seen, because its animator
    // sits on this same object.
    tab->_PiggyGold.AddPersistentListener(breaking, [](platform::SceneObject& o, double) { o.SetActive(true); });
    // the break animation of the piggy bought (by "PiggyID"); its end ends the break
    static const auto breakAnimation = platform::AnimatorController::FromJsonText(R"({"name": "PiggyBreak",
      "parameters": [{"name": "PiggyID", "type": "Int", "default": -1}],
      "layers": [{"defaultState": "Start", "states": [
        {"name": "Start", "length": 1, "loop": true, "transitions": [
          {"to": "Break0", "conditions": [{"parameter": "PiggyID", "mode": "Equals", "threshold": 0}]},
          {"to": "Break1", "conditions": [{"parameter": "PiggyID", "mode": "Equals", "threshold": 1}]},
          {"to": "Break2", "conditions": [{"parameter": "PiggyID", "mode": "Equals", "threshold": 2}]}]},
        {"name": "Break0", "length": 1.4, "transitions": [{"to": "BreakEnd", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Break1", "length": 1.6, "transitions": [{"to": "BreakEnd", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Break2", "length": 1.8, "transitions": [{"to": "BreakEnd", "hasExitTime": true, "exitTime": 1}]},
        {"name": "BreakEnd", "length": 1, "loop": true}]}]})");
    auto* breakAnimator = breaking->AddComponent<platform::Animator>();
    // PiggyID starts at -1, which meets none of the three conditions, so the animator waits in
    // Start. An id of 1 plays Break1 and ends in BreakEnd, which has no way back; an id outside 0
    // to 2 stays in Start.
    breakAnimator->setRuntimeAnimatorController(breakAnimation);
    tab->_BuyPiggyBank = platform::Ref<platform::Animator>(breakAnimator);
    // The strip has no timer of its own to hide it: without _OnBreakEnd it stays up and the
    // piggies aren't loaded again.
    tab->_OnBreakEnd.AddPersistentListener(breaking, &StoreWindowHide);
    tab->_OnBreakEnd.AddPersistentListener(tab, &MainStoreUI_PiggyBank::ReloadPiggyBank);
    breaking->SetActive(false);

    tab->LoadingWaitPanel = StoreWindowLoadingCover(*tabObject);
    return tab;
}

// ---- the store banner ----

StoreBanner* BuildStoreBanner(platform::SceneObject& window) {
    platform::SceneObject* object = store_w::Rect(window, "StoreBanner", {360, 56}, {-300, 210});
    auto* banner = object->AddComponent<StoreBanner>();
    platform::Ref<StoreBanner> target(banner);
    auto* button = object->AddComponent<platform::Button>();
    button->setTargetGraphic(object->AddComponent<platform::Image>());
    platform::Text* picture = BuildButtonLabel(*object, "");
    // The listener below tells these two sprites apart by pointer, so they have to be separate
    // objects, set before _DefalutImage is raised.
    banner->FirstDepositDefault = platform::Sprite::Create("FirstDepositBanner", 360, 56);
    banner->NormalDepositDefault = platform::Sprite::Create("DepositBanner", 360, 56);
    // the banners' art comes without pixels: the button says which offer it opens (it printed the
    // pictures' names, "FirstDepositBanner")
    banner->_DefalutImage.AddPersistentListener(
        picture, [banner](platform::Text& t, const std::shared_ptr<platform::Sprite>& s) {
            // No sprite gives an empty text, and a sprite other than the first-deposit one counts
            // as the normal deposit.
            t.setText(!s ? "" : s == banner->FirstDepositDefault ? "First deposit bonus" : "Deposit bonus");
        });
    // The string is ignored here too, so the news entry has to be stored in _NewsListData before
    // the event is raised.
    banner->_BannerImage.AddPersistentListener(
        picture, [banner](platform::Text& t, const std::string&) { t.setText(banner->_NewsListData.name); });
    button->onClick().AddListener([target] {
        if (target) target->Click();
    });
    // The banner's field takes a Canvas where the tabs' take a SceneObject, so the cover is made
    // here and not by StoreWindowLoadingCover.
    platform::SceneObject* loading = object->CreateChild("LoadingWaitPanel");
    platform::EnsureRectTransform(*loading);
    banner->LoadingWaitPanel = platform::Ref<platform::Canvas>(loading->AddComponent<platform::Canvas>());
    loading->SetActive(false);
    return banner;
}

// ---- the success display ----

void BuildBuySucceed(platform::SceneObject& canvas, MoneyFlow* flow) {
    // The display hangs on the canvas, not on the store window, so it can show while the store is
    // closed. Its root holds four bodies: the amounts, the pack banner, the virtual note and the
    // VIP level-up.
    platform::SceneObject* root = store_w::Rect(canvas, kStoreBuySucceed, {720, 480});
    root->AddComponent<platform::Image>();
    auto* success = root->AddComponent<MainStoreUI_BuySucceed>();
    platform::Ref<MainStoreUI_BuySucceed> target(success);
    // A body can't be seen while the root is inactive, so each of the three ways in first needs
    // this; the move to the last place puts the display over the store.
    auto open = [](platform::SceneObject& o) {
        o.SetActive(true);
        o.transform()->SetAsLastSibling();
    };
    success->_OpenPanel.AddPersistentListener(root, open);
    success->_OpenNewBanner.AddPersistentListener(root, open);
    success->_OnOpenVirtualEvent.AddPersistentListener(root, open);
    // bought gold, once its success closes, asks the social-connect reminder to offer the connection that
    // keeps it
    for (Event<>* closed : {&success->_ClosePanel, &success->_CloseNewBanner})
        closed->AddPersistentListener(success, [](MainStoreUI_BuySucceed& s) {
            // A purchase without gold asks nothing, and closing the virtual note doesn't come
            // here. The purchase's data must still be in _VipLevelUpData when the close event is
            // raised.
            if (s._VipLevelUpData.gold > 0) AskBuyKelvoHint();
        });

    platform::SceneObject* panel = store_w::Rect(*root, "Panel", {680, 300}, {0, 40});
    store_w::Text(*panel, "Title", {0, 120}, {640, 44})->setText("Purchase complete");
    platform::Text* gold = store_w::Text(*panel, "Gold", {0, 60}, {640, 44});
    platform::Text* diamond = store_w::Text(*panel, "Diamond", {0, 10}, {640, 44});
    platform::Text* vipPoint = store_w::Text(*panel, "VipPoint", {0, -40}, {640, 44});
    platform::Text* mail = store_w::Text(*panel, "Mail", {0, -90}, {640, 44});
    // Each amount has its own event, so all four are blanked first: gold alone would otherwise
    // stand beside the last purchase's diamonds. The amounts must therefore be raised after
    // _OpenPanel, or this would wipe them.
    success->_OpenPanel.AddPersistentListener(panel, [gold, diamond, vipPoint, mail](platform::SceneObject& o) {
        o.SetActive(true);
        for (platform::Text* t : {gold, diamond, vipPoint, mail}) t->setText("");
    });
    success->_ClosePanel.AddPersistentListener(panel, &StoreWindowHide);
    success->_gold.AddPersistentListener(gold, [](platform::Text& t, double g) { t.setText(store_w::Amount(g)); });
    success->_ticket.AddPersistentListener(
        diamond, [](platform::Text& t, double d) { t.setText(store_w::Amount(d) + " diamonds"); });
    // N0 groups the thousands, so 1500 reads "1,500 VIP points".
    success->_vipPoint.AddPersistentListener(vipPoint, [](platform::Text& t, int64_t p) {
        t.setText(platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0} VIP points", p));
    });
    success->_hasMail.AddPersistentListener(mail, [](platform::Text& t) { t.setText("Sent to your mail box"); });

    platform::SceneObject* newBanner = store_w::Rect(*root, "NewBanner", {680, 300}, {0, 40});
    platform::Text* bannerText = store_w::Text(*newBanner, "Banner", {0, 40}, {640, 44});
    store_w::Text(*newBanner, "Title", {0, 110}, {640, 44})->setText("Pack bought");
    // The name is looked up by product id at the opening; a product that isn't in the loaded pack
    // list leaves the line under "Pack bought" empty.
    success->_OpenNewBanner.AddPersistentListener(newBanner, [target, bannerText](platform::SceneObject& o) {
        o.SetActive(true);
        bannerText->setText(target ? StorePackNameOf(target->_VipLevelUpData.productId) : "");
    });
    success->_CloseNewBanner.AddPersistentListener(newBanner, &StoreWindowHide);

    platform::SceneObject* note = store_w::Rect(*root, "VirtualNote", {680, 300}, {0, 40});
    platform::Text* noteText = store_w::Text(*note, "Message", {0, 40}, {640, 44});
    success->_OnVirtualChangeMessageEvent.AddPersistentListener(noteText, &store_w::SetText);
    // The OK button reads the note's active state to choose how to close, so the note has to
    // follow these two events exactly.
    success->_OnOpenVirtualEvent.AddPersistentListener(note, &StoreWindowShow);
    success->_OnCloseVirtualEvent.AddPersistentListener(note, &StoreWindowHide);

    // The VIP level-up shows after the success closes, with its own button.
    platform::SceneObject* vipObject = store_w::Rect(*root, "VipLevelUp", {680, 300}, {0, 40});
    auto* vip = vipObject->AddComponent<VipLevelUpControl>();
    platform::Text* levels = store_w::Text(*vipObject, "Levels", {0, 40}, {640, 44});
    vip->_OnNewLevel.AddPersistentListener(levels, [](platform::Text& t, int32_t level) {
        t.setText(platform::Format(platform::CultureInfo::InvariantCulture(), "VIP {0}", level));
    });
    vip->_OnStateEvents.resize(3);
    const char* statusNames[] = {"Level up", "Gold VIP", "Black VIP"};
    platform::Text* statusText = store_w::Text(*vipObject, "Status", {0, 100}, {640, 44});
    for (int i = 0; i < 3; ++i) {
        // The index is cast to the status, so statusNames must keep the order of the enum's values
        // 0, 1 and 2.
        vip->_OnStateEvents[static_cast<size_t>(i)].Status = static_cast<eVipLevelStatus>(i);
        std::string words = statusNames[i];
        vip->_OnStateEvents[static_cast<size_t>(i)].OnEvent.AddPersistentListener(
            statusText, [words](platform::Text& t) { t.setText(words); });
    }
    vip->_OnShowUIEvent.AddPersistentListener(vipObject,
                                              [](platform::SceneObject& o, bool shown) { o.SetActive(shown); });
    // its animation: the level-up, then its exit, which asks the display to show the player's values
    VipLevelUpEffect::Register();
    std::string error;
    // The JSON names VipLevelUpEffect as a behaviour, so the Register call has to come before this
    // parse. If the parse fails, the error is logged and the object gets no animator: the level-up
    // can still be shown, but its exit state doesn't run.
    if (auto controller = platform::AnimatorController::FromJsonText(R"({"name": "VipLevelUp", "layers": [{
        "defaultState": "VIP_LevelUp", "states": [
        {"name": "VIP_LevelUp", "length": 0.8, "transitions": [{"to": "VIP_LevelUp_Exit", "hasExitTime": true, "exitTime": 1}]},
        {"name": "VIP_LevelUp_Exit", "length": 0.3, "behaviours": [{"type": "VipLevelUpEffect"}],
         "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Idle", "length": 1, "loop": true}]}]})",
                                                                     &error))
        vipObject->AddComponent<platform::Animator>()->setRuntimeAnimatorController(controller);
    else
        Debug::LogError("store: the VIP level-up's animator controller: " + error);
    success->_OnVipLevelUpEvent.AddPersistentListener(vip, &VipLevelUpControl::SetAnimationValue);
    platform::Ref<platform::SceneObject> rootRef(root), vipRef(vipObject), noteRef(note);
    // A level-up hides the main OK button and keeps the root open, so this button has to take down
    // both the level-up and the root.
    store_w::Button(*vipObject, "CloseButton", "OK", {200, 72}, {0, -100}, [vipRef, rootRef] {
        if (vipRef) vipRef->SetActive(false);
        if (rootRef) rootRef->SetActive(false);
    });

    platform::Button* ok =
        store_w::Button(*root, "OkButton", "OK", {200, 72}, {0, -180}, [target, rootRef, vipRef, noteRef] {
            if (!target) return;
            // With the note up the virtual change is closed; otherwise OKPanel closes the amounts
            // or the pack banner.
            if (noteRef && noteRef->activeSelf()) {
                target->CloseVirtualChange();
            } else {
                target->OKPanel();
            }
            // Tested after the close call, because that call can bring up the level-up, which is a
            // child of this root and would vanish with it.
            if (rootRef && !(vipRef && vipRef->activeSelf())) rootRef->SetActive(false);
        });
    auto showOk = [](platform::SceneObject& o) { o.SetActive(true); };
    // One button serves the display at each purchase, and a level-up hides it, so each way in has
    // to show it again.
    success->_OpenPanel.AddPersistentListener(ok->sceneObject(), showOk);
    success->_OpenNewBanner.AddPersistentListener(ok->sceneObject(), showOk);
    success->_OnOpenVirtualEvent.AddPersistentListener(ok->sceneObject(), showOk);
    vip->_OnShowUIEvent.AddPersistentListener(ok->sceneObject(), [](platform::SceneObject& o, bool shown) {
        if (shown) o.SetActive(false);
    });
    // The bodies are hidden one by one as well as through the root; otherwise showing the root for
    // one of them would show all four.
    for (platform::SceneObject* o : {panel, newBanner, note, vipObject}) o->SetActive(false);
    root->SetActive(false);

    // The purchase pipeline's success comes here; closing it frees the pipeline.
    if (flow) flow->_OpenDepositSucceed.AddPersistentListener(success, &MainStoreUI_BuySucceed::OpenDepositSucceed);
}

}  // namespace

// Parts are built first and joined after, since a listener needs both of its ends. `flow` may be
// null: the store then opens as usual, but finished purchases are not passed to it.
void BuildLobbyStore(platform::SceneObject& canvas, CallerProxy& router, MoneyFlow* flow) {
    platform::SceneObject* windowObject = store_w::Rect(canvas, kStoreWindow, {1160, 660});
    windowObject->AddComponent<platform::Image>();
    auto* window = windowObject->AddComponent<MainStoreUI>();
    platform::Ref<MainStoreUI> target(window);

    platform::SceneObject* listObject = windowObject->CreateChild("StorePackListProxy");
    auto* packList = listObject->AddComponent<StorePackListProxy>();
    // The pack list has a requester of its own, apart from the premium tab's, although both
    // objects carry the same name.
    packList->_RpcRequester = store_w::Requester(*listObject, "PackListRequester");

    MainStoreUI_Despoit* deposit = BuildDepositTab(*windowObject);
    MainStoreUI_Novice* novice = BuildNoviceTab(*windowObject);
    MainStoreUI_PremiumSale* premium = BuildPremiumSaleTab(*windowObject);
    MainStoreUI_PiggyBank* piggy = BuildPiggyBankTab(*windowObject);
    StoreBanner* banner = BuildStoreBanner(*windowObject);
    RecommendPackManager* offer = BuildRecommendPack(*windowObject);
    // The offer gets no requester; the novice tab's pack event feeds it, so both have to exist by
    // now.
    novice->_OnStorePackDataEvent.AddPersistentListener(offer, &RecommendPackManager::Initialize);

    // One row per tab: its panel shows and opens, or closes and hides.
    struct TabRow {
        eStoreUIState state;
        platform::Component* tab;
        // Lambdas without captures turn into plain function pointers, which lets four tab types
        // share one table. Each casts the component back to its own type, so a row's tab and both
        // its functions must name the same type: a mismatch would still compile.
        void (*open)(platform::Component&);
        void (*close)(platform::Component&);
    };
    const TabRow rows[] = {
        {eStoreUIState::Deposit, deposit,
         [](platform::Component& c) { static_cast<MainStoreUI_Despoit&>(c).OpenPanel(); },
         [](platform::Component& c) { static_cast<MainStoreUI_Despoit&>(c).ClosePanel(); }},
        {eStoreUIState::Novice, novice, [](platform::Component& c) { static_cast<MainStoreUI_Novice&>(c).OpenPanel(); },
         [](platform::Component& c) { static_cast<MainStoreUI_Novice&>(c).ClosePanel(); }},
        {eStoreUIState::PremiumSale, premium,
         [](platform::Component& c) { static_cast<MainStoreUI_PremiumSale&>(c).OpenPanel(); },
         [](platform::Component& c) { static_cast<MainStoreUI_PremiumSale&>(c).ClosePanel(); }},
        {eStoreUIState::PiggyBank, piggy,
         [](platform::Component& c) { static_cast<MainStoreUI_PiggyBank&>(c).OpenPanel(); },
         [](platform::Component& c) { static_cast<MainStoreUI_PiggyBank&>(c).ClosePanel(); }},
    };
    // The size matches `rows`. A fifth tab needs a row there, a higher number here and in the
    // loop, and a button in the tab bar.
    window->_StateEvents.resize(4);
    for (size_t i = 0; i < 4; ++i) {
        StoreStateEvent& row = window->_StateEvents[i];
        row.UIState = rows[i].state;
        // Copied out of `rows` because that table is local and the listeners run after this
        // function has returned.
        auto open = rows[i].open;
        auto close = rows[i].close;
        row.OnOpenEvent.AddPersistentListener(rows[i].tab, [open](platform::Component& c) {
            // The tab is made active before it opens, so that OpenPanel runs on a live object.
            // Closing mirrors this: ClosePanel first, then hide.
            c.sceneObject()->SetActive(true);
            open(c);
        });
        row.OnCloseEvent.AddPersistentListener(rows[i].tab, [close](platform::Component& c) {
            close(c);
            c.sceneObject()->SetActive(false);
        });
        rows[i].tab->sceneObject()->SetActive(false);
    }
    // The window asks for the pack list and the news as it opens, arms the recommended pack, and shows
    // its banner; it closes with them.
    window->_OpenMainStoreUI.AddPersistentListener(packList, &StorePackListProxy::GetPackRequest);
    window->_OpenMainStoreUI.AddPersistentListener(offer, &RecommendPackManager::SetRecommandShow);
    window->_OpenMainStoreUI.AddPersistentListener(banner, &StoreBanner::OpenPanel);
    window->_CloseMainStoreUI.AddPersistentListener(banner, &StoreBanner::ClosePanel);
    // Hiding the window leaves its children's own active state as it was, so an offer left up
    // would stand there again at the next opening.
    window->_CloseMainStoreUI.AddPersistentListener(offer, &RecommendPackManager::Close);
    // A banner whose link runs as a router path leaves the store for where it leads.
    banner->_CallerProxyCallBack.AddPersistentListener(window, [](MainStoreUI& w) {
        // Closing takes two steps, here and at the close button: the window's parts close while
        // they are still active, and only then is the window object hidden.
        w.CloseMainStoreUI();
        w.sceneObject()->SetActive(false);
    });

    platform::SceneObject* tabs = store_w::Rect(*windowObject, "Tabs", {1100, 72}, {0, 282});
    // The first string names the scene object; what the player reads comes from `captions`,
    // matched by index, so the two lists must be reordered together.
    const std::pair<const char*, eStoreUIState> tabButtons[] = {{"Deposit", eStoreUIState::Deposit},
                                                                {"Novice", eStoreUIState::Novice},
                                                                {"PremiumSale", eStoreUIState::PremiumSale},
                                                                {"PiggyBank", eStoreUIState::PiggyBank}};
    const char* captions[] = {"Gold", "Packs", "Premium", "Piggy"};
    for (int i = 0; i < 4; ++i) {
        eStoreUIState state = tabButtons[i].second;
        // The centres are -420, -205, 10 and 225. Buttons 200 wide leave gaps of 15, and the last
        // ends at 325, before the close button's left edge at 460.
        store_w::Button(*tabs, tabButtons[i].first, captions[i], {200, 64}, {-420.0f + 215.0f * i, 0}, [target, state] {
            if (!target) return;
            target->ClickAudio();
            target->CurrentState(state);
        });
    }
    store_w::Button(*tabs, "CloseButton", "X", {80, 64}, {500, 0}, [target] {
        if (!target) return;
        target->CloseAudio();
        target->CloseMainStoreUI();
        target->sceneObject()->SetActive(false);
    });
    // Hidden once everything is wired; from here on the Store button and the router's piggy bank
    // path are what show it.
    windowObject->SetActive(false);

    BuildBuySucceed(canvas, flow);
    // a piggy's purchase is the piggy bank tab's to show
    if (flow) flow->_OpenDepositSucceed.AddPersistentListener(piggy, &MainStoreUI_PiggyBank::OpenDepositSucceed);

    platform::Button* open = store_w::MakeButton(*canvas.CreateChild(kLobbyStoreButton), {200, 90}, {500.0f, 300.0f});
    BuildButtonLabel(*open->sceneObject(), "Store");
    open->onClick().AddListener([target] {
        if (!target) return;
        // The open store stands above the rest of the lobby: its own button and the game list would
        // otherwise cover its close button and rows.
        target->transform()->SetAsLastSibling();
        // The window is active before it opens, because the tabs and the banner that the opening
        // sets off lie beneath it.
        target->sceneObject()->SetActive(true);
        target->OpenMainStoreUI();
    });
    // The router's piggy bank path opens the store on its piggy bank tab.
    router._OnOpenPiggyBank.AddPersistentListener(window, [](MainStoreUI& w) {
        // A store that is already open isn't opened again, which would repeat its pack request;
        // only the tab changes.
        if (!w.sceneObject()->activeSelf()) {
            w.transform()->SetAsLastSibling();
            w.sceneObject()->SetActive(true);
            w.OpenMainStoreUI();
        }
        // This comes after the opening, so that the piggy bank replaces whatever tab the opening
        // may have chosen.
        w.CurrentState(eStoreUIState::PiggyBank);
    });
}

}  // namespace scenes
