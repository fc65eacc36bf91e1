// ChatRoomDataBaseProxy: the lobby chat listener over the realtime database. A scene change puts it into
// its loading state, so that messages that arrived for the old scene are not shown in the new one.
#pragma once

#include <vector>

#include "foundation/core/MonoSingleton.h"
#include "platform/data/Json.h"

class ChatRoomDataBaseProxy : public MonoSingleton<ChatRoomDataBaseProxy> {
  public:
    // Messages received and not yet shown, oldest first.
    std::vector<platform::Json> _newMessages;
    bool _isLoading = false;

    // Empties the buffer of new messages and marks the listener as loading.
    void StateLoading();
};
