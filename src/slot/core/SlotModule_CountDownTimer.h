// SlotModule::CountDownTimer: the count-down timer text of the app foundation, placed in slot scenes
// under the slot namespace; it adds nothing.
#pragma once

#include "foundation/core/CountDownTimerManager.h"

namespace SlotModule {

class CountDownTimer : public CountDownTimerManager {};

}  // namespace SlotModule
