// ChoiceSelectFinish: the end of a choice on a choice screen, shared by the choice titles' own finish
// classes: the first call since the object was created raises _OnFirstFinish, every later one _OnFinish.
// Called by the chosen button's effect end.
#pragma once

#include "foundation/core/Event.h"
#include "platform/core/Component.h"

namespace SlotModule {

class ChoiceSelectFinish : public platform::Component {
  public:
    bool First = true;
    Event<> _OnFirstFinish;
    Event<> _OnFinish;

    void SelectFreeGame() {
        if (First) {
            First = false;
            _OnFirstFinish.Invoke();
        } else {
            _OnFinish.Invoke();
        }
    }
};

}  // namespace SlotModule
