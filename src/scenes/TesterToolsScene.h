// The tester tools' places in the scenes (tester builds only): the log capture from the boot scene on,
// the lobby's debug tool ("LobbyCanvas/DebugToolButton" opens "LobbyCanvas/DebugTool"), the slot tool of
// a scene on the local engine ("Canvas/SlotToolButton" opens "Canvas/SlotTool") and a title's back-door
// panel ("Canvas/BackDoorButton" opens "Canvas/BackDoor").
#pragma once

#ifdef GLIX_TESTER_TOOLS

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "devtools/BackDoors.h"
#include "platform/core/SceneObject.h"
#include "slot/core/DllSlotMachineBackend.h"

class MariBackdoor;
namespace platform {
class Button;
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
// A title's back-door or test-button panel ("Canvas/BackDoor", opened by "Canvas/BackDoorButton"): `add`
// puts the title's class on the panel's object and gives back its entry operation; button i of `names`
// sends index i (0 closes), the opening button `showIndex`.
platform::SceneObject* BuildTitleTestPanel(
    platform::SceneObject& canvas, const std::vector<std::string>& names, int32_t showIndex,
    const std::function<std::function<void(int32_t)>(platform::SceneObject&)>& add);
// The local-engine backend that keeps a test panel's input, on the panel's object: the scene's first one,
// or one of the panel's own in a scene whose spins come from the game server (the input then waits there,
// and no spin takes it).
DllSlotMachineBackend* TitleTestInput(platform::SceneObject& panel);
// A title's test-button class on the panel's object, the panel and the input's backend set.
template <class T>
T* AddTitleTestButtons(platform::SceneObject& panel) {
    DllSlotMachineBackend* input = TitleTestInput(panel);
    T* buttons = panel.AddComponent<T>();
    buttons->obj = platform::Ref<platform::SceneObject>(&panel);
    if (!buttons->dll) buttons->dll = platform::Ref<DllSlotMachineBackend>(input);
    return buttons;
}
// A tester panel "Canvas/BackDoor" (hidden; its "Close" at the bottom), opened by "Canvas/BackDoorButton".
platform::SceneObject* BuildTesterPanel(platform::SceneObject& canvas);
// A button of a tester panel, named and captioned `name`, at place `index` of its grid of three columns.
platform::Button* TesterPanelButton(platform::SceneObject& panel, const std::string& name, int32_t index,
                                    std::function<void()> click);
// A bonus scene's result panel ("Canvas/BackDoor", opened by "Canvas/BackDoorButton"): one switch
// "Result<i>" per bonus result; the scene binds the chosen result (_OnInputData) where it is taken.
EgyptBgBackDoor* BuildBonusResultBackDoor(platform::SceneObject& canvas, int32_t results);
// The back-door panel of a Mari-family title: `add` puts the title's class on the panel's object.
void BuildMariBackDoor(platform::SceneObject& canvas, const std::function<MariBackdoor*(platform::SceneObject&)>& add);

}  // namespace scenes

#endif  // GLIX_TESTER_TOOLS
