#include "scenes/FishTableScene.h"

#include <memory>
#include <string>

#include "content/SceneLoad.h"
#include "content/ShortCuter.h"
#include "fish/net/FishGameEntryProxy.h"
#include "fish/net/FishMachineEntry.h"
#include "fish/net/FishMachineInfoProxy.h"
#include "fish/net/FishMachineProxy.h"
#include "fish/seat/FortShoot.h"
#include "fish/seat/LockTargetManager.h"
#include "fish/seat/PlayersGroupControl.h"
#include "fish/seat/PowerCannonManager.h"
#include "fish/table/BulletCollider.h"
#include "fish/table/FishControl.h"
#include "fish/table/FishMachineEventSystem.h"
#include "fish/table/FishTableParameters.h"
#include "fish/table/FishTableTemplates.h"
#include "fish/table/PathProxy.h"
#include "foundation/assets/GameNameParameter.h"
#include "foundation/effects/GameObjectPool.h"
#include "net/http/RpcRequester.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketInitializer.h"
#include "net/socket/SocketManager.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/anim/Timeline.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/VisibilityNotifier2D.h"
#include "platform/text/Culture.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/PoolTemplates.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/SceneData.h"

namespace scenes {

namespace {

constexpr const char* kFishTableLobbyAddress = "lobby";
constexpr float kFishSeatWidth = 300.0f;
constexpr float kFishSeatHeight = 120.0f;

// The seats' places on the 1280 × 720 canvas: seats 0 and 1 in the bottom corners, 2 and 3 in the top
// ones, beside the cannons (which stand a third of the way in from each side) rather than over them.
constexpr float kFishSeatPlaces[4][2] = {{-470, -300}, {470, -300}, {470, 300}, {-470, 300}};
// The table's world, in world units: 18 × 11 inside its edges; the cannons stand on the long sides.
constexpr float kFishWorldHalfWidth = 9.0f;
constexpr float kFishWorldHalfHeight = 5.5f;
constexpr float kFishCannonPlaces[4][3] = {{-4, -5, 0}, {4, -5, 0}, {4, 5, 180}, {-4, 5, 180}};
// The fish types of the stand-in's scripts, with their capsules' length and width.
struct FishSceneType {
    const char* name;
    float length, width;
};
constexpr FishSceneType kFishSceneTypes[] = {{"Fish01", 1.2f, 0.6f}, {"Fish02", 1.8f, 0.9f}, {"Fish03", 2.6f, 1.2f}};

std::string FishSceneNumber(double value) {
    return platform::FormatDouble(value, "N0", platform::CultureInfo::InvariantCulture());
}

platform::Text* FishSceneLabel(platform::SceneObject& parent, const char* name, float y) {
    platform::SceneObject* object = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*object);
    rect->setSizeDelta({kFishSeatWidth, kFishSeatHeight / 3});
    rect->setAnchoredPosition({0, y});
    object->SetActive(false);  // shown while a player sits there
    auto* text = object->AddComponent<platform::Text>();
    text->setSupportRichText(false);  // players write their nicknames
    // light on the seat's dark blue, large enough to read across the table
    text->setFontSize(26);
    text->setColor(platform::Color::white());
    text->setAlignment(platform::TextAnchor::MiddleCenter);
    text->setResizeTextForBestFit(true);
    text->setResizeTextMinSize(14);
    text->setResizeTextMaxSize(26);
    return text;
}

// A seat's labels: its player's nickname, fish coins and bet; empty while nobody sits there.
struct FishSeatLabels {
    platform::Ref<platform::Text> nickname, coins, bet;
};

void BuildFishSeats(platform::SceneObject& canvas, FishMachineProxy& proxy) {
    platform::SceneObject* seats = canvas.CreateChild("Seats");
    platform::EnsureRectTransform(*seats);
    auto labels = std::make_shared<std::vector<FishSeatLabels>>();
    for (int i = 0; i < proxy.PlayerMaxCount() && i < 4; ++i) {
        platform::SceneObject* seat = seats->CreateChild("Seat" + std::to_string(i));
        platform::RectTransform* rect = platform::EnsureRectTransform(*seat);
        rect->setSizeDelta({kFishSeatWidth, kFishSeatHeight});
        rect->setAnchoredPosition({kFishSeatPlaces[i][0], kFishSeatPlaces[i][1]});
        seat->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(20, 60, 110));
        FishSeatLabels seatLabels;
        seatLabels.nickname = FishSceneLabel(*seat, "Nickname", kFishSeatHeight / 3);
        seatLabels.coins = FishSceneLabel(*seat, "FishCoins", 0);
        seatLabels.bet = FishSceneLabel(*seat, "Bet", -kFishSeatHeight / 3);
        labels->push_back(seatLabels);
    }
    auto at = [labels](int32_t seat) -> FishSeatLabels* {
        if (seat < 0 || static_cast<size_t>(seat) >= labels->size()) return nullptr;
        return &(*labels)[static_cast<size_t>(seat)];
    };
    proxy._OnPlayerSingleSeatInit.AddPersistentListener(
        &proxy, [at](FishMachineProxy&, const int32_t&, const int32_t& seat, const FishMachinePlayerInfo& info) {
            FishSeatLabels* l = at(seat);
            if (!l) return;
            for (platform::Text* label : {l->nickname.get(), l->coins.get(), l->bet.get()})
                if (label) label->sceneObject()->SetActive(!info.uid.empty());
            if (l->nickname) l->nickname->setText(info.nickName);
        });
    // A seat whose player left shows nothing.
    proxy._OnOtherPlayerLeave.AddPersistentListener(&proxy, [at](FishMachineProxy&, const int32_t& seat) {
        FishSeatLabels* l = at(seat);
        if (!l) return;
        for (platform::Text* label : {l->nickname.get(), l->coins.get(), l->bet.get()}) {
            if (!label) continue;
            label->setText("");
            label->sceneObject()->SetActive(false);
        }
    });
    proxy._OnScoreUpdateDouble.AddPersistentListener(&proxy,
                                                     [at](FishMachineProxy&, const int32_t& seat, const double& coins) {
                                                         FishSeatLabels* l = at(seat);
                                                         if (l && l->coins) l->coins->setText(FishSceneNumber(coins));
                                                     });
    proxy._OnBetInit.AddPersistentListener(&proxy, [at](FishMachineProxy&, const int32_t& seat, const UseBetData& bet) {
        FishSeatLabels* l = at(seat);
        if (l && l->bet) l->bet->setText(FishSceneNumber(static_cast<double>(bet.betValue)));
    });
}

// The table's world: the pools of paths, fish, bullets and nets; the path proxy that the directors and
// their fish stand under; the table's edges; each seat's cannon.
PathProxy* BuildFishWorld(FishMachineProxy& proxy, PlayersGroupControl& group) {
    platform::SceneObject* poolObject = platform::SceneObject::Create("FishPool");
    poolObject->AddComponent<GameObjectPool>();
    scenes::AddPoolTemplate(poolObject->transform(), PathProxy::kPathDirectorTemplate,
                            fish_templates::BuildPathDirector);
    for (const FishSceneType& type : kFishSceneTypes) {
        FishSceneType t = type;
        scenes::AddPoolTemplate(poolObject->transform(), t.name, [t](platform::SceneObject& o) {
            fish_templates::BuildFish(o, t.length, t.width);
            // the fish's look: its type's sprite over its capsule (100 pixels to a unit)
            o.AddComponent<platform::SpriteRenderer>()->sprite =
                platform::Sprite::Create(t.name, t.length * 100.0f, t.width * 100.0f);
            // Without a death show a dying fish goes back to the pool at once.
            auto* fish = o.GetComponent<FishControl>();
            fish->_OnNormalContinueActive.AddPersistentListener(fish, [](FishControl& f) { f.OnComplete(); });
            fish->_OnSpecialContinueActive.AddPersistentListener(fish, [](FishControl& f) { f.OnComplete(); });
        });
    }
    scenes::AddPoolTemplate(poolObject->transform(), "Bullet_Normal", [](platform::SceneObject& o) {
        fish_templates::BuildNormalBullet(o);
        o.AddComponent<platform::SpriteRenderer>()->sprite = platform::Sprite::Create("Bullet_Normal", 40, 40);
    });
    scenes::AddPoolTemplate(poolObject->transform(), BulletCollider::kBulletDefaultNet, fish_templates::BuildNet);
    proxy._timelineLoader = [](const std::string& name) -> std::shared_ptr<platform::TimelineAsset> {
        std::optional<platform::Json> json = PackagedJsonObject("timelines/" + name + ".json");
        return json ? platform::TimelineAsset::FromJson(*json) : nullptr;
    };

    platform::SceneObject* world = platform::SceneObject::Create("FishWorld");
    // The camera that sees the table: its whole height and a little more, the canvas drawn over it.
    platform::SceneObject* eye = platform::SceneObject::Create("FishCamera");
    eye->transform()->setPosition({0, 0, -10});
    auto* camera = eye->AddComponent<platform::Camera>();
    camera->setOrthographic(true);
    camera->setOrthographicSize(kFishWorldHalfHeight + 0.5f);
    platform::VisibilityNotifier2D::SetView(
        platform::Bounds2D{{-kFishWorldHalfWidth, -kFishWorldHalfHeight}, {kFishWorldHalfWidth, kFishWorldHalfHeight}});
    auto* path = world->CreateChild("PathProxy")->AddComponent<PathProxy>();
    path->_DirectorRoot = platform::Ref<platform::Transform>(path->transform());
    path->_DeadPlayRoot = platform::Ref<platform::Transform>(world->CreateChild("DeadFish")->transform());
    struct Edge {
        const char* name;
        const char* tag;
        float x, y, w, h;
    };
    const float w = kFishWorldHalfWidth, h = kFishWorldHalfHeight;
    for (const Edge& e : {Edge{"EdgeLeft", "BoundaryRightLeft", -w - 0.5f, 0, 1, 2 * h + 2},
                          Edge{"EdgeRight", "BoundaryRightLeft", w + 0.5f, 0, 1, 2 * h + 2},
                          Edge{"EdgeTop", "BoundaryUpDown", 0, h + 0.5f, 2 * w + 2, 1},
                          Edge{"EdgeBottom", "BoundaryUpDown", 0, -h - 0.5f, 2 * w + 2, 1}}) {
        platform::SceneObject* edge = world->CreateChild(e.name);
        edge->setTag(e.tag);
        edge->transform()->setPosition({e.x, e.y, 0});
        edge->AddComponent<platform::BoxCollider2D>()->setSize({e.w, e.h});
    }
    platform::SceneObject* bullets = world->CreateChild("Bullets");
    for (int i = 0; i < proxy.PlayerMaxCount() && i < 4; ++i) {
        platform::SceneObject* cannon = world->CreateChild("FortShoot" + std::to_string(i));
        cannon->transform()->setPosition({kFishCannonPlaces[i][0], kFishCannonPlaces[i][1], 0});
        cannon->transform()->setRotation(platform::Quaternion::Euler(0, 0, kFishCannonPlaces[i][2]));
        auto* fort = cannon->AddComponent<FortShoot>();
        fort->_seatIndex = i;
        platform::SceneObject* rotate = cannon->CreateChild("Rotate");
        // the cannon's look, turning with it: its barrel points the way it fires
        auto cannonSprite = platform::Sprite::Create("Cannon", 80, 130);
        cannonSprite->setPivot({0.5f, 0.3f});
        rotate->AddComponent<platform::SpriteRenderer>()->sprite = std::move(cannonSprite);
        platform::SceneObject* muzzle = rotate->CreateChild("Muzzle");
        muzzle->transform()->setLocalPosition({0, 0.8f, 0});
        fort->_RotateRoot = platform::Ref<platform::Transform>(rotate->transform());
        fort->_BulletStartRoot = platform::Ref<platform::Transform>(muzzle->transform());
        fort->_FireRoot = fort->_BulletStartRoot;
        fort->_BulletRoot = platform::Ref<platform::Transform>(bullets->transform());
        fort->_playersGroupControl = platform::Ref<PlayersGroupControl>(&group);
        group._fortShootList.emplace_back(fort);
    }
    return path;
}

template <class T>
std::shared_ptr<const T> FishSceneParameter(std::string_view name) {
    return SceneParameter<T>(name);
}

// One receive row bound to a handler of a component.
template <class C>
void FishReceiveRow(SocketIOManager& socket, const char* event, C* target, void (C::*handler)(const platform::Json&)) {
    SocketIOReceiveData row;
    row._event = event;
    row._OnDicReceiveData.AddPersistentListener(target, handler);
    socket._OnSocketIOReceiveData.push_back(std::move(row));
}

void BuildFishTable(platform::Scene& scene) {
    BuildSceneChangeKit(scene);

    // ---- the table state ----
    platform::SceneObject* machine = platform::SceneObject::Create("FishMachineProxy");
    platform::SceneObject* group = machine->CreateChild("PlayersGroupControl");
    auto* seatsGroup = group->AddComponent<PlayersGroupControl>();
    auto* proxy = machine->AddComponent<FishMachineProxy>();
    proxy->_GameId = "9101";
    proxy->_groupControl = platform::Ref<PlayersGroupControl>(seatsGroup);
    proxy->_prefabNameParameter = FishSceneParameter<PrefabNameParameter>("FishPrefabNameParameter");
    proxy->_directorParameter = FishSceneParameter<DirectorParameter>("FishDirectorParameter");
    auto* info = machine->AddComponent<FishMachineInfoProxy>();
    proxy->_FishMachineInfoEvent.AddPersistentListener(info, &FishMachineInfoProxy::SetFishMachineInfo);
    machine->AddComponent<FishMachineEventSystem>();
    platform::SceneObject::Create("LockTargetManager")->AddComponent<LockTargetManager>();
    platform::SceneObject::Create("PowerCannonManager")->AddComponent<PowerCannonManager>();

    PathProxy* path = BuildFishWorld(*proxy, *seatsGroup);
    proxy->_OnMainShootingResponse.AddPersistentListener(proxy, &FishMachineProxy::FishStatusChange);

    // ---- the seat log-in ----
    auto* entry = platform::SceneObject::Create("FishGameEntryProxy")->AddComponent<FishGameEntryProxy>();

    // ---- the socket service ----
    platform::SceneObject* socketObject = platform::SceneObject::Create("SocketIOManager");
    auto* socket = socketObject->AddComponent<SocketIOManager>();
    socket->_BuildVersion = BuildVersion::BuildGlixServerVersion;
    platform::SceneObject* connection = socketObject->CreateChild("Connection");
    connection->AddComponent<socket_io::SocketManager>();
    connection->AddComponent<socket_io::SocketInitializer>();
    socket->_OnServerTimeOffset.AddPersistentListener(proxy, &FishMachineProxy::SetServerTimeStampDiff);
    socket->_OnSocketConnectResult.AddPersistentListener(entry, [](FishGameEntryProxy& e, const std::string&) {
        e.IsConnect(true);
        e.StartConnect();
    });
    socket->_OnGotoExitRoom.AddPersistentListener(socket, [](SocketIOManager&, const std::string& message) {
        if (ShortCuter::IsExist() && ShortCuter::Instance()->_SceneLoad && ShortCuter::Instance()->_SceneLoad->_rpc)
            ShortCuter::Instance()->_SceneLoad->_rpc->ShowErrorAndGoToExitRoom(message);
    });
    // Developer log rows: what the seats send and hear, tokens redacted by the log.
    for (const char* name : {"seat_entry", "seat_exit", "exc_fishCoins"})
        socket->_SocketIOLogApiSendDataList.push_back(SocketIOLogApiData{false, name});

    SocketIOReceiveData seatEntry;
    seatEntry._event = kFishSeatEntryResult;
    seatEntry._OnDicReceiveData.AddPersistentListener(entry, [](FishGameEntryProxy& e, const platform::Json&) {
        e.StateReady();
        e.EntrySuccess();
    });
    seatEntry._OnReceiveEmptyData.AddPersistentListener(entry, [](FishGameEntryProxy& e, const platform::Json&) {
        e.StateReady();
        e.EntrySuccess();
    });
    seatEntry._OnReceiveError.AddPersistentListener(entry, &FishGameEntryProxy::ReceivedSeatEntryError);
    socket->_OnSocketIOReceiveData.push_back(std::move(seatEntry));
    FishReceiveRow(*socket, kFishTableEntry, proxy, &FishMachineProxy::ReceivePlayersDataEntryInit);
    FishReceiveRow(*socket, kFishPlayerEntry, proxy, &FishMachineProxy::ReceiveOtherPlayersEntry);
    FishReceiveRow(*socket, kFishPlayerInterrupt, proxy, &FishMachineProxy::ReceiveOtherPlayersInterrupt);
    FishReceiveRow(*socket, kFishChangeSeat, proxy, &FishMachineProxy::ReceiveChangeSeat);
    FishReceiveRow(*socket, kFishBulletRefund, proxy, &FishMachineProxy::ReceiveBulletRefund);
    FishReceiveRow(*socket, kFishExchangeResult, proxy, &FishMachineProxy::ExchangeFishCoinResult);
    FishReceiveRow(*socket, kFishDepositResult, proxy, &FishMachineProxy::UpdatePlayerDepositResult);
    FishReceiveRow(*socket, "notification", socket, &SocketIOManager::ReceiveNotificationData);
    FishReceiveRow(*socket, kFishDirectorInit, path, &PathProxy::ReceiveFishDirectorDataInit);
    FishReceiveRow(*socket, kFishDirectorUpdate, path, &PathProxy::ReceiveFishDirectorData);
    SocketIOReceiveData fire;
    fire._event = kFishFireResult;
    fire._OnDicReceiveData.AddPersistentListener(seatsGroup, &PlayersGroupControl::BulletShoot);
    fire._OnReceiveError.AddPersistentListener(seatsGroup, &PlayersGroupControl::ReceiveFireResultError);
    socket->_OnSocketIOReceiveData.push_back(std::move(fire));
    SocketIOReceiveData shot;
    shot._event = kFishCatchResult;
    shot._OnDicReceiveData.AddPersistentListener(proxy, &FishMachineProxy::ReceiveShotResultNew);
    // This table has no score boards: the seat shows its fish coins as soon as the result is in.
    shot._OnDicReceiveData.AddPersistentListener(proxy, [](FishMachineProxy& p, const platform::Json& result) {
        int32_t seat = p.SeatFromServer(result, "ShotResultScore");
        if (seat >= 0 && p.CheckPlayInfoByIndex(seat)) p._OnScoreUpdateDouble.Invoke(seat, p.PlayerCurrentScore(seat));
    });
    socket->_OnSocketIOReceiveData.push_back(std::move(shot));
#ifdef GLIX_TESTER_TOOLS
    FishReceiveRow(*socket, "get_seat_result", entry, &FishGameEntryProxy::GetSeatResult);
#endif
    // The relayed moves of the other seats; their listeners are the seats' components.
    for (const char* sub : {"delayFortRotation", "lockTargetAimData", "lockTargetAimAutoFireData", "lockTargetSwitch",
                            "specWeaponFirstAttack", "specWeaponMovingToTarget", "drawResultFinish"}) {
        SocketIOReceiveData row;
        row._event = sub;
        socket->_OnSocketIOReceiveNotificationData.push_back(std::move(row));
    }

    // ---- what the player sees ----
    platform::SceneObject* canvas = platform::SceneObject::Create("FishCanvas");
    canvas->AddComponent<platform::Canvas>();
    platform::EnsureRectTransform(*canvas)->setSizeDelta({1280, 720});
    // A tap anywhere on the table (behind the seats and buttons) shoots the own seat's cannon.
    auto* events = machine->GetComponent<FishMachineEventSystem>();
    platform::SceneObject* shootArea = canvas->CreateChild("ShootArea");
    platform::EnsureRectTransform(*shootArea)->setSizeDelta({1280, 720});
    auto* shoot = shootArea->AddComponent<platform::Button>();
    auto* shootImage = shootArea->AddComponent<platform::Image>();
    shootImage->setColor(platform::Color::FromBytes(0, 0, 0, 0));
    shoot->setTargetGraphic(shootImage);
    platform::Ref<FishMachineEventSystem> eventRef(events);
    shoot->onClick().AddListener([eventRef] {
        if (eventRef) eventRef->EventShoot();
    });
    events->_OnEventList[static_cast<size_t>(FishMachineEventEnum::Shoot)]._OnEvent.AddPersistentListener(
        seatsGroup, [](PlayersGroupControl& g, const int32_t&) {
            if (!FishMachineProxy::IsExist()) return;
            if (FortShoot* fort = g.FortOf(FishMachineProxy::Instance()->OwnerFortIndex())) fort->DoClickFire();
        });
    BuildFishSeats(*canvas, *proxy);
    platform::SceneObject* exit = canvas->CreateChild("ExitButton");
    platform::EnsureRectTransform(*exit)->setSizeDelta({160, 64});
    platform::EnsureRectTransform(*exit)->setAnchoredPosition({0, 310});  // at the top, clear of the fish
    auto* exitButton = exit->AddComponent<platform::Button>();
    exitButton->setTargetGraphic(exit->AddComponent<platform::Image>());
    BuildButtonLabel(*exit, "Lobby");
    platform::Ref<FishGameEntryProxy> leaving(entry);
    exitButton->onClick().AddListener([leaving] {
        if (leaving) leaving->Exit();
        if (ShortCuter::IsExist()) ShortCuter::Instance()->GoTo(kFishTableLobbyAddress);
    });
}

}  // namespace

void BuildLobbyFishEntry(platform::SceneObject& canvas) {
    platform::SceneObject* root = platform::SceneObject::Create("FishMachineEntry");
    BuildRpcRequester(*root);
    auto* entry = root->AddComponent<FishMachineEntry>();
    entry->_rpcRequester = platform::Ref<RpcRequester>(root->GetComponent<RpcRequester>());
    if (auto table = PackagedJsonObject("parameters/GameNameParameter.json")) {
        auto games = std::make_shared<GameNameParameter>();
        platform::FromJsonOverwrite(*table, *games);
        entry->_GameNameParameter = games;
    }
    auto goTo = [](FishMachineEntry&, const std::string& bundle) {
        if (ShortCuter::IsExist()) ShortCuter::Instance()->GoTo(bundle);
    };
    entry->_enteringFromLobby.AddPersistentListener(entry, goTo);
    entry->_enteringFromGame.AddPersistentListener(entry, goTo);
    root->AddComponent<FishReconnectProxy>()->_FishMachineEntry = platform::Ref<FishMachineEntry>(entry);

    platform::SceneObject* button = canvas.CreateChild("FishTableButton");
    platform::EnsureRectTransform(*button)->setSizeDelta({240, 96});
    platform::EnsureRectTransform(*button)->setAnchoredPosition({0.0f, 150.0f});
    auto* click = button->AddComponent<platform::Button>();
    click->setTargetGraphic(button->AddComponent<platform::Image>());
    BuildButtonLabel(*button, "Fish table");
    platform::Ref<FishMachineEntry> target(entry);
    click->onClick().AddListener([target] {
        if (target) target->RandomEntryByRoot(std::string(kFishTableLobbyRoot));
    });
}

void RegisterFishTableScene() {
    platform::SceneRegistry::Register(std::string(kFishTable), BuildFishTable);
}

}  // namespace scenes
