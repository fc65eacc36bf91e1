// SelectFinish: the end of a choice on the DEDIDAZU choice screen: the first choice since the object was
// created raises _OnFirstFinish, every later one _OnFinish. Called by the chosen button's effect end
// (ChoiceSelectFinish).
#pragma once

#include "titles/choice_rows/dedidazu/ChoiceSelectFinish.h"

namespace SlotModule {

class SelectFinish : public ChoiceSelectFinish {};

}  // namespace SlotModule
