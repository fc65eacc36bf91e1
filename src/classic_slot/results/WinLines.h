// The lights of the older layer's pay lines. A line object that is shown switches its lights on and, with
// a WinLineManager, registers there, so that all winning lines can later be flashed or switched off
// together; a line object that is hidden switches its lights off.
#pragma once

#include <vector>

#include "classic_slot/core/Linelegacy.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class SceneObject;
}

// The slot core has line lights of its own under the same names: the older layer's are in Classic.
namespace Classic {

class WinLineManager;

class LineLightController : public platform::Component {
  public:
    std::vector<platform::Ref<platform::SceneObject>> _lights;  // each with an animation state machine
    platform::Ref<WinLineManager> _winLineManager;

    void LightSwitch(bool on);
    void PlayLightAnimation();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

class WinLineManager : public platform::Component {
  public:
    std::vector<platform::Ref<Linelegacy>> _winLines;

    void AddWinLineInList(Linelegacy* line) { _winLines.emplace_back(line); }
    void PlayWinLineFlashAnimtion();
    void CloseAllLineLight();
};

}  // namespace Classic
