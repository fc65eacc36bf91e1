/*
 * Builds the lobby's mall window under the canvas and connects its parts through event listeners
 * instead of direct calls. The proxy on the root loads the categories; its construction info goes
 * to the layout, which fills the header and passes the products to a list that draws its rows from
 * a template pool. Purchases start at a card's buy button, and the result of a virtual trade
 * returns through the proxy, which shows the success note and loads the list again. One table of
 * categories supplies the requesters, the section heads and the tabs, so its order and its label
 * keys bind all of them together. The window is built once, kept hidden, and opened by the lobby's
 * button or by the router.
 */
#include "scenes/LobbyMall.h"

#include <string>
#include <vector>

#include "boot/CountDownDisplay.h"
#include "content/MultilanguageManager.h"
#include "foundation/effects/AnimatorCtrl.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "lobby/CallerProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/LobbyStore.h"
#include "scenes/PanelWidgets.h"
#include "scenes/PoolTemplates.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/StoreWidgets.h"
#include "social/rewards/CollectRewardData.h"
#include "store/DepartmentStoreLayOut.h"
#include "store/DepartmentStoreProxy.h"
#include "store/DepartmentStoreSingleProduct.h"
#include "store/MainStoreUI.h"

namespace scenes {

namespace {

namespace mall_w = store_widgets;

// The categories: their server types, label keys, list orders and tabs; the premium promotion is loaded
// alone.
struct MallCategory {
    // Goes to the proxy as the store type, names the category's requester ("gem" gives
    // "gemRequester") and names its tab object.
    const char* type;
    // The key the list is moved by (SetLabelPos) and the proxy's label for the section;
    // BuildMallLabel also compares incoming words with it.
    const char* label;
    // Shown on the tab, and as the section head when the look-up returns the bare key.
    const char* caption;
    // Copied to the proxy's _NeedAutoCall. It is false for premium, which the header's Premium
    // button asks for with GetPremiumPackInfo.
    bool autoCall;
};
// The order is part of the contract. A row's position becomes its _Order and _LabelOrder, the
// index the proxy passes back picks a row here, and the first five rows get tabs. Premium
// therefore has to stay last: a category added after it would get no tab, and one inserted before
// it would need both limits of five in BuildLobbyMall raised.
constexpr MallCategory kMallCategories[] = {
    {"event", "mallEvent", "Events", true},
    {"limit", "mallLimit", "Exchange", true},
    {"vip", "mallVip", "VIP", true},
    {"gem", "mallGem", "Gems", true},
    {"privilege", "mallPrivilege", "Privilege", true},
    {"premium", "mallPremium", "Premium", false},
};

// A product card: its title, price or selling price, amount and limits as texts, and its buy button.
void BuildMallCard(platform::SceneObject& object, platform::Ref<DepartmentStoreProxy> proxy, bool isVirtual) {
    // The list's column does not control its children's size, so this size is what the card really
    // takes up there.
    platform::EnsureRectTransform(object)->setSizeDelta({900, 80});
    object.AddComponent<platform::Image>()->setRaycastTarget(false);
    auto* card = object.AddComponent<DepartmentStoreSingleProduct>();
    // Places are measured from the card's centre, whose half width is 450. The icon covers -440 to
    // -410, the title and value -410 to -150, the price and limit -130 to 70, the includes and
    // marks 75 to 245, and the buy button 260 to 440. Widening one column means moving its
    // neighbours.
    platform::Text* title = mall_w::Text(object, "Title", {-280, 16}, {260, 36});
    platform::Text* value = mall_w::Text(object, "Value", {-280, -20}, {260, 36});
    platform::Text* price = mall_w::Text(object, "Price", {-30, 16}, {200, 36});
    platform::Text* limit = mall_w::Text(object, "Limit", {-30, -20}, {200, 36});
    // what the product holds beside its amount, and its marks (hot, recommended, multiplier, days, time
    // left, cool-down, a trade the player cannot afford or is not allowed)
    platform::Text* includes = mall_w::Text(object, "Includes", {160, 16}, {170, 30});
    includes->setFontSize(13);
    platform::Text* marks = mall_w::Text(object, "Marks", {160, -20}, {170, 30});
    marks->setFontSize(13);
    // the product's icon and the currency of a common pack
    platform::SceneObject* iconObject = mall_w::Rect(object, "Icon", {30, 30}, {-425, 8});
    auto* icon = iconObject->AddComponent<platform::Image>();
    icon->setRaycastTarget(false);
    platform::Text* currency = mall_w::Text(object, "Currency", {-425, -26}, {40, 18});
    currency->setFontSize(11);
    // Initialising starts from blank texts. This matters because later handlers append to the
    // includes and marks, or write the title only when it is empty; without the reset, a card
    // filled a second time would keep the words of its former product.
    card->_OnInitEvent.AddPersistentListener(
        title, [value, price, limit, includes, marks, currency](platform::Text& t) {
            for (platform::Text* text : {&t, value, price, limit, includes, marks, currency}) text->setText("");
        });
    // The icon is dropped at initialisation as well, so a product that sends no sprite does not
    // show the previous one. The common and the special icon events both write to this one image.
    card->_OnInitEvent.AddPersistentListener(icon, [](platform::Image& i) { i.setSprite(nullptr); });
    card->_OnCommonProductIconEvent.AddPersistentListener(icon, &platform::Image::setSprite);
    card->_OnSetSpecialProductIconEvent.AddPersistentListener(icon, &platform::Image::setSprite);
    // A false value is ignored instead of clearing the text: the gold and gem events share this
    // text, and an "off" for one must not erase the word set by the other. Clearing is left to the
    // init handler.
    card->_OnShowGoldIconEvent.AddPersistentListener(currency, [](platform::Text& t, bool on) {
        if (on) t.setText("gold");
    });
    card->_OnShowGemIconEvent.AddPersistentListener(currency, [](platform::Text& t, bool on) {
        if (on) t.setText("gems");
    });
    // Joins marks with commas in the order their events arrive: "HOT" on an empty text, then a
    // multiplier of 2, gives "HOT, x2".
    auto append = [](platform::Text& t, const std::string& words) {
        t.setText(t.text().empty() ? words : t.text() + ", " + words);
    };
    // Turns a reward into words parted by spaces, leaving out amounts that are zero or less: 3
    // premium days and VIP 2 give "+3 premium days +2 VIP". A null reward gives an empty string,
    // which the callers test so that no stray comma or lone "bonus" is appended. The Ticket field
    // is what the player sees as diamonds.
    auto rewardWords = [](const CollectRewardDataRef& r) {
        std::string words;
        auto add = [&words](const std::string& w) { words += (words.empty() ? "" : " ") + w; };
        if (!r) return words;
        if (r->Gold > 0) add("+" + mall_w::Amount(r->Gold) + " gold");
        if (r->Ticket > 0) add("+" + mall_w::Amount(r->Ticket) + " diamonds");
        if (r->Gem > 0) add("+" + mall_w::Amount(r->Gem) + " gems");
        if (r->PremiumDays > 0) add("+" + std::to_string(r->PremiumDays) + " premium days");
        if (r->Vip > 0) add("+" + std::to_string(r->Vip) + " VIP");
        return words;
    };
    card->_OnSetProductFixedIncludesEvent.AddPersistentListener(
        includes, [append, rewardWords](platform::Text& t, const CollectRewardDataRef& r) {
            const std::string words = rewardWords(r);
            if (!words.empty()) append(t, words);
        });
    auto bonusShown = std::make_shared<bool>(false);
    card->_OnShowProductBonusEvent.AddPersistentListener(includes,
                                                         [bonusShown](platform::Text&, bool on) { *bonusShown = on; });
    card->_OnSetProductBonusEvent.AddPersistentListener(
        includes, [append, rewardWords](platform::Text& t, const CollectRewardDataRef& r) {
            const std::string words = rewardWords(r);
            if (!words.empty()) append(t, "bonus " + words);
        });
    card->_OnSetProductIsHotEvent.AddPersistentListener(marks, [append](platform::Text& t, bool hot) {
        if (hot) append(t, "HOT");
    });
    card->_OnSetProductRecommendEvent.AddPersistentListener(marks, [append](platform::Text& t, bool on) {
        if (on) append(t, "Recommended");
    });
    card->_OnSetProductMultiEvent.AddPersistentListener(
        marks, [append](platform::Text& t, int32_t m) { append(t, "x" + std::to_string(m)); });
    // Zero or fewer days means there is no term to show, so nothing is appended.
    card->_OnSetProductDaysEvent.AddPersistentListener(marks, [append](platform::Text& t, int32_t d) {
        if (d > 0) append(t, std::to_string(d) + " days");
    });
    card->_OnSetProductRemainingSecEvent.AddPersistentListener(
        marks, [append](platform::Text& t, int32_t s) { append(t, CountDownClock(s) + " left"); });
    card->_OnSetProductCoolDownTimeEvent.AddPersistentListener(
        marks, [append](platform::Text& t, int32_t s) { append(t, "again in " + CountDownClock(s)); });
    card->_OnSetChangeEnoughEvent.AddPersistentListener(marks, [append](platform::Text& t, bool on) {
        if (on) append(t, "Not enough gold");
    });
    card->_OnSetChangeConditionEvent.AddPersistentListener(marks, [append](platform::Text& t, bool on) {
        if (on) append(t, "Not available");
    });
    // the card's animator: a gold pack above its base amount, a recommended pack, a sold-out pack
    static const auto looks = platform::AnimatorController::FromJsonText(R"({"name": "MallCard",
      "parameters": [{"name": "IsLevelUp", "type": "Bool"}, {"name": "Recommend", "type": "Bool"},
                     {"name": "soldout", "type": "Bool"}],
      "layers": [{"defaultState": "Normal", "anyState": [
          {"to": "SoldOut", "conditions": [{"parameter": "soldout", "mode": "If"}], "canTransitionToSelf": false},
          {"to": "Recommend", "conditions": [{"parameter": "Recommend", "mode": "If"},
                                             {"parameter": "soldout", "mode": "IfNot"}], "canTransitionToSelf": false},
          {"to": "LevelUp", "conditions": [{"parameter": "IsLevelUp", "mode": "If"}], "canTransitionToSelf": false}],
        "states": [
        {"name": "Normal", "length": 1, "loop": true},
        {"name": "LevelUp", "length": 1, "loop": true,
         "transitions": [{"to": "Normal", "conditions": [{"parameter": "IsLevelUp", "mode": "IfNot"}]}]},
        {"name": "Recommend", "length": 1, "loop": true,
         "transitions": [{"to": "Normal", "conditions": [{"parameter": "Recommend", "mode": "IfNot"}]}]},
        {"name": "SoldOut", "length": 1, "loop": true,
         "transitions": [{"to": "Normal", "conditions": [{"parameter": "soldout", "mode": "IfNot"}]}]}]}]})");
    // The controller is a function static, made with the first card and shared by the later ones,
    // while each card has its own Animator to hold its flags. Recommend can be entered only while
    // soldout is off, so a recommended pack that is sold out goes to SoldOut and stays out of
    // Recommend until that flag is cleared.
    auto* animator = object.AddComponent<platform::Animator>();
    animator->setRuntimeAnimatorController(looks);
    auto* looksCtrl = object.AddComponent<AnimatorCtrl>();
    looksCtrl->_animator = platform::Ref<platform::Animator>(animator);
    // Clears the three flags by name, which lets a refilled card fall back to Normal. The names
    // must match the parameters in the controller's text above.
    card->_OnInitEvent.AddPersistentListener(animator, [](platform::Animator& a) {
        for (const char* flag : {"IsLevelUp", "Recommend", "soldout"}) a.SetBool(flag, false);
    });
    card->_OnGoldEffectEvent.AddPersistentListener(looksCtrl, &AnimatorCtrl::SetBool);
    card->_OnSetProductRecommendAniEvent.AddPersistentListener(looksCtrl, &AnimatorCtrl::SetBool);
    // The info is taken by value, so setting the flag alters this copy alone. As this handler can
    // only switch the mark on, the init handler above is what switches it off again.
    card->_OnSetProductSoldOutAniEvent.AddPersistentListener(looksCtrl, [](AnimatorCtrl& c, AnimatorCtrlInfo info) {
        info.flag = true;  // a sold-out pack's mark is on
        c.SetBool(info);
    });
    card->_OnSetProductTitleEvent.AddPersistentListener(title, &mall_w::SetText);
    card->_OnSetProductPriceEvent.AddPersistentListener(price, &mall_w::SetText);
    card->_OnSetProductVauleEvent.AddPersistentListener(
        value, [](platform::Text& t, int64_t v) { t.setText(mall_w::Amount(static_cast<double>(v))); });
    // The remaining amount and the cycle share one text and each replaces it, so the event raised
    // later is the one that shows.
    card->_OnSetProductRemainingAmountEvent.AddPersistentListener(limit, &mall_w::SetText);
    card->_OnSetProductCycleEvent.AddPersistentListener(limit, &mall_w::SetText);
    // Shares the price text with the product's price event above; here the number is a price in
    // gold.
    card->_OnSetSellPriceEvent.AddPersistentListener(
        price, [](platform::Text& t, double p) { t.setText(mall_w::Amount(p) + " gold"); });
    // The value text holds one asset. Each test overwrites the one before, so gold wins over
    // diamonds and diamonds over gems: a reward with 5 gems and 100 gold shows the gold. With no
    // title yet, the same words become the title. A null reward leaves both texts as they are.
    card->_OnSetProductVirtualAssetEvent.AddPersistentListener(
        value, [title](platform::Text& t, const CollectRewardDataRef& r) {
            if (!r) return;
            std::string words;
            if (r->Gem > 0) words = mall_w::Amount(r->Gem) + " gems";
            if (r->Ticket > 0) words = mall_w::Amount(r->Ticket) + " diamonds";
            if (r->Gold > 0) words = mall_w::Amount(r->Gold) + " gold";
            t.setText(words);
            if (title->text().empty()) title->setText(words);
        });
    // A fallback for products without a title: extra content never replaces a title that is
    // already there.
    card->_OnSetProductExtraContentEvent.AddPersistentListener(title, [](platform::Text& t, const std::string& s) {
        if (t.text().empty()) t.setText(s);
    });
    // The button's action runs long after this function returns, so it holds a reference that it
    // can test before use.
    platform::Ref<DepartmentStoreSingleProduct> self(card);
    // The flag given when the template is built decides both the caption and the purchase path: an
    // exchange for virtual goods, the ordinary purchase for the rest.
    auto* buy = mall_w::Button(object, kDepositBuyButton, isVirtual ? "Exchange" : "Buy", {180, 64}, {350, 0},
                               [self, isVirtual] {
                                   if (!self) return;
                                   if (isVirtual)
                                       self->BuyVirtualCommodity();
                                   else
                                       self->BuyThisProduct();
                               });
    // The event's value goes straight to the button, so a false makes it refuse taps.
    card->_OnBuyBtnEftActiveEvent.AddPersistentListener(buy,
                                                        [](platform::Button& b, bool on) { b.setInteractable(on); });
    // Makes the button usable again for the next product, in case the last one left it disabled.
    card->_OnInitEvent.AddPersistentListener(buy, [](platform::Button& b) { b.setInteractable(true); });
    // The card does not know the proxy; it raises the product's id and this listener hands it
    // over. If the proxy is gone, the request is dropped.
    card->_OnBuyVirtualCommodityEvent.AddPersistentListener(
        card, [proxy](DepartmentStoreSingleProduct&, const std::string& id) {
            if (proxy) proxy->BuyVirtualCommodity(id);
        });
}

// Template of a section head: one text row, less tall than a card, that the list's label component
// fills through its event.
void BuildMallLabel(platform::SceneObject& object) {
    platform::EnsureRectTransform(object)->setSizeDelta({900, 40});
    auto* label = object.AddComponent<DepartmentStoreLabel>();
    auto* text = object.AddComponent<platform::Text>();
    text->setRaycastTarget(false);
    // a section head the text table has no entry for (the look-up gives its key back) shows its caption
    label->_OnLabelText.AddPersistentListener(text, [](platform::Text& t, const std::string& words) {
        // When the text table has "mallGem", the words arrive translated, match no key and are
        // shown as they are. When it lacks the entry, the key itself arrives, matches the gem row
        // and is shown as "Gems".
        for (const MallCategory& category : kMallCategories)
            if (words == category.label) return t.setText(category.caption);
        t.setText(words);
    });
}

// Template of the placeholder row. Its text is fixed, so it needs no component to fill it and can
// be used again without a reset.
void BuildMallComingSoon(platform::SceneObject& object) {
    platform::EnsureRectTransform(object)->setSizeDelta({900, 50});
    auto* text = object.AddComponent<platform::Text>();
    text->setRaycastTarget(false);
    text->setText("Coming soon");
}

// Maps a product's kind and sub-kind to the name of a pool template, as in "pack" and "cycle" to
// "PackCard(Sample)". The names must equal those given to AddPoolTemplate in BuildLobbyMall. A new
// sub-kind needs an entry here, and a template of its own only if its card differs.
std::shared_ptr<const DepartmentStoreProductParameter> MallCardTable() {
    auto table = std::make_shared<DepartmentStoreProductParameter>();
    table->_oringinalImportDataArray = {
        {"common", {{"gold", "CommonCard(Sample)"}, {"gem", "CommonCard(Sample)"}}},
        {"pack", {{"limited", "PackCard(Sample)"}, {"period", "PackCard(Sample)"}, {"cycle", "PackCard(Sample)"}}},
        {"virtual",
         {{"gem", "VirtualCard(Sample)"}, {"diamond", "VirtualCard(Sample)"}, {"gold", "VirtualCard(Sample)"}}},
    };
    return table;
}

}  // namespace

// Builds and connects everything while the root is active, then hides it. The store's success
// panel has to be under the same canvas beforehand, since it is looked up once during this call.
void BuildLobbyMall(platform::SceneObject& canvas, CallerProxy& router) {
    platform::SceneObject* root = mall_w::Rect(canvas, kDepartmentStore, {1160, 660}, {0, 0});
    root->AddComponent<platform::Image>();
    auto* proxy = root->AddComponent<DepartmentStoreProxy>();
    auto* layout = root->AddComponent<DepartmentStoreLayOut>();
    platform::Ref<DepartmentStoreProxy> proxyRef(proxy);
    platform::Ref<DepartmentStoreLayOut> layoutRef(layout);

    // The requesters hang on a child of the root, so they belong to the window and share its life.
    platform::SceneObject* requesters = root->CreateChild("Requesters");
    auto requester = [requesters](const std::string& name) { return mall_w::Requester(*requesters, name); };
    int32_t order = 0;
    for (const MallCategory& category : kMallCategories) {
        DepartmentStoreProxy::StoreTypeStruct row;
        // Both orders come from the same counter, 0 for events up to 5 for premium, which keeps
        // the sections in the table's order.
        row._Order = order;
        row._LabelOrder = order;
        row._StoreType = category.type;
        row._StoreLabel = category.label;
        row._RpcRequester = requester(std::string(category.type) + "Requester");
        row._NeedAutoCall = category.autoCall;
        proxy->_StoreTypeStructs.push_back(std::move(row));
        ++order;
    }
    // Trades have a requester apart from the categories' ones, so buying does not occupy a
    // requester that loads a list.
    proxy->_RpcRequester = requester("TradeRequester");

    // the header: balances, VIP level, and the VIP and premium buttons
    platform::SceneObject* header = mall_w::Rect(*root, "Header", {1100, 60}, {0, 290});
    platform::Text* gold = mall_w::Text(*header, "Gold", {-420, 0}, {260, 44});
    platform::Text* diamond = mall_w::Text(*header, "Diamond", {-190, 0}, {200, 44});
    platform::Text* gem = mall_w::Text(*header, "Gem", {10, 0}, {200, 44});
    layout->_OnSetPlayerGoldAssetEvent.AddPersistentListener(
        gold, [](platform::Text& t, double v) { t.setText(mall_w::Amount(v) + " gold"); });
    layout->_OnSetPlayerTicketAssetEvent.AddPersistentListener(
        diamond, [](platform::Text& t, float v) { t.setText(mall_w::Amount(v) + " diamonds"); });
    layout->_OnSetPlayerGemAssetEvent.AddPersistentListener(
        gem, [](platform::Text& t, double v) { t.setText(mall_w::Amount(v) + " gems"); });
    platform::Button* vipButton = mall_w::Button(*header, "VipButton", "VIP", {140, 56}, {200, 0}, [layoutRef] {
        if (layoutRef) layoutRef->OpenPlayerVIPStatus();
    });
    // The label is looked up each time the level arrives, and a button without one is skipped. A
    // label that is found must carry a Text, because the component is used without a test.
    layout->_OnSetPlayerVIPLevelEvent.AddPersistentListener(
        vipButton->sceneObject(), [](platform::SceneObject& o, int32_t vip) {
            if (auto* label = o.transform()->Find(kButtonLabel))
                label->sceneObject()->GetComponent<platform::Text>()->setText(
                    platform::Format(platform::CultureInfo::InvariantCulture(), "VIP {0}", vip));
        });
    mall_w::Button(*header, "PremiumButton", "Premium", {160, 56}, {370, 0}, [proxyRef] {
        if (proxyRef) proxyRef->GetPremiumPackInfo();
    });
    // The window goes inactive last because the layout and the proxy both sit on it: the layout
    // closes and the proxy stops its loading coroutines while their object is still active.
    mall_w::Button(*header, "CloseButton", "X", {80, 56}, {510, 0}, [layoutRef, proxyRef] {
        if (!layoutRef) return;
        layoutRef->CloseDepartmentStoreLayOut();
        if (proxyRef) proxyRef->StopAllStoreInfoCoroutine();
        layoutRef->sceneObject()->SetActive(false);
    });

    // the list, clipped to its viewport
    platform::SceneObject* viewport = mall_w::Rect(*root, "Viewport", {1000, 460}, {0, -70});
    viewport->AddComponent<platform::Image>();
    // The mask clips the rows to the viewport's image, and the image itself is not drawn.
    viewport->AddComponent<platform::Mask>()->setShowMaskGraphic(false);
    platform::SceneObject* content = mall_w::Rect(*viewport, "Content", {1000, 460}, {0, 0});
    auto* column = content->AddComponent<platform::VerticalLayoutGroup>();
    // With control of width and height off, the rows keep the sizes set by their templates. A head
    // and two cards take 40 + 6 + 80 + 6 + 80 = 212 points of the 460 visible.
    column->setSpacing(6);
    column->setChildControlWidth(false);
    column->setChildControlHeight(false);
    column->setChildForceExpandHeight(false);
    auto* list = content->AddComponent<DepartmentStoreAllProduct>();
    platform::Ref<DepartmentStoreAllProduct> listRef(list);
    platform::SceneObject* poolObject = root->CreateChild("CardPool");
    auto* pool = poolObject->AddComponent<PrefabObjectPool>();
    // The names of the head and placeholder templates are read from the list component, which is
    // why it is added before the pool is filled.
    AddPoolTemplate(poolObject->transform(), list->_Sample_Label, BuildMallLabel);
    AddPoolTemplate(poolObject->transform(), list->_Sample_CommingSoon, BuildMallComingSoon);
    // Common and pack cards are built alike but registered under separate names, so that one can
    // change without the other. Each builder carries the proxy reference for the card's exchange
    // event.
    AddPoolTemplate(poolObject->transform(), "CommonCard(Sample)",
                    [proxyRef](platform::SceneObject& o) { BuildMallCard(o, proxyRef, false); });
    AddPoolTemplate(poolObject->transform(), "PackCard(Sample)",
                    [proxyRef](platform::SceneObject& o) { BuildMallCard(o, proxyRef, false); });
    // The one template built with the virtual flag: its button reads "Exchange" and takes the
    // trade path through the proxy.
    AddPoolTemplate(poolObject->transform(), "VirtualCard(Sample)",
                    [proxyRef](platform::SceneObject& o) { BuildMallCard(o, proxyRef, true); });
    // The list needs both: the table names the template for a product, and the pool holds the
    // templates under those names.
    list->_PrefabObjectPool = platform::Ref<PrefabObjectPool>(pool);
    list->_ProductTypeParameter = MallCardTable();

    // the category buttons move the list to their label
    platform::SceneObject* labels = mall_w::Rect(*root, "Labels", {1100, 60}, {0, 220});
    // Five tabs for the five sections; premium has its button in the header. The centres run -440,
    // -220, 0, 220 and 440, which leaves 30 points between buttons 190 wide. The key is copied
    // into each action, as the loop's variables are gone when a tab is tapped.
    for (int i = 0; i < 5; ++i) {
        const MallCategory& category = kMallCategories[i];
        std::string key = category.label;
        mall_w::Button(*labels, category.type, category.caption, {190, 56}, {-440.0f + 220.0f * i, 0}, [listRef, key] {
            if (listRef) listRef->SetLabelPos(key);
        });
    }
    platform::Text* soldOut = mall_w::Text(*root, "SoldOutText", {0, -70}, {600, 44});
    // The text object stays active and is emptied instead of hidden. It lies at the viewport's
    // centre, where the cards would be.
    layout->_OnShowAllSoldOutTextEvent.AddPersistentListener(
        soldOut, [](platform::Text& t, bool shown) { t.setText(shown ? "Everything is sold out" : ""); });

    // a loaded list spreads over the header and the list, then moves to the category a path asked for
    layout->_PassProductListEvent.AddPersistentListener(list, &DepartmentStoreAllProduct::Initialize);
    // The counterpart of the line above: the layout can have the list remove its rows without
    // knowing the list.
    layout->_OnClearProductListEvent.AddPersistentListener(list, &DepartmentStoreAllProduct::DeletePrefabs);
    // The order of the three listeners on this event counts. The layout must store the new data
    // before the next one passes products from it, and the rows must exist before the last one
    // asks for a move to a category. Registering them in another order would fill or move a list
    // that is out of date.
    proxy->_OnPassMallConstructionInfo.AddPersistentListener(layout, &DepartmentStoreLayOut::SetDepartmentStoreData);
    proxy->_OnPassMallConstructionInfo.AddPersistentListener(
        layout, [](DepartmentStoreLayOut& l, const SingleMallConstructionRef&) {
            l.SetPlayerAsset();
            l.SetPlayerVIPStatus();
            l.SetVipEffect();
            l.PassProductListData();
        });
    proxy->_OnPassMallConstructionInfo.AddPersistentListener(
        proxy, [](DepartmentStoreProxy& p, const SingleMallConstructionRef&) { p.CallBackCallerProxyMallType(); });
    // Turns the index into the section's key: 3 moves the list to "mallGem". A negative index, or
    // 5 for premium, leaves the list where it is, as premium has no tab.
    proxy->_OnPassCallerProxyMallType.AddPersistentListener(list, [](DepartmentStoreAllProduct& l, int32_t index) {
        if (index >= 0 && index < 5) l.SetLabelPos(kMallCategories[index].label);
    });

    // the VIP panel
    platform::SceneObject* vipPanel = mall_w::Rect(*root, "VipStatus", {640, 360}, {0, -40});
    vipPanel->AddComponent<platform::Image>();
    panel_widgets::Backdrop(*vipPanel);
    auto* vip = vipPanel->AddComponent<DepartmentStorePlayerVIPStatus>();
    platform::Text* level = mall_w::Text(*vipPanel, "Level", {0, 120}, {600, 44});
    platform::Text* points = mall_w::Text(*vipPanel, "Points", {0, 60}, {600, 44});
    platform::Text* bar = mall_w::Text(*vipPanel, "Bar", {0, 0}, {600, 44});
    vip->_vipEvent.AddPersistentListener(level, [](platform::Text& t, int32_t v) {
        t.setText(platform::Format(platform::CultureInfo::InvariantCulture(), "VIP {0}", v));
    });
    // The event carries the points alone, so the threshold is read from the component's status at
    // that moment and must be set before the event is raised. 1200 points of 5000 read "1,200 /
    // 5,000 points".
    vip->_vipPointEvent.AddPersistentListener(points, [vip](platform::Text& t, int64_t p) {
        t.setText(platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0} / {1:N0} points", p,
                                   vip->_status.threshold));
    });
    // The ratio is a fraction of one: 0.25 is shown as 25 percent, without decimals.
    vip->_BarRatioEvent.AddPersistentListener(bar, [](platform::Text& t, float r) {
        t.setText(platform::Format(platform::CultureInfo::InvariantCulture(), "{0:P0}", r));
    });
    // Moving to the end of the root's children draws the panel over the list and over a promotion
    // that is open.
    vip->_OpenEvent.AddPersistentListener(vipPanel, [](platform::SceneObject& o) {
        o.SetActive(true);
        o.transform()->SetAsLastSibling();
    });
    vip->_CloseEvent.AddPersistentListener(vipPanel, [](platform::SceneObject& o) { o.SetActive(false); });
    platform::Ref<DepartmentStorePlayerVIPStatus> vipRef(vip);
    mall_w::Button(*vipPanel, "CloseButton", "OK", {200, 64}, {0, -130}, [vipRef] {
        if (vipRef) vipRef->ClosePlayerVIPStatus();
    });
    // Completes the way from the header: the VIP button calls the layout, the layout raises this
    // event, the status component opens, and its own open event shows the panel.
    layout->_OpenPlayerVIPStatusEvent.AddPersistentListener(vip, &DepartmentStorePlayerVIPStatus::OpenPlayerVIPStatus);
    vipPanel->SetActive(false);

    // the premium promotion: the first premium pack, or the gems when there is none
    platform::SceneObject* promoPanel = mall_w::Rect(*root, "PremiumPromo", {640, 360}, {0, -40});
    promoPanel->AddComponent<platform::Image>();
    auto* promo = promoPanel->AddComponent<DepartmentStorePremiumPromo>();
    platform::SceneObject* promoCard = mall_w::Rect(*promoPanel, "Card", {600, 100}, {0, 40});
    // This card is built straight into the panel instead of coming from the pool. It uses the
    // ordinary purchase path, and the promotion fills it through the same Initialize that resets a
    // card.
    BuildMallCard(*promoCard, proxyRef, false);
    promo->_OnInitPremiumPackEvent.AddPersistentListener(promoCard->GetComponent<DepartmentStoreSingleProduct>(),
                                                         &DepartmentStoreSingleProduct::Initialize);
    promo->_OnOpenEvent.AddPersistentListener(promoPanel, [](platform::SceneObject& o) {
        o.SetActive(true);
        o.transform()->SetAsLastSibling();
    });
    promo->_OnCloseEvent.AddPersistentListener(promoPanel, [](platform::SceneObject& o) { o.SetActive(false); });
    // The key is written out here and has to stay equal to the gem row's label in kMallCategories.
    promo->_OnOpenGemStoreEvent.AddPersistentListener(list,
                                                      [](DepartmentStoreAllProduct& l) { l.SetLabelPos("mallGem"); });
    platform::Ref<DepartmentStorePremiumPromo> promoRef(promo);
    mall_w::Button(*promoPanel, "CloseButton", "Close", {200, 64}, {0, -130}, [promoRef] {
        if (promoRef) promoRef->Close();
    });
    // Premium packs arrive by an event of their own, apart from the mall's construction info, so
    // loading them does not rebuild the list.
    proxy->_OnPassPremiumPackConstructionInfo.AddPersistentListener(
        promo, &DepartmentStorePremiumPromo::SelectFirstPremumPack);
    promoPanel->SetActive(false);

    // the note over a cover across the whole window, so that it reads over the cards and no card shows
    // half under it while a trade is under way
    platform::SceneObject* waiting = mall_w::Rect(*root, "Waiting", {1160, 660}, {0, 0});
    auto* waitingPlate = waiting->AddComponent<platform::Image>();
    waitingPlate->setColor(platform::Color::FromBytes(30, 30, 44));
    waitingPlate->setRaycastTarget(false);
    platform::Text* waitingNote = mall_w::Text(*waiting, "Text", {0, -70}, {300, 60});
    waitingNote->setText("Loading");
    waitingNote->setColor(platform::Color::FromBytes(240, 240, 245));
    waiting->SetActive(false);
    // The proxy is given the object itself, which starts hidden.
    proxy->_waitingPanel = platform::Ref<platform::SceneObject>(waiting);

    // A trade's result: the success note, and the list and balances again from the server.
    platform::Transform* successObject = canvas.transform()->Find(kStoreBuySucceed);
    // Found once, at build time. Without the panel the reference stays empty, and a finished trade
    // then skips the note but still reloads the mall.
    platform::Ref<MainStoreUI_BuySucceed> success(
        successObject ? successObject->sceneObject()->GetComponent<MainStoreUI_BuySucceed>() : nullptr);
    proxy->_OnVirtualTradingDataEvent.AddPersistentListener(
        proxy, [success](DepartmentStoreProxy& p, const VirtualTradingData& data) {
            if (success) success->OpenVirtualChangeSuccess(data);
            p.ReloadCurrentMallInfo();
        });
    // Hidden only after all the parts are connected; from here on the open action below is what
    // shows it.
    root->SetActive(false);

    // Shared by both ways in. The window is made active before anything loads, because the proxy
    // that runs the loading coroutines sits on it. A null type loads the whole mall; otherwise the
    // type goes to the proxy, which later reports the category's index to the list.
    auto open = [layoutRef, proxyRef](const std::string* type) {
        if (!layoutRef || !proxyRef) return;
        platform::SceneObject* window = layoutRef->sceneObject();
        window->transform()->SetAsLastSibling();
        window->SetActive(true);
        layoutRef->OpenDepartmentStoreLayOut();
        if (type)
            proxyRef->OnPassCallerProxyMallType(*type);
        else
            proxyRef->GetAllStoreInfo();
    };
    platform::Button* button =
        mall_w::Button(canvas, kLobbyMallButton, "Mall", {160, 80}, {300.0f, 312.0f}, [open] { open(nullptr); });
    (void)button;
    // Passes the address of the caller's string, which is sound because open uses it before
    // returning. Anyone who makes open finish its work later must copy the string first.
    router._OnOpenBuySpecial.AddPersistentListener(
        layout, [open](DepartmentStoreLayOut&, const std::string& tab) { open(&tab); });
}

}  // namespace scenes
