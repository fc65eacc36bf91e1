// The tester tools' places in the scenes (tester builds only): the log capture from the boot scene on,
// the lobby's debug tool ("LobbyCanvas/DebugToolButton" opens "LobbyCanvas/DebugTool"), the slot tool of
// a scene on the local engine ("Canvas/SlotToolButton" opens "Canvas/SlotTool") and a title's back-door
// panel ("Canvas/BackDoorButton" opens "Canvas/BackDoor").
#pragma once

#ifdef GLIX_TESTER_TOOLS

#include <functional>
#include <string>

class MariBackdoor;

namespace platform {
class SceneObject;
}

namespace scenes {

struct SlotTitleScene;

// The log capture, kept across scenes (made once).
void BuildDebugLogCapture();
// The lobby's debug tool: its button, gate and panel.
void BuildLobbyDebugTool(platform::SceneObject& canvas);
// The slot tool and the local engine's test controls of a scene whose spins come from the local engine;
// `toolId` names its list in the debug bucket.
void BuildSlotTesterTools(const SlotTitleScene& title, const std::string& toolId);
// The replay input of recorded spin results ("Canvas/ReproduceTool/Input"), in a scene whose spins come
// from the game server (recorded answers stand in for its answers).
void BuildSlotReplayInput(platform::SceneObject& canvas);
// The back-door panel of a Mari-family title: `add` puts the title's class on the panel's object.
void BuildMariBackDoor(platform::SceneObject& canvas, const std::function<MariBackdoor*(platform::SceneObject&)>& add);

}  // namespace scenes

#endif  // GLIX_TESTER_TOOLS
