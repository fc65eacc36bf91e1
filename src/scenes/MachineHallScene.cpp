#include "scenes/MachineHallScene.h"
#include "scenes/SlotBetControls.h"

#include <cctype>
#include <memory>
#include <string>

#include "boot/GameStarter.h"
#include "content/ShortCuter.h"
#include "foundation/assets/GameNameParameter.h"
#include "foundation/assets/SpriteParameter.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/effects/DynamicEffect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "hall/DartBoardControl.h"
#include "hall/DartBoardProxy.h"
#include "hall/DartBoardReportProxy.h"
#include "hall/MachineChange.h"
#include "hall/MachineEntry.h"
#include "hall/MachineHallUI.h"
#include "hall/MachineInfoPages.h"
#include "hall/MachineInfoUI.h"
#include "hall/MachineList.h"
#include "hall/MachineUploadGreetings.h"
#include "hall/SelectIslandPanel.h"
#include "hall/SimpleChatLayout.h"
#include "hall/SimpleChatProxy.h"
#include "lobby/NewbieManager.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Template.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/LobbyArrivalScene.h"
#include "scenes/LobbyLayout.h"
#include "scenes/LobbyWheelsScene.h"
#include "scenes/MechActivityScene.h"
#include "scenes/PanelWidgets.h"
#include "scenes/PlayerSceneBuilders.h"
#include "scenes/PoolTemplates.h"
#include "scenes/PooledAnimationEffect.h"
#include "scenes/ProfileFriendsScene.h"
#include "scenes/RouterAndStore.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SampleMainGameScene.h"
#include "scenes/SampleSchemeFeatures.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/SceneData.h"
#include "scenes/SlotTitleScene.h"
#include "services/realtime/ActionAllDataBaseProxy.h"
#include "services/realtime/FirebaseDatabaseProxy.h"
#include "services/realtime/GameGroupDataBaseProxy.h"
#include "services/realtime/SlotMachineDataBaseProxy.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/attach/SlotModule_AttachPlayer.h"
#include "slot/present/BetLevelAPI.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "social/mail/FreeSpinBoxItem.h"
#include "social/profile/OtherProfileInfoRequest.h"

namespace scenes {

namespace {

using platform::SceneObject;
namespace w = panel_widgets;

constexpr int32_t kHallPageViews = 3;
constexpr int32_t kHallTilesPerPage = 10;
constexpr float kHallPageWidth = 1280.0f;
constexpr int32_t kHallEmojis = 6;
constexpr int32_t kHallSeats = 5;
constexpr const char* kHallSeatTutorialStep = "5-2-1";  // the dart board's poke tutorial
constexpr int32_t kHallIslandSlots = 3;
constexpr const char* kHallCoinEffect = "MachineBigWinCoin";
constexpr float kHallCoinSeconds = 1.3f;
constexpr const char* kHallEmojiItem = "SimpleChatEmojiItem";
// the plate under a dart score, whose owner's picture or effect under it varies
constexpr platform::Color kHallDartPlate = platform::Color::FromBytes(24, 28, 44);
constexpr platform::Vector2 kHallDartSeatSize{60, 14};  // a seat of the dart board

SceneObject* HallRect(SceneObject& parent, const std::string& name, platform::Vector2 size, platform::Vector2 at) {
    SceneObject* o = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*o);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    return o;
}

platform::Button* HallButton(SceneObject& parent, const std::string& name, const std::string& caption,
                             platform::Vector2 size, platform::Vector2 at, std::function<void()> click = {}) {
    platform::Button* button = w::Button(parent, name, caption, at, std::move(click));
    platform::EnsureRectTransform(*button->sceneObject())->setSizeDelta(size);
    if (auto* label = button->sceneObject()->GetComponentInChildren<platform::Text>())
        // the label stretches over its button: its size is an inset, 4 on each side
        platform::EnsureRectTransform(*label->sceneObject())->setSizeDelta({-8, -8});
    return button;
}

platform::Text* HallLabel(SceneObject& parent, const std::string& name, const std::string& text, platform::Vector2 at,
                          platform::Vector2 size) {
    return w::Label(parent, name, text, at, size);
}

// A text on the hall's dark screen or the machine panel's dark plate: light, where the default dark text
// would not read.
platform::Text* HallScreenLabel(SceneObject& parent, const std::string& name, const std::string& text,
                                platform::Vector2 at, platform::Vector2 size) {
    platform::Text* label = HallLabel(parent, name, text, at, size);
    label->setColor(platform::Color::FromBytes(235, 235, 245));
    return label;
}

// A hidden marker child, shown by its owner's state.
SceneObject* HallMarker(SceneObject& parent, const std::string& name, platform::Vector2 size, platform::Vector2 at) {
    SceneObject* o = HallRect(parent, name, size, at);
    o->AddComponent<platform::Image>()->setRaycastTarget(false);
    o->SetActive(false);
    return o;
}

// Another player's profile, over the machine's panels.
void OpenMachinePlayerProfile(const std::string& uid) {
    if (OtherProfileInfoRequest::IsExist()) OtherProfileInfoRequest::Instance()->GetOtherUserData(uid);
}

// An opened panel draws over its siblings (the machine's other buttons, such as its heart time).
void HallShow(SceneObject& o) {
    o.SetActive(true);
    o.transform()->SetAsLastSibling();
}

void HallHide(SceneObject& o) {
    o.SetActive(false);
}

// The game table every hall part reads.
std::shared_ptr<const GameNameParameter> HallGames() {
    return PackagedParameter<GameNameParameter>("parameters/GameNameParameter.json");
}

// ---- the information panel ----

// The panel of a machine's pages under `parent`: big wins, win rate and greetings, each on its own
// requester. `list` is the hall's list (none inside a title).
MachineInfoUI* BuildMachineInfoPanel(SceneObject& parent, MachineList* list) {
    SceneObject* panel = w::Panel(parent, "MachineInfoUI", {900, 560}, false);
    panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(20, 20, 40));
    // a window over the hall or the title, on a backdrop that hides what lies under it
    LayOutLobbyWindow(*panel);
    auto* info = panel->AddComponent<MachineInfoUI>();
    info->_MachineList = list;
    info->_OpenPanel.AddPersistentListener(panel, HallShow);
    info->_ClosePanel.AddPersistentListener(panel, HallHide);
    platform::Ref<MachineInfoUI> ref = info;
    info->_machineIndexText = HallScreenLabel(*panel, "Number", "", {0, 240}, {200, 56});
    info->_machineIndexText->setAlignment(platform::TextAnchor::MiddleCenter);  // between its arrows
    info->_leftButton = HallButton(*panel, "LeftButton", "<", {80, 56}, {-160, 240}, [ref] {
        if (ref) ref->MachineIndexChange(-1);
    });
    info->_rightButton = HallButton(*panel, "RightButton", ">", {80, 56}, {160, 240}, [ref] {
        if (ref) ref->MachineIndexChange(1);
    });
    HallButton(*panel, "CloseButton", "Close", {140, 56}, {370, 240}, [ref] {
        if (ref) ref->ClosePanel();
    });
    info->_winningButton = HallButton(*panel, "WinningButton", "Big wins", {200, 56}, {-250, 170}, [ref] {
        if (ref) ref->OpenWinning();
    });
    info->_graphButton = HallButton(*panel, "GraphButton", "Win rate", {200, 56}, {0, 170}, [ref] {
        if (ref) ref->OpenGraph();
    });
    info->_listButton = HallButton(*panel, "ListButton", "Greetings", {200, 56}, {250, 170}, [ref] {
        if (ref) ref->OpenList();
    });
    // the page shown has its tab's button turned off: that tab shows gold, its caption as readable as
    // the others' (the usual half see-through grey of a button turned off dimmed it into the dark panel)
    for (platform::Button* tab : {info->_winningButton.get(), info->_graphButton.get(), info->_listButton.get()}) {
        platform::ColorBlock colors = tab->colors();
        colors.disabledColor = platform::Color::FromBytes(250, 215, 110);
        tab->setColors(colors);
    }
    info->_HoldMachineImage = HallMarker(*panel, "HoldImage", {60, 60}, {-380, 240});
    info->_OnHoldSprite.AddPersistentListener(
        info->_HoldMachineImage.get(), [](SceneObject& o, const std::string& sprite) {
            o.GetComponent<platform::Image>()->setSprite(platform::Sprite::Create(sprite, 60, 60));
        });
    SceneObject* enter =
        HallButton(*panel, "EnterButton", "Play", {200, 64}, {0, -230}, [ref] {
            if (!ref || !MachineEntry::IsExist() || !PlayerProxy::IsExist()) return;
            const auto& seat = PlayerProxy::Instance()->GetPlayerMachineInfo();
            MachineEntry::Instance()->SpecifyEntry(platform::Format("{0}/{1}/{2}/", ref->MachineIndex(), seat.GameId,
                                                                    PlayerProxy::Instance()->BetLevel()));
        })->sceneObject();
    info->_enterButton = enter;
    SceneObject* playerButton = HallButton(*panel, "PlayerInfoButton", "Player", {200, 64}, {0, -230}, [ref] {
                                    if (ref) ref->OpenPlayerInfo();
                                })->sceneObject();
    info->_PlayerInfoButton = playerButton;
    platform::Text* playerPic = HallScreenLabel(*playerButton, "Avatar", "", {0, -50}, {300, 36});
    info->_playerPic.AddPersistentListener(playerPic, [](platform::Text& t, const std::string& a) { t.setText(a); });

    // big wins
    SceneObject* winning = HallRect(*panel, "WinningContent", {860, 320}, {0, -20});
    info->_winningContent = winning;
    BuildRpcRequester(*winning);
    auto* bigWins = winning->AddComponent<MachineBigWinList>();
    bigWins->_rpcRequester = winning->GetComponent<RpcRequester>();
    platform::Text* total = HallScreenLabel(*winning, "TotalBigWin", "", {-220, 140}, {400, 40});
    bigWins->_settingTotalBigWinCountEvent.AddPersistentListener(
        total, [](platform::Text& t, int32_t n) { t.setText(platform::Format("Big wins: {0}", n)); });
    platform::Text* noWin = HallScreenLabel(*winning, "NoWinSpins", "", {220, 140}, {400, 40});
    bigWins->_settingNotWinSpinCountEvent.AddPersistentListener(
        noWin, [](platform::Text& t, int32_t n) { t.setText(platform::Format("Spins since: {0}", n)); });
    auto row = [&](const std::string& name, platform::Vector2 at) {
        SceneObject* o = HallRect(*winning, name, {400, 40}, at);
        auto* item = o->AddComponent<MachineBigWinItem>();
        platform::Text* type = HallScreenLabel(*o, "Type", "", {-80, 0}, {240, 36});
        platform::Text* count = HallScreenLabel(*o, "SpinCount", "", {130, 0}, {140, 36});
        // the win's kind in words ("bigWin" as "Big win")
        item->_settingType.AddPersistentListener(type, [](platform::Text& t, const std::string& s) {
            std::string words;
            for (char c : s) {
                const bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
                if (upper && !words.empty()) words += ' ';
                words += static_cast<char>(words.empty() ? std::toupper(static_cast<unsigned char>(c))
                                           : upper       ? std::tolower(static_cast<unsigned char>(c))
                                                         : c);
            }
            t.setText(words);
        });
        item->_settingAllPlateType.AddPersistentListener(type,
                                                         [](platform::Text& t, const std::string& s) { t.setText(s); });
        item->_settingSpinCount.AddPersistentListener(
            count, [](platform::Text& t, int32_t n) { t.setText(std::to_string(n)); });
        o->SetActive(false);
        return platform::Ref<MachineBigWinItem>(item);
    };
    for (int i = 0; i < 5; ++i)
        bigWins->_machineBigWinItems.push_back(row("Row" + std::to_string(i), {-220, 90.0f - 50 * i}));
    for (int i = 0; i < 3; ++i)
        bigWins->_machineBigWin15TimesItems.push_back(row("Row15x" + std::to_string(i), {220, 90.0f - 50 * i}));
    info->_OnBigWinListEvent.AddPersistentListener(bigWins, [](MachineBigWinList& b, int32_t n) { b.GetBigWin(n); });

    // win rate
    SceneObject* graph = HallRect(*panel, "GraphContent", {860, 320}, {0, -20});
    graph->SetActive(false);
    info->_graphContent = graph;
    BuildRpcRequester(*graph);
    auto* rate = graph->AddComponent<MachineWinRate>();
    rate->_rpcRequester = graph->GetComponent<RpcRequester>();
    SceneObject* line = HallRect(*graph, "Line", {760, 260}, {0, 0});
    line->SetActive(false);
    rate->_line = line;
    rate->_redPoint = HallMarker(*line, "RedPoint", {16, 16}, {0, 0});
    SceneObject* sample = platform::BuildTemplate(
        "RateLabel",
        [](SceneObject& root) {
            HallLabel(root, "Text", "", {0, 0}, {80, 30});
        },
        line->transform());
    platform::EnsureRectTransform(*sample)->setSizeDelta({80, 30});
    sample->SetActive(false);
    rate->_rateTextSample = sample;
    SceneObject* locked = HallRect(*graph, "Locked", {400, 60}, {0, 0});
    HallLabel(*locked, "Text", "Locked", {0, 0}, {400, 60});
    locked->SetActive(false);
    rate->_OnLockEvent.AddPersistentListener(locked, [](SceneObject& o, bool on) { o.SetActive(on); });
    info->_OnWinRateEvent.AddPersistentListener(rate, [](MachineWinRate& r, int32_t n) { r.GetWinRate(n); });

    // greetings
    SceneObject* list2 = HallRect(*panel, "ListContent", {860, 320}, {0, -20});
    list2->SetActive(false);
    info->_listContent = list2;
    BuildRpcRequester(*list2);
    auto* greetings = list2->AddComponent<MachineGreetings>();
    greetings->_rpcRequester = list2->GetComponent<RpcRequester>();
    SceneObject* items = HallRect(*list2, "Items", {860, 300}, {0, 0});
    greetings->_greetingsItemRoot = items;
    for (int i = 0; i < 4; ++i) {
        SceneObject* o = HallRect(*items, "Item" + std::to_string(i), {200, 260}, {-315.0f + 210 * i, 0});
        auto* item = o->AddComponent<MachineGreetingItem>();
        item->_playerNameText = HallLabel(*o, "Name", "", {0, -100}, {190, 40});
        platform::Text* shot = HallLabel(*o, "Snapshot", "", {0, 20}, {190, 40});
        item->_settingScreenShotPicUrl.AddPersistentListener(
            shot, [](platform::Text& t, const std::string& s) { t.setText(s); });
        o->SetActive(false);
        greetings->_machineGreetingItems.emplace_back(item);
    }
    greetings->_noItemText = HallScreenLabel(*list2, "NoItem", "No greetings yet", {0, 0}, {400, 50})->sceneObject();
    info->_OnGreetingsEvent.AddPersistentListener(greetings, [](MachineGreetings& g, int32_t n) { g.GetGreetings(n); });
    return info;
}

// ---- the hall ----

// One machine tile of a page view.
void BuildHallTile(SceneObject& page, int32_t i, MachineList& list) {
    const float x = (static_cast<float>(i % 5) - 2.0f) * 230.0f;
    const float y = i < 5 ? 100.0f : -100.0f;
    platform::Button* button = HallButton(page, "Machine" + std::to_string(i), "", {210, 170}, {x, y});
    SceneObject* o = button->sceneObject();
    auto* tile = o->AddComponent<MachineUI>();
    tile->_machineNumberText = HallLabel(*o, "Number", "", {0, 50}, {120, 50});
    tile->_usedImage = HallMarker(*o, "Used", {60, 30}, {-60, -10});
    tile->_keepImage = HallMarker(*o, "Keep", {60, 30}, {0, -10});
    tile->_keepSelfImage = HallMarker(*o, "KeepSelf", {60, 30}, {60, -10});
    platform::Text* avatar = HallLabel(*o, "Avatar", "", {0, -55}, {190, 36});
    tile->_avatarString.AddPersistentListener(avatar, [](platform::Text& t, const std::string& a) { t.setText(a); });
    SceneObject* effects = HallRect(*o, "BigWinRoot", {80, 80}, {70, 50});
    tile->_bigWinEffectRoot = effects->transform();
    tile->_bigWinEffect = kHallCoinEffect;
    tile->_winning.AddPersistentListener(tile, &MachineUI::PlayBigWinCoinEffect);
    tile->_selecting.AddPersistentListener(&list, &MachineList::SelectMachine);
    platform::Ref<MachineUI> ref = tile;
    button->onClick().AddListener([ref] {
        if (ref) ref->SelectedMachine();
    });
}

void BuildMachineHall(platform::Scene& scene) {
    BuildSceneChangeKit(scene);
    GameStarter* starter = BuildPlayerSceneStart();
    BuildMachineEntry();
    BuildEnteredMachine();
    SceneObject* poolObject = SceneObject::Create("GameObjectPool");
    poolObject->AddComponent<GameObjectPool>();
    // a big win's coins over its tile: a short animation that hands itself back when it ends
    SceneObject* effectObject = SceneObject::Create("EffectPool");
    effectObject->AddComponent<EffectPool>();
    AddPassingEffectTemplate(effectObject->transform(), kHallCoinEffect,
                             PassingEffectController(kHallCoinEffect, kHallCoinSeconds), {80, 80});

    // the room's machine topic over the realtime database
    // (the scene's copy of the connection carries the scene's listeners; the survivor forwards to it)
    auto* database = SceneObject::Create("FirebaseDatabaseProxy")->AddComponent<FirebaseDatabaseProxy>();
    auto* topic = SceneObject::Create("SlotMachineDataBaseProxy")->AddComponent<SlotMachineDataBaseProxy>();
    database->_OnDatabaseInitEvent.AddPersistentListener(topic, &SlotMachineDataBaseProxy::Initialize);

    SceneObject* canvas = SceneObject::Create(kMachineHallCanvas);
    canvas->AddComponent<platform::Canvas>();
    platform::EnsureRectTransform(*canvas);
    // the screen is the list's view: its pages beside the one shown are clipped, neither drawn nor tapped
    canvas->AddComponent<platform::RectMask2D>();

    // the game's logo and room
    SceneObject* header = HallRect(*canvas, "MachineHallUI", {600, 60}, {0, 320});
    auto* hallUi = header->AddComponent<MachineHallUI>();
    platform::Text* room = HallScreenLabel(*header, "Room", "", {150, 0}, {280, 56});
    hallUi->_betLevelEvent.AddPersistentListener(
        room, [](platform::Text& t, int32_t r) { t.setText(FreeSpinBoxItem::RoomName(r)); });  // "Novice room"
    platform::Text* logo = HallScreenLabel(*header, "GameLogo", "Game 9001", {-150, 0}, {280, 56});
    hallUi->_SetGameSprite.AddPersistentListener(
        logo, [](platform::Text& t, const std::shared_ptr<platform::Sprite>& s) { t.setText(s ? s->name() : ""); });

    // the list: the page views move over the page slots under the list, which moves to the page shown
    SceneObject* listObject = HallRect(*canvas, "MachineList", {kHallPageWidth, 440}, {0, 30});
    BuildRpcRequester(*listObject);
    auto* list = listObject->AddComponent<MachineList>();
    list->_rpcRequester = listObject->GetComponent<RpcRequester>();
    list->_root = listObject->transform();
    list->_scrollRect = listObject;
    for (int32_t v = 0; v < kHallPageViews; ++v) {
        SceneObject* page = HallRect(*listObject, "Page" + std::to_string(v), {kHallPageWidth, 440}, {0, 0});
        auto* group = page->AddComponent<MachineGroup>();
        for (int32_t i = 0; i < kHallTilesPerPage; ++i) BuildHallTile(*page, i, *list);
        page->SetActive(false);
        list->_machineGroups.emplace_back(group);
    }
    list->_allPagesText = HallScreenLabel(*canvas, "AllPages", "", {120, -240}, {120, 50});
    list->_currentPageText = HallScreenLabel(*canvas, "CurrentPage", "", {40, -240}, {80, 50});
    platform::Ref<MachineList> listRef = list;
    platform::Ref<SceneObject> content = listObject;
    auto showPage = [listRef, content](int32_t delta) {
        if (!listRef || !content) return;
        listRef->SetPageText(listRef->_currentPage + delta);
        platform::EnsureRectTransform(*content)->setAnchoredPosition(
            {-kHallPageWidth * static_cast<float>(listRef->_currentPage), 30.0f});
    };
    HallButton(*canvas, "LeftButton", "<", {80, 60}, {-120, -240}, [showPage] { showPage(-1); });
    HallButton(*canvas, "RightButton", ">", {80, 60}, {240, -240}, [showPage] { showPage(1); });
    // a new list starts on its first page
    list->_OnResetPageEvent.AddPersistentListener(listObject, [](SceneObject& o, int32_t) {
        platform::EnsureRectTransform(o)->setAnchoredPosition({0, 30});
    });
    list->_AllMachineButton = HallButton(*canvas, "AllButton", "All", {140, 60}, {-460, -240},
                                         [listRef] {
                                             if (listRef) listRef->IsAllMachine(true);
                                         })
                                  ->sceneObject()
                                  ->GetComponentInChildren<platform::Text>();
    list->_FreeMachineButton = HallButton(*canvas, "FreeButton", "Free", {140, 60}, {-300, -240},
                                          [listRef] {
                                              if (listRef) listRef->IsAllMachine(false);
                                          })
                                   ->sceneObject()
                                   ->GetComponentInChildren<platform::Text>();
    HallButton(*canvas, "PlayNowButton", "Play now", {200, 60}, {460, -240}, [listRef] {
        if (listRef) listRef->EnterNow();
    });
    list->_PlayNow.AddPersistentListener(list, [](MachineList&, const std::string& game) {
        if (MachineEntry::IsExist()) MachineEntry::Instance()->RandomEntry(game);
    });
    topic->_OnSlotMachineDataEvent.AddPersistentListener(list, &MachineList::RealTimeSlotMachineValueChanged);

    // the per-game hooks of the list
    SceneObject* switchObject = SceneObject::Create("GameTypeSwitch");
    auto* types = switchObject->AddComponent<GameTypeSwitch>();
    types->MachineListObject = listObject;
    types->_OnGetMachineList.AddPersistentListener(list, &MachineList::GetMachineList);

    // a machine's pages, from its tile; its enter button seats the player there
    MachineInfoUI* info = BuildMachineInfoPanel(*canvas, list);
    list->_selectingMachine.AddPersistentListener(info, [](MachineInfoUI& i, int32_t n) {
        i.OpenPanel();
        i.OpenMachineInfoUI(n);
    });

    // the grouped dart-board game of the same room, and back to the lobby
    HallButton(*canvas, "DartGameButton", "Dart board 9006", {260, 60}, {-420, 320}, [] {
        if (MachineEntry::IsExist() && PlayerProxy::IsExist())
            MachineEntry::Instance()->RandomEntry(
                platform::Format("{0}/{1}", std::string(kSampleDartGameId), PlayerProxy::Instance()->BetLevel()));
    });
    HallButton(*canvas, "BackButton", "Lobby", {160, 60}, {540, 320}, [] {
        if (ShortCuter::IsExist()) ShortCuter::Instance()->GoTo("Lobby");
    });

    // At the start the hall shows the machines of its game in the player's room.
    starter->_OnStart.AddPersistentListener(types, [](GameTypeSwitch& t) {
        if (PlayerProxy::IsExist()) {
            PlayerProxy::Instance()->GetPlayerMachineInfo().GameId = std::string(kMachineHallGameId);
            PlayerProxy::Instance()->GetGameType(0);
        }
        if (FirebaseDatabaseProxy::IsExist()) FirebaseDatabaseProxy::Instance()->Initialize();
        t.GetMachineList();
    });
    starter->_OnStart.AddPersistentListener(hallUi, [](MachineHallUI& u) {
        if (PlayerProxy::IsExist()) u.SetBetLevel(PlayerProxy::Instance()->BetLevel());
    });
}

// ---- in a title ----

// An emoji sent from a seat shows over the whole seat for its moment, as the seat's reaction (one over
// half of it cut through the player's name).
void BuildEmojiTemplate(SceneObject& root) {
    // beside the seat it is sent from, right of its name (spawned at the seat's middle): over the seat it
    // hid the player's name
    platform::RectTransform* rect = platform::EnsureRectTransform(root);
    rect->setSizeDelta({36, 36});
    rect->setPivot({-1.65f, 0.5f});
    root.AddComponent<platform::Image>()->setRaycastTarget(false);
}

void BuildEmojiItemTemplate(SceneObject& root) {
    platform::EnsureRectTransform(root)->setSizeDelta({60, 60});
    auto* button = root.AddComponent<platform::Button>();
    auto* image = root.AddComponent<platform::Image>();
    button->setTargetGraphic(image);
    auto* item = root.AddComponent<SimpleChatEmojiItem>();
    item->_OnSpriteEvent.AddPersistentListener(image, &platform::Image::setSprite);
    platform::Ref<SimpleChatEmojiItem> ref = item;
    button->onClick().AddListener([ref] {
        if (ref) ref->SendEmojiMessage();
    });
}

// The seat row of the machine group, with its emoji picker.
void BuildTitleSeatRow(SceneObject& canvas, GameGroupDataBaseProxy& group) {
    SimpleChatProxy* chat = HallRootComponent<SimpleChatProxy>(canvas, kSimpleChatProxy);
    if (!chat) return;
    SceneObject* row = HallRect(canvas, "SimpleChatLayout", {130, 200}, {-565, -240});
    auto* layout = row->AddComponent<SimpleChatLayout>();
    // the seats' tutorial: its cover and mask come up over the whole title
    NewbieManager* newbie = BuildNewbieManager(canvas, *SceneObject::Create("NewbieManager"));
    for (int32_t i = 0; i < kHallSeats; ++i) {
        SceneObject* seatObject = HallRect(*row, "Seat" + std::to_string(i), {110, 36}, {0, 70.0f - 38 * i});
        auto* seat = seatObject->AddComponent<SimpleChatPlayer>();
        // another player's seat is his profile button, on a plate of its own; an empty seat and the own one
        // are no button and show no plate
        auto* plate = seatObject->AddComponent<platform::Image>();
        auto* profile = seatObject->AddComponent<platform::Button>();
        profile->setTargetGraphic(plate);
        auto pressable = [](platform::Button& b, bool on) {
            b.setInteractable(on);
            if (auto* p = b.sceneObject()->GetComponent<platform::Image>())
                p->setColor(on ? platform::Color::FromBytes(30, 36, 60) : platform::Color(0, 0, 0, 0));
        };
        pressable(*profile, false);
        seat->_HasPersionEvent.AddPersistentListener(profile, pressable);
        seat->_OnSelfItemEvent.AddPersistentListener(profile, [pressable](platform::Button& b, bool own) {
            if (own) pressable(b, false);
        });
        platform::Ref<SimpleChatPlayer> seatRef = seat;
        profile->onClick().AddListener([seatRef] {
            if (seatRef) seatRef->OpenPlayerInfo();
        });
        seat->_OnOpenPlayerInfoEvent.AddPersistentListener(
            seat, [](SimpleChatPlayer&, const std::string& uid) { OpenMachinePlayerProfile(uid); });
        // beside the own seat's mark on its left
        platform::Text* name = HallScreenLabel(*seatObject, "Player", "", {4, 0}, {92, 32});
        seat->_OnPhotoEvent.AddPersistentListener(name, [](platform::Text& t, const std::string& a) { t.setText(a); });
        seat->_HasPersionEvent.AddPersistentListener(name, [](platform::Text& t, bool on) {
            if (!on) t.setText("");
        });
        SceneObject* self = HallMarker(*seatObject, "Self", {10, 32}, {-52, 0});
        // the own seat's mark in gold: a blank white bar reads as a missing picture
        self->GetComponent<platform::Image>()->setColor(platform::Color::FromBytes(250, 200, 60));
        seat->_OnSelfItemEvent.AddPersistentListener(self, [](SceneObject& o, bool on) { o.SetActive(on); });
        for (const char* tip : {"bigWin", "megaWin", "freeGame"})
            HallMarker(*seatObject, std::string("WinTips_") + tip, {20, 20}, {48, 0});
        // the seat's player opened the room's money bag
        SceneObject* bag = HallMarker(*seatObject, "MoneyBag", {14, 20}, {30, 0});
        bag->GetComponent<platform::Image>()->setColor(platform::Color::FromBytes(90, 200, 90));
        seat->_OnMoneyBagEvent.AddPersistentListener(bag, HallShow);
        // the seat's tutorial mask: the dart board's poke tutorial, opened on the own seat when the board
        // comes up for a player who has not seen it; its tap reports the tutorial seen
        NewbieMaskControl* mask = BuildNewbieMask(*seatObject, kHallSeatTutorialStep);
        mask->_IsStartImmediate = false;
        mask->_OnInitEvent.AddPersistentListener(newbie, [](NewbieManager& m) { m._OnMaskOpen.Invoke(); });
        mask->_OnClick.AddPersistentListener(newbie,
                                             [](NewbieManager& m) { m.UpdateNewbieStatus("rookieTriggerPoke"); });
        layout->_simpleChatPlayer.emplace_back(seat);
    }
    chat->_OnSimpleChatPlayerDataListEvent.AddPersistentListener(layout, &SimpleChatLayout::Initialize);
    chat->_OnSimpleChatEmojiPlayerDataEvent.AddPersistentListener(layout, &SimpleChatLayout::SimpleChatMessage);
    chat->_OnSimpleChatPlayerStatusEvent.AddPersistentListener(layout, &SimpleChatLayout::UpdateSimpleChatPlayer);
    chat->_OnSimpleWinStatusEvent.AddPersistentListener(layout, &SimpleChatLayout::ShowPlayerWinEvent);
    chat->_OnSimpleMoneyBagStatusEvent.AddPersistentListener(layout, &SimpleChatLayout::ShowPlayerMoneyBagEvent);
    // the bags the player himself opened, over the seats
    platform::Text* ownBag = HallScreenLabel(*row, "SelfMoneyBag", "", {0, 114}, {120, 24});
    ownBag->sceneObject()->SetActive(false);
    layout->_OnSelfMoneyBagEvent.AddPersistentListener(ownBag, [](platform::Text& t, int64_t amount) {
        t.setText(platform::Format("Bag +{0}", amount));
        t.sceneObject()->SetActive(true);
    });

    // the picker: its emojis go out through the seat service and it closes
    // between the machine's frame above and the win and the spin button below, clear of each
    SceneObject* picker = HallRect(*row, "EmojiPanel", {396, 64}, {265, -14});
    // a plate of its own: the emojis read on it over the machine's win below
    picker->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(30, 36, 60));
    picker->SetActive(false);
    auto* content = picker->AddComponent<SimpleChatEmojiContent>();
    content->_objectName = kHallEmojiItem;
    content->_simpleEmojiCount = kHallEmojis;
    content->_OpenSimpleChatEmojiEvent.AddPersistentListener(picker, HallShow);
    content->_CloseSimpleChatEmojiEvent.AddPersistentListener(picker, HallHide);
    content->_OnSendEmojiEvent.AddPersistentListener(content, [](SimpleChatEmojiContent& c, const EmojiKeyInfo& key) {
        if (SimpleChatProxy::IsExist()) SimpleChatProxy::Instance()->SendSimpleEmoji(key);
        c.CloseSimpleChatEmoji();
    });
    platform::Ref<SimpleChatEmojiContent> contentRef = content;
    HallButton(*row, "EmojiButton", "Emoji", {130, 50}, {0, 160}, [contentRef] {
        if (!contentRef) return;
        contentRef->OpenSimpleChatEmoji();
        // each emoji by its key, so that a play names the one it taps
        int32_t i = 0;
        for (SimpleChatEmojiItem* item : contentRef->sceneObject()->GetComponentsInChildren<SimpleChatEmojiItem>()) {
            item->sceneObject()->setName("Emoji" + item->_keyInfo.Key);
            platform::EnsureRectTransform(*item->sceneObject())->setAnchoredPosition({-165.0f + 66 * i++, 0});
        }
    });
    if (auto* scenePool = HallRootComponent<GameObjectPool>(canvas, "GameObjectPool")) {
        platform::Transform* pool = scenePool->transform();
        AddPoolTemplate(pool, kHallEmojiItem, BuildEmojiItemTemplate);
        for (int32_t i = 0; i < kHallEmojis; ++i)
            AddPoolTemplate(pool, "SimpleChat_" + std::to_string(i), BuildEmojiTemplate);
    }

    // the group's realtime topic, named by the seat answer
    group._OnSimpleChatEmojiPlayerDataEvent.AddPersistentListener(chat, &SimpleChatProxy::RecvSimpleEmoji);
    group._OnSimpleChatPlayerStatusEvent.AddPersistentListener(chat, &SimpleChatProxy::RecvPlayerStatus);
    group._OnSimpleWinPlayerEvent.AddPersistentListener(chat, &SimpleChatProxy::RecvWinStatus);
    group._OnSimpleMoneyBagPlayerEvent.AddPersistentListener(chat, &SimpleChatProxy::RecvMoneyBagStatus);
    chat->_OnTopicIdEvent.AddPersistentListener(&group, &GameGroupDataBaseProxy::InitGameGroupTopic);
}

// The island panel of a grouped title: its islands' seats move the player there.
void BuildIslandTemplate(SceneObject& root) {
    platform::EnsureRectTransform(root)->setSizeDelta({300, 360});
    auto* island = root.AddComponent<SelectIslandGroupItem>();
    // light on the island panel's dark plate
    HallScreenLabel(root, "Group", "", {0, 160}, {280, 36});
    platform::Text* groupLabel = root.transform()->Find("Group")->sceneObject()->GetComponent<platform::Text>();
    island->_OnGroupNumber.AddPersistentListener(
        groupLabel, [](platform::Text& t, int32_t n) { t.setText(platform::Format("Island {0}", n)); });
    platform::Text* score = HallScreenLabel(root, "Score", "", {0, 125}, {280, 30});
    island->_OnIslandScore.AddPersistentListener(
        score, [](platform::Text& t, int64_t s) { t.setText(platform::Format("{0:N0}", s)); });
    // the island's seats are its own rows, filled by its seat events, not objects spawned from a pool: the
    // island has no seat layout to hand back (handing the rows to the pool hid them on the next list)
    SceneObject* seats = HallRect(root, "Seats", {300, 280}, {0, -40});
    island->_OnSelectIslandPlayerDataEvent.resize(kHallSeats);
    for (int32_t j = 0; j < kHallSeats; ++j) {
        const float y = 110.0f - 54 * j;
        platform::Button* button = HallButton(*seats, "Seat" + std::to_string(j), "", {216, 48}, {-32, y});
        auto* seat = button->sceneObject()->AddComponent<SelectIslandSeatItem>();
        platform::Text* label = button->sceneObject()->GetComponentInChildren<platform::Text>();
        // the number and a nickname of any length within the seat, clear of its profile button
        label->setHorizontalOverflow(platform::HorizontalWrapMode::Wrap);
        label->setResizeTextForBestFit(true);
        label->setResizeTextMinSize(10);
        label->setResizeTextMaxSize(label->fontSize());
        seat->_OnNumber.AddPersistentListener(label,
                                              [](platform::Text& t, int32_t n) { t.setText(std::to_string(n)); });
        seat->_OnNickName.AddPersistentListener(
            label, [](platform::Text& t, const std::string& nick) { t.setText(t.text() + " " + nick); });
        island->_OnSelectIslandPlayerDataEvent[static_cast<size_t>(j)].AddPersistentListener(
            seat, &SelectIslandSeatItem::Initialize);
        seat->OnChangeSlotMacNumber.AddPersistentListener(seat, [](SelectIslandSeatItem&, int32_t n, int32_t g) {
            if (MachineChange::IsExist()) MachineChange::Instance()->SpecifyGroupNumber(n, g);
        });
        platform::Ref<SelectIslandSeatItem> ref = seat;
        button->onClick().AddListener([ref] {
            if (ref) ref->ChangeSlotMacNumber();
        });
        // the seated player's profile, through the panel; none for a free seat or the own one
        SceneObject* info = HallButton(*seats, "Info" + std::to_string(j), "Info", {56, 48}, {112, y}, [ref] {
                                if (ref) ref->OpenPlayerInfo();
                            })->sceneObject();
        info->SetActive(false);
        seat->_OnInitial.AddPersistentListener(info, HallHide);
        seat->_OnUid.AddPersistentListener(info,
                                           [](SceneObject& o, const std::string& uid) { o.SetActive(!uid.empty()); });
        seat->_OnSelfPanel.AddPersistentListener(info, HallHide);
        seat->OnOpenPlayerInfo.AddPersistentListener(seat, [](SelectIslandSeatItem&, const std::string& uid) {
            if (auto* panel = platform::Object::FindObjectOfType<SelectIslandPanel>()) panel->OpenPlayerInfo(uid);
        });
    }
}

void BuildTitleIslandPanel(SceneObject& canvas) {
    SceneObject* panel = w::Panel(canvas, "SelectIslandPanel", {1000, 560}, false);
    panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(20, 30, 30));
    LayOutLobbyWindow(*panel);
    BuildRpcRequester(*panel);
    auto* islands = panel->AddComponent<SelectIslandPanel>();
    islands->_RpcRequester = panel->GetComponent<RpcRequester>();
    islands->_OpenPanel.AddPersistentListener(panel, HallShow);
    islands->OnOpenPlayerInfo.AddPersistentListener(
        islands, [](SelectIslandPanel&, const std::string& uid) { OpenMachinePlayerProfile(uid); });
    islands->_ClosePanel.AddPersistentListener(panel, HallHide);
    for (int32_t i = 0; i < kHallIslandSlots; ++i)
        islands->IslandItemLayout.push_back(
            HallRect(*panel, "Island" + std::to_string(i), {300, 360}, {-320.0f + 320 * i, 20})->transform());
    platform::Ref<SelectIslandPanel> ref = islands;
    islands->LeftClick = HallButton(*panel, "LeftButton", "<", {80, 56}, {-440, -240}, [ref] {
        if (ref) ref->ChangeLeft();
    });
    islands->RightClick = HallButton(*panel, "RightButton", ">", {80, 56}, {-340, -240}, [ref] {
        if (ref) ref->ChangeRight();
    });
    platform::Text* page = HallScreenLabel(*panel, "PageInfo", "", {-180, -240}, {160, 50});
    islands->PageInfo.AddPersistentListener(page, [](platform::Text& t, const std::string& s) { t.setText(s); });
    HallButton(*panel, "EmptyButton", "Empty islands", {220, 56}, {40, -240}, [ref] {
        if (ref) ref->SwitchEmptySetting();
    });
    HallButton(*panel, "LeaveButton", "Leave", {140, 56}, {240, -240}, [ref] {
        if (ref) ref->LeaveIsland();
    });
    HallButton(*panel, "CloseButton", "Close", {140, 56}, {410, -240}, [ref] {
        if (ref) ref->ClosePanel();
    });
    islands->LoadingWaitPanel = HallMarker(*panel, "LoadingWait", {100, 100}, {0, 0});
    HallButton(canvas, "SelectIslandButton", "Islands", {130, 56}, {-565, 70}, [ref] {
        if (ref) ref->OpenPanel();
    });
    if (auto* scenePool = HallRootComponent<GameObjectPool>(canvas, "GameObjectPool"))
        AddPoolTemplate(scenePool->transform(), islands->IslandItemSample, BuildIslandTemplate);
}

// ---- the dart board of 9006 ----

std::shared_ptr<SpriteParameter> DartSprites(std::initializer_list<const char*> keys) {
    auto table = std::make_shared<SpriteParameter>();
    for (const char* key : keys) table->_SpriteList.push_back({key, platform::Sprite::Create(key, 40, 24), ""});
    return table;
}

// A view whose picture names its owner: the child of that name shows.
void DartOwnerView(SceneObject& view, SpriteEvent& event) {
    view.AddComponent<platform::Image>()->setRaycastTarget(false);
    for (const char* owner : {"Mine", "Thiers"}) HallMarker(view, owner, {12, 12}, {0, 0});
    event.AddPersistentListener(&view, [](SceneObject& o, const std::shared_ptr<platform::Sprite>& sprite) {
        o.GetComponent<platform::Image>()->setSprite(sprite);
        const std::string owner = sprite ? sprite->name() : "";
        for (const char* name : {"Mine", "Thiers"})
            if (platform::Transform* marker = o.transform()->Find(name))
                marker->sceneObject()->SetActive(owner == name);
    });
}

// A dart effect's look: a plate over the seat or cell it plays on, with the score label of a hit.
void DartEffectLook(SceneObject& root, bool label, platform::Vector2 size = {64, 24}) {
    // over the whole of the seat it plays on for its moment (one over half of it cut through the seat's
    // score), and no more (a taller one reached over the next seat's score)
    platform::EnsureRectTransform(root)->setSizeDelta(size);
    root.AddComponent<platform::Image>()->setRaycastTarget(false);
    if (!label) return;
    auto* item = HallRect(root, "Score", size, {0, 0})->AddComponent<DartBoardGetItem>();
    // the score on a plate of its own: the effect's picture under it varies
    auto* plate = item->sceneObject()->AddComponent<platform::Image>();
    plate->setColor(kHallDartPlate);
    plate->setRaycastTarget(false);
    platform::Text* text = HallScreenLabel(*item->sceneObject(), "Text", "", {0, 0}, size);
    item->_OnScoreSet.AddPersistentListener(
        text, [](platform::Text& t, double s) { t.setText(std::to_string(AnswerValue::Whole(s).value_or(0))); });
    item->_OnPlayIndexWin.AddPersistentListener(item, [](DartBoardGetItem&, int32_t index, double win) {
        if (DartBoardProxy::IsExist()) DartBoardProxy::Instance()->SelfPlayWin(index, win);
    });
}

// A dart's landing: "AllGet" (the hit that finishes the board), "Get" (another hit) or "Miss", each a short
// animation of its own, from a still start.
std::shared_ptr<platform::AnimatorController> DartEffectController() {
    static const auto controller = platform::AnimatorController::FromJsonText(R"({"name": "DartEffect",
      "parameters": [{"name": "AllGet", "type": "Trigger"}, {"name": "Get", "type": "Trigger"},
                     {"name": "Miss", "type": "Trigger"}],
      "layers": [{"defaultState": "Idle", "states": [
        {"name": "Idle", "length": 1, "loop": true, "transitions": [
          {"to": "AllGet", "conditions": [{"parameter": "AllGet"}]},
          {"to": "Get", "conditions": [{"parameter": "Get"}]},
          {"to": "Miss", "conditions": [{"parameter": "Miss"}]}]},
        {"name": "AllGet", "length": 1.5, "transitions": [{"to": "Done", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Get", "length": 1.1, "transitions": [{"to": "Done", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Miss", "length": 0.8, "transitions": [{"to": "Done", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Done", "length": 1, "loop": true}]}]})");
    return controller;
}

void DartEffectTemplate(SceneObject& pool, const std::string& name, bool label, platform::Vector2 size = {64, 24}) {
    SceneObject* effect = platform::BuildTemplate(
        name,
        [label, size](SceneObject& root) {
            DartEffectLook(root, label, size);
            root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(DartEffectController());
        },
        pool.transform());
    effect->SetActive(false);
}

// The dart's flight onto its cell: 1.3 s, then the effect ends and goes back to its pool.
constexpr const char* kDartGetController = R"({
  "name": "DartGet",
  "parameters": [{"name": "Boost", "type": "Float", "default": 1}],
  "layers": [{"defaultState": "Fly", "states": [
    {"name": "Fly", "length": 1.3, "speedParameter": "Boost", "behaviours": [{"type": "EffectState"}],
     "events": [{"time": 1.3, "function": "AnimationEnd"}],
     "transitions": [{"to": "Done", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Done", "length": 1, "loop": true}
  ]}]
})";

// A spin's dart effect, in the scene's effect pool: a value effect played with the dart's win.
void DartGetEffectTemplate(SceneObject& effectPool, const std::string& name, bool label) {
    static const auto controller = platform::AnimatorController::FromJsonText(kDartGetController);
    AddPoolTemplate(effectPool.transform(), name, [label](SceneObject& root) {
        DartEffectLook(root, label);
        AddPooledAnimationEffect<DynamicEffect>(root, controller);
    });
}

void BuildDartBoard(const SlotTitleScene& title) {
    DartBoardProxy* board = HallRootComponent<DartBoardProxy>(*title.canvas, "DartBoardProxy");
    if (!board) return;
    BuildRpcRequester(*board->sceneObject());
    board->_RpcRequester = board->sceneObject()->GetComponent<RpcRequester>();
    board->_ServerPlatformBackend = title.platformData;
    board->_effectPlayRoot = title.canvas->transform();

    SceneObject* pool = SceneObject::Create("DartBoardObjectPool");
    pool->AddComponent<DartBoardObjectPool>();
    platform::EnsureRectTransform(*pool);
    if (title.effectPool) {
        DartGetEffectTemplate(*title.effectPool, board->DartSuccessGetEffectName(), true);
        DartGetEffectTemplate(*title.effectPool, board->DartMissedGetEffectName(), false);
    }
    DartEffectTemplate(*pool, "DartSelf", true);
    DartEffectTemplate(*pool, "DartOther", true);
    DartEffectTemplate(*pool, DartBoardControl::kSeatScoreEffect, true, kHallDartSeatSize);

    // above the reels, right of the balance, under the marquee (a seat's effect reaches above its seat);
    // the seats in a column beside the cells
    SceneObject* view = HallRect(*title.canvas, "DartBoard", {300, 80}, {270, 286});
    auto* control = view->AddComponent<DartBoardControl>();
    control->_boardParameter = DartSprites({"Mine", "Thiers", "NoOwner"});
    control->_playerParameter = DartSprites({"Mine", "Thiers"});
    control->_selfEffectName = "DartSelf";
    control->_otherEffectName = "DartOther";
    // the cells reel by reel, as the window counts them
    for (int32_t i = 0; i < 15; ++i) {
        const float x = -128.0f + 44.0f * static_cast<float>(i / 3);
        const float y = 26.0f - 26.0f * static_cast<float>(i % 3);
        SceneObject* cellObject = HallRect(*view, "Cell" + std::to_string(i), {40, 24}, {x, y});
        auto* cell = cellObject->AddComponent<DartBoardItem>();
        DartOwnerView(*cellObject, cell->_OwnerImageSet);
        control->_DartBoardItemList.emplace_back(cell);
    }
    for (int32_t i = 0; i < kHallSeats; ++i) {
        SceneObject* seatObject = HallRect(*view, "Seat" + std::to_string(i), kHallDartSeatSize, {110, 32.0f - 16 * i});
        auto* seat = seatObject->AddComponent<DartBoardSeat>();
        DartOwnerView(*seatObject, seat->_OnOwnerBG);
        seat->_scoreRoot = seatObject->transform();
        // the score on a plate of its own in the seat's right part, light: the owner's picture under the
        // seat varies; its left part still shows the owner
        SceneObject* scorePlate = HallRect(*seatObject, "ScorePlate", {38, 14}, {11, 0});
        scorePlate->AddComponent<platform::Image>()->setColor(kHallDartPlate);
        scorePlate->GetComponent<platform::Image>()->setRaycastTarget(false);
        platform::Text* score = HallScreenLabel(*seatObject, "Score", "", {11, 0}, {38, 14});
        seat->_OnOwnerScore.AddPersistentListener(score, [](platform::Text& t, double s) {
            t.setText(platform::Format("{0:N0}", AnswerValue::Whole(s).value_or(0)));
        });
        control->_DartBoardSeat.emplace_back(seat);
    }
    platform::Text* island = HallScreenLabel(*view, "IslandScore", "", {-40, -52}, {200, 22});
    control->_OnIslandScoreSet.AddPersistentListener(
        island, [](platform::Text& t, int64_t s) { t.setText(platform::Format("{0:N0}", s)); });
    // the board's time left counts down, under the seats; when it runs out the board is asked for again,
    // and an answer that says it ended ends it (the hub reloads the machine)
    platform::Text* time = HallScreenLabel(*view, "Remaining", "", {110, -52}, {80, 22});
    auto* clock = time->sceneObject()->AddComponent<LobbyWheelsCountDown>();
    clock->text = time;
    board->_RemainingEvent.AddPersistentListener(clock, [](LobbyWheelsCountDown& c, int32_t s) { c.Set(s); });
    clock->_OnZero.AddPersistentListener(board, &DartBoardProxy::RefreshDartBoard);
    SceneObject* closed = HallMarker(*view, "BetTooLow", {20, 20}, {-170, 0});
    control->_OnBetLimitillegal.AddPersistentListener(closed, HallShow);
    control->_OnBetLimitLegal.AddPersistentListener(closed, HallHide);
    view->SetActive(false);

    board->_OnDartBoardUI.AddPersistentListener(control, [](DartBoardControl& c) {
        c.sceneObject()->SetActive(true);
        c.Init();
        c.UpdateDartBoard();
        if (DartBoardProxy::IsExist()) DartBoardProxy::Instance()->ScoreProcessingInit();
    });
    // the board teaches its poke on the own seat, the first time a player meets it
    board->_OnDartBoardUI.AddPersistentListener(title.canvas, [](SceneObject& canvas) {
        if (auto* row = canvas.GetComponentInChildren<SimpleChatLayout>(true)) row->SimplePlayerNewbieTutorial();
    });
    board->_OnDartBoardUIRefresh.AddPersistentListener(control, &DartBoardControl::UpdateDartBoard);
    board->_OnOtherPlayerEntry.AddPersistentListener(control, &DartBoardControl::OtherPlayerEntry);
    board->_OnOtherPlayerLeave.AddPersistentListener(control, &DartBoardControl::OtherPlayerLeave);
    board->_OnOtherWin.AddPersistentListener(control, &DartBoardControl::UpdateSingleOtherPlayerWinData);
    board->_OnSelfIndexWinEvent.AddPersistentListener(
        control, [](DartBoardControl& c, int32_t index, double win) { c.UpdateDartBoardSelfData(index, win); });
    board->_OnIslandScoreInit.AddPersistentListener(control, [](DartBoardControl& c, int32_t score) {
        if (DartBoardProxy::IsExist()) DartBoardProxy::Instance()->IslandScore(score);
        c.SetIslandScore();
    });
    if (auto* group = HallRootComponent<GameGroupDataBaseProxy>(*title.canvas, "GameGroupDataBaseProxy"))
        group->_OnDartBoardInfoUpdateEvent.AddPersistentListener(
            board, [](DartBoardProxy& b, const DartBoardPlayerRealTimeData& poke) { b.PlayerDataUpdate(poke); });

    // the dart of each spin, after the spin's chain
    SceneObject* players = title.canvas->CreateChild("DartPlayers");
    auto* attach = players->CreateChild("AttachPlayer")->AddComponent<SlotModule::SlotModule_AttachPlayer>();
    attach->_ServerPlatformBackend = title.platformData;
    attach->_OnDartMiss.AddPersistentListener(control, &DartBoardControl::PlayMissEffect);
    if (title.chainEnd)
        title.chainEnd->OnResponse.AddPersistentListener(
            attach,
            [](SlotModule::SlotModule_AttachPlayer& a, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
                a.Play(r);
                // a board this spin finished is settled once its dart has been shown
                if (DartBoardProxy::IsExist()) DartBoardProxy::Instance()->AccountingData();
            });

    // the settlement of a finished board
    // (the display's service stays active, so that the board finds it; its panel shows while it runs)
    SceneObject* reportObject = HallRect(*title.canvas, "DartBoardReport", {520, 240}, {0, 0});
    auto* reportProxy = reportObject->AddComponent<DartBoardReportProxy>();
    SceneObject* report = w::Panel(*reportObject, "Panel", {520, 240}, false);
    report->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(40, 30, 10));
    platform::Text* gold = HallLabel(*report, "Gold", "", {0, 40}, {400, 60});
    reportProxy->_OnInitSetScore.AddPersistentListener(
        gold, [](platform::Text& t, int64_t g) { t.setText(platform::Format("Board gold {0}", g)); });
    reportProxy->_OnShow.AddPersistentListener(report, HallShow);
    reportProxy->_OnShow.AddPersistentListener(reportProxy, &DartBoardReportProxy::StartAccountingScore);
    reportProxy->_OnSubTargetValue.AddPersistentListener(reportProxy,
                                                         [](DartBoardReportProxy& r, int64_t) { r.RefreshBoard(); });
    platform::Ref<DartBoardReportProxy> reportRef = reportProxy;
    platform::Ref<SceneObject> panelRef = report;
    HallButton(*report, "CloseButton", "Collect", {200, 60}, {0, -60}, [reportRef, panelRef] {
        if (reportRef) reportRef->SkipPlaying();
        if (panelRef) panelRef->SetActive(false);
    });
}

void BuildSampleDartGame(platform::Scene& scene) {
    SlotTitleSceneSetup setup;
    setup.sceneName = std::string(kSampleDartGame);
    setup.bundleName = std::string(kSampleMainGame);
    setup.gameId = std::string(kSampleDartGameId);
    // the scheme features with the second wild players (plain wild reels, random wilds on their own cells,
    // regrouped by row, and ribbons)
    auto scheme = JoinSampleSchemeFeatures(setup, SampleWilds::Second);
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    BuildSampleSchemeFeatures(title, scheme);
    BuildTitleIslandPanel(*title.canvas);
    BuildDartBoard(title);
    // the room's money bag, the exit's guard and the pay-table pages; the bet panel (built with the title's
    // scene) shows the dart board's marker
    BuildSlotSampleControls(*title.canvas);
    if (auto* board = HallRootComponent<DartBoardProxy>(*title.canvas, "DartBoardProxy"))
        board->_betLevelAPI = title.canvas->GetComponentInChildren<BetLevelAPI>(true);
}

}  // namespace

void BuildLobbyMachineHallButton(SceneObject& lobbyCanvas) {
    HallButton(lobbyCanvas, kMachineHallButton, "Machine hall", {100, 56}, {-285, 240}, [] {
        if (ShortCuter::IsExist()) ShortCuter::Instance()->GoTo(std::string(kMachineHall));
    });
}

void BuildTitleMachineHall(const SlotTitleScene& title) {
    SceneObject& canvas = *title.canvas;
    // the machine change, with its confirmation panel
    SceneObject* changeObject = SceneObject::Create("MachineChange");
    BuildRpcRequester(*changeObject);
    auto* change = changeObject->AddComponent<MachineChange>();
    change->_rpcRequester = changeObject->GetComponent<RpcRequester>();
    change->_GameNameParameter = HallGames();
    change->_enteringFromGame.AddPersistentListener(change, [](MachineChange&, const std::string& scene) {
        if (!scene.empty() && ShortCuter::IsExist()) ShortCuter::Instance()->GoTo(scene);
    });
    SceneObject* confirm = w::Panel(canvas, "MachineChangeConfirm", {560, 260}, false);
    confirm->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(30, 30, 60));
    platform::Text* question = HallLabel(*confirm, "Text", "", {0, 50}, {520, 100});
    change->_OnOpenComfirmPanel.AddPersistentListener(question, [](platform::Text& t, const std::string& s) {
        t.setText(s);
        t.sceneObject()->parent()->SetActive(true);
    });
    platform::Ref<MachineChange> changeRef = change;
    platform::Ref<SceneObject> confirmRef = confirm;
    for (bool ok : {true, false})
        HallButton(*confirm, ok ? "OkButton" : "CancelButton", ok ? "Change" : "Stay", {200, 64},
                   {ok ? -120.0f : 120.0f, -70}, [changeRef, confirmRef, ok] {
                       if (confirmRef) confirmRef->SetActive(false);
                       if (changeRef) changeRef->CallChangeOK(ok);
                   });
    HallButton(canvas, "ChangeMachineButton", "Change", {130, 56}, {-565, 140}, [changeRef] {
        if (changeRef) changeRef->RandomChange();
    });

    // the own machine's pages
    MachineInfoUI* info = BuildMachineInfoPanel(canvas, nullptr);
    platform::Ref<MachineInfoUI> infoRef = info;
    platform::Button* infoButton =
        HallButton(canvas, "MachineInfoButton", "Machine", {130, 56}, {-565, 210}, [infoRef] {
            if (!infoRef) return;
            infoRef->OpenPanel();
            infoRef->OpenInGameSlotScene();
        });
    // the button names the own machine's number
    if (title.starter)
        if (auto* caption = infoButton->sceneObject()->GetComponentInChildren<platform::Text>())
            title.starter->_OnStart.AddPersistentListener(caption, [](platform::Text& t) {
                if (PlayerProxy::IsExist())
                    t.setText(platform::Format("No. {0:00}", PlayerProxy::Instance()->GetPlayerMachineInfo().Number));
            });

    // the greeting pictures of big wins
    SceneObject* uploadObject = canvas.CreateChild("MachineUploadGreetings");
    BuildRpcRequester(*uploadObject);
    auto* upload = uploadObject->AddComponent<MachineUploadGreetings>();
    upload->_rpcRequester = uploadObject->GetComponent<RpcRequester>();
    if (title.chainEnd)
        title.chainEnd->OnResponse.AddPersistentListener(
            upload, [](MachineUploadGreetings& u, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
                if (!r || r->Bet <= 0) return;
                u.CheckScoreTimes(r->TotalScore / r->Bet);
                u.ScoreTimesSnapShot();
                // the win is on the screen once the chain has shown it
                u.StartScreenShot = true;
            });

    // the machine group's topic and seats
    SceneObject* groupObject = SceneObject::Create("GameGroupDataBaseProxy");
    auto* group = groupObject->AddComponent<GameGroupDataBaseProxy>();
    auto* database = SceneObject::Create("FirebaseDatabaseProxy")->AddComponent<FirebaseDatabaseProxy>();
    database->_OnDatabaseInitEvent.AddPersistentListener(group, &GameGroupDataBaseProxy::Initialize);
    // the pushed actions of all players, the player and the machine's room: the machine-group activity's
    // start reaches the hub, the room's money bag its service (bound where the bag is built)
    auto* actions = SceneObject::Create(kTitleActions)->AddComponent<ActionAllDataBaseProxy>();
    database->_OnDatabaseInitEvent.AddPersistentListener(actions, &ActionAllDataBaseProxy::Initialize);
    if (title.starter)
        title.starter->_OnStart.AddPersistentListener(group, [](GameGroupDataBaseProxy&) {
            if (FirebaseDatabaseProxy::IsExist()) FirebaseDatabaseProxy::Instance()->Initialize();
        });
    BuildTitleSeatRow(canvas, *group);
    // the seats' and the islands' players open their profiles here
    BuildMachineProfiles(canvas);
}

void RegisterMachineHallScenes() {
    RegisterSlotTitleSceneSupport();
    platform::SceneRegistry::Register(std::string(kMachineHall), BuildMachineHall);
    platform::SceneRegistry::Register(std::string(kSampleDartGame), BuildSampleDartGame);
}

}  // namespace scenes
