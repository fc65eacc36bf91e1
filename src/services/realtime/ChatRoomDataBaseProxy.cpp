#include "services/realtime/ChatRoomDataBaseProxy.h"

#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"

void ChatRoomDataBaseProxy::Awake() {
    MonoSingleton<ChatRoomDataBaseProxy>::Awake();
    // Every loaded scene, the one that made the listener included, takes the chat over.
    platform::Ref<ChatRoomDataBaseProxy> self(this);
    _sceneLoadedId = platform::SceneManager::AddSceneLoaded([self](platform::Scene&, platform::LoadSceneMode) {
        if (self) self->StateNormal();
    });
}

void ChatRoomDataBaseProxy::OnDestroy() {
    platform::SceneManager::RemoveSceneLoaded(_sceneLoadedId);
    _sceneLoadedId = 0;
    MonoSingleton<ChatRoomDataBaseProxy>::OnDestroy();
}

void ChatRoomDataBaseProxy::StateLoading() {
    _newMessages.clear();
    _isLoading = true;
}

void ChatRoomDataBaseProxy::DestroyInstanceObject() {
    if (!IsExist()) return;
    ChatRoomDataBaseProxy* chat = Instance();
    chat->DropChatRoomTopic();
    platform::Object::Destroy(chat->sceneObject());
}
