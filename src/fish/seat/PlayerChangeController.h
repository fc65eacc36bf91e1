// PlayerChangeController: the developer switch between several seats held by one player: its main
// button shows only when the player holds more than one seat, and its list offers every other one.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

namespace platform {
class SceneObject;
}

class PlayerChangeController : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> _mainButton, _listPanel;
    std::vector<platform::Ref<platform::SceneObject>> _listChangeButton;  // one per seat index
    IntEvent _OnClickEvent;

    void Init();
    void OpenButtonList();
#ifdef GLIX_TESTER_TOOLS
    void TmpAddPlayerForts();
#endif
    void ChangeClick(int32_t index) {
        _OnClickEvent.Invoke(index);
    }
};
