#include "scenes/LobbyTickers.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "boot/CountDownDisplay.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "hall/GameWinRankProxy.h"
#include "hall/MachineEntry.h"
#include "lobby/ControlGameEnterJackpot.h"
#include "lobby/GameEventProxy.h"
#include "lobby/HallManager.h"
#include "lobby/HeartBeatProxy.h"
#include "lobby/JackpotProvider.h"
#include "lobby/JackpotProxy.h"
#include "lobby/JackpotUpdater.h"
#include "lobby/JpInfoProxy.h"
#include "lobby/LobbyGameEntranceItem.h"
#include "lobby/LobbyMiddleLayout.h"
#include "lobby/MeLightProxy.h"
#include "net/http/RpcRequester.h"
#include "net/http/RpcRequesterNew.h"
#include "platform/assets/Addressables.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/FeatureDownload.h"
#include "scenes/LanguageScenes.h"
#include "scenes/LobbyLayout.h"
#include "scenes/PanelWidgets.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneChangeKit.h"
#include "store/MoneyFlow.h"
#include "store/SimpleStoreDownloadProxy.h"

namespace scenes {

namespace {

// A jackpot as a ticker shows it: whole units, no fraction; "0" for one no jackpot can be (below 0, beyond
// 64 bits, not finite).
std::string LobbyTickerAmount(double value) {
    const std::optional<int64_t> whole = value >= 0 ? AnswerValue::Whole(value) : std::nullopt;
    return platform::Format("{0:N0}", whole.value_or(0));
}

// A captioned button of the given size at a place in its parent.
platform::Button* LobbyTickerButton(platform::SceneObject& parent, const std::string& name, platform::Vector2 size,
                                    platform::Vector2 at, const std::string& caption) {
    platform::SceneObject* object = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*object);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    auto* button = object->AddComponent<platform::Button>();
    button->setTargetGraphic(object->AddComponent<platform::Image>());
    BuildButtonLabel(*object, caption);
    return button;
}

// A captioned button that runs `onTap`.
platform::SceneObject* LobbyTickerButtonDoing(platform::SceneObject& parent, const std::string& name,
                                              platform::Vector2 size, platform::Vector2 at, const std::string& caption,
                                              std::function<void()> onTap) {
    platform::Button* button = LobbyTickerButton(parent, name, size, at, caption);
    button->onClick().AddListener(std::move(onTap));
    return button->sceneObject();
}

platform::Text* LobbyTickerText(platform::SceneObject& object, int size) {
    auto* text = object.AddComponent<platform::Text>();
    text->setFontSize(size);
    text->setAlignment(platform::TextAnchor::MiddleCenter);
    text->setRaycastTarget(false);
    return text;
}

// The poll with its provider and updater: each built list goes to the provider, the first starts the updater.
// The scene is built while the scene before it still stands, so each is referred to directly.
JpInfoProxy* BuildLobbyJackpotPoll(platform::SceneObject& services) {
    auto* provider = services.CreateChild("JackpotProvider")->AddComponent<JackpotProvider>();
    auto* updater = services.CreateChild("JackpotUpdater")->AddComponent<JackpotUpdater>();
    updater->_Provider = platform::Ref<JackpotProvider>(provider);
    platform::SceneObject* poll = services.CreateChild("JpInfoProxy");
    BuildRpcRequester(*poll);
    auto* jpInfo = poll->AddComponent<JpInfoProxy>();
    jpInfo->_RpcRequester = poll->GetComponent<RpcRequester>();
    jpInfo->_OnJpEvent.AddPersistentListener(jpInfo, &JpInfoProxy::UpdateJackpot);
    // the scene's starter lets it ask once the player has logged in
    jpInfo->CanRunJP = false;
    return jpInfo;
}

HeartBeatProxy* BuildHeartBeat(platform::SceneObject& services) {
    platform::SceneObject* object = services.CreateChild("HeartBeatProxy");
    BuildRpcRequesterNew(*object);
    auto* heartBeat = object->AddComponent<HeartBeatProxy>();
    heartBeat->_RpcRequester = object->GetComponent<RpcRequesterNew>();
    services.CreateChild("PlayerLocationProxy")->AddComponent<PlayerLocationProxy>();
    return heartBeat;
}

// The heartbeat runs only for a player who has logged in (only such a player has a session to ask with);
// true for one.
bool LobbyTickersBeatForPlayer(const platform::Ref<HeartBeatProxy>& heartBeat) {
    const bool loggedIn = PlayerProxy::IsExist() && !PlayerProxy::Instance()->Id().empty();
    if (heartBeat) heartBeat->setEnabled(loggedIn);
    return loggedIn;
}

// At the scene's start, for a player who has logged in (only such a player has a session to ask with):
// the red-dot flags and the game events are read, the jackpot poll starts and the heartbeat runs.
class LobbyTickersStarter : public platform::Component {
  public:
    platform::Ref<MeLightProxy> _light;
    platform::Ref<GameEventProxy> _events;
    platform::Ref<JpInfoProxy> _poll;
    platform::Ref<HeartBeatProxy> _heartBeat;

  protected:
    void Start() override {
        if (!LobbyTickersBeatForPlayer(_heartBeat)) return;
        if (_light) _light->getLight();
        if (_events) _events->GetInitEventRequest();
        if (_poll) {
            _poll->CanRunJP = true;
            _poll->GetJpList();
        }
    }
};

// A ticker showing the value its display raises each frame.
JackpotProxy* BuildTickerDisplay(platform::SceneObject& object, int size) {
    platform::Text* text = LobbyTickerText(object, size);
    auto* ticker = object.AddComponent<JackpotProxy>();
    // whole where it fits the strip, else shortened ("5B"): a split amount loses its last digits
    ticker->_OnScore.AddPersistentListener(
        text, [](platform::Text& t, double v) { panel_widgets::SetAmountThatFits(t, v >= 0 ? v : 0); });
    return ticker;
}

}  // namespace

MeLightProxy* BuildLobbyTickerServices(platform::SceneObject& services) {
    HeartBeatProxy* heartBeat = BuildHeartBeat(services);
    JpInfoProxy* poll = BuildLobbyJackpotPoll(services);
    platform::SceneObject* object = services.CreateChild("MeLightProxy");
    BuildRpcRequester(*object);
    auto* light = object->AddComponent<MeLightProxy>();
    light->_RpcRequester = object->GetComponent<RpcRequester>();
    light->_curType = MeLightProxy::eMenuType::eLobby;
    services.CreateChild("RedDotProxy")->AddComponent<RedDotProxy>();
    platform::SceneObject* eventsObject = services.CreateChild("GameEventProxy");
    BuildRpcRequester(*eventsObject);
    auto* events = eventsObject->AddComponent<GameEventProxy>();
    events->_RpcRequester = eventsObject->GetComponent<RpcRequester>();
    auto* starter = services.CreateChild("LobbyTickersStarter")->AddComponent<LobbyTickersStarter>();
    starter->_heartBeat = platform::Ref<HeartBeatProxy>(heartBeat);
    starter->_poll = platform::Ref<JpInfoProxy>(poll);
    starter->_light = platform::Ref<MeLightProxy>(light);
    starter->_events = platform::Ref<GameEventProxy>(events);
    return light;
}

namespace {

// At a title's start: its jackpot list comes from the scene's poll (a title's own, or one made here when it
// has none), and the heartbeat runs for a player who has logged in.
class TitleTickersStarter : public platform::Component {
  public:
    platform::Ref<HeartBeatProxy> _heartBeat;

  protected:
    void Start() override {
        if (!LobbyTickersBeatForPlayer(_heartBeat)) return;
        std::vector<JpInfoProxy*> polls = platform::Object::FindObjectsOfType<JpInfoProxy>();
        JpInfoProxy* poll = polls.empty() ? nullptr : polls.front();
        if (!poll) {
            platform::SceneObject* object = sceneObject()->CreateChild("JpInfoProxy");
            BuildRpcRequester(*object);
            poll = object->AddComponent<JpInfoProxy>();
            poll->_RpcRequester = object->GetComponent<RpcRequester>();
        }
        poll->_OnJpEvent.AddListener([ref = platform::Ref<JpInfoProxy>(poll)](const std::vector<Jackpot>& list) {
            if (ref) ref->UpdateJackpot(list);
        });
    }
};

// Gives the title's ticker the player's room once the scene's player service is there.
class TitleJackpotRoom : public platform::Component {
  public:
    platform::Ref<JackpotProxy> _ticker;

  protected:
    void Start() override {
        if (_ticker && PlayerProxy::IsExist()) _ticker->BetLevel(PlayerProxy::Instance()->BetLevel());
    }
};

}  // namespace

void BuildTitleTickers(platform::SceneObject& canvas) {
    platform::SceneObject* services = platform::SceneObject::Create("TitleTickers");
    HeartBeatProxy* heartBeat = BuildHeartBeat(*services);
    auto* provider = services->CreateChild("JackpotProvider")->AddComponent<JackpotProvider>();
    auto* updater = services->CreateChild("JackpotUpdater")->AddComponent<JackpotUpdater>();
    updater->_Provider = platform::Ref<JackpotProvider>(provider);
    services->AddComponent<TitleTickersStarter>()->_heartBeat = platform::Ref<HeartBeatProxy>(heartBeat);
    // the jackpot of the game the player sits at (an empty id), in the player's room, above the balance,
    // in gold with its caption at its left
    platform::SceneObject* jackpot = canvas.CreateChild(kTitleJackpot);
    platform::RectTransform* rect = platform::EnsureRectTransform(*jackpot);
    rect->setSizeDelta({300, 30});
    rect->setAnchoredPosition({0, 326});
    JackpotProxy* ticker = BuildTickerDisplay(*jackpot, 20);
    if (auto* amount = jackpot->GetComponent<platform::Text>())
        amount->setColor(platform::Color::FromBytes(250, 210, 80));
    platform::SceneObject* caption = jackpot->CreateChild("Caption");
    platform::RectTransform* captionRect = platform::EnsureRectTransform(*caption);
    captionRect->setSizeDelta({90, 30});
    // clear of the amount's first digit when it fills its width ("JACKPOT3,000,000,000" read as one)
    captionRect->setAnchoredPosition({-140, 0});
    auto* captionText = caption->AddComponent<platform::Text>();
    captionText->setText("JACKPOT");
    captionText->setFontSize(14);
    captionText->setAlignment(platform::TextAnchor::MiddleRight);
    captionText->setColor(platform::Color::FromBytes(230, 230, 230));
    captionText->setRaycastTarget(false);
    ticker->jpClass = JackpotClass::gameJp;
    jackpot->AddComponent<TitleJackpotRoom>()->_ticker = platform::Ref<JackpotProxy>(ticker);
}

void BuildLobbyRedDots(platform::SceneObject& canvas, MeLightProxy& lightProxy) {
    MeLightProxy* light = &lightProxy;
    platform::SceneObject* mail = canvas.CreateChild(kLobbyMailButton);
    platform::RectTransform* rect = platform::EnsureRectTransform(*mail);
    rect->setSizeDelta({120, 60});
    rect->setAnchoredPosition({-400.0f, 300.0f});  // beside the settings button in the upper left corner
    auto* button = mail->AddComponent<platform::Button>();
    button->setTargetGraphic(mail->AddComponent<platform::Image>());
    BuildButtonLabel(*mail, "Mail");
    platform::SceneObject* dot = mail->CreateChild(kLobbyRedDot);
    platform::RectTransform* dotRect = platform::EnsureRectTransform(*dot);
    dotRect->setSizeDelta({18, 18});
    dotRect->setAnchoredPosition({54, 24});
    auto* dotImage = dot->AddComponent<platform::Image>();
    dotImage->setColor(platform::Color::FromBytes(220, 30, 30));
    dotImage->setRaycastTarget(false);
    dot->SetActive(false);
    light->_OnBoxEvent.AddPersistentListener(dot, [](platform::SceneObject& o, bool shown) { o.SetActive(shown); });
    button->onClick().AddListener([ref = platform::Ref<MeLightProxy>(light)] {
        if (ref) ref->closeLight("box");
    });
}

namespace {

// The pages of the simple store, the prefab of its bundle: "PREMIUM" sells the store's gold products and
// its premium days.
void BuildSimpleStorePages(platform::SceneObject& root) {
    platform::SceneObject* store = &root;
    platform::EnsureRectTransform(*store);
    auto* proxy = store->AddComponent<SimpleStoreProxy>();
    platform::SceneObject* page = store->CreateChild(kSimpleStorePremium);
    platform::EnsureRectTransform(*page)->setSizeDelta({600, 360});
    page->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(60, 30, 70));
    auto* item = page->AddComponent<SimpleStorePanelItem>();
    item->description = "Premium";
    const char* products[] = {"gold.100", "gold.500", "premium.7"};
    // what each product is, in the player's words (a product id is no caption)
    const char* names[] = {"Gold pack", "Big gold pack", "Premium 7 days"};
    platform::SceneObject* heading = page->CreateChild("Title");
    platform::EnsureRectTransform(*heading)->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-40, 150}, {400, 40});
    platform::Text* headingText = LobbyTickerText(*heading, 24);
    headingText->setText("Premium");
    headingText->setColor(platform::Color::FromBytes(240, 230, 250));  // light on the page's dark plate
    for (int i = 0; i < 3; ++i) {
        SimpleStoreProductId row;
        row.index = i;
        row.productId = products[i];
        item->simpleStoreProductIds.push_back(std::move(row));
        platform::SceneObject* buy = page->CreateChild("BuyButton" + std::to_string(i));
        platform::RectTransform* rect = platform::EnsureRectTransform(*buy);
        rect->setSizeDelta({180, 80});
        rect->setAnchoredPosition({-200.0f + 200.0f * static_cast<float>(i), 0});
        auto* button = buy->AddComponent<platform::Button>();
        button->setTargetGraphic(buy->AddComponent<platform::Image>());
        platform::Text* label = BuildButtonLabel(*buy, names[i]);
        item->simpleStoreProductIds.back()._priceStrEvent.AddPersistentListener(
            label, [name = std::string(names[i])](platform::Text& t, const std::string& price) {
                t.setText(price.empty() ? name : name + "\n" + price);
            });
        button->onClick().AddListener([ref = platform::Ref<SimpleStorePanelItem>(item), i] {
            if (ref) ref->BuyCurrentStoreProductId(i);
        });
    }
    platform::Button* closeButton = LobbyTickerButton(*page, "CloseButton", {90, 40}, {250, 150}, "Close");
    closeButton->onClick().AddListener([] {
        if (SimpleStoreDownloadProxy::IsExist()) SimpleStoreDownloadProxy::Instance()->CloseSimpleStore();
    });
    // the treasure map's item that opened the store goes on with its collect after it, bought or closed
    closeButton->onClick().AddListener([ref = platform::Ref<SimpleStorePanelItem>(item)] {
        if (ref) ref->TreasureMapProxyRunSimpleStoreCallBack();
    });
    if (SimpleStoreDownloadProxy::IsExist())
        SimpleStoreDownloadProxy::Instance()->_PayToShowResultEndEvent.AddPersistentListener(
            item, &SimpleStorePanelItem::TreasureMapProxyRunSimpleStoreCallBack);
    SimpleStoreType type;
    type.storeType = kSimpleStorePremium;
    type.openStoreEvent.AddPersistentListener(page, [](platform::SceneObject& o) { o.SetActive(true); });
    type.openStoreEvent.AddPersistentListener(item, &SimpleStorePanelItem::RefreshProductValue);
    auto* location = page->AddComponent<PlayerLocationDetection>();
    location->Location(std::string(kSimpleStore) + "_" + kSimpleStorePremium);
    type.openStoreEvent.AddPersistentListener(location, [](PlayerLocationDetection& l) { l.AppenPlayerLocation(); });
    type.closeStoreEvent.AddPersistentListener(page, [](platform::SceneObject& o) { o.SetActive(false); });
    proxy->_SimpleStoreTypes.push_back(std::move(type));
    page->SetActive(false);
}

// The overlay of a level-locked game: its content (the level) and a button to the premium store.
void BuildGameLimitedOverlay(LobbyGameEntranceItem& item, const std::string& bundle) {
    if (bundle != kGameLimitedOverlay) return;
    platform::SceneObject* overlay = item.sceneObject()->CreateChild(kGameLimitedOverlay);
    platform::RectTransform* rect = platform::EnsureRectTransform(*overlay);
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setOffsetMin({0, 18});
    rect->setOffsetMax({0, -20});
    auto* control = overlay->AddComponent<GameLimitedObjectControl>();
    // a tap on the overlay enters its game as the limited game the list waits on
    auto* cover = overlay->AddComponent<platform::Image>();
    cover->setColor(platform::Color(0, 0, 0, 0));
    auto* enter = overlay->AddComponent<platform::Button>();
    enter->setTargetGraphic(cover);
    enter->onClick().AddListener([ref = platform::Ref<GameLimitedObjectControl>(control)] {
        if (ref) ref->OnEntranceGame();
    });
    platform::Text* content = LobbyTickerText(*overlay->CreateChild("Content"), 14);
    platform::EnsureRectTransform(*content->sceneObject())->setAnchoredPosition({0, 16});
    control->_OnContentEvent.AddPersistentListener(content,
                                                   [](platform::Text& t, const std::string& c) { t.setText(c); });
    LobbyTickerButtonDoing(*overlay, kGameLimitedStoreButton, {70, 22}, {0, -2}, "Premium",
                           [ref = platform::Ref<GameLimitedObjectControl>(control)] {
                               if (ref) ref->OpenSimpleStore("premium");
                           });
    item.LimitedInit(overlay);
}

}  // namespace

void BuildLobbySimpleStore(platform::SceneObject& canvas, platform::SceneObject& services, MoneyFlow* flow) {
    auto* entry = services.CreateChild("SimpleStoreDownloadProxy")->AddComponent<SimpleStoreDownloadProxy>();
    // a purchase of the store's own kind shows what it bought on the reward display, which closes the
    // store after it; no success window follows, so the purchase queue goes on at once
    if (flow) {
        MoneyFlowTypeData row;
        row.type = kSimpleStorePurchase;
        row.invoke.AddPersistentListener(entry, [](SimpleStoreDownloadProxy& e, const VipLevelUpData& result) {
            e.PayToShowResult(result);
            if (MoneyFlow::IsExist()) MoneyFlow::Instance()->IsPurchasing = false;
        });
        flow->_OpenTypeDepositSucceed.push_back(std::move(row));
    }
    platform::SceneObject* gateObject = canvas.CreateChild("SimpleStoreDownloadCtrl");
    auto* gate = gateObject->AddComponent<SimpleStoreDownloadCtrl>();
    gate->_systemBundleName = kSimpleStore;
    platform::Ref<platform::SceneObject> at(&canvas);
    // the pages come in the store's bundle: once they stand in the lobby the store opens on the type asked
    // for; a failed download lets the next opening try again
    gate->_OnBeginDownloadEvent.AddPersistentListener(gate, [at](SimpleStoreDownloadCtrl& g, const std::string&) {
        if (!at) return;
        InstantiateFeature<SimpleStoreDownloadCtrl>(g, kSimpleStorePages, at->transform(), kSimpleStore,
                                                    [](SimpleStoreDownloadCtrl& self, platform::SceneObject& pages) {
                                                        // its pages come to the front on their backdrop, as the lobby's
                                                        // windows laid out before
                                                        if (platform::Transform* canvas = pages.transform()->parent())
                                                            LayOutLobbyWindows(*canvas->sceneObject());
                                                        self.AssignObject(&pages);
                                                        self.Initialize();
                                                    });
    });
    entry->_OpenSimpleStoreEvent.AddPersistentListener(
        gate, [](SimpleStoreDownloadCtrl& g, const std::string& type) { g.OpenSimpleStoreSystem(type); });
}

void RegisterSimpleStorePages() {
    platform::PrefabRegistry::Register(kSimpleStorePages, BuildSimpleStorePages);
}

platform::SceneObject* CreateLobbyTileStrip(platform::SceneObject& tile, const char* name, float bottom, float top,
                                            float rightInset) {
    platform::SceneObject* strip = tile.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*strip);
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 0});
    rect->setPivot({0.5f, 0.0f});
    rect->setOffsetMin({0, bottom});
    rect->setOffsetMax({-rightInset, top});
    return strip;
}

void BuildLobbyTileTicker(platform::SceneObject& tile, LobbyGameEntranceItem& item) {
    // the ticker: a strip along the tile's bottom, left of the rank button
    platform::SceneObject* jackpot = CreateLobbyTileStrip(tile, kLobbyTileJackpot, 0, 18, 36);
    JackpotProxy* ticker = BuildTickerDisplay(*jackpot, 14);
    platform::Text* amount = jackpot->GetComponent<platform::Text>();
    amount->setText("0");
    // a long amount shrinks to stay whole on the strip before it is shortened
    amount->setResizeTextForBestFit(true);
    amount->setResizeTextMinSize(10);
    amount->setResizeTextMaxSize(14);
    item._SetGameID.AddPersistentListener(ticker, [](JackpotProxy& t, const std::string& id) { t.ID(id); });
    // the tile's tickers follow the player's room: gathered once the tile is first filled, then given the
    // room at each filling
    auto* tickers = tile.AddComponent<ControlGameEnterJackpot>();
    item._OnInitialEvent.AddPersistentListener(tickers, [](ControlGameEnterJackpot& c) {
        c.Stop();
        c.BetLevel(PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0);
    });
    item._OnLimitedObjectEvent.AddPersistentListener(&item, BuildGameLimitedOverlay);

    platform::SceneObject* rank =
        LobbyTickerButtonDoing(tile, kLobbyTileRankButton, {34, 18}, {0, 0}, CaptionOr("lobbyTileRank", "Rank"),
                               [ref = platform::Ref<LobbyGameEntranceItem>(&item)] {
                                   if (ref) ref->OpenGameRank();
                               });
    platform::RectTransform* rankRect = platform::EnsureRectTransform(*rank);
    rankRect->setAnchorMin({1, 0});
    rankRect->setAnchorMax({1, 0});
    rankRect->setPivot({1.0f, 0.0f});
    // the lobby's gate of the rank panel takes the tile's key
    item._OnGameWinRankDataEvent.AddListener([](const GameWinRankData& key) {
        platform::SceneObject* gate =
            platform::SceneObject::Find(std::string(kLobbyCanvas) + "/" + kGameWeeklyRankDownloadCtrl);
        if (!gate) return;
        if (auto* ctrl = gate->GetComponent<GameWeeklyRankDownloadCtrl>()) ctrl->OpenSystem(key);
    });
}

namespace {

// Lights the player's hall at the scene's start and after each change of hall (the scene is built while
// the scene before it stands, so the player's service is the scene's own only from the start).
class LobbyHallMarksStarter : public platform::Component {
  public:
    platform::Ref<LobbyUnderControl> _control;

  protected:
    void Start() override {
        if (!PlayerProxy::IsExist()) return;
        PlayerProxy* player = PlayerProxy::Instance();
        auto show = [ref = _control](int32_t room) {
            if (ref) ref->ChangeBetLevel(room);
        };
        show(player->BetLevel());
        player->_OnBetLevel.AddListener(show);
    }
};

// The rank panel and its proxy; the proxy's object is what the gate gets.
platform::SceneObject* BuildGameWinRankPanel(platform::SceneObject& canvas) {
    // the proxy stays active while the panel is hidden, so that a tile's key always reaches it
    platform::SceneObject* proxyObject = canvas.CreateChild(std::string(kGameWinRankLayout) + "Proxy");
    BuildRpcRequester(*proxyObject);
    auto* proxy = proxyObject->AddComponent<GameWinRankProxy>();
    proxy->_RpcRequester = proxyObject->GetComponent<RpcRequester>();

    platform::SceneObject* panel = canvas.CreateChild(kGameWinRankLayout);
    platform::EnsureRectTransform(*panel)->setSizeDelta({700, 520});
    panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(30, 30, 60));
    // built at its first opening, after the lobby's windows were laid out: it comes to the front on its
    // backdrop as they do
    LayOutLobbyWindow(*panel);
    auto* layout = panel->AddComponent<GameWinRankLayout>();
    proxy->_OnGameWinRankMainDataEvent.AddPersistentListener(layout, &GameWinRankLayout::Initialize);
    // the proxy's answer shows the panel even while it is hidden
    proxy->_OnGameWinRankMainDataEvent.AddPersistentListener(
        panel, [](platform::SceneObject& p, const GameWinRankMainData&) { p.SetActive(true); });
    layout->_OnLayoutEvent.AddPersistentListener(panel,
                                                 [](platform::SceneObject& p, bool shown) { p.SetActive(shown); });
    auto* location = panel->AddComponent<PlayerLocationDetection>();
    location->Location(kGameWinRankLayout);
    proxy->_OnGameWinRankMainDataEvent.AddPersistentListener(
        location, [](PlayerLocationDetection& l, const GameWinRankMainData&) { l.AppenPlayerLocation(); });

    // the panel's texts light on its dark plate
    const platform::Color ink = platform::Color::FromBytes(236, 236, 244);
    platform::SceneObject* title = panel->CreateChild("Title");
    // one line each, the title over the time left
    platform::EnsureRectTransform(*title)->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 232}, {640, 30});
    platform::Text* titleText = LobbyTickerText(*title, 20);
    titleText->setColor(ink);
    layout->_OnTopBonusEvent.AddPersistentListener(
        titleText, [](platform::Text& t, double bonus) { t.setText("Top bonus " + LobbyTickerAmount(bonus)); });
    platform::SceneObject* time = panel->CreateChild("TimeLeft");
    platform::EnsureRectTransform(*time)->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 204}, {640, 24});
    platform::Text* timeText = LobbyTickerText(*time, 16);
    timeText->setColor(ink);
    layout->_OnTimeEvent.AddPersistentListener(
        timeText, [](platform::Text& t, int32_t seconds) { t.setText(CountDownClock(seconds) + " left"); });

    const char* weeks[] = {"ThisWeek", "LastWeek"};
    const char* headings[] = {"This week", "Last week"};
    for (int w = 0; w < 2; ++w) {
        platform::SceneObject* week = panel->CreateChild(weeks[w]);
        platform::EnsureRectTransform(*week)->setAnchoredPosition({w == 0 ? -170.0f : 170.0f, 0});
        // each list under its heading, its rows one line each
        platform::SceneObject* heading = week->CreateChild("Heading");
        platform::EnsureRectTransform(*heading)->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 178},
                                                           {320, 24});
        platform::Text* headingText = LobbyTickerText(*heading, 16);
        headingText->setText(headings[w]);
        headingText->setColor(ink);
        auto& ranks = w == 0 ? layout->_OnThisWeekRanksEvent : layout->_OnLastWeekRanksEvent;
        auto& resets = w == 0 ? layout->_OnThisWeekRankResetEvent : layout->_OnLastWeekRankResetEvent;
        ranks.resize(kGameWinRankRowSlots);
        resets.resize(kGameWinRankRowSlots);
        for (int i = 0; i < kGameWinRankRowSlots; ++i) {
            platform::SceneObject* row = week->CreateChild("Row" + std::to_string(i));
            platform::EnsureRectTransform(*row)->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                           {0, 148.0f - 34.0f * static_cast<float>(i)}, {320, 30});
            platform::Text* text = LobbyTickerText(*row, 14);
            text->setColor(ink);
            // a long name shrinks the row's line rather than wrap it into the next row
            text->setHorizontalOverflow(platform::HorizontalWrapMode::Overflow);
            text->setResizeTextForBestFit(true);
            text->setResizeTextMinSize(10);
            text->setResizeTextMaxSize(14);
            auto* element = row->AddComponent<GameWinRankPlayerElement>();
            element->_OnScoreEvent.AddPersistentListener(
                text, [element = platform::Ref<GameWinRankPlayerElement>(element)](platform::Text& t, double score) {
                    if (!element) return;
                    const GameWinRankPlayerData& r = element->_gameWinRankPlayerData;
                    t.setText(std::to_string(r.rank) + " " + r.nickname + " " + LobbyTickerAmount(score));
                });
            element->_OnNotRankEvent.AddPersistentListener(
                row, [](platform::SceneObject& o, bool none) { o.SetActive(!none); });
            ranks[static_cast<size_t>(i)].AddPersistentListener(element, &GameWinRankPlayerElement::Initialize);
            resets[static_cast<size_t>(i)].AddPersistentListener(element, &GameWinRankPlayerElement::Reset);
            row->SetActive(false);
        }
    }
    platform::Button* closeButton = LobbyTickerButton(*panel, "CloseButton", {90, 40}, {300, 230}, "Close");
    closeButton->onClick().AddListener([ref = platform::Ref<GameWinRankLayout>(layout)] {
        if (ref) ref->Close();
    });
    panel->SetActive(false);
    return proxyObject;
}

}  // namespace

void BuildGameWinRankLayout(platform::SceneObject& canvas) {
    // the panel is built once its bundle has come down, at the first opening
    platform::SceneObject* gateObject = canvas.CreateChild(kGameWeeklyRankDownloadCtrl);
    auto* gate = gateObject->AddComponent<GameWeeklyRankDownloadCtrl>();
    gate->_systemBundleName = kGameWinRankLayout;
    platform::Ref<platform::SceneObject> at(&canvas);
    gate->_OnBeginDownloadEvent.AddPersistentListener(gate, [at](GameWeeklyRankDownloadCtrl& g, const std::string&) {
        DownloadFeatureBundle<GameWeeklyRankDownloadCtrl>(g, kGameWinRankLayout,
                                                          [at](GameWeeklyRankDownloadCtrl& arrived) {
                                                              if (!at) return;
                                                              arrived.AssignObject(BuildGameWinRankPanel(*at.get()));
                                                              arrived.Initialize();
                                                          });
    });
}

void BuildLobbyUnderControl(platform::SceneObject& canvas) {
    // the lower bar's marks of the three halls: the player's hall is lit
    platform::SceneObject* bar = canvas.CreateChild(kLobbyUnderControl);
    platform::RectTransform* rect = platform::EnsureRectTransform(*bar);
    rect->setSizeDelta({240, 20});
    rect->setAnchoredPosition({420.0f, -345.0f});
    auto* control = bar->AddComponent<LobbyUnderControl>();
    control->HallBetLevel.resize(LobbyHallPanel::kHallCount);
    std::vector<platform::Ref<platform::Text>> marks;
    for (int32_t i = 0; i < LobbyHallPanel::kHallCount; ++i) {
        platform::SceneObject* mark = bar->CreateChild("Hall" + std::to_string(i));
        platform::RectTransform* markRect = platform::EnsureRectTransform(*mark);
        markRect->setSizeDelta({76, 20});
        markRect->setAnchoredPosition({-80.0f + 80.0f * static_cast<float>(i), 0});
        platform::Text* text = LobbyTickerText(*mark, 12);
        text->setText(CaptionOr("lobbyHall", "Hall " + std::to_string(i + 1), {std::to_string(i + 1)}));
        marks.emplace_back(text);
    }
    for (int32_t i = 0; i < LobbyHallPanel::kHallCount; ++i)
        control->HallBetLevel[static_cast<size_t>(i)].AddListener([marks, i] {
            for (size_t m = 0; m < marks.size(); ++m)
                if (marks[m])
                    marks[m]->setColor(static_cast<int32_t>(m) == i ? platform::Color::FromBytes(255, 210, 60)
                                                                    : platform::Color::FromBytes(140, 140, 140));
        });
    bar->AddComponent<LobbyHallMarksStarter>()->_control = platform::Ref<LobbyUnderControl>(control);
}

void BindLobbyGameLimit(MachineEntry& entry) {
    // the limited game entered: its overlay plays the eligible effect and the list welcomes the player
    entry._enteringFromLobby.AddPersistentListener(&entry, [](MachineEntry&, const std::string&) {
        if (!LobbyMiddleLayout::IsExist()) return;
        LobbyMiddleLayout* list = LobbyMiddleLayout::Instance();
        platform::SceneObject* current = list->CurrentGameLimitedObjectControl();
        GameLimitedObjectControl* control = current ? current->GetComponent<GameLimitedObjectControl>() : nullptr;
        if (!control) return;
        list->ShowGameLimitEffectGroupTrue();
        control->EnterSuccess();
    });
    entry._enterGameLimitError.AddPersistentListener(&entry, [](MachineEntry&, const std::string& gameId) {
        if (!LobbyMiddleLayout::IsExist()) return;
        LobbyMiddleLayout* list = LobbyMiddleLayout::Instance();
        platform::SceneObject* current = list->CurrentGameLimitedObjectControl();
        GameLimitedObjectControl* control = current ? current->GetComponent<GameLimitedObjectControl>() : nullptr;
        list->ShowGameLimitEffectGroupFalse(gameId);
        if (control) control->EnterFailed();
    });
}

}  // namespace scenes
