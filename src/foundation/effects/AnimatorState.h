// AnimatorState: lets a scene react to the states of an animation state machine without code. The states
// of the machine carry AnimatorInfoState, whose messages this component turns into the events of its
// table (see AnimatorStateEventTable).
#pragma once

#include "foundation/effects/AnimatorStateEventTable.h"

class AnimatorState : public AnimatorStateEventTable {};
