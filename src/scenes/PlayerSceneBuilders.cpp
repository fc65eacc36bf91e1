#include "scenes/PlayerSceneBuilders.h"

#include <string>

#include "boot/GameStarter.h"
#include "boot/LogoutProxy.h"
#include "content/Barrier.h"
#include "content/ShortCuter.h"
#include "foundation/assets/GameNameParameter.h"
#include "foundation/state/GameIdleProxy.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SystemProxy.h"
#include "foundation/state/WaitRpcProxy.h"
#include "foundation/widgets/ScreenProcessor.h"
#include "hall/MachineEntry.h"
#include "lobby/HeartBeatProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Culture.h"
#include "platform/text/Format.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/LanguageScenes.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneData.h"
#include "scenes/StateServices.h"
#include "slot/core/InGameJackpotProxy.h"

namespace scenes {

namespace {

void ShowPlayerCredit(platform::Text& text) {
    if (!PlayerProxy::IsExist()) return;
    text.setText(platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0}",
                                  PlayerProxy::Instance()->PlayerScoreCredit()));
}

void ShowPlayerLevel(platform::Text& text, int32_t level) {
    const std::string shown = std::to_string(level);
    text.setText(CaptionOr("playerLevel", "Lv " + shown, {shown}));
}

void GoToScene(const std::string& scene) {
    if (!scene.empty() && ShortCuter::IsExist()) ShortCuter::Instance()->GoTo(scene);
}

}  // namespace

void BuildSceneWatch(platform::SceneObject& requesterObject) {
    platform::SceneObject* watch = platform::SceneObject::Create(kSceneWatch);
    // the start barrier first: the wait takes it from its own object when it is created
    auto* barrier = watch->AddComponent<Barrier>();
    auto* wait = watch->AddComponent<WaitRpcProxy>();
    barrier->_OnAllFinish.AddPersistentListener(wait, &WaitRpcProxy::WaitEnd);
    watch->AddComponent<ScreenProcessor>();
    auto* idle = watch->AddComponent<GameIdleProxy>();
    // the answers that come by themselves are no sign of a player
    idle->_methods = {HeartBeatProxy::kHeartBeatPath, InGameJackpotProxy::kJpListPath};
    // the kick: the error scene with the idle text, whose button leads to the boot scene
    platform::Ref<RpcRequester> requester(requesterObject.GetComponent<RpcRequester>());
    idle->_OnKickEvent.AddPersistentListener(idle, [requester](GameIdleProxy&) {
        if (LogoutProxy::IsExist()) {
            LogoutProxy::Instance()->LogoutToBootByKick();
        } else if (requester) {
            requester->ShowErrorAndGoToExitRoom(std::string("sleepTooLong"), true);
        }
    });
}

GameStarter* BuildPlayerSceneStart() {
    platform::SceneObject* rpc = platform::SceneObject::Create("SystemRpcRequester");
    BuildRpcRequester(*rpc);
    auto* requester = rpc->GetComponent<RpcRequester>();
    BuildSceneWatch(*rpc);
    auto* starter = platform::SceneObject::Create(kGameStarter)->AddComponent<GameStarter>();
    starter->_GamePlayType = GamePlayType::Online;
    // The device state's requests (the profile among them) go through this scene's requester when the
    // state has none; the stored player is announced at once, and again once the profile has arrived.
    auto announce = [](GameStarter&) {
        if (PlayerProxy::IsExist()) PlayerProxy::Instance()->_UpdatePlayerData();
    };
    starter->_Awake.AddPersistentListener(starter, [requester, announce](GameStarter& s) {
        if (SystemProxy::IsExist() && !SystemProxy::Instance()->RpcRequester())
            SystemProxy::Instance()->_RpcRequester = requester;
        // only a player who has logged in has a profile to ask for
        if (!PlayerProxy::IsExist() || PlayerProxy::Instance()->Id().empty()) s._GamePlayType = GamePlayType::Single;
        // the scene start waits for the profile; a scene that asks for none has nothing to wait for
        if (WaitRpcProxy::IsExist()) {
            if (s._GamePlayType == GamePlayType::Online)
                WaitRpcProxy::Instance()->RegisterNewTrigger(GameStarter::kProfilePath);
            else
                WaitRpcProxy::Instance()->WaitEnd();
        }
        announce(s);
    });
    starter->_OnStart.AddPersistentListener(starter, announce);
    return starter;
}

PlayerProxy* ScenePlayer(platform::Scene& scene) {
    for (platform::SceneObject* root : scene.GetRootGameObjects()) {
        if (root->name() != kStateServices) continue;
        if (auto* player = root->GetComponent<PlayerProxy>()) return player;
    }
    return nullptr;
}

platform::Text* BuildBalanceText(platform::SceneObject& parent, PlayerProxy* player) {
    platform::SceneObject* object = parent.CreateChild(kBalanceText);
    platform::EnsureRectTransform(*object)->setSizeDelta({400, 60});
    auto* text = object->AddComponent<platform::Text>();
    text->setColor(platform::Color{1.0f, 0.85f, 0.3f, 1.0f});  // gold on the dark screen
    text->setFontSize(32);
    if (!player) return text;
    // a scene entered without a new balance (back from a feature scene) shows the one held
    ShowPlayerCredit(*text);
    for (DoubleEvent* event : {&player->_OnChip, &player->_OnGold}) {
        event->AddPersistentListener(text, [](platform::Text& t, double) { ShowPlayerCredit(t); });
    }
    return text;
}

platform::Text* BuildLevelText(platform::SceneObject& parent, PlayerProxy* player) {
    platform::SceneObject* object = parent.CreateChild(kLevelText);
    platform::EnsureRectTransform(*object)->setSizeDelta({120, 40});
    auto* text = object->AddComponent<platform::Text>();
    text->setColor(platform::Color{0.75f, 0.9f, 1.0f, 1.0f});  // light blue beside the gold balance
    text->setFontSize(24);
    if (!player) return text;
    ShowPlayerLevel(*text, player->Level());
    player->_OnLevel.AddPersistentListener(text, [](platform::Text& t, int32_t level) { ShowPlayerLevel(t, level); });
    return text;
}

MachineEntry* BuildMachineEntry(bool bootEntryChangesScene) {
    platform::SceneObject* object = platform::SceneObject::Create(kMachineEntry);
    BuildRpcRequester(*object);
    auto* entry = object->AddComponent<MachineEntry>();
    entry->_rpcRequester = object->GetComponent<RpcRequester>();
    entry->_GameNameParameter = PackagedParameter<GameNameParameter>("parameters/GameNameParameter.json");
    for (StringEvent* event : {&entry->_enteringFromLobby, &entry->_enteringFromLuckyWheel, &entry->_enteringFromBoot,
                               &entry->_enteringFromGame}) {
        if (event == &entry->_enteringFromBoot && !bootEntryChangesScene) continue;
        event->AddPersistentListener(entry, [](MachineEntry&, const std::string& scene) { GoToScene(scene); });
    }
    return entry;
}

}  // namespace scenes
