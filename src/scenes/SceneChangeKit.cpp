#include "scenes/SceneChangeKit.h"

#ifdef GLIX_TESTER_TOOLS
#include "scenes/TesterToolsScene.h"
#endif

#include "boot/BootParameter.h"
#include "boot/Bootstraper.h"
#include "boot/LegacySystemProxy.h"
#include "content/GameSceneManager.h"
#include "content/LoadingScreens.h"
#include "content/MultilanguageManager.h"
#include "content/SceneLoad.h"
#include "content/ShortCuter.h"
#include "foundation/assets/AddressableDownloadCtrl.h"
#include "hall/MachineEntry.h"
#include "net/http/RpcRequester.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Transform.h"
#include "platform/render/FrameOutput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/AccountPanelsScene.h"
#include "scenes/BoardEventScenes.h"
#include "scenes/BootScene.h"
#include "scenes/ButtonLabel.h"
#include "scenes/ChampionshipScene.h"
#include "scenes/DailyBonusScene.h"
#include "scenes/DialogTemplates.h"
#include "scenes/FishTableScene.h"
#include "scenes/FacebookChangeScene.h"
#include "scenes/GiftsLinksScene.h"
#include "scenes/GroupChatScene.h"
#include "scenes/LanguageScenes.h"
#include "scenes/LobbyArrivalScene.h"
#include "scenes/LobbyGameList.h"
#include "scenes/LobbyLayout.h"
#include "scenes/LobbyMall.h"
#include "scenes/LobbyNews.h"
#include "scenes/LobbyRewardsScene.h"
#include "scenes/TicketGameScenes.h"
#include "scenes/LobbyNotices.h"
#include "scenes/LobbyServices.h"
#include "scenes/LobbyStore.h"
#include "scenes/LobbyTickers.h"
#include "scenes/CommunityChatScene.h"
#include "scenes/LobbyWindowsScene.h"
#include "scenes/LobbyWheelsScene.h"
#include "scenes/MachineHallScene.h"
#include "scenes/PlayerSceneBuilders.h"
#include "scenes/ProfileFriendsScene.h"
#include "scenes/RankingsScene.h"
#include "scenes/RewardDisplayScene.h"
#include "scenes/EventWindowsScene.h"
#include "scenes/RouterAndStore.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneData.h"
#include "scenes/SocialScene.h"
#include "scenes/StateServices.h"

namespace scenes {

namespace {

// light, as the panels the loading tip's dark text is drawn on
constexpr platform::Color kLoadingBackdrop = platform::Color::FromBytes(214, 218, 228);
constexpr const char* kLoadingBackdropName = "Backdrop";

// A loading panel: shown by its screen event, hidden until then. While it shows, its opaque backdrop
// hides the whole screen.
platform::SceneObject* MakeLoadingPanel(platform::SceneObject& parent, const char* name) {
    platform::SceneObject* panel = parent.CreateChild(name);
    platform::EnsureRectTransform(*panel);
    BuildScreenBackdrop(*panel, kLoadingBackdropName, kLoadingBackdrop, false);
    panel->SetActive(false);
    return panel;
}

platform::Image* LoadingBackdropOf(platform::SceneObject& panel) {
    platform::Transform* backdrop = panel.transform()->Find(kLoadingBackdropName);
    return backdrop ? backdrop->sceneObject()->GetComponent<platform::Image>() : nullptr;
}

// The leave screens stay until their scene goes: the backdrop takes the taps meant for the leaving
// scene, which nothing should start during the change (the dialogs made meanwhile, such as a failed
// load's, come after the panels on the canvas and keep theirs).
void BindScreens(std::vector<KeyEvent>& screens, platform::SceneObject* normal, platform::SceneObject* game) {
    screens.resize(2);
    screens[0].key = "normal";
    screens[1].key = "game";
    for (size_t i = 0; i < 2; ++i) {
        platform::SceneObject* panel = i == 0 ? normal : game;
        screens[i]._OnSceneEvent.AddPersistentListener(LoadingBackdropOf(*panel),
                                                      [](platform::Image& b) { b.setRaycastTarget(true); });
        screens[i]._OnSceneEvent.AddPersistentListener(panel, [](platform::SceneObject& o) {
            platform::FrameOutput::SceneLeaving();
            o.SetActive(true);
        });
    }
}

// The entry screens leave by themselves a moment after the new scene shows (the leave screens go with their
// scene). The new scene has started under them: their backdrop is drawn only, and a tap reaches the scene.
void BindEntryScreens(std::vector<KeyEvent>& screens, platform::SceneObject* normal, platform::SceneObject* game) {
    screens.resize(2);
    screens[0].key = "normal";
    screens[1].key = "game";
    for (size_t i = 0; i < 2; ++i) {
        platform::SceneObject* panel = i == 0 ? normal : game;
        screens[i]._OnSceneEvent.AddPersistentListener(LoadingBackdropOf(*panel),
                                                      [](platform::Image& b) { b.setRaycastTarget(false); });
        auto* screen = panel->AddComponent<LoadingEntryScreen>();
        screens[i]._OnSceneEvent.AddPersistentListener(screen, &LoadingEntryScreen::Show);
    }
}

void BuildBoot(platform::Scene& scene) {
    BuildSceneChangeKit(scene);
    platform::SceneObject::Create("LegacySystemProxy")->AddComponent<LegacySystemProxy>();
    platform::SceneObject* canvas = platform::SceneObject::Create("BootCanvas");
    canvas->AddComponent<platform::Canvas>();
    platform::EnsureRectTransform(*canvas);
    platform::SceneObject* driver = platform::SceneObject::Create(kBootDriver);
    BuildBootDriver(*driver, *canvas);
    BuildBootPackCheck(*driver);
    BuildBootLanguageParts(*canvas, *driver->GetComponent<Bootstraper>());
    BuildBootConsent(*driver, *driver->GetComponent<Bootstraper>());
    // the lobby log-in's championship ranks go into the stored record
    BuildChampionshipRankRecord(false);
#ifdef GLIX_TESTER_TOOLS
    BuildDebugLogCapture();
#endif
}

void BuildLobby(platform::Scene& scene) {
    BuildSceneChangeKit(scene);
    BuildPlayerSceneStart();
    MachineEntry* entry = BuildMachineEntry();
    // the store window's success display takes the purchases' success
    CallerProxy* router = BuildLobbyRouterAndStore(false);
    BindGameEntry(*router, *entry);
    BindLobbyGameLimit(*entry);
    BuildEnteredMachine();

    platform::SceneObject* canvas = platform::SceneObject::Create(kLobbyCanvas);
    canvas->AddComponent<platform::Canvas>();
    platform::EnsureRectTransform(*canvas);
    platform::Text* balance = BuildBalanceText(*canvas, ScenePlayer(scene));
    platform::EnsureRectTransform(*balance->sceneObject())->setAnchoredPosition({0.0f, 300.0f});
    BuildLevelText(*canvas, ScenePlayer(scene));
    // the sample title's machine 1 of room 0, left of the fish table button
    platform::SceneObject* game = canvas->CreateChild(kLobbyGameButton);
    platform::RectTransform* gameRect = platform::EnsureRectTransform(*game);
    gameRect->setSizeDelta({320, 96});
    gameRect->setAnchoredPosition({-400.0f, 150.0f});
    auto* button = game->AddComponent<platform::Button>();
    button->setTargetGraphic(game->AddComponent<platform::Image>());
    BuildButtonLabel(*game, "Sample machine 9001");
    platform::Ref<MachineEntry> target = entry;
    button->onClick().AddListener([target] {
        if (target) target->Entry(1, kLobbySampleGameId, 0);
    });
    BuildLobbyFishEntry(*canvas);
    BuildLobbyMachineHallButton(*canvas);
    BuildLobbyGameList(*canvas);
    // the waiting mask of the rank-list, profile, friend and mail rows' downloaded pictures
    BuildPhotoStickerMaskPool();
    BuildLobbyStore(*canvas, *router, SceneMoneyFlow(scene));
    BuildLobbyMall(*canvas, *router);
    BuildLobbyNews(*canvas);
    BuildLobbyRewardEvents(*canvas);
    BuildLobbySocial(*canvas);
    BuildLobbySettings(*canvas);
    BuildGameWinRankLayout(*canvas);
    BuildLobbyUnderControl(*canvas);
    // The reward display comes last, above the championship view whose prizes it shows.
    ChampionshipRankShowManager* ranks = BuildChampionshipView(*canvas);
    // the pop-up chain: the rank changes, then the prizes that wait
    BuildLobbyPanelOrder(*ranks);
    // the profiles and the friend page, whose profile the championship's player events open
    BuildLobbyProfiles(*canvas);
    // the treasure map, the Lucky Pick, the stamp album, the lottery and the offers, under the reward display
    std::function<void()> openBoardRewardMap = BuildLobbyRewards(*canvas);
    // the two diamond ticket games' buttons
    BuildLobbyTicketGames(*canvas);
    BuildRewardDisplay(*canvas);
    platform::SceneObject* services = platform::SceneObject::Create(kLobbyServices);
    BuildLobbyServices(*services);
    // the account change a social log-in may answer with, over the lobby
    BuildLobbyFacebookChange(*canvas, *services);
    BuildLobbyRedDots(*canvas, *BuildLobbyTickerServices(*services));
    BuildLobbySimpleStore(*canvas, *services, SceneMoneyFlow(scene));
    BindLobbyRewardPushes(*services);
    BuildLobbyWheels(*canvas, *services);
    // on arrival: the chain's other steps, tutorials, halls, rookie steps, pack check, premium, redeem
    BuildLobbyArrival(*canvas);
    // the leaderboards, rank lists, competitions and the rewarded ad, beside the championship view
    BuildLobbyRankings(*canvas);
    BuildLobbyScenesAttach();
    // the marquee, the banners, the announcement, the activity pages, the covers, the event strip and the
    // property windows, the cheque, the blind box and the present store
    BuildLobbyNotices(*canvas, *services, ScenePlayer(scene), SceneMoneyFlow(scene));
    // the chat room page, the championship, achievement, mail and free-spin windows and their buttons
    BuildLobbyWindows(*canvas);
    // the community panel's GM, chat-list and interaction pages, the private chat and the chat pickers
    BuildLobbyCommunityChats(*canvas);
    // gold gifts, the referral page, the social-connect reminder, the cloud messages' prompts, link rewards
    BuildLobbyGiftsLinks(*canvas);
    // the season pass, the main quest, the bingo quest and the monthly collection, with their entries
    BuildLobbyEventWindows(*canvas, *services);
    BuildLobbyBoardEvents(*canvas, router, openBoardRewardMap);
#ifdef GLIX_TESTER_TOOLS
    BuildLobbyDebugTool(*canvas);
#endif
    // every button and text above the game list in a place of its own
    LayOutLobby(*canvas);
    LayOutLobbyWindows(*canvas);
}

}  // namespace

void BuildSceneChangeKit(platform::Scene& scene) {
    BuildStateServices(*platform::SceneObject::Create("StateServices"));
    BuildPlatformServiceProxies(*platform::SceneObject::Create("PlatformServiceProxies"), scene.name());
    platform::SceneObject::Create("GameSceneManager")->AddComponent<GameSceneManager>();

    auto* texts = platform::SceneObject::Create("MultilanguageManager")->AddComponent<MultilanguageManager>();
    texts->_MultiLanguageServerKeyParameter =
        SceneParameter<MultiLanguageServerKeyParameter>("MultiLanguageServerKeyParameter");
    texts->_KeyTypeParameter = SceneParameter<MultiLanguageKeyTypeParameter>("MultiLanguageKeyTypeParameter");

    platform::SceneObject* canvas = platform::SceneObject::Create("LoadingCanvas");
    // The dialogs and loading screens stand above every canvas of the scenes, which are made later and
    // would otherwise cover them (a dialog's button under the lobby's game list could not be tapped).
    canvas->AddComponent<platform::Canvas>()->setSortingOrder(kLoadingCanvasSortingOrder);
    platform::EnsureRectTransform(*canvas);
    BuildWindowManager(*canvas->CreateChild(kWindowManager));
    platform::SceneObject* normal = MakeLoadingPanel(*canvas, kLoadingPanelNormal);
    platform::SceneObject* game = MakeLoadingPanel(*canvas, kLoadingPanelGame);
    BuildLoadingTexts(*normal, *game);

    auto* control = platform::SceneObject::Create("LoadingControl")->AddComponent<LoadingControl>();
    control->_loadingParameter = SceneParameter<LoadingRuleParameter>("LoadingRuleParameter");
    BindScreens(control->_SceneLeaveEvent, normal, game);
    BindEntryScreens(control->_SceneEntryEvent, normal, game);

    auto* pictures = platform::SceneObject::Create("LoadingSpriteProxy")->AddComponent<LoadingSpriteProxy>();
    pictures->_loadingConfigParameter = SceneParameter<LoadingConfigSpriteParameter>("LoadingConfigSpriteParameter");
    // The default picture is the splash picture the app ships with.
    if (pictures->_loadingConfigParameter)
        pictures->_loadingConfigParameter->_DefaultTable.sprite =
            platform::Sprite::Create(pictures->_loadingConfigParameter->_DefaultTable.name, 1280, 720);
    pictures->_loadingControl = platform::Ref<LoadingControl>(control);
    // The scene downloads the picture the rotation chose; the load is released when the picture is.
    pictures->_OnDownloadSprite.AddPersistentListener(pictures, [](LoadingSpriteProxy& proxy, const std::string& name) {
        platform::Ref<LoadingSpriteProxy> target(&proxy);
        AddressableDownloadCtrl<platform::Sprite>().DownloadObject(
            name,
            [target](std::shared_ptr<platform::Sprite> sprite) {
                if (target) target->LoadingSpr(std::move(sprite));
            },
            true);
    });

    platform::SceneObject* pageObject = canvas->CreateChild("LoadingPage");
    platform::EnsureRectTransform(*pageObject);
    auto* page = pageObject->AddComponent<LoadingPage>();
    page->_bootParameter = SceneParameter<BootParameter>("BootParameter");
    platform::SceneObject* notice = pageObject->CreateChild(kLoadingNotice);
    platform::EnsureRectTransform(*notice);
    auto* noticeText = notice->AddComponent<platform::Text>();
    // a label over every scene: it takes no taps from what lies under it
    noticeText->setRaycastTarget(false);
    page->_OnNotice.AddPersistentListener(noticeText, [](platform::Text& t, const std::string& key) {
        t.setText(MultilanguageManager::GetMultiLanguageData(key));
    });

    platform::SceneObject* navigation = platform::SceneObject::Create("ShortCuter");
    BuildRpcRequester(*navigation);
    auto* load = navigation->AddComponent<SceneLoad>();
    load->_rpc = platform::Ref<RpcRequester>(navigation->GetComponent<RpcRequester>());
    load->_OnLoadProgreass.AddPersistentListener(page, &LoadingPage::DoNoticeByPercent);
    auto* cuter = navigation->AddComponent<ShortCuter>();
    cuter->_SceneLoad = platform::Ref<SceneLoad>(load);
    cuter->_loadingControl = platform::Ref<LoadingControl>(control);
    cuter->_AddressableLoadSceneEvent.AddPersistentListener(load, &SceneLoad::StartSceneLoad);
}

void RegisterStartScenes() {
    RegisterDialogTemplates();
    RegisterRpcRequesters();
    RegisterRewardDisplayTemplates();
    platform::SceneRegistry::Register("Boot", BuildBoot);
    platform::SceneRegistry::Register("Lobby", BuildLobby);
    RegisterLanguageScenes();
}

}  // namespace scenes
