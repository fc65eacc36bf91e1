// The machine-group activity hub as the lobby and the slot scenes hold it: the reload message shown as an
// alert whose button reloads the game's scene through the scene navigation; in a slot scene also the start
// steps bound to the hub's first frame, and the group's seat service with the dart board, which ask for
// the board at that start.
#pragma once

class MechActivityProxy;

namespace scenes {

inline constexpr const char* kMechActivityProxy = "MechActivityProxy";
inline constexpr const char* kSimpleChatProxy = "SimpleChatProxy";

// The hub on an object of its own (the lobby's form).
MechActivityProxy* BuildMechActivityProxy();
// The hub with the slot scene's start steps, the seat service on its own requester and the dart board.
MechActivityProxy* BuildSlotMechActivity();

}  // namespace scenes
