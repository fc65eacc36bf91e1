// The path-command router and the purchase pipeline as the scenes place them: in the lobby the router at
// "/Game/CallerProxy" with the store's purchase button, the order service (MoneyFlowInit), the receiving
// end (MoneyFlow) with its wait overlay, and the client error report sender; in a game scene the router at
// "/MGModuleManager/MGProxy/CallerProxy"; both kinds hold the entered-machine record. Names of the objects
// are what commands and tests look for.
#pragma once

namespace platform {
class SceneObject;
}
class CallerProxy;
class MachineEntry;
class MoneyFlow;
namespace platform {
class Scene;
}

namespace scenes {

inline constexpr const char* kPurchaseButton = "IAPButton";
inline constexpr const char* kPurchaseOverlay = "PurchaseWait";
inline constexpr float kPurchaseOverlayDelay = 0.5f;

// The lobby's router, pipeline and report sender; the router is returned for further bindings. A
// purchase's success shows as a plain alert unless `plainSuccess` is false: the scene then binds its own
// success display (the store window's).
CallerProxy* BuildLobbyRouterAndStore(bool plainSuccess = true);
// The purchase pipeline's receiving end among the roots of `scene` (singletons are not yet registered while
// a scene is built); null when the scene has none.
MoneyFlow* SceneMoneyFlow(platform::Scene& scene);
// The router of a game scene.
CallerProxy* BuildGameRouter();
// The router's "/game/" paths of slot games go to the scene's machine entry as its root form.
void BindGameEntry(CallerProxy& router, MachineEntry& entry);
// The entered-machine record (SlotMachineProxy) that machine entry writes and the machine scenes read.
void BuildEnteredMachine();

}  // namespace scenes
