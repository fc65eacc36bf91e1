// The lock of a lobby entrance: the server may lock a lobby activity for the player (the log-in's lock
// list, changed by pushes). A locked entrance is covered by its lock, which shows the server's restriction
// text in place of its caption and takes the player's taps, and its button stops answering; an open one
// shows as before.
//
//   LobbyCanvas/<entrance>/<lockName>                       the lock item (ActivityEventLockItem), matched
//                                                          to the lock list by its object name
//   LobbyCanvas/<entrance>/<lockName>/Lock                  the cover, shown while locked
//   LobbyCanvas/<entrance>/<lockName>/Lock/Restrict         the server's restriction text
//   LobbyCanvas/<entrance>/<lockName>/Lock/Kind             what is locked: "Event locked" or "Game locked"
#pragma once

#include <string>

class ActivityEventLockItem;

namespace platform {
class Button;
}

namespace scenes {

inline constexpr const char* kEntranceLock = "Lock";

// Puts a lock item named `lockName` on the entrance; the lock list's record of that name locks it.
ActivityEventLockItem* LockableEntrance(platform::Button& entrance, const std::string& lockName);

}  // namespace scenes
