// Tester builds only. FishMachineLoginTmp: the developer log-in panel of a table: it hands on the table
// number and the player name its text widgets show, then asks for the log-in. LayerFinder lists the
// scene objects of a layer, from a root or from every root of the scene.
#pragma once

#ifdef GLIX_TESTER_TOOLS

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

class FishMachineLoginTmp : public platform::Component {
  public:
    platform::Ref<platform::Text> _machineNumberText;
    platform::Ref<platform::Text> _playerNameText;
    StringEvent _OnTable;
    StringEvent _OnName;
    Event<> _OnLogin;

    void Login();
};

class LayerFinder : public platform::Component {
  public:
    int32_t layer = 0;
    platform::Ref<platform::SceneObject> target;  // the root searched; every root of its scene when absent

    // The paths of the objects of `layer`, written to the developer log too.
    std::vector<std::string> GetObjectsInLayer();
    static std::vector<std::string> GetObjectsInLayer(platform::SceneObject* root, int32_t layer);
};

#endif
