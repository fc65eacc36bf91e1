// SocketIOSingletion<ChildType>: the socket component as a scene singleton. The first copy becomes the
// class-wide Instance; a later copy logs "{0} is a singleton! There is already an instance in the scene."
// and stays, unregistered; destroying any copy clears Instance.
//
//   class SocketIOManager : public SocketIOSingletion<SocketIOManager> { ... };
//   if (SocketIOManager::IsExist()) SocketIOManager::Instance()->SendData("fire", body);
#pragma once

#include "foundation/core/SceneSingleton.h"
#include "net/socket/SocketIO.h"

template <class ChildType>
class SocketIOSingletion : public singleton_detail::SceneSingleton<ChildType, SocketIO, false> {
  protected:
    SocketIOSingletion() = default;
};
