// VazoZezoZezovi_SelectFinish: the end of a choice on the VazoZezoZezovi choice screen: the first call
// since the object was created raises _OnFirstFinish, every later one _OnFinish (ChoiceSelectFinish).
#pragma once

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "titles/choice_rows/dedidazu/ChoiceSelectFinish.h"

namespace SlotModule {

class VazoZezoZezovi_SelectFinish : public ChoiceSelectFinish {};

// VazoZezoZezovi_SelectGamePlayer: raises _OnStart when the component starts (the choice screen is up).
class VazoZezoZezovi_SelectGamePlayer : public platform::Component {
  public:
    Event<> _OnStart;

  protected:
    void Start() override { _OnStart.Invoke(); }
};

}  // namespace SlotModule
