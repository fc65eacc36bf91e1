#include "services/realtime/ChatRoomDataBaseProxy.h"

void ChatRoomDataBaseProxy::StateLoading() {
    _newMessages.clear();
    _isLoading = true;
}
