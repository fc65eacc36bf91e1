#include "scenes/LobbyStore.h"

#include "foundation/core/CountDownTimerManager.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/widgets/DynamicPageController.h"
#include "foundation/widgets/PageIndexItem.h"
#include "lobby/CallerProxy.h"
#include "lobby/NewsListProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/PoolTemplates.h"
#include "scenes/RpcRequesterPrefab.h"
#include "store/MainStoreUI.h"
#include "store/MainStoreUI_Despoit.h"
#include "store/MainStoreUI_Novice.h"
#include "store/MainStoreUI_PiggyBank.h"
#include "store/MainStoreUI_PremiumSale.h"
#include "store/MoneyFlow.h"
#include "store/StorePackListProxy.h"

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

// A captioned button child that runs `click`.
platform::Button* StoreWindowButton(platform::SceneObject& parent, const char* name, const std::string& caption,
                                    platform::Vector2 size, platform::Vector2 at, std::function<void()> click) {
    platform::Button* button = LobbyStoreButton(*parent.CreateChild(name), size, at);
    BuildButtonLabel(*button->sceneObject(), caption);
    button->onClick().AddListener(std::move(click));
    return button;
}

// A text child, at `at` in its parent.
platform::Text* StoreWindowText(platform::SceneObject& parent, const char* name, platform::Vector2 at,
                                platform::Vector2 size = {600, 44}) {
    platform::SceneObject* object = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*object);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    auto* text = object->AddComponent<platform::Text>();
    text->setFontSize(26);
    text->setRaycastTarget(false);
    return text;
}

void StoreWindowSetText(platform::Text& t, const std::string& s) {
    t.setText(s);
}

std::string StoreWindowAmount(double value) {
    return platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0}", value);
}

platform::SceneObject* StoreWindowPanel(platform::SceneObject& parent, const char* name, platform::Vector2 size,
                                        platform::Vector2 at = {0, 0}) {
    platform::SceneObject* panel = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*panel);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    return panel;
}

template <class T>
platform::Ref<RpcRequester> StoreWindowRequester(platform::SceneObject& parent, const char* name) {
    platform::SceneObject* object = parent.CreateChild(name);
    BuildRpcRequester(*object);
    return platform::Ref<RpcRequester>(object->GetComponent<RpcRequester>());
}

void StoreWindowShow(platform::SceneObject& o) {
    o.SetActive(true);
}
void StoreWindowHide(platform::SceneObject& o) {
    o.SetActive(false);
}

// ---- the deposit tab ----

// A row template: its price as text, and a buy button. Each clone runs this again, so its button buys
// its own row's product.
void BuildDepositRow(platform::SceneObject& object) {
    platform::EnsureRectTransform(object)->setSizeDelta({700, 90});
    auto* row = object.AddComponent<MainStoreUI_Despoit_Item>();
    auto* price = object.AddComponent<platform::Text>();
    row->_priceStrEvent.AddPersistentListener(price, &StoreWindowSetText);
    platform::Button* buy = LobbyStoreButton(*object.CreateChild(kDepositBuyButton), {200, 80}, {300.0f, 0.0f});
    BuildButtonLabel(*buy->sceneObject(), "Buy");
    platform::Ref<MainStoreUI_Despoit_Item> target(row);
    buy->onClick().AddListener([target] {
        if (target) target->Click();
    });
}

MainStoreUI_Despoit* BuildDepositTab(platform::SceneObject& window) {
    platform::SceneObject* tabObject = StoreWindowPanel(window, kDepositTab, {1000, 480}, {0, -60});
    auto* tab = tabObject->AddComponent<MainStoreUI_Despoit>();
    tab->_RpcRequester = StoreWindowRequester<MainStoreUI_Despoit>(*tabObject, "ProductListRequester");
    platform::SceneObject* layout = StoreWindowPanel(*tabObject, kDepositProductLayout, {700, 460});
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
    platform::SceneObject* loading = StoreWindowPanel(*tabObject, "LoadingWaitPanel", {200, 60});
    loading->SetActive(false);
    tab->LoadingWaitPanel = platform::Ref<platform::SceneObject>(loading);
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
    item->_OnTitle.AddPersistentListener(title, &StoreWindowSetText);
    platform::Ref<PageIndexItem> self(item);
    button->onClick().AddListener([tab, self] {
        if (tab && self) tab->OpenPageItem(self->Index());
    });
}

MainStoreUI_Novice* BuildNoviceTab(platform::SceneObject& window) {
    platform::SceneObject* tabObject = StoreWindowPanel(window, "MainStoreUI_Novice", {1000, 480}, {0, -60});
    auto* tab = tabObject->AddComponent<MainStoreUI_Novice>();
    platform::Ref<MainStoreUI_Novice> target(tab);

    platform::SceneObject* pages = StoreWindowPanel(*tabObject, "Pages", {900, 60}, {0, 200});
    auto* row = pages->AddComponent<platform::HorizontalLayoutGroup>();
    row->setSpacing(12);
    row->setChildControlWidth(false);
    row->setChildControlHeight(false);
    row->setChildForceExpandWidth(false);
    auto* control = pages->AddComponent<DynamicPageController>();
    control->_root = platform::Ref<platform::Transform>(pages->transform());
    PrefabPool* pagePool = AddPoolTemplate(tabObject->transform(), "PageButton(Sample)",
                                           [target](platform::SceneObject& o) { BuildNovicePageButton(o, target); });
    platform::SceneObject* pageTemplate = pagePool->transform()->GetChild(0)->sceneObject();
    control->_pageIndexItemSample = platform::Ref<PageIndexItem>(pageTemplate->GetComponent<PageIndexItem>());
    tab->_DynamicPageController = platform::Ref<DynamicPageController>(control);

    platform::Text* banner = StoreWindowText(*tabObject, "Banner", {0, 130});
    tab->_bannerBEvent.AddPersistentListener(banner, &StoreWindowSetText);
    platform::Text* info = StoreWindowText(*tabObject, "Info", {0, 80});
    tab->_infoDetailEvent.AddPersistentListener(info, &StoreWindowSetText);
    platform::Text* price = StoreWindowText(*tabObject, "Price", {0, 30});
    tab->_priceStrEvent.AddPersistentListener(price, &StoreWindowSetText);
    platform::Text* left = StoreWindowText(*tabObject, "Remaining", {0, -20});
    tab->_remainingAmountEvent.AddPersistentListener(left, [](platform::Text& t, int32_t n) {
        t.setText(n < 0 ? "No limit" : platform::Format(platform::CultureInfo::InvariantCulture(), "{0} left", n));
    });
    platform::Text* status = StoreWindowText(*tabObject, "Status", {0, -70});
    tab->_InitialItem.AddPersistentListener(status, [](platform::Text& t) { t.setText(""); });
    platform::Text* empty = StoreWindowText(*tabObject, "NoPack", {0, 0});
    tab->_hasNoPackEvent.AddPersistentListener(empty, [](platform::Text& t) { t.setText("No packs on sale"); });
    tab->_OpenPanel.AddPersistentListener(empty, [](platform::Text& t) { t.setText(""); });

    // One count-down part per page; its count-down writes the seconds left back and shows the status.
    platform::SceneObject* items = StoreWindowPanel(*tabObject, "Items", {10, 10});
    tab->_ItemRoot = platform::Ref<platform::SceneObject>(items);
    for (int i = 0; i < 6; ++i) {
        platform::SceneObject* object = items->CreateChild("Item" + std::to_string(i));
        platform::EnsureRectTransform(*object);
        auto* item = object->AddComponent<MainStoreUI_Novice_Item>();
        auto* countDown = object->AddComponent<CountDownTimerManager>();
        item->_OnRemainingSecEvent.AddPersistentListener(
            countDown, static_cast<void (CountDownTimerManager::*)(int32_t)>(&CountDownTimerManager::TimerStart));
        item->_OnRemainingKillEvent.AddPersistentListener(countDown, &CountDownTimerManager::TimerStop);
        auto write = [](MainStoreUI_Novice_Item& i, int32_t seconds) { i.RealRemaingSec(seconds); };
        item->_OnRemainingSecEvent.AddPersistentListener(item, write);
        countDown->_OnTimerVal.AddPersistentListener(item, write);
        auto seconds = [](platform::Text& t, int32_t s) {
            t.setText(platform::Format(platform::CultureInfo::InvariantCulture(), "Ends in {0:N0} s", s));
        };
        item->_OnRealRemaingSecEvent.AddPersistentListener(status, seconds);
        item->_OnCycleRealRemaingSecEvent.AddPersistentListener(status, [](platform::Text& t, int32_t s) {
            t.setText(platform::Format(platform::CultureInfo::InvariantCulture(), "Again in {0:N0} s", s));
        });
        item->_OnCycleCanBuyEvent.AddPersistentListener(status, &StoreWindowSetText);
        item->_OnGiftEventEnd.AddPersistentListener(status, [](platform::Text& t, bool ended) {
            if (ended) t.setText("The offer has ended");
        });
    }

    StoreWindowButton(*tabObject, kDepositBuyButton, "Buy", {220, 80}, {0, -160}, [target] {
        if (target) target->Click();
    });
    platform::SceneObject* loading = StoreWindowPanel(*tabObject, "LoadingWaitPanel", {200, 60});
    loading->SetActive(false);
    tab->LoadingWaitPanel = platform::Ref<platform::SceneObject>(loading);
    return tab;
}

// The recommended pack's window, above the tabs.
RecommendPackManager* BuildRecommendPack(platform::SceneObject& window) {
    platform::SceneObject* panel = StoreWindowPanel(window, "RecommendPack", {560, 360}, {0, -40});
    panel->AddComponent<platform::Image>();
    auto* offer = panel->AddComponent<RecommendPackManager>();
    platform::Ref<RecommendPackManager> target(offer);
    StoreWindowText(*panel, "Title", {0, 130}, {500, 44})->setText("Recommended for you");
    platform::Text* banner = StoreWindowText(*panel, "Banner", {0, 70}, {500, 44});
    offer->_OnBannerEvent.AddPersistentListener(banner, &StoreWindowSetText);
    platform::Text* price = StoreWindowText(*panel, "Price", {0, 10}, {500, 44});
    offer->_priceStrEvent.AddPersistentListener(price, &StoreWindowSetText);
    StoreWindowButton(*panel, kDepositBuyButton, "Buy", {200, 72}, {-120, -110}, [target] {
        if (!target) return;
        target->ClickBuy();
        target->Close();
    });
    StoreWindowButton(*panel, "CloseButton", "Later", {200, 72}, {120, -110}, [target] {
        if (target) target->Close();
    });
    offer->_OpenPanel.AddPersistentListener(panel, [](platform::SceneObject& o) {
        o.SetActive(true);
        o.transform()->SetAsLastSibling();
    });
    offer->_ClosePanel.AddPersistentListener(panel, &StoreWindowHide);
    panel->SetActive(false);
    return offer;
}

// ---- the premium sale tab ----

MainStoreUI_PremiumSale* BuildPremiumSaleTab(platform::SceneObject& window) {
    platform::SceneObject* tabObject = StoreWindowPanel(window, "MainStoreUI_PremiumSale", {1000, 480}, {0, -60});
    auto* tab = tabObject->AddComponent<MainStoreUI_PremiumSale>();
    platform::Ref<MainStoreUI_PremiumSale> target(tab);
    tab->_RpcRequester = StoreWindowRequester<MainStoreUI_PremiumSale>(*tabObject, "PackListRequester");
    platform::Text* banner = StoreWindowText(*tabObject, "Banner", {0, 150});
    tab->_OnBannerEvent.AddPersistentListener(banner, &StoreWindowSetText);
    platform::Text* price = StoreWindowText(*tabObject, "Price", {0, 90});
    tab->_priceStrEvent.AddPersistentListener(price, &StoreWindowSetText);
    platform::Text* none = StoreWindowText(*tabObject, "NoOffer", {0, 40});
    tab->_OnOpenStoreEvent.AddPersistentListener(none, [](platform::Text& t) { t.setText("No premium offer now"); });

    platform::SceneObject* infoObject = StoreWindowPanel(*tabObject, "PremiumInfo", {600, 50}, {0, -20});
    auto* info = infoObject->AddComponent<PremiumInfo>();
    platform::Text* state = StoreWindowText(*infoObject, "State", {0, 0});
    info->_OnIsPremium.AddPersistentListener(state, [](platform::Text& t) { t.setText("You are a premium member"); });
    info->_OnNotPremium.AddPersistentListener(state, [](platform::Text& t) { t.setText("Become a premium member"); });
    tab->_OpenPanel.AddPersistentListener(info, &PremiumInfo::Init);

    StoreWindowButton(*tabObject, kDepositBuyButton, "Buy", {220, 80}, {0, -160}, [target] {
        if (target) target->Click();
    });
    platform::SceneObject* loading = StoreWindowPanel(*tabObject, "LoadingWaitPanel", {200, 60});
    loading->SetActive(false);
    tab->LoadingWaitPanel = platform::Ref<platform::SceneObject>(loading);
    return tab;
}

// ---- the piggy bank tab ----

MainStoreUI_PiggyBank* BuildPiggyBankTab(platform::SceneObject& window) {
    platform::SceneObject* tabObject = StoreWindowPanel(window, "MainStoreUI_PiggyBank", {1000, 480}, {0, -60});
    auto* tab = tabObject->AddComponent<MainStoreUI_PiggyBank>();
    platform::Ref<MainStoreUI_PiggyBank> target(tab);
    tab->_RpcRequester = StoreWindowRequester<MainStoreUI_PiggyBank>(*tabObject, "PigListRequester");

    platform::Text* room = StoreWindowText(*tabObject, "Room", {0, 170});
    tab->_PiggyBackIndex.AddPersistentListener(room, [](platform::Text& t, int32_t r) {
        t.setText(platform::Format(platform::CultureInfo::InvariantCulture(), "Piggy of room {0}", r + 1));
    });
    platform::Text* gold = StoreWindowText(*tabObject, "Gold", {0, 120});
    platform::Text* price = StoreWindowText(*tabObject, "Price", {0, 70});
    platform::Text* fill = StoreWindowText(*tabObject, "Fill", {0, 20});
    platform::Text* expiry = StoreWindowText(*tabObject, "Expiry", {0, -30});
    auto* timer = tabObject->AddComponent<MainStoreUI_PiggyBankTimer>();
    auto* countDown = tabObject->AddComponent<CountDownTimerManager>();
    timer->_TimerStart.AddPersistentListener(
        countDown, static_cast<void (CountDownTimerManager::*)(int32_t)>(&CountDownTimerManager::TimerStart));
    timer->_OnInitial.AddPersistentListener(countDown, &CountDownTimerManager::TimerStop);
    timer->_OnInitial.AddPersistentListener(expiry, [](platform::Text& t) { t.setText(""); });
    countDown->_OnTimerVal.AddPersistentListener(timer, &MainStoreUI_PiggyBankTimer::Run);
    auto stage = [](const char* words) {
        return [words](platform::Text& t, int32_t s) {
            t.setText(platform::Format(platform::CultureInfo::InvariantCulture(), "{0}: {1:N0} s left", words, s));
        };
    };
    timer->_InFullStateEvent.AddPersistentListener(expiry, stage("Full"));
    timer->_InHintStateEvent.AddPersistentListener(expiry, stage("Breaks soon"));
    timer->_InWaringStateEvent.AddPersistentListener(expiry, stage("Last hours"));
    timer->_InDeadLineStateEvent.AddPersistentListener(expiry, stage("Last minute"));

    // One row per room; each shows into the tab's texts when its room is shown.
    tab->_PiggyBankEventList.resize(6);
    for (PiggyBankEvent& row : tab->_PiggyBankEventList) {
        row._goldEvnet.AddPersistentListener(gold, [](platform::Text& t, double g) { t.setText(StoreWindowAmount(g)); });
        row._priceStrEvent.AddPersistentListener(price, &StoreWindowSetText);
        row._isFullEvent.AddPersistentListener(fill, [](platform::Text& t, bool full) {
            t.setText(full ? "Full: break it now" : "Filling while you play");
        });
        row._percent.AddPersistentListener(fill, [](platform::Text& t, double p) {
            t.setText(platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0}% full", p));
        });
        row._expirationEvent.AddPersistentListener(timer, &MainStoreUI_PiggyBankTimer::OnInitial);
    }
    tab->_EndCallApi.AddPersistentListener(tab, [](MainStoreUI_PiggyBank& t, const platform::Json&) { t.RoomIndexType(); });
    StoreWindowButton(*tabObject, kDepositBuyButton, "Break", {220, 80}, {0, -160}, [target] {
        if (!target) return;
        int32_t room = PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
        target->ClickIndex(room);
    });

    // The break: the piggy's gold shows while the presentation runs; the tab then loads the piggies again.
    platform::SceneObject* breaking = StoreWindowPanel(*tabObject, "Break", {600, 120}, {0, 40});
    breaking->AddComponent<platform::Image>()->setRaycastTarget(false);
    platform::Text* paid = StoreWindowText(*breaking, "Gold", {0, 0});
    tab->_PiggyGold.AddPersistentListener(paid, [](platform::Text& t, double g) {
        t.setText("+" + StoreWindowAmount(g));
    });
    tab->_PiggyGold.AddPersistentListener(breaking, [](platform::SceneObject& o, double) { o.SetActive(true); });
    tab->_OnBreakEnd.AddPersistentListener(breaking, &StoreWindowHide);
    tab->_OnBreakEnd.AddPersistentListener(tab, &MainStoreUI_PiggyBank::ReloadPiggyBank);
    breaking->SetActive(false);

    platform::SceneObject* loading = StoreWindowPanel(*tabObject, "LoadingWaitPanel", {200, 60});
    loading->SetActive(false);
    tab->LoadingWaitPanel = platform::Ref<platform::SceneObject>(loading);
    return tab;
}

// ---- the store banner ----

StoreBanner* BuildStoreBanner(platform::SceneObject& window) {
    platform::SceneObject* object = StoreWindowPanel(window, "StoreBanner", {360, 56}, {-300, 210});
    auto* banner = object->AddComponent<StoreBanner>();
    platform::Ref<StoreBanner> target(banner);
    auto* button = object->AddComponent<platform::Button>();
    button->setTargetGraphic(object->AddComponent<platform::Image>());
    platform::Text* picture = BuildButtonLabel(*object, "");
    banner->FirstDepositDefault = platform::Sprite::Create("FirstDepositBanner", 360, 56);
    banner->NormalDepositDefault = platform::Sprite::Create("DepositBanner", 360, 56);
    banner->_DefalutImage.AddPersistentListener(picture, [](platform::Text& t, const std::shared_ptr<platform::Sprite>& s) {
        t.setText(s ? s->name() : "");
    });
    banner->_BannerImage.AddPersistentListener(picture, &StoreWindowSetText);
    button->onClick().AddListener([target] {
        if (target) target->Click();
    });
    platform::SceneObject* loading = object->CreateChild("LoadingWaitPanel");
    platform::EnsureRectTransform(*loading);
    banner->LoadingWaitPanel = platform::Ref<platform::Canvas>(loading->AddComponent<platform::Canvas>());
    loading->SetActive(false);
    return banner;
}

// ---- the success display ----

void BuildBuySucceed(platform::SceneObject& canvas, MoneyFlow* flow) {
    platform::SceneObject* root = StoreWindowPanel(canvas, kStoreBuySucceed, {720, 480});
    root->AddComponent<platform::Image>();
    auto* success = root->AddComponent<MainStoreUI_BuySucceed>();
    platform::Ref<MainStoreUI_BuySucceed> target(success);
    auto open = [](platform::SceneObject& o) {
        o.SetActive(true);
        o.transform()->SetAsLastSibling();
    };
    success->_OpenPanel.AddPersistentListener(root, open);
    success->_OpenNewBanner.AddPersistentListener(root, open);
    success->_OnOpenVirtualEvent.AddPersistentListener(root, open);

    platform::SceneObject* panel = StoreWindowPanel(*root, "Panel", {680, 300}, {0, 40});
    StoreWindowText(*panel, "Title", {0, 120}, {640, 44})->setText("Purchase complete");
    platform::Text* gold = StoreWindowText(*panel, "Gold", {0, 60}, {640, 44});
    platform::Text* diamond = StoreWindowText(*panel, "Diamond", {0, 10}, {640, 44});
    platform::Text* vipPoint = StoreWindowText(*panel, "VipPoint", {0, -40}, {640, 44});
    platform::Text* mail = StoreWindowText(*panel, "Mail", {0, -90}, {640, 44});
    success->_OpenPanel.AddPersistentListener(panel, [gold, diamond, vipPoint, mail](platform::SceneObject& o) {
        o.SetActive(true);
        for (platform::Text* t : {gold, diamond, vipPoint, mail}) t->setText("");
    });
    success->_ClosePanel.AddPersistentListener(panel, &StoreWindowHide);
    success->_gold.AddPersistentListener(gold, [](platform::Text& t, double g) { t.setText(StoreWindowAmount(g)); });
    success->_ticket.AddPersistentListener(diamond, [](platform::Text& t, double d) {
        t.setText(StoreWindowAmount(d) + " diamonds");
    });
    success->_vipPoint.AddPersistentListener(vipPoint, [](platform::Text& t, int64_t p) {
        t.setText(platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0} VIP points", p));
    });
    success->_hasMail.AddPersistentListener(mail, [](platform::Text& t) { t.setText("Sent to your mail box"); });

    platform::SceneObject* newBanner = StoreWindowPanel(*root, "NewBanner", {680, 300}, {0, 40});
    platform::Text* bannerText = StoreWindowText(*newBanner, "Banner", {0, 40}, {640, 44});
    StoreWindowText(*newBanner, "Title", {0, 110}, {640, 44})->setText("Pack bought");
    success->_OpenNewBanner.AddPersistentListener(newBanner, [target, bannerText](platform::SceneObject& o) {
        o.SetActive(true);
        bannerText->setText(target ? target->_VipLevelUpData.bannerB : "");
    });
    success->_CloseNewBanner.AddPersistentListener(newBanner, &StoreWindowHide);

    platform::SceneObject* note = StoreWindowPanel(*root, "VirtualNote", {680, 300}, {0, 40});
    platform::Text* noteText = StoreWindowText(*note, "Message", {0, 40}, {640, 44});
    success->_OnVirtualChangeMessageEvent.AddPersistentListener(noteText, &StoreWindowSetText);
    success->_OnOpenVirtualEvent.AddPersistentListener(note, &StoreWindowShow);
    success->_OnCloseVirtualEvent.AddPersistentListener(note, &StoreWindowHide);

    // The VIP level-up shows after the success closes, with its own button.
    platform::SceneObject* vipObject = StoreWindowPanel(*root, "VipLevelUp", {680, 300}, {0, 40});
    auto* vip = vipObject->AddComponent<VipLevelUpControl>();
    platform::Text* levels = StoreWindowText(*vipObject, "Levels", {0, 40}, {640, 44});
    vip->_OnNewLevel.AddPersistentListener(levels, [](platform::Text& t, int32_t level) {
        t.setText(platform::Format(platform::CultureInfo::InvariantCulture(), "VIP {0}", level));
    });
    vip->_OnStateEvents.resize(3);
    const char* statusNames[] = {"Level up", "Gold VIP", "Black VIP"};
    platform::Text* statusText = StoreWindowText(*vipObject, "Status", {0, 100}, {640, 44});
    for (int i = 0; i < 3; ++i) {
        vip->_OnStateEvents[static_cast<size_t>(i)].Status = static_cast<eVipLevelStatus>(i);
        std::string words = statusNames[i];
        vip->_OnStateEvents[static_cast<size_t>(i)].OnEvent.AddPersistentListener(
            statusText, [words](platform::Text& t) { t.setText(words); });
    }
    vip->_OnShowUIEvent.AddPersistentListener(vipObject, [](platform::SceneObject& o, bool shown) { o.SetActive(shown); });
    success->_OnVipLevelUpEvent.AddPersistentListener(vip, &VipLevelUpControl::SetAnimationValue);
    platform::Ref<platform::SceneObject> rootRef(root), vipRef(vipObject), noteRef(note);
    StoreWindowButton(*vipObject, "CloseButton", "OK", {200, 72}, {0, -100}, [vipRef, rootRef] {
        if (vipRef) vipRef->SetActive(false);
        if (rootRef) rootRef->SetActive(false);
    });

    platform::Button* ok = StoreWindowButton(*root, "OkButton", "OK", {200, 72}, {0, -180}, [target, rootRef, vipRef, noteRef] {
        if (!target) return;
        if (noteRef && noteRef->activeSelf()) {
            target->CloseVirtualChange();
        } else {
            target->OKPanel();
        }
        if (rootRef && !(vipRef && vipRef->activeSelf())) rootRef->SetActive(false);
    });
    auto showOk = [](platform::SceneObject& o) { o.SetActive(true); };
    success->_OpenPanel.AddPersistentListener(ok->sceneObject(), showOk);
    success->_OpenNewBanner.AddPersistentListener(ok->sceneObject(), showOk);
    success->_OnOpenVirtualEvent.AddPersistentListener(ok->sceneObject(), showOk);
    vip->_OnShowUIEvent.AddPersistentListener(ok->sceneObject(), [](platform::SceneObject& o, bool shown) {
        if (shown) o.SetActive(false);
    });
    for (platform::SceneObject* o : {panel, newBanner, note, vipObject}) o->SetActive(false);
    root->SetActive(false);

    // The purchase pipeline's success comes here; closing it frees the pipeline.
    if (flow) flow->_OpenDepositSucceed.AddPersistentListener(success, &MainStoreUI_BuySucceed::OpenDepositSucceed);
}

}  // namespace

void BuildLobbyStore(platform::SceneObject& canvas, CallerProxy& router, MoneyFlow* flow) {
    platform::SceneObject* windowObject = StoreWindowPanel(canvas, kStoreWindow, {1160, 660});
    windowObject->AddComponent<platform::Image>();
    auto* window = windowObject->AddComponent<MainStoreUI>();
    platform::Ref<MainStoreUI> target(window);

    platform::SceneObject* listObject = windowObject->CreateChild("StorePackListProxy");
    auto* packList = listObject->AddComponent<StorePackListProxy>();
    packList->_RpcRequester = StoreWindowRequester<StorePackListProxy>(*listObject, "PackListRequester");

    MainStoreUI_Despoit* deposit = BuildDepositTab(*windowObject);
    MainStoreUI_Novice* novice = BuildNoviceTab(*windowObject);
    MainStoreUI_PremiumSale* premium = BuildPremiumSaleTab(*windowObject);
    MainStoreUI_PiggyBank* piggy = BuildPiggyBankTab(*windowObject);
    StoreBanner* banner = BuildStoreBanner(*windowObject);
    RecommendPackManager* offer = BuildRecommendPack(*windowObject);
    novice->_OnStorePackDataEvent.AddPersistentListener(offer, &RecommendPackManager::Initialize);

    // One row per tab: its panel shows and opens, or closes and hides.
    struct TabRow {
        eStoreUIState state;
        platform::Component* tab;
        void (*open)(platform::Component&);
        void (*close)(platform::Component&);
    };
    const TabRow rows[] = {
        {eStoreUIState::Deposit, deposit, [](platform::Component& c) { static_cast<MainStoreUI_Despoit&>(c).OpenPanel(); },
         [](platform::Component& c) { static_cast<MainStoreUI_Despoit&>(c).ClosePanel(); }},
        {eStoreUIState::Novice, novice, [](platform::Component& c) { static_cast<MainStoreUI_Novice&>(c).OpenPanel(); },
         [](platform::Component& c) { static_cast<MainStoreUI_Novice&>(c).ClosePanel(); }},
        {eStoreUIState::PremiumSale, premium,
         [](platform::Component& c) { static_cast<MainStoreUI_PremiumSale&>(c).OpenPanel(); },
         [](platform::Component& c) { static_cast<MainStoreUI_PremiumSale&>(c).ClosePanel(); }},
        {eStoreUIState::PiggyBank, piggy, [](platform::Component& c) { static_cast<MainStoreUI_PiggyBank&>(c).OpenPanel(); },
         [](platform::Component& c) { static_cast<MainStoreUI_PiggyBank&>(c).ClosePanel(); }},
    };
    window->_StateEvents.resize(4);
    for (size_t i = 0; i < 4; ++i) {
        StoreStateEvent& row = window->_StateEvents[i];
        row.UIState = rows[i].state;
        auto open = rows[i].open;
        auto close = rows[i].close;
        row.OnOpenEvent.AddPersistentListener(rows[i].tab, [open](platform::Component& c) {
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
    window->_CloseMainStoreUI.AddPersistentListener(offer, &RecommendPackManager::Close);
    // A banner whose link runs as a router path leaves the store for where it leads.
    banner->_CallerProxyCallBack.AddPersistentListener(window, [](MainStoreUI& w) {
        w.CloseMainStoreUI();
        w.sceneObject()->SetActive(false);
    });

    platform::SceneObject* tabs = StoreWindowPanel(*windowObject, "Tabs", {1100, 72}, {0, 282});
    const std::pair<const char*, eStoreUIState> tabButtons[] = {{"Deposit", eStoreUIState::Deposit},
                                                                {"Novice", eStoreUIState::Novice},
                                                                {"PremiumSale", eStoreUIState::PremiumSale},
                                                                {"PiggyBank", eStoreUIState::PiggyBank}};
    const char* captions[] = {"Gold", "Packs", "Premium", "Piggy"};
    for (int i = 0; i < 4; ++i) {
        eStoreUIState state = tabButtons[i].second;
        StoreWindowButton(*tabs, tabButtons[i].first, captions[i], {200, 64}, {-420.0f + 215.0f * i, 0}, [target, state] {
            if (!target) return;
            target->ClickAudio();
            target->CurrentState(state);
        });
    }
    StoreWindowButton(*tabs, "CloseButton", "X", {80, 64}, {500, 0}, [target] {
        if (!target) return;
        target->CloseAudio();
        target->CloseMainStoreUI();
        target->sceneObject()->SetActive(false);
    });
    windowObject->SetActive(false);

    BuildBuySucceed(canvas, flow);
    // a piggy's purchase is the piggy bank tab's to show
    if (flow) flow->_OpenDepositSucceed.AddPersistentListener(piggy, &MainStoreUI_PiggyBank::OpenDepositSucceed);

    platform::Button* open = LobbyStoreButton(*canvas.CreateChild(kLobbyStoreButton), {200, 90}, {500.0f, 300.0f});
    BuildButtonLabel(*open->sceneObject(), "Store");
    open->onClick().AddListener([target] {
        if (!target) return;
        // The open store stands above the rest of the lobby: its own button and the game list would
        // otherwise cover its close button and rows.
        target->transform()->SetAsLastSibling();
        target->sceneObject()->SetActive(true);
        target->OpenMainStoreUI();
    });
    // The router's piggy bank path opens the store on its piggy bank tab.
    router._OnOpenPiggyBank.AddPersistentListener(window, [](MainStoreUI& w) {
        if (!w.sceneObject()->activeSelf()) {
            w.transform()->SetAsLastSibling();
            w.sceneObject()->SetActive(true);
            w.OpenMainStoreUI();
        }
        w.CurrentState(eStoreUIState::PiggyBank);
    });
}

}  // namespace scenes
