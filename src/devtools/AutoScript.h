// A tester's keyboard and auto-spin of a slot scene: AutoScript raises a spin (Auto) while its switch is
// on, at every continuation step; KeyBoardController maps the Down Arrow to the spin button and the Up
// Arrow to the auto-spin switch; TestI18N shows one formatted translation. AutoScript's ClearAll empties
// the preference store and the credential store's tokens. Built into tester builds only.
#pragma once

#ifdef GLIX_TESTER_TOOLS

#include <memory>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class ButtonSwitcher;
namespace platform {
class Sprite;
class Text;
}  // namespace platform

class AutoScript : public platform::Component {
  public:
    std::shared_ptr<platform::Sprite> Pressed, Disabled;
    bool Spin = false;
    bool Button = false;
    platform::Ref<ButtonSwitcher> buttonSwitcher;
    platform::Ref<ButtonSwitcher> FreeSpinButtonSwitcher;
    Event<> Auto;

    void AutoSpinCheck();
    void AutoSpin();
    void SpinOnce();
    void ButtonImageSet(int mode);
    // Every record of the preference store, and the tokens of the credential store.
    static void ClearAll();

  private:
    bool SpinState() const;
};

class KeyBoardController : public platform::Component {
  public:
    platform::Ref<ButtonSwitcher> buttonSwitcher;
    platform::Ref<AutoScript> autoScript;

  protected:
    void Update() override;
};

class TestI18N : public platform::Component {
  public:
    platform::Ref<platform::Text> _text;
    void testShow();
};

#endif  // GLIX_TESTER_TOOLS
