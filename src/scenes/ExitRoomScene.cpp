/*
 * Registers a scene whose builder makes three root objects: the state services, a canvas with the
 * window manager, and the object that carries the error service. Registering runs none of this;
 * the builder runs later, when the scene is asked for.
 */
#include "scenes/ExitRoomScene.h"

#include "content/ExitProxy.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/DialogTemplates.h"
#include "scenes/StateServices.h"

namespace scenes {

namespace {

void BuildExitRoom(platform::Scene& scene) {
    (void)scene;
    platform::SceneObject* services = platform::SceneObject::Create("StateServices");
    BuildStateServices(*services);

    platform::SceneObject* canvas = platform::SceneObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
    platform::EnsureRectTransform(*canvas);
    BuildWindowManager(*canvas->CreateChild(kWindowManager));

    platform::SceneObject* exit = platform::SceneObject::Create("ExitProxy");
    auto* proxy = exit->AddComponent<ExitProxy>();
    // The proxy listens to its own message event, so raising the event runs ReceiveToLeave on the
    // same component.
    proxy->_OnMessage.AddPersistentListener(proxy, &ExitProxy::ReceiveToLeave);
}

}  // namespace

void RegisterExitRoomScene() {
    RegisterDialogTemplates();
    platform::SceneRegistry::Register(kExitRoom, BuildExitRoom);
}

}  // namespace scenes
