/*
 * Builds by code the services and panels that the lobby adds on arrival: the pop-up chain's
 * requests and packs, the tutorial offer, the halls, the rookie steps, the premium marks and the
 * code redeeming. Logic components sit on children of one services object outside the canvas, the
 * widgets they drive sit on the canvas, and the two sides meet through event listeners. Widget
 * callbacks hold the services through checked Refs, because either side can go before the other.
 * The builders run in a fixed order, since the last one decorates the hall panel and uses the
 * intermediaries that earlier ones return. The rookie manager, its masks and the boot pack check
 * can also be built from outside.
 */
#include "scenes/LobbyArrivalScene.h"

#include <memory>
#include <string>

#include "boot/Bootstraper.h"
#include "content/MultilanguageManager.h"
#include "foundation/assets/ActiveEvent.h"
#include "foundation/assets/BasicSpriteParameter.h"
#include "foundation/assets/TextFormator.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/BingoQuestIntermediary.h"
#include "lobby/CallerProxy.h"
#include "lobby/FeatureIntermediaries.h"
#include "lobby/GuideFingerProxy.h"
#include "lobby/HallManager.h"
#include "lobby/LobbyMiddleLayout.h"
#include "lobby/LobbyPanelOrderManager.h"
#include "lobby/NewbieManager.h"
#include "lobby/PlayerTutorialInfoProxy.h"
#include "lobby/RoomCheckProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoPlayer.h"
#include "scenes/ButtonLabel.h"
#include "scenes/ChampionshipScene.h"
#include "scenes/LanguageScenes.h"
#include "scenes/LobbyGameList.h"
#include "scenes/LobbyGuideScene.h"
#include "scenes/PanelWidgets.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/SceneData.h"
#include "store/CheckStorePack.h"
#include "store/PopPackProxy.h"
#include "store/PremiumProxy.h"
#include "store/PremiumStatus.h"
#include "store/RedeemProxy.h"
#include "store/SimpleStoreDownloadProxy.h"

namespace scenes {

namespace {

// A membership's seconds left as whole days, a part day counted.
std::string LobbyArrivalPremiumDays(int32_t seconds) {
    return std::to_string(PremiumStatus::DaysLeft(seconds));
}

namespace w = panel_widgets;
using platform::SceneObject;

// The component of the scene object at that path, null without one (the scene's singletons are not
// reachable through their instance until the scene has loaded).
template <class T>
T* LobbyArrivalComponent(const std::string& path) {
    SceneObject* object = SceneObject::Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

// A requester of its own on a child of `object`.
platform::Ref<RpcRequester> LobbyArrivalRequester(SceneObject& object) {
    SceneObject* requester = object.CreateChild(kRpcRequester);
    // The build puts the requester component on the new child, so it has to run before the
    // component is fetched for the Ref. Each call makes a further child, which keeps one service's
    // requests apart from another's.
    BuildRpcRequester(*requester);
    return platform::Ref<RpcRequester>(requester->GetComponent<RpcRequester>());
}

// A lobby button of the given size; the caption says what it opens.
platform::Button* LobbyArrivalButton(SceneObject& parent, const std::string& name, const std::string& caption,
                                     platform::Vector2 size, platform::Vector2 at, std::function<void()> click) {
    platform::Button* button = w::Button(parent, name, caption, at, std::move(click));
    // w::Button takes a position but no size, so the size is set on the rect once the button
    // exists.
    platform::EnsureRectTransform(*button->sceneObject())->setSizeDelta(size);
    return button;
}

// A button of the lobby's own row: it stands below every panel of the lobby, which cover it when they open.
platform::Button* LobbyArrivalLobbyButton(SceneObject& canvas, const std::string& name, const std::string& caption,
                                          platform::Vector2 at, std::function<void()> click) {
    platform::Button* button = LobbyArrivalButton(canvas, name, caption, {140, 56}, at, std::move(click));
    // Because each call moves its button to the front of the sibling list, the one built last ends
    // lowest. In BuildLobbyArrival the tutorial offer, the halls button, the canvas premium badge
    // and the redeem button are placed in that order, so they end up as redeem, badge, halls,
    // tutorial from the bottom up.
    button->transform()->SetAsFirstSibling();
    return button;
}

// A panel with a backdrop, above the rest of the lobby while it shows.
SceneObject* LobbyArrivalPanel(SceneObject& canvas, const char* name, platform::Vector2 size) {
    SceneObject* panel = w::Panel(canvas, name, size, false);
    panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(25, 35, 60));
    return panel;
}

// Serves as the open listener of several panels and layers. The move to the last sibling comes
// before the activation, so the panel already stands on top when it starts to show. Layers raised
// one after another keep that order among themselves, the last one raised on top.
void LobbyArrivalRaise(SceneObject& panel) {
    panel.transform()->SetAsLastSibling();
    panel.SetActive(true);
}

// A text whose formator shows what it is given.
TextFormator* LobbyArrivalFormatted(SceneObject& parent, const std::string& name, const std::string& format,
                                    platform::Vector2 at, platform::Vector2 size) {
    // The label starts empty and is written through the formator's event. Owners therefore keep
    // the formator and hand it plain values: with the format "Level {0}", the value 5 gives the
    // label "Level 5".
    platform::Text* text = w::Label(parent, name, "", at, size);
    auto* formator = text->sceneObject()->AddComponent<TextFormator>();
    formator->Format(format);
    formator->_OnFormat.AddPersistentListener(text, [](platform::Text& t, const std::string& s) { t.setText(s); });
    return formator;
}

// ---- the pop-up chain and its packs ----

void BuildLobbyArrivalChain(SceneObject& services) {
    LobbyPanelOrderManager* chain = LobbyArrivalComponent<LobbyPanelOrderManager>(kLobbyPanelOrderManager);
    // Without the chain nothing further is built here, so the pack proxy and its requester are
    // left out too.
    if (!chain) return;
    // The chain's three start-up rows: the events row is the championship view's, the two others its own.
    for (const char* path : {LobbyPanelOrderManager::kLobbyMissionPath, LobbyPanelOrderManager::kPublicationPath}) {
        LobbyPanelOrderManager::PanelWaitRpc row;
        row.method = path;
        // The path is compared as a string, by its characters, since comparing two C string
        // pointers would only tell whether they share an address.
        const bool missions = std::string(path) == LobbyPanelOrderManager::kLobbyMissionPath;
        row._RpcRequester = LobbyArrivalRequester(
            *chain->sceneObject()->CreateChild(missions ? "MissionRequester" : "PublicationRequester"));
        chain->_PanelWaitRpcs.push_back(std::move(row));
    }

    SceneObject* packObject = services.CreateChild("PopPackProxy");
    auto* packs = packObject->AddComponent<PopPackProxy>();
    packs->_RpcRequester = LobbyArrivalRequester(*packObject);
    // Without the asset the proxy keeps the values it was made with. The parameter object is local
    // and not used again, so its lists are moved out rather than copied.
    if (std::optional<platform::Json> data = SceneDataAsset("PopPackParameter")) {
        PopPackParameter parameter = PopPackParameter::FromJson(*data);
        packs->_popProductDatas = std::move(parameter._popProductDatas);
        packs->_CheckLobbyCountry1Value = std::move(parameter._CheckLobbyCountry1Value);
        packs->_CheckLobbyCountry2Value = std::move(parameter._CheckLobbyCountry2Value);
    }
    if (SceneObject* gate = SceneObject::Find(std::string(kLobbyCanvas) + "/SimpleStoreDownloadCtrl"))
        packs->_SimpleStoreDownloadCtrl =
            platform::Ref<SimpleStoreDownloadCtrl>(gate->GetComponent<SimpleStoreDownloadCtrl>());
    // The gold and level that the record keeps follow the player's.
    if (PlayerProxy::IsExist()) {
        // The current gold and level are copied first, because the listeners below carry only
        // later changes. If there is no player when this runs, neither the copy nor the listeners
        // are made, and nothing in this function makes up for it afterwards.
        PlayerProxy* player = PlayerProxy::Instance();
        packs->PlayerGold = player->Gold();
        packs->PlayerLevel = player->Level();
        player->_OnGold.AddListener(packs, [ref = platform::Ref<PopPackProxy>(packs)](double gold) {
            if (ref) ref->PlayerGold = gold;
        });
        player->_OnLevel.AddListener(packs, [ref = platform::Ref<PopPackProxy>(packs)](int32_t level) {
            if (ref) ref->PlayerLevel = level;
        });
    }
    // The chain gets the proxy last, once its requester, its products and the player's values are
    // in place.
    chain->_PopPackProxy = platform::Ref<PopPackProxy>(packs);
}

// ---- the tutorial offer and its video ----

struct TutorialVideoRow {
    // One tutorial video. tId is matched with the proxy's current tutorial, fileName is both the
    // name to download and the end of the packaged path, descriptionKey is looked up in the text
    // table for the title, and length is handed to the video library.
    std::string tId, fileName, descriptionKey;
    double length = 0;
};

// Reads the video rows from the scene data. A missing asset or a missing "_videos" array gives an
// empty list, with which the tutorial panel is still built but finds no video to play.
std::vector<TutorialVideoRow> LobbyArrivalTutorialVideos() {
    std::vector<TutorialVideoRow> rows;
    std::optional<platform::Json> data = SceneDataAsset("PlayerTutorialVideoParameter");
    if (!data) return rows;
    for (const platform::Json& row :
         JsonValueCheck::GetArray<platform::Json>(*data, "_videos").value_or(std::vector<platform::Json>{})) {
        if (!row.is_object()) continue;
        // A row without a readable length is kept with length 0, while one whose id or file name
        // is empty is dropped below: without the id it could not be matched to a tutorial, and
        // without the name there is nothing to fetch.
        TutorialVideoRow video{JsonValueCheck::GetString(row, "tId"), JsonValueCheck::GetString(row, "fileName"),
                               JsonValueCheck::GetString(row, "DescriptionKey"),
                               AnswerValue::Read<double>(row, "length").value_or(0.0)};
        if (!video.tId.empty() && !video.fileName.empty()) rows.push_back(std::move(video));
    }
    return rows;
}

// Playback passes through several listeners: the proxy's open event raises the panel and asks for
// the file, the download's URL event sets the source and starts it, the player's start and error
// events go back to the proxy, and the end of the video shows the Collect button, which asks the
// proxy for the reward.
void BuildLobbyTutorial(SceneObject& canvas, SceneObject& services) {
    const std::vector<TutorialVideoRow> videos = LobbyArrivalTutorialVideos();
    SceneObject* proxyObject = services.CreateChild("PlayerTutorialInfoProxy");
    auto* proxy = proxyObject->AddComponent<PlayerTutorialInfoProxy>();
    proxy->_RpcRequester = LobbyArrivalRequester(*proxyObject);
    // Made as an explicit array, so that no videos give an empty "_sprites" list and not a null. A
    // video with the id "2" becomes an entry whose "_key" is "2", next to its description key.
    platform::Json sprites = platform::Json::array();
    for (const TutorialVideoRow& v : videos) sprites.push_back({{"_key", v.tId}, {"DescriptionKey", v.descriptionKey}});
    proxy->_BasicSpriteParameter = BasicSpriteParameter::FromJson(platform::Json{{"_sprites", sprites}});

    // The panel: the video, its title, and the buttons (the end button once the video has played through).
    SceneObject* panel = LobbyArrivalPanel(canvas, kLobbyTutorialVideoPanel, {640, 420});
    platform::Text* title = w::Label(*panel, "Title", "", {0, 160}, {560, 50});
    SceneObject* videoObject = panel->CreateChild("Video");
    platform::EnsureRectTransform(*videoObject)->setSizeDelta({480, 240});
    auto* player = videoObject->AddComponent<platform::VideoPlayer>();
    // The player has no URL when the panel is built, so it must not start by itself. Play is
    // called from the download's URL listener below.
    player->setPlayOnAwake(false);
    player->setSource(platform::VideoSource::Url);
    auto* download = videoObject->AddComponent<PlayerTutorialInfoVideoDownload>();
    // The packaged videos this build carries, by their lengths.
    for (const TutorialVideoRow& v : videos)
        platform::VideoLibrary::Add(download->GetStreamingAssetsVideoPath() + v.fileName, v.length);
    // The buttons live under the canvas and the proxy under the services object. The Ref lets a
    // tap that comes after the proxy has gone do nothing.
    platform::Ref<PlayerTutorialInfoProxy> ref(proxy);
    platform::Button* end = LobbyArrivalButton(*panel, "EndButton", "Collect", {180, 64}, {0, -160}, [ref] {
        if (ref) ref->GetTutorialReward();
    });
    end->sceneObject()->SetActive(false);
    LobbyArrivalButton(*panel, "ReplayButton", "Replay", {160, 64}, {-220, -160}, [ref] {
        if (ref) ref->ReplayVideo();
    });
    // Closing goes through the proxy, whose close event stops the player and hides the panel, and
    // the end callback is run after that.
    LobbyArrivalButton(*panel, "CloseButton", "Close", {160, 64}, {220, -160}, [ref] {
        if (!ref) return;
        ref->ClosePanel();
        ref->RunEndCallBack();
    });
    platform::Ref<SceneObject> endRef(end->sceneObject());
    // The video list is captured by value because the local one ends with this function, while the
    // listener runs at later openings. The title and the download component are plain pointers, as
    // both sit below the panel that the listener is bound to.
    proxy->_OpenPanelEvent.AddPersistentListener(
        panel, [title, download, endRef, ref, videos](SceneObject& p, const std::string& key) {
            // the description's text, when the text table has one
            const std::string text = key.empty() ? std::string() : MultilanguageManager::GetMultiLanguageData(key);
            // A text equal to its key is taken as a missing entry, so the title stays empty
            // instead of showing the raw key. An empty key ends the same way.
            title->setText(text == key ? std::string() : text);
            // The panel is reused, so a Collect button left on by an earlier video is hidden
            // before the next one starts.
            if (endRef) endRef->SetActive(false);
            LobbyArrivalRaise(p);
            // The id is read from the proxy at opening time. If no row has it, the panel still
            // shows, but no download is asked for.
            for (const TutorialVideoRow& v : videos)
                if (ref && v.tId == ref->CurrentTId()) download->DownloadStreamingVideo(v.fileName);
        });
    proxy->_ClosePanelEvent.AddPersistentListener(panel, [player](SceneObject& p) {
        // The player is stopped while its object is still active, and then the panel is hidden, so
        // that no video runs on behind the lobby.
        player->Stop();
        p.SetActive(false);
    });
    download->_OnVideoUrlEvent.AddPersistentListener(player, [](platform::VideoPlayer& v, const std::string& url) {
        // The URL has to be set before Play, which would otherwise start on the former source or
        // on none.
        v.setUrl(url);
        v.Play();
    });
    player->started.Add([ref](platform::VideoPlayer&) {
        if (ref) ref->VideoStarted();
    });
    player->errorReceived.Add([ref](platform::VideoPlayer&, const std::string&) {
        if (ref) ref->OnVideoError();
    });
    // Raised when the video reaches its end, so the reward button appears only after a play
    // through and not when the panel opens.
    player->loopPointReached.Add([endRef](platform::VideoPlayer&) {
        if (endRef) endRef->SetActive(true);
    });

    // The offer of tutorial "2": shown while it is listed unfinished; a tap opens its video.
    // (its check stands after the proxy, so that the proxy is there when the check is shown)
    SceneObject* check = services.CreateChild("TutorialOfferCheck");
    platform::EnsureRectTransform(*check);
    platform::Button* offer = LobbyArrivalLobbyButton(canvas, kLobbyTutorialOffer, "Tutorial", {320.0f, 240.0f}, {});
    // The offer starts hidden and is shown by the check's success listener. When the check does
    // not succeed, the lobby row simply lacks this button.
    offer->sceneObject()->SetActive(false);
    auto* item = check->AddComponent<PlayerTutorialInfoItem>();
    item->TutorialInfoId("2");
    item->OnCheckEnable = true;
    item->_OnCheckSuccess.AddPersistentListener(offer->sceneObject(), w::ShowObject);
    offer->onClick().AddListener([itemRef = platform::Ref<PlayerTutorialInfoItem>(item),
                                  offerRef = platform::Ref<SceneObject>(offer->sceneObject())] {
        if (itemRef) itemRef->OpenTutorialVideo();
        // The offer takes itself away with the tap. In this code the check's success listener is
        // the one thing that shows it again.
        if (offerRef) offerRef->SetActive(false);
    });
}

// ---- the halls ----

SceneObject* BuildLobbyHalls(SceneObject& canvas, SceneObject& services) {
    // The manager carries out a hall change and the panel shows the choice. They are joined both
    // ways further down: requests to change reach the manager, and its success event goes back to
    // the panel, which closes and plays the animation.
    SceneObject* managerObject = services.CreateChild("HallManager");
    auto* manager = managerObject->AddComponent<HallManager>();
    manager->_RpcRequester = LobbyArrivalRequester(*managerObject);

    SceneObject* panelObject = LobbyArrivalPanel(canvas, kLobbyHallPanel, {760, 420});
    auto* panel = panelObject->AddComponent<LobbyHallPanel>();
    panel->_RpcRequester = LobbyArrivalRequester(*panelObject);
    platform::Ref<LobbyHallPanel> ref(panel);
    for (int32_t hall = 0; hall < LobbyHallPanel::kHallCount; ++hall) {
        // Halls 0, 1 and 2 stand at x -240, 0 and 240. With buttons 200 wide that leaves gaps of
        // 40 and spans -340 to 340 inside the 760 wide panel. The start value, the three animator
        // triggers and the trigger list below are laid out for three halls, so a change of
        // kHallCount touches them as well.
        const float x = -240.0f + 240.0f * static_cast<float>(hall);
        // The caption counts from 1 and the callback from 0: the button named "Hall0" reads "Hall
        // 1" while the text table has no entry, and passes 0 to ChangeHallType.
        platform::Button* button =
            LobbyArrivalButton(*panelObject, "Hall" + std::to_string(hall),
                               CaptionOr("lobbyHall", "Hall " + std::to_string(hall + 1), {std::to_string(hall + 1)}),
                               {200, 230}, {x, -10}, [ref, hall] {
                                   if (ref) ref->ChangeHallType(hall);
                               });
        // The facts are stacked around the centre of a button 230 high: caption at 90, "You are
        // here" at 55, bets at 20, lock at -20 and event at -75. The event box is 60 high and so
        // ends at -105, just inside the lower edge at -115.
        SceneObject* h = button->sceneObject();
        // the caption stands at the top, the hall's facts below it
        platform::EnsureRectTransform(*h->transform()->GetChild(0)->sceneObject())->setAnchoredPosition({0, 90});
        SceneObject* now = w::Label(*h, "NowHallType", "You are here", {0, 55}, {180, 30})->sceneObject();
        now->SetActive(false);
        // Each of the panel's seven lists gets one entry per pass, so the same index means the
        // same hall in them all. An entry left out for one hall would shift the later ones.
        panel->NowHallType.push_back(platform::Ref<SceneObject>(now));
        panel->_BetRangeText.push_back(
            platform::Ref<TextFormator>(LobbyArrivalFormatted(*h, "BetRange", "Bets {0}", {0, 20}, {180, 30})));
        // The level text is a child of the lock object, and the title and time below are children
        // of the event object, so switching the parent on or off takes its texts along.
        SceneObject* lock = w::Panel(*h, "LvLock", {180, 40}, false);
        platform::EnsureRectTransform(*lock)->setAnchoredPosition({0, -20});
        panel->_LvLockObject.push_back(platform::Ref<SceneObject>(lock));
        panel->_LvLockText.push_back(
            platform::Ref<TextFormator>(LobbyArrivalFormatted(*lock, "Text", "Level {0}", {0, 0}, {180, 36})));
        SceneObject* event = w::Panel(*h, "Event", {180, 60}, false);
        platform::EnsureRectTransform(*event)->setAnchoredPosition({0, -75});
        panel->_EventObject.push_back(platform::Ref<SceneObject>(event));
        panel->_EventTitle.push_back(
            platform::Ref<TextFormator>(LobbyArrivalFormatted(*event, "Title", "{0}", {0, 14}, {180, 28})));
        panel->_EventTime.push_back(
            platform::Ref<TextFormator>(LobbyArrivalFormatted(*event, "Time", "{0}", {0, -14}, {180, 28})));
    }
    LobbyArrivalButton(*panelObject, "CloseButton", "Close", {140, 56}, {290, 170}, [ref] {
        if (ref) ref->CloseLobbyHallPanel();
    });
    // Added after the hall buttons and the Close button, so that as a later sibling it stands over
    // them while it shows.
    SceneObject* loading = w::Panel(*panelObject, "LoadingWaitPanel", {760, 420}, false);
    panel->LoadingWaitPanel = platform::Ref<SceneObject>(loading);
    panel->_OpenLobbyHallPanel.AddPersistentListener(panelObject, LobbyArrivalRaise);
    panel->_CloseLobbyHallPanel.AddPersistentListener(panelObject, w::HideObject);
    // The panel reacts to the manager's success event and not to the tap, so a change that fails
    // does not count as done.
    manager->_OnChangeSuccess.AddPersistentListener(panel, &LobbyHallPanel::ChangeTypeSuccess);
    // The hall change's animation over the lobby (the panel closes with the change): one per hall.
    static const auto change = platform::AnimatorController::FromJsonText(R"({"name": "ChangeHall",
      "parameters": [{"name": "ChangeHall0", "type": "Trigger"}, {"name": "ChangeHall1", "type": "Trigger"},
                     {"name": "ChangeHall2", "type": "Trigger"}],
      "layers": [{"defaultState": "Idle", "anyState": [
          {"to": "ChangeHall0", "conditions": [{"parameter": "ChangeHall0"}]},
          {"to": "ChangeHall1", "conditions": [{"parameter": "ChangeHall1"}]},
          {"to": "ChangeHall2", "conditions": [{"parameter": "ChangeHall2"}]}],
        "states": [
        {"name": "Idle", "length": 1, "loop": true},
        {"name": "ChangeHall0", "length": 0.8, "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
        {"name": "ChangeHall1", "length": 0.8, "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
        {"name": "ChangeHall2", "length": 0.8, "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}]}]})");
    // The animator has an object of its own on the canvas and not inside the hall panel, because
    // an inactive panel would stop the animation it is meant to play.
    SceneObject* changeObject = canvas.CreateChild("HallChange");
    platform::EnsureRectTransform(*changeObject);
    auto* changeAnimator = changeObject->AddComponent<platform::Animator>();
    changeAnimator->setRuntimeAnimatorController(change);
    panel->_ChangeHallAnimator = platform::Ref<platform::Animator>(changeAnimator);
    // These names must match the trigger parameters of the controller above, in hall order. For
    // hall 1, "ChangeHall1" leads from the current state into the 0.8 long state of that name,
    // which returns to Idle when it has played out.
    panel->_ChangeHallTrigger = {"ChangeHall0", "ChangeHall1", "ChangeHall2"};
    // The new hall's games rebuild the lobby's list.
    if (auto* tabs = LobbyArrivalComponent<LobbyTabAPIRequest>("LobbyTabAPIRequest"))
        panel->_ChangeGameList.AddPersistentListener(tabs, &LobbyTabAPIRequest::ChengeRoomEvent);
    // The router's "/lobby/<hall>" and the game list's hall request end here.
    if (auto* router = LobbyArrivalComponent<CallerProxy>("Game/CallerProxy"))
        router->_OnChangeHallType.AddPersistentListener(manager, &HallManager::ChangeHallType);
    // As with the tab request and the router above, a list that is not in the scene just leaves
    // this link out, and the halls button below still opens the panel.
    if (auto* list = LobbyArrivalComponent<LobbyMiddleLayout>(std::string(kLobbyCanvas) + "/" + kLobbyMiddleLayout))
        list->_OpenChangeHallTypePanel.AddPersistentListener(panel, &LobbyHallPanel::OpenLobbyHallPanel);
    LobbyArrivalLobbyButton(canvas, kLobbyHallButton, "Halls", {-160.0f, 240.0f}, [ref] {
        if (ref) ref->OpenLobbyHallPanel();
    });
    return panelObject;
}

// ---- the room check and the intermediaries ----

IntermediaryAssemble* BuildLobbyIntermediaries(SceneObject& services) {
    SceneObject* roomObject = services.CreateChild("RoomCheckProxy");
    roomObject->AddComponent<RoomCheckProxy>()->_RpcRequester = LobbyArrivalRequester(*roomObject);
    SceneObject* bingoObject = services.CreateChild("BingoQuestIntermediary");
    auto* bingo = bingoObject->AddComponent<BingoQuestIntermediary>();
    bingo->_RpcRequester = LobbyArrivalRequester(*bingoObject);
    SceneObject* others = services.CreateChild("Intermediaries");
    // The three intermediaries added next share the object of the assemble, while the room check
    // and the bingo quest stand on objects of their own, together with their requesters.
    auto* assemble = others->AddComponent<IntermediaryAssemble>();
    others->AddComponent<MeLightIntermediary>();
    others->AddComponent<CompetitionIntermediary>();
    others->AddComponent<LottoIntermediary>();
    // The bingo quest's badge counts are asked for with the lobby's start.
    bingo->_InitialAtStart = true;
    // Returned for the hall panel's "Go premium" button, which opens the store through it.
    return assemble;
}

// ---- the rookie tutorial ----

void BuildLobbyNewbie(SceneObject& canvas, SceneObject& services) {
    // Built before the game list is looked up, so the rookie manager exists even when the early
    // return below skips the scrolling and the first tile's mask.
    NewbieManager* manager = BuildNewbieManager(canvas, *services.CreateChild("NewbieManager"));

    // The game list's scroll view, moved by the tutorial to the tile it highlights; the first tile's step
    // opens its mask there.
    SceneObject* list = SceneObject::Find(std::string(kLobbyCanvas) + "/" + kLobbyMiddleLayout);
    SceneObject* root =
        list ? SceneObject::Find(std::string(kLobbyCanvas) + "/" + kLobbyMiddleLayout + "/" + kLobbyGameEntranceRoot)
             : nullptr;
    if (!list || !root) return;
    platform::RectTransform* rootRect = platform::EnsureRectTransform(*root);
    auto* move = list->AddComponent<NewbieMoveControl>();
    move->_middleLayout = platform::Ref<SceneObject>(root);
    move->_gameId = "9001";
    move->_Action.AddPersistentListener(rootRect, [](platform::RectTransform& content, int32_t offset) {
        // Scrolling is sideways: the offset replaces x, and y is read back so that the content
        // keeps its height.
        content.setAnchoredPosition({static_cast<float>(offset), content.anchoredPosition().y});
    });
    NewbieMaskControl* control = BuildNewbieMask(*list, "2-1");
    // The step here must be the one the mask was built with on the line above, or the list would
    // scroll for a different step than the one being highlighted.
    control->_OnInitEvent.AddPersistentListener(move, [](NewbieMoveControl& m) { m.MoveCalculation("2-1"); });
    control->_OnClick.AddPersistentListener(manager, [](NewbieManager& m) { m.UpdateRookieNormalSteps(3); });
}

// ---- the pack check, premium, redeem ----

void BuildLobbyPremiumAndRedeem(SceneObject& canvas, SceneObject& services, SceneObject* hallPanel,
                                IntermediaryAssemble* intermediaries) {
    SceneObject* guide = services.CreateChild("GuideFingerProxy");
    BuildLobbyGuideFinger(canvas, *guide->AddComponent<GuideFingerProxy>());
    SceneObject* checkObject = services.CreateChild("CheckStorePack");
    checkObject->AddComponent<CheckStorePack>()->_RpcRequester = LobbyArrivalRequester(*checkObject);

    // The premium badges: on with the days left while the membership lasts.
    auto badge = [](SceneObject& parent, platform::Vector2 at) {
        // Used for the canvas and for the hall panel. The badge is hidden after its listeners are
        // set, and the status component's on and off events decide from then on whether it shows.
        platform::Text* text = w::Label(parent, kLobbyPremiumBadge, "", at, {220, 40});
        auto* status = text->sceneObject()->AddComponent<PremiumStatus>();
        status->_OnPremiumOn.AddPersistentListener(text->sceneObject(), w::ShowObject);
        status->_OnPremiumOff.AddPersistentListener(text->sceneObject(), w::HideObject);
        status->_OnPremiumSecond.AddPersistentListener(text, [](platform::Text& t, int32_t seconds) {
            t.setText("Premium " + LobbyArrivalPremiumDays(seconds) + " days");
        });
        text->sceneObject()->SetActive(false);
        return text;
    };
    badge(canvas, {-400.0f, 240.0f})->transform()->SetAsFirstSibling();
    // Without a hall panel, the badge on the canvas is the one premium mark that gets built.
    if (hallPanel) {
        badge(*hallPanel, {0, 170});
        // a member's note that no hall is locked, checked whenever the panel opens
        platform::Text* note = w::Label(*hallPanel, "PremiumNote", "Premium: every hall is open", {0, -170}, {500, 36});
        note->sceneObject()->SetActive(false);
        auto* check = hallPanel->AddComponent<PremiumCheck>();
        check->_OnIsPremium.AddPersistentListener(note->sceneObject(), w::ShowObject);
        check->_OnNotPremium.AddPersistentListener(note->sceneObject(), w::HideObject);
        // a player without the membership, whose halls may be locked by level, is offered it: the store
        // window opens on its premium sale tab, through the lobby's intermediary
        auto* hall = hallPanel->GetComponent<LobbyHallPanel>();
        // The note and this button share the place at (0, -170). Both start hidden and listen to
        // the same two events in opposite ways, so after a check one of them shows: the note for a
        // member, the button for anyone else.
        platform::Button* offer = LobbyArrivalButton(
            *hallPanel, "PremiumButton", "Go premium", {220, 50}, {0, -170},
            [h = platform::Ref<LobbyHallPanel>(hall), i = platform::Ref<IntermediaryAssemble>(intermediaries)] {
                // The hall panel is closed first, as it was raised above the rest of the lobby and
                // would otherwise stay open together with the store.
                if (h) h->CloseLobbyHallPanel();
                if (i) i->OpenPremiumSaleStore();
            });
        offer->sceneObject()->SetActive(false);
        check->_OnIsPremium.AddPersistentListener(offer->sceneObject(), w::HideObject);
        check->_OnNotPremium.AddPersistentListener(offer->sceneObject(), w::ShowObject);
        // The check runs again at each opening, so a membership that began or ended in between
        // changes the note and the button without a rebuild.
        if (hall) hall->_OpenLobbyHallPanel.AddPersistentListener(check, &PremiumCheck::PremiumStatusCheck);
    }
    SceneObject* premiumObject = services.CreateChild("PremiumProxy");
    auto* premium = premiumObject->AddComponent<PremiumProxy>();
    // The membership is evaluated with the lobby's start, once the badges are there.
    premiumObject->AddComponent<ActiveEvent>()->_OnEnable.AddPersistentListener(premium,
                                                                                &PremiumProxy::CheckPremiumStatus);

    // The redeem panel.
    SceneObject* redeemObject = services.CreateChild("RedeemProxy");
    auto* redeem = redeemObject->AddComponent<RedeemProxy>();
    redeem->_RpcRequester = LobbyArrivalRequester(*redeemObject);
    redeem->_maxLength = 20;
    SceneObject* panel = LobbyArrivalPanel(canvas, kLobbyRedeemPanel, {600, 320});
    // the panel's texts light on its dark plate
    const platform::Color ink = platform::Color::FromBytes(236, 236, 244);
    w::Label(*panel, "Title", "Redeem a code", {0, 120}, {500, 50})->setColor(ink);
    platform::Ref<RedeemProxy> ref(redeem);
    platform::InputField* input = w::Input(*panel, "Input", {0, 40}, [ref](const std::string& text) {
        if (ref) ref->CheckString(text);
    });
    // The field and the proxy need each other: the field's callback takes the Ref made before it,
    // and the proxy gets the field once it exists.
    redeem->inputField = platform::Ref<platform::InputField>(input);
    platform::Text* message = w::Label(*panel, "Message", "", {0, -30}, {540, 44});
    message->setColor(ink);
    LobbyArrivalButton(*panel, "SendButton", "Redeem", {180, 64}, {-120, -110}, [ref] {
        if (ref) ref->Redeem();
    });
    // Closes by hiding the panel directly, without telling the proxy, unlike the tutorial and hall
    // panels, whose Close goes through their component.
    LobbyArrivalButton(*panel, "CloseButton", "Close", {180, 64}, {120, -110}, [p = platform::Ref<SceneObject>(panel)] {
        if (p) p->SetActive(false);
    });
    SceneObject* loading = w::Panel(*panel, "LoadingPanel", {600, 320}, false);
    redeem->_LoadingPanel = platform::Ref<SceneObject>(loading);
    redeem->_Show.AddPersistentListener(panel, LobbyArrivalRaise);
    // The panel is hidden and not destroyed between uses, so the message of the last code is
    // cleared whenever it opens.
    redeem->_Show.AddPersistentListener(message, [](platform::Text& t) { t.setText(""); });
    // the membership's time left, when the panel opens and after a code granted days
    platform::Text* status = w::Label(*panel, "PremiumStatus", "", {0, 85}, {500, 30});
    status->setColor(ink);
    auto* expire = panel->AddComponent<PremiumExpireCheck>();
    expire->_OnPremiumExpireTime.AddPersistentListener(status, [](platform::Text& t, int32_t seconds) {
        t.setText("Premium: " + LobbyArrivalPremiumDays(seconds) + " days left");
    });
    expire->_OnNotPremium.AddPersistentListener(status, [](platform::Text& t) { t.setText("Not a premium member"); });
    // The time left is asked for at two moments: at opening, and on the premium start event below,
    // which refreshes the line while the panel is still open after a code.
    redeem->_Show.AddPersistentListener(expire, &PremiumExpireCheck::CheckPremiumExpire);
    premium->_OnPremiumStart.AddPersistentListener(expire, &PremiumExpireCheck::CheckPremiumExpire);
    redeem->_Success.AddPersistentListener(message, [](platform::Text& t, const std::string& s) { t.setText(s); });
    LobbyArrivalLobbyButton(canvas, kLobbyRedeemButton, "Redeem", {160.0f, 240.0f}, [ref] {
        if (ref) ref->Show();
    });
}

}  // namespace

// The caller chooses the object that holds the manager, while the cover, the mask and text roots
// and the two prompts go on the canvas. The manager is returned so that mask clicks can be bound
// to it.
NewbieManager* BuildNewbieManager(SceneObject& canvas, SceneObject& managerObject) {
    auto* manager = managerObject.AddComponent<NewbieManager>();
    manager->_RpcRequester = LobbyArrivalRequester(managerObject);
    // Without the asset the step parameter stays as the new manager has it. When read, it is held
    // by a shared pointer.
    if (std::optional<platform::Json> steps = SceneDataAsset("NewbieStepParameter"))
        manager->_stepParameter = std::make_shared<NewbieStepParameter>(NewbieStepParameter::FromJson(*steps));
    // The dark cover of an open mask, under its hole and bubble; all three come up over the screen then.
    SceneObject* cover = canvas.CreateChild(kLobbyNewbieCover);
    platform::EnsureRectTransform(*cover)->setSizeDelta({1280, 720});
    // one layer over the whole screen, its dark panels the parts around the hole
    auto* whole = cover->AddComponent<platform::Image>();
    // With alpha 0 and no raycast target, the full-screen layer itself neither darkens the lobby
    // nor catches taps. The darkening comes from the panels built below it.
    whole->setColor(platform::Color::FromBytes(0, 0, 0, 0));
    whole->setRaycastTarget(false);
    auto* frame = cover->AddComponent<NewbieMaskCover>();
    // The count comes from the cover's own array, whose slots are filled in place, so the loop
    // follows if the number of panels changes. Their black has alpha 72 of 255, about 28 percent,
    // which leaves the lobby visible underneath.
    for (size_t i = 0; i < frame->_panels.size(); ++i) {
        SceneObject* panel = cover->CreateChild("Dark" + std::to_string(i));
        panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(0, 0, 0, 72));
        frame->_panels[i] = platform::Ref<platform::RectTransform>(platform::EnsureRectTransform(*panel));
    }
    cover->SetActive(false);
    SceneObject* mask = canvas.CreateChild("NewbieMask");
    platform::EnsureRectTransform(*mask)->setSizeDelta({1280, 720});
    SceneObject* text = canvas.CreateChild("NewbieText");
    platform::EnsureRectTransform(*text)->setSizeDelta({1280, 720});
    manager->_mainRoot = platform::Ref<SceneObject>(mask);
    manager->_mainTextRoot = platform::Ref<SceneObject>(text);
    // The order in this list matters: raised one after the other, the cover ends lowest, the mask
    // above it and the text on top. With the cover last it would hide the hole and the bubble.
    for (SceneObject* layer : {cover, mask, text}) manager->_OnMaskOpen.AddPersistentListener(layer, LobbyArrivalRaise);
    // Closing a mask hides the cover alone. The mask and text roots stay active, as they draw
    // nothing of their own.
    manager->_OnMaskClose.AddPersistentListener(cover, w::HideObject);
    // Both prompts are built alike and differ in name, by which the last step of the loop stores
    // them in the manager's gold or ticket field.
    for (const char* name : {"GoldPrompt", "TicketPrompt"}) {
        SceneObject* prompt = w::Panel(canvas, name, {360, 80}, false);
        auto* p = prompt->AddComponent<NewbiePrompt>();
        platform::Text* label = w::Label(*prompt, "Value", "", {0, 0}, {340, 70});
        p->_OnValue.AddPersistentListener(label, [](platform::Text& t, double v) {
            // The amount arrives as a double and is shown without decimals: 500.0 reads "You Got
            // 500". A value that has no whole number to give is shown as 0.
            t.setText("Congratulations\nYou Got " + std::to_string(AnswerValue::Whole(v).value_or(0)));
        });
        LobbyArrivalButton(*prompt, "OkButton", "OK", {100, 44}, {130, -20},
                           [ref = platform::Ref<SceneObject>(prompt)] {
                               if (ref) ref->SetActive(false);
                           });
        (std::string(name) == "GoldPrompt" ? manager->_GoldPrompt : manager->_TicketPrompt) =
            platform::Ref<NewbiePrompt>(p);
    }
    // Comes last, once the roots, the mask listeners and the prompts are set, so that whatever it
    // sets off finds them in place.
    manager->ProfileStepInit();
    return manager;
}

// Puts the control for one step on the given object, with a hidden hole and a bubble as its
// children. It is returned so that the caller can bind its init and click events, as the game list
// does for step "2-1".
NewbieMaskControl* BuildNewbieMask(SceneObject& at, const std::string& step) {
    auto* control = at.AddComponent<NewbieMaskControl>();
    control->_step = step;
    SceneObject* hole = at.CreateChild("Unmask");
    platform::EnsureRectTransform(*hole);
    // the hole is the cut in the cover: it shows what it highlights and takes the tap that goes on
    auto* holeImage = hole->AddComponent<platform::Image>();
    // The image is invisible but must stay: it is the button's target graphic, and without a
    // graphic the hole would have no area to tap.
    holeImage->setColor(platform::Color::FromBytes(255, 255, 255, 0));
    auto* element = hole->AddComponent<NewbieMaskElement>();
    auto* tap = hole->AddComponent<platform::Button>();
    tap->setTargetGraphic(holeImage);
    // A tap on the button is passed on to the mask element, which handles it as its own mouse
    // press.
    tap->onClick().AddListener([ref = platform::Ref<NewbieMaskElement>(element)] {
        if (ref) ref->OnMouseDown();
    });
    hole->SetActive(false);
    SceneObject* bubble = w::Panel(at, "UnmaskText", {360, 120}, false);
    auto* bubbleElement = bubble->AddComponent<NewbieMaskTextElement>();
    // the bubble's plate, light under its dark text, with the background its step names
    auto* plate = bubble->AddComponent<platform::Image>();
    plate->setColor(platform::Color::FromBytes(250, 246, 230));
    // The plate lets taps through, so a bubble that overlaps the hole does not swallow the tap
    // meant for it.
    plate->setRaycastTarget(false);
    bubbleElement->_OnSpirte.AddPersistentListener(plate, &platform::Image::setSprite);
    platform::Text* bubbleText = w::Label(*bubble, "Text", "", {0, 0}, {340, 100});
    bubbleElement->_OnText.AddPersistentListener(bubbleText,
                                                 [](platform::Text& t, const std::string& s) { t.setText(s); });
    bubbleElement->_TextRect = platform::Ref<platform::RectTransform>(bubbleText->rectTransform());
    // the bubble stands where its step places it, and plays the prompt animation its step names
    bubbleElement->_BGRect = platform::Ref<platform::RectTransform>(platform::EnsureRectTransform(*bubble));
    // The state follows an Int parameter: 1 leads to Prompt1 and 2 to Prompt2, while Prompt0 is
    // the state at the start. Unlike a trigger, an Int keeps its value, so the condition stays
    // true, and without "canTransitionToSelf": false the prompt would restart over and over. The
    // controller is parsed once and shared by the bubbles.
    static const auto prompt = platform::AnimatorController::FromJsonText(R"({"name": "NewbiePrompt",
      "parameters": [{"name": "NewbiePrompt", "type": "Int"}],
      "layers": [{"defaultState": "Prompt0", "anyState": [
          {"to": "Prompt1", "conditions": [{"parameter": "NewbiePrompt", "mode": "Equals", "threshold": 1}],
           "canTransitionToSelf": false},
          {"to": "Prompt2", "conditions": [{"parameter": "NewbiePrompt", "mode": "Equals", "threshold": 2}],
           "canTransitionToSelf": false}],
        "states": [
        {"name": "Prompt0", "length": 1, "loop": true},
        {"name": "Prompt1", "length": 1.2, "loop": true},
        {"name": "Prompt2", "length": 1.2, "loop": true}]}]})");
    auto* bubbleAnimator = bubble->AddComponent<platform::Animator>();
    bubbleAnimator->setRuntimeAnimatorController(prompt);
    bubbleElement->_animator = platform::Ref<platform::Animator>(bubbleAnimator);
    return control;
}

// Expects the lobby's canvas, game list, router, tab request and pop-up chain to be there already,
// because the builders look them up by path and leave out the links they cannot make. Each call
// creates a new services object, so one call per lobby is enough.
void BuildLobbyArrival(SceneObject& canvas) {
    SceneObject* services = SceneObject::Create(kLobbyArrivalServices);
    BuildLobbyArrivalChain(*services);
    BuildLobbyTutorial(canvas, *services);
    SceneObject* hallPanel = BuildLobbyHalls(canvas, *services);
    IntermediaryAssemble* intermediaries = BuildLobbyIntermediaries(*services);
    BuildLobbyNewbie(canvas, *services);
    BuildLobbyPremiumAndRedeem(canvas, *services, hallPanel, intermediaries);
}

void BuildBootPackCheck(SceneObject& bootDriver) {
    auto* check = bootDriver.AddComponent<CheckStorePack>();
    // The check is to run when the boot goes to the lobby, so its call at start is switched off.
    // The lobby's own check, built with the premium parts, leaves this flag as it is.
    check->isInStartCall = false;
    // On an object without a Bootstraper the check is still added, but nothing here calls it.
    if (auto* boot = bootDriver.GetComponent<Bootstraper>())
        boot->_OnGoToLobby.AddPersistentListener(check, &CheckStorePack::InBootCheck);
}

}  // namespace scenes
