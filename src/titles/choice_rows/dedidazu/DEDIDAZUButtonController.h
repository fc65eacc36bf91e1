// DEDIDAZUButtonController: the five buttons of the DEDIDAZU choice screen and the choice itself. Button
// i (0-based) stands for free game i + 1: its spins (ButtonIndexTimes[i], server path) and its wild.
//
// At creation it walks the direct children of its object: each child with a UI button is one choice
// button, its children 0, 1 and 2 the background, picture and number. A click of button i runs
// ClickButtonListener(i); AutoSelect draws one of five.
//
// The choice, by the machine's backend (without a machine in the scene: where the main-game result came
// from):
//   Server: the main-game result's first feature result gets ButtonIndexTimes[n] spins as free game 1;
//           the wild n + 1 is stored; _CallAPI(n + 1) (the scene hands it to the spin request); _OnFinish.
//   Dll:    CallDll(n): the local engine answers the spins and the feature; the wild is stored; _OnFinish.
//   Clinet: only the buttons' looks change.
// One choice until Idle(): a click or an automatic pick after the choice is ignored.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "slot/core/BackendType.h"

namespace platform {
class Sprite;
}

namespace SlotModule {

class DEDIDAZUButtonController : public platform::Component {
  public:
    using SpritePtr = std::shared_ptr<platform::Sprite>;

    // ---- scene data ----
    std::vector<int32_t> ButtonIndexTimes;
    SpritePtr _NormalBackGround;
    std::vector<SpritePtr> _NormalImage;
    std::vector<SpritePtr> _NormalkNumber;
    SpritePtr _BlackBackGround;
    std::vector<SpritePtr> _BlackImage;
    std::vector<SpritePtr> _BlackNumber;
    IntEvent _CallAPI;  // the choice number 1 .. 5 on the server path
    Event<> _OnFinish;  // the choice is settled

    // ---- built at creation; index i is button i ----
    std::vector<platform::Ref<platform::SceneObject>> _Button, _Background, _Image, _Number;
    std::vector<platform::Ref<platform::Button>> _ButtonClick;

    // ---- operations ----
    void ClickButtonListener(int32_t Number);
    void AutoSelect();
    void Idle();
    void CallDll(int32_t Number);
    void ClickButton(platform::Button* b, int32_t Number);
    // A choice was made and Idle() has not come since.
    bool Chosen() const { return chosen_; }

  protected:
    void Awake() override;

  private:
    bool chosen_ = false;
};

}  // namespace SlotModule
