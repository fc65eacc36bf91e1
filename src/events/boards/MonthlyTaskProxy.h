// MonthlyTaskProxy: the monthly task service; a finished task lights its icon.
#pragma once

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"

class MonthlyTaskProxy : public MonoSingleton<MonthlyTaskProxy> {
  public:
    BoolEvent _OnTaskFinished;  // true: a task can be collected

    void MonthlyIconTip(bool check) { _OnTaskFinished.Invoke(check); }
};
