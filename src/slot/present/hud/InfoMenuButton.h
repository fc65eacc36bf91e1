// InfoMenuButton: the slot screen's information menu. It opens the messenger and the FAQ (with the
// player's language appended) from the address table, and slides its menu up or down; the menu flips
// between open and closed at the end of each slide, and a switch while it slides is ignored.
//
//   OpenFAQ with language "en" raises OpenFAQ("<FAQ address>&lang=en")
#pragma once

#include <memory>
#include <string>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "net/http/WebAddressPathParameter.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class SceneObject;
}

class InfoMenuButton : public platform::Component {
  public:
    std::shared_ptr<const ::WebAddressPathParameter> WebAddressPathParameter;
    platform::Ref<platform::SceneObject> InfoMenuObject;
    float ShiftDuration = 0.2f;
    Event<> _OpenInfoMenu;
    Event<> _CloseInfoMenu;
    StringEvent OpenFAQEvent;  // the FAQ's address in the player's language

    void OpenFaceBookMessager();
    void OpenFAQ();
    void Select() { _OpenInfoMenu.Invoke(); }
    void DeSelect() { _CloseInfoMenu.Invoke(); }
    void SwitchActive();
    void PlayShift(float shift);
    bool OnMoving() const { return _OnMoving; }
    bool OnSelect() const { return _OnSelect; }

  private:
    platform::Routine Shift(float shift);
    bool _OnMoving = false;
    bool _OnSelect = false;
};
