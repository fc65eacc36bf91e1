#include "scenes/Scenes.h"

#include "scenes/DialogTemplates.h"
#include "scenes/ExitRoomScene.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/StateServices.h"

namespace scenes {

void RegisterAll() {
    RegisterDialogTemplates();
    RegisterRpcRequesters();
    RegisterStateServices();
    RegisterExitRoomScene();
    RegisterStartScenes();
}

}  // namespace scenes
