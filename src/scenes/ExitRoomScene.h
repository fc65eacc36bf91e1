// The error scene "ExitRoom": a canvas with the dialog service and the error scene's service, whose
// message event shows the stored error record.
#pragma once

namespace scenes {

inline constexpr const char* kExitRoom = "ExitRoom";

// Registers the scene (and the dialog templates it uses) under kExitRoom.
void RegisterExitRoomScene();

}  // namespace scenes
