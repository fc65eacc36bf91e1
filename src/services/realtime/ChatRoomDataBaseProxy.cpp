/*
 * Puts messages aside at the start of a scene change and tears the listener down; StateNormal
 * replays what was put aside once a scene has loaded.
 */
#include "services/realtime/ChatRoomDataBaseProxy.h"

#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "social/chat/ChatRoomProxy.h"

// Every loaded scene, the one that made the listener included, takes the chat over.
void ChatRoomDataBaseProxy::Sceneloaded(platform::Scene&, platform::LoadSceneMode) { StateNormal(); }

void ChatRoomDataBaseProxy::OnDestroy() {
    if (Instance() == this) DropChatRoomTopic();
    MonoSingletonDontDestroyOnLoad<ChatRoomDataBaseProxy>::OnDestroy();
}

void ChatRoomDataBaseProxy::StateLoading() {
    _newMessages.clear();
    _isLoading = true;
    // Without a chat room, the list kept from an earlier change stays as it was.
    if (ChatRoomProxy::IsExist()) _ChatRoomNormalDataList = ChatRoomProxy::Instance()->ChatRoomDataList();
}

void ChatRoomDataBaseProxy::DestroyInstanceObject() {
    if (!IsExist()) return;
    ChatRoomDataBaseProxy* chat = Instance();
    // If OnDestroy drops the topic again, it finds the listener id already 0 and has nothing left
    // to detach.
    chat->DropChatRoomTopic();
    platform::Object::Destroy(chat->sceneObject());
}
