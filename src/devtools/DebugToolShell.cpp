/*
 * Wires the debug panel to its gate and passes show and hide requests on as events. The gate's
 * Initialize prepares the button, the link back and, in a slot scene, the game page;
 * DebugIntermediaryAssemble then reaches the gate through that link. A visibility change made
 * there goes to the singleton's listeners first, then to the link's own.
 */
#include "devtools/DebugToolShell.h"

#ifdef GLIX_TESTER_TOOLS

#include "devtools/GameTool.h"
#include "foundation/state/SceneCheck.h"
#include "platform/core/SceneObject.h"

void DebugToolDownloadCtrl::Initialize() {
    if (!_object) return;
    // Looked up by name just while no button is held, so one set beforehand is kept.
    if (!systamProxy)
        if (platform::Transform* tool = _object->transform()->Find("ToolBtn"))
            systamProxy = platform::Ref<platform::SceneObject>(tool->sceneObject());
    if (systamProxy) systamProxy->SetActive(true);
    if (auto* link = _object->GetComponentInChildren<DebugIntermediaryAssemble>(true)) link->Initialize(this);
    if (SceneCheck::CheckInSlotGame())
        if (platform::Transform* page = _object->transform()->Find("Page/SlotToolPage"))
            if (auto* games = page->sceneObject()->GetComponent<GameToolProxy>()) games->Initialize();
    // The panel is shown last, once its children are wired.
    _object->SetActive(true);
}

void DebugToolDownloadCtrl::InitializeLuckyWheel(const platform::Json& dicData) {
    if (GameToolProxy::IsExist()) GameToolProxy::Instance()->InitializeLuckyWheel(dicData);
}

void DebugToolDownloadCtrl::InitializeDailyBonus() {
    if (GameToolProxy::IsExist()) GameToolProxy::Instance()->InitializeDailyBonus();
}

void DebugIntermediaryAssemble::ControlToolVisable(bool visable) {
    if (DebugToolMonoSingleton::IsExist()) DebugToolMonoSingleton::Instance()->ControlToolVisable(visable);
    if (visable)
        ToolVisableTrueEvent.Invoke(true);
    else
        ToolVisableFalseEvent.Invoke(false);
}

void DebugToolMonoSingleton::ControlToolVisable(bool visable) {
    if (visable)
        ToolVisableTrueEvent.Invoke(true);
    else
        ToolVisableFalseEvent.Invoke(false);
}

// Listeners hear OnProdEvent before the object switches itself off.
void DebugToolCtrl::Start() {
    OnProdEvent.Invoke();
    sceneObject()->SetActive(false);
}

#endif  // GLIX_TESTER_TOOLS
