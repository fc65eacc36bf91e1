// VazoZezoZezovi_ButtonController: the five free-game kinds of the VazoZezoZezovi choice screen. Button i
// (0-based) stands for kind i + 1: its free games (ButtonIndexTimes[i], server path) and its wild.
//
// At creation it walks the direct children of its object: each child with a UI button is one choice
// button, its children 0 and 1 the background and the picture.
//
// The choice, by the machine's backend (without a machine in the scene: where the main-game result came
// from):
//   Server: the main-game result's first feature result gets ButtonIndexTimes[n] free games as free game
//           1; kind n + 1 is stored; _CallAPI(n + 1) (the scene hands it to the spin request as
//           "selectType"); _OnFinish.
//   Dll:    CallDll(n): the local engine answers the free games and the feature; kind n + 1 is stored;
//           _OnFinish.
//   Clinet: only the buttons' triggers.
// One choice until Idle(): a click or an automatic pick after the choice is ignored.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "slot/core/BackendType.h"

namespace SlotModule {

class VazoZezoZezovi_ButtonController : public platform::Component {
  public:
    // ---- scene data ----
    std::vector<int32_t> ButtonIndexTimes;
    IntEvent _CallAPI;
    Event<> _OnFinish;

    // ---- built at creation; index i is button i ----
    std::vector<platform::Ref<platform::SceneObject>> _Button, _Background, _Image;
    std::vector<platform::Ref<platform::Button>> _ButtonClick;

    // ---- operations ----
    void ClickButton(platform::Button* b, int32_t Number);
    void ClickButtonListener(int32_t Number);
    void CallDll(int32_t Number);
    void Idle();
    void AutoSelect();
    bool Chosen() const { return chosen_; }

  protected:
    void Awake() override;

  private:
    bool chosen_ = false;
};

}  // namespace SlotModule
