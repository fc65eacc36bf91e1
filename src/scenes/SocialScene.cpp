#include "scenes/SocialScene.h"

#include <memory>
#include <string>

#include "content/SceneStarter.h"
#include "events/boards/main_quest/MainQuestGetMissionInfo.h"
#include "events/boards/main_quest/MainQuestProxy.h"
#include "events/boards/mission_pass/MissionPassProxy.h"
#include "foundation/core/CountDownTimerManager.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/LobbyWindowsScene.h"
#include "scenes/RpcRequesterPrefab.h"
#include "services/realtime/ChatRoomDataBaseProxy.h"
#include "social/chat/ChatRoomProxy.h"
#include "social/chat/ChatSyncProxy.h"
#include "social/friends/FriendBlackProxy.h"
#include "social/friends/FriendListDataManager.h"

namespace scenes {

namespace {

using platform::SceneObject;

RpcRequester* SocialRequester(SceneObject& owner) {
    SceneObject* requester = owner.CreateChild("RpcRequester");
    BuildRpcRequester(*requester);
    return requester->GetComponent<RpcRequester>();
}

}  // namespace

void BuildLobbySocial(SceneObject& canvas) {
    SceneObject* services = SceneObject::Create(kSocialServices);

    SceneObject* friends = services->CreateChild(kFriendListDataManager);
    auto* friendList = friends->AddComponent<FriendListDataManager>();
    friendList->_RpcRequester = SocialRequester(*friends);
    SceneObject* black = services->CreateChild(kFriendBlackProxy);
    auto* blackList = black->AddComponent<FriendBlackProxy>();
    blackList->_RpcRequester = SocialRequester(*black);
    // The block list loads when the lobby starts, for a player who has logged in: the chat's stored
    // messages wait for it.
    black->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(blackList, [](FriendBlackProxy& b) {
        if (PlayerProxy::IsExist() && !PlayerProxy::Instance()->Id().empty()) b.Initialize();
    });
    // The friend lookup list loads alike, for the profiles and the chats that ask who is followed.
    friends->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(friendList, [](FriendListDataManager& f) {
        if (PlayerProxy::IsExist() && !PlayerProxy::Instance()->Id().empty()) f.Initialize();
    });
    // the lobby chat's listener survives scene loads: one root object, made by the first lobby
    if (!ChatRoomDataBaseProxy::IsExist())
        SceneObject::Create(kChatRoomDataBaseProxy)->AddComponent<ChatRoomDataBaseProxy>();
    SceneObject* sync = services->CreateChild(kChatSyncProxy);
    sync->AddComponent<ChatSyncProxy>()->_rpcRequester = SocialRequester(*sync);
    SceneObject* roomObject = services->CreateChild(kChatRoomProxy);
    auto* room = roomObject->AddComponent<ChatRoomProxy>();
    room->_RpcRequester = SocialRequester(*roomObject);
    // The send cool-down: a sent line starts it, and another line is refused until it has run out.
    auto* sendTimer = roomObject->CreateChild(kChatSendTimer)->AddComponent<CountDownTimerManager>();
    platform::Ref<ChatRoomProxy> roomRef(room);
    room->_OnStartTimer.AddPersistentListener(sendTimer, [roomRef](CountDownTimerManager& timer) {
        if (roomRef) roomRef->IsCountingDown(true);
        timer.setCountDownTime(kChatSendCoolDownSeconds);
        timer.TimerStart();
    });
    sendTimer->_OnTimeEnd.AddPersistentListener(room, [](ChatRoomProxy& r) { r.IsCountingDown(false); });

    SceneObject* passObject = services->CreateChild(kMissionPassProxy);
    auto* pass = passObject->AddComponent<MissionPassProxy>();
    pass->_RpcRequester = SocialRequester(*passObject);
    SceneObject* passLoading = passObject->CreateChild("Loading");
    passLoading->SetActive(false);
    pass->_LoadingWaitPanel = passLoading;
    SceneObject* questObject = services->CreateChild(kMainQuestProxy);
    questObject->AddComponent<MainQuestProxy>()->_RpcRequester = SocialRequester(*questObject);
    SceneObject* entryObject = services->CreateChild(kMainQuestGetMissionInfo);
    entryObject->AddComponent<MainQuestGetMissionInfo>()->_RpcRequester = SocialRequester(*entryObject);

    // The chat preview: the last text lines of other players.
    BuildLobbyChatPreview(canvas);
}

}  // namespace scenes
