#include "scenes/DailyBonusScene.h"

#include <string>

#include "events/rewards/minigames/DailyBonusLobbyControl.h"
#include "events/rewards/minigames/DailyBonusLobbySpin.h"
#include "events/rewards/minigames/DailyBonusProxy.h"
#include "events/rewards/timed/ActivityEventLockProxy.h"
#include "events/rewards/timed/HeartTimeProxy.h"
#include "foundation/assets/AddressableDownloadCtrl.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/widgets/FrontOnOpen.h"
#include "lobby/GameUserDataProxy.h"
#include "lobby/LobbyMiddleLayout.h"
#include "net/http/RpcRequester.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/EntranceLock.h"
#include "scenes/FeatureDownload.h"
#include "scenes/LobbyGameList.h"
#include "scenes/LobbyGuideScene.h"
#include "scenes/LobbyStartHook.h"
#include "scenes/PanelWidgets.h"
#include "scenes/RpcRequesterPrefab.h"
#include "services/GoogleMobileAdsObject.h"
#include "services/realtime/ActionAllDataBaseProxy.h"
#include "slot/core/GameEntryProxy.h"
#include "store/MoneyFlow.h"

namespace scenes {

namespace {

platform::SceneObject* DailyBonusNode(platform::SceneObject& parent, const std::string& name, platform::Vector2 at,
                                      platform::Vector2 size = {200, 80}) {
    platform::SceneObject* o = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*o);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    return o;
}

platform::Button* DailyBonusButtonOf(platform::SceneObject& parent, const std::string& name, platform::Vector2 at) {
    platform::SceneObject* o = DailyBonusNode(parent, name, at);
    auto* button = o->AddComponent<platform::Button>();
    button->setTargetGraphic(o->AddComponent<platform::Image>());
    // the caption is the button's name without its "Button" ending
    std::string caption = name;
    if (caption.size() > 6 && caption.ends_with("Button")) caption.resize(caption.size() - 6);
    BuildButtonLabel(*o, caption);
    return button;
}

platform::Text* DailyBonusTextOf(platform::SceneObject& parent, const std::string& name, platform::Vector2 at) {
    auto* text = DailyBonusNode(parent, name, at)->AddComponent<platform::Text>();
    // light figures on the panel's dark ground, shrunk rather than cut when long
    text->setColor(platform::Color::white());
    text->setFontSize(32);
    text->setResizeTextForBestFit(true);
    text->setResizeTextMinSize(12);
    text->setResizeTextMaxSize(32);
    text->setAlignment(platform::TextAnchor::MiddleCenter);
    return text;
}

// A service object with its own requester.
template <class T>
T* DailyBonusService(const char* name) {
    platform::SceneObject* o = platform::SceneObject::Create(name);
    BuildRpcRequester(*o);
    T* service = o->AddComponent<T>();
    service->_RpcRequester = o->GetComponent<RpcRequester>();
    return service;
}

// Shows a stored result again when the lobby starts.
class DailyBonusReplayOnStart : public platform::Component {
  public:
    platform::Ref<DailyBonusProxy> proxy;

  protected:
    void Start() override {
        if (proxy) proxy->CheckSpinResult();
    }
};

}  // namespace

void BuildLobbyRewardEvents(platform::SceneObject& canvas) {
    auto* proxy = DailyBonusService<DailyBonusProxy>("DailyBonusProxy");
    auto* entry = DailyBonusService<GameEntryProxy>("GameEntryProxy");
    auto* heart = DailyBonusService<HeartTimeProxy>("HeartTimeProxy");
    // The game list's tiles show the heart times of their games in the player's room.
    if (platform::Transform* list = canvas.transform()->Find(kLobbyMiddleLayout))
        if (auto* layout = list->sceneObject()->GetComponent<LobbyMiddleLayout>())
            for (HeartTimeMainEvent* event : {&heart->_OnRecvEvent, &heart->_OnRealTimeEvent})
                event->AddPersistentListener(layout, &LobbyMiddleLayout::SetHeartTime);
    platform::SceneObject::Create("ActivityEventLockProxy")->AddComponent<ActivityEventLockProxy>();
    // the festival's pictures are asked for when the lobby starts
    auto* festival = platform::SceneObject::Create("FestivalProxy")->AddComponent<FestivalProxy>();
    LobbyStartHook(
        *festival->sceneObject(),
        [f = platform::Ref<FestivalProxy>(festival)] {
            if (f) f->Initialize();
        },
        false);
    auto* userData = platform::SceneObject::Create("GameUserDataProxy")->AddComponent<GameUserDataProxy>();

    // ---- the lobby button and its download gate ----
    platform::Button* open = DailyBonusButtonOf(canvas, kDailyBonusButton, {400.0f, 150.0f});
    auto* lobbyUi = open->sceneObject()->AddComponent<DailyBonusLobbyUI>();
    auto* gate = open->sceneObject()->AddComponent<DailyBonusDownloadCtrl>();
    gate->_systamProxy = proxy;
    gate->_systemBundleName = kDailyBonusBundle;
    LockableEntrance(*open, "dailyBonus");
    platform::Ref<platform::SceneObject> openObject = open->sceneObject();
    lobbyUi->_OnDailyBonusOn.AddListener([openObject] {
        if (openObject) openObject->SetActive(true);
    });
    lobbyUi->_OnLDailyBonusOff.AddListener([openObject] {
        if (openObject) openObject->SetActive(false);
    });
    userData->_OnDailyBonus.AddListener(lobbyUi, &DailyBonusLobbyUI::CheckDailyBonusStart);

    // ---- the panel and the machine ----
    platform::SceneObject* panel = DailyBonusNode(canvas, kDailyBonusPanel, {0, 0}, {900, 600});
    // the panel's ground: over the lobby, which it keeps from the player's taps while it is open
    platform::Image* ground = panel->AddComponent<platform::Image>();
    ground->setColor(platform::Color::FromBytes(30, 34, 60));
    // in a festival the ground is the festival's own picture
    auto* themed = panel->AddComponent<FestivalCtrl>();
    themed->_imageId = kDailyBonusGround;
    themed->_OnFestivalDownloadEvent.AddPersistentListener(ground, [](platform::Image& image, const std::string& name) {
        AddressableDownloadCtrl<platform::Sprite>().DownloadObject(
            name,
            [target = platform::Ref<platform::Image>(&image)](std::shared_ptr<platform::Sprite> sprite) {
                if (!target) return;
                target->setSprite(std::move(sprite));
                target->setColor(platform::Color::white());
            },
            true);
    });
    // the lobby's buttons are built after it on the same canvas: it comes over them when it opens
    panel->AddComponent<FrontOnOpen>();
    platform::SceneObject* machineObject = DailyBonusNode(*panel, "Machine", {0, 0}, {900, 600});
    auto* machine = machineObject->AddComponent<DailyBonusLobbySpin>();
    machine->_reelCount = {1, 1, 1};
    machine->_GoldMiniGameProductId = kGoldMiniGameProductId;
    auto* control = machineObject->AddComponent<DailyBonusLobbyControl>();
    // the panel says what it is, and what its top number is (bare numbers read as nothing)
    platform::Text* title = DailyBonusTextOf(*machineObject, "Title", {0, 185});
    title->setText("Daily bonus");
    platform::EnsureRectTransform(*title->sceneObject())->setSizeDelta({300, 50});
    platform::Text* jp = DailyBonusTextOf(*machineObject, "Jackpot", {0, 250});
    platform::EnsureRectTransform(*jp->sceneObject())->setSizeDelta({380, 60});  // on one line
    control->_OnJPData.AddPersistentListener(
        jp, [](platform::Text& t, const std::string& v) { t.setText("Jackpot " + panel_widgets::GroupedIfWhole(v)); });
    std::vector<platform::Ref<platform::Text>> reels;
    for (int i = 0; i < 3; ++i)
        reels.emplace_back(
            DailyBonusTextOf(*machineObject, platform::Format("Reel{0}", i), {-200.0f + 200.0f * i, 120}));
    std::vector<platform::Ref<platform::SceneObject>> lights;
    control->_OnAwardData.resize(kDailyBonusAwardRows);
    for (int i = 0; i < kDailyBonusAwardRows; ++i) {
        platform::Text* row =
            DailyBonusTextOf(*machineObject, platform::Format("Award{0}", i), {300, 200.0f - 60.0f * i});
        control->_OnAwardData[i].AddPersistentListener(row, [](platform::Text& t, int32_t thousands) {
            t.setText(thousands == 0 ? "JACKPOT" : std::to_string(thousands) + "K");
        });
        platform::SceneObject* light = DailyBonusNode(*row->sceneObject(), "Light", {0, 0});
        light->SetActive(false);
        lights.emplace_back(light);
    }
    platform::Text* win = DailyBonusTextOf(*machineObject, "WinText", {0, -50});
    win->sceneObject()->SetActive(false);
    platform::Button* spin = DailyBonusButtonOf(*machineObject, "SpinButton", {0, -150});
    platform::Button* collect = DailyBonusButtonOf(*machineObject, "CollectButton", {0, -250});
    platform::Button* ad = DailyBonusButtonOf(*machineObject, "AdButton", {-250, -250});
    platform::Button* close = DailyBonusButtonOf(*machineObject, "CloseButton", {250, -250});
    for (auto* b : {spin, collect, ad}) b->sceneObject()->SetActive(false);
    // the premium membership's offer, for players without it: the simple store's "PREMIUM" page
    platform::Button* premium = DailyBonusButtonOf(*machineObject, "PremiumButton", {-330, 250});
    control->_OnPremium.AddPersistentListener(premium->sceneObject(), &platform::SceneObject::SetActive);
    premium->onClick().AddListener([p = platform::Ref<DailyBonusProxy>(proxy)] {
        if (p) p->OpenSimpleStorePremium();
    });
    // the gold mini-game, bought in the store: its button says the store's price
    platform::Button* buyGold = DailyBonusButtonOf(*machineObject, "BuyGoldButton", {-330, -150});
    platform::Text* buyGoldCaption =
        buyGold->sceneObject()->transform()->Find(kButtonLabel)->sceneObject()->GetComponent<platform::Text>();
    machine->_priceStrEvent.AddPersistentListener(buyGoldCaption, [](platform::Text& t, const std::string& price) {
        t.setText(price.empty() ? "Gold game" : "Gold game " + price);
    });
    buyGold->onClick().AddListener([m = platform::Ref<DailyBonusLobbySpin>(machine)] {
        if (m) m->BuyGoldMiniGameProductId();
    });
    panel->SetActive(false);

    platform::Ref<DailyBonusProxy> p = proxy;
    platform::Ref<DailyBonusLobbySpin> m = machine;
    platform::Ref<platform::SceneObject> panelRef = panel, spinRef = spin->sceneObject(),
                                         collectRef = collect->sceneObject(), adRef = ad->sceneObject();
    platform::Ref<platform::Text> winRef = win;
    auto show = [](const platform::Ref<platform::SceneObject>& o, bool on) {
        if (o) o->SetActive(on);
    };

    // the prize table, then the game server's entry; the spin button once it is entered
    proxy->_OnAwardReceive.AddListener(control, &DailyBonusLobbyControl::SetReelData);
    proxy->_OnPrepareGameEntry.AddPersistentListener(
        entry, [](GameEntryProxy& e, const std::string& uri, const std::string& type) { e.GameEntry(uri, type); });
    entry->_OnGameEntry.AddListener([spinRef, show](const platform::Json&) { show(spinRef, true); });
    proxy->_OnOpenPanel.AddListener([panelRef, m, show] {
        show(panelRef, true);
        if (m) m->SetIAPButtonPrice();
    });
    proxy->_OnClosePanel.AddListener([panelRef, show] { show(panelRef, false); });

    // a result, new or replayed, stops the reels on its symbols, lights its row and shows the win
    auto present = [p, m, reels, lights, winRef, collectRef, spinRef, show](const DailyBonusSpinResponse& r) {
        if (!m || !p) return;
        m->SetSpinReward(r);
        for (size_t i = 0; i < reels.size(); ++i) {
            if (reels[i]) reels[i]->setText(platform::Format("{0}", DailyBonusLobbySpin::GetSymbolIndex(r.roll[i])));
        }
        const int32_t row = p->GetAwardIndex(r.winId);
        for (size_t i = 0; i < lights.size(); ++i) show(lights[i], static_cast<int32_t>(i) == row);
        m->SetWinData();
        if (winRef) {
            winRef->setText(platform::Format("{0:N0}", AnswerValue::Whole(r.totalWin).value_or(0)));
            winRef->sceneObject()->SetActive(true);
        }
        show(spinRef, false);
        show(collectRef, true);
    };
    for (const char* type : {"normal", "gold"}) {
        proxy->_DailyBonusSetSpinTypes.push_back({type, {}});
        proxy->_DailyBonusSetSpinTypes.back().invoke.AddListener(present);
    }
    // a bought roll: the purchase's success hands its result over; the machine rolls on the panel
    platform::SceneObject* flowObject = platform::SceneObject::Find("MoneyFlow");
    if (auto* flow = flowObject ? flowObject->GetComponent<MoneyFlow>() : nullptr)
        flow->_OpenDepositSucceed.AddPersistentListener(gate, &DailyBonusDownloadCtrl::RollTheGoldMiniGame);
    platform::Ref<DailyBonusDownloadCtrl> g = gate;
    proxy->_DailyBonusRollTypes.push_back({"gold", {}});
    proxy->_DailyBonusRollTypes.back().invoke.AddListener([g, m] {
        if (g) g->OpenSystem();
        if (m) m->PressSlotMachine();
    });
    proxy->_ShowReconnectInfo.AddListener([p, present](const DailyBonusSpinResponse& r) {
        if (p) p->OpenPanel();
        present(r);
    });

    // the panel is handed to the gate once its bundle has come down
    AssignOnDownload<DailyBonusDownloadCtrl>(*gate, kDailyBonusBundle, panelRef);
    open->onClick().AddListener([p, g] {
        if (!p || !g) return;
        g->OpenSystem();
        p->Entry();
    });
    spin->onClick().AddListener([p, m, spinRef, show] {
        if (!p || !m) return;
        show(spinRef, false);
        m->PlaySlotMachine();
        p->Spin([spinRef, show] { show(spinRef, true); });
    });
    // collecting: the stored result has been shown; the marquee goes out
    collect->onClick().AddListener([p, m, collectRef, show] {
        if (!p || !m) return;
        show(collectRef, false);
        p->RemoveDailyBonusSpinData();
        p->SendMarqueeSend();
        m->RewardCollectOK();
        GuideFreeMoneyCollected();
    });
    machine->_OnAdContinueGame.AddListener([adRef, show] { show(adRef, true); });
    machine->_OnCloseMiniGame.AddListener([p] {
        if (p) p->ClosePanel();
    });
    // the continuation's advertisement plays through the ads manager; its earned reward asks the daily
    // bonus's server for the continuation (the button stays while no reward was earned, for another try)
    auto* adWatch = ad->sceneObject()->AddComponent<GoogleMobileAdsObject>();
    adWatch->adKey = kDailyBonusAdKey;
    ad->onClick().AddListener([watch = platform::Ref<GoogleMobileAdsObject>(adWatch)] {
        if (watch) watch->WatchRewardVideo();
    });
    adWatch->_OnFinished.AddListener([p, m, adRef, show] {
        if (!p || !m) return;
        show(adRef, false);
        m->AdClick();
        p->FinishAd([adRef, show] { show(adRef, true); });
    });
    // a granted continuation is a further spin: the prize table and the game entry again
    proxy->_OnFinishAD.AddListener([p, lights, winRef, show] {
        for (const auto& l : lights) show(l, false);
        if (winRef) winRef->sceneObject()->SetActive(false);
        if (p) p->Entry();
    });
    proxy->sceneObject()->AddComponent<DailyBonusReplayOnStart>()->proxy = proxy;
    close->onClick().AddListener([m] {
        if (m) m->AdNotClick();
    });
}

void BindLobbyRewardPushes(platform::SceneObject& lobbyServices) {
    platform::Transform* child = lobbyServices.transform()->Find("ActionAllDataBaseProxy");
    auto* actions = child ? child->sceneObject()->GetComponent<ActionAllDataBaseProxy>() : nullptr;
    platform::SceneObject* heartObject = platform::SceneObject::Find("HeartTimeProxy");
    auto* heart = heartObject ? heartObject->GetComponent<HeartTimeProxy>() : nullptr;
    if (actions && heart) actions->_OnHeartTimeDataEvent.AddListener(heart, &HeartTimeProxy::RecvRealTimeHeartTimeList);
}

}  // namespace scenes
