// LuckyNumberReconnect: restores the inner part of ZarezudOR's wheel bonus from the machine's last roll
// ("symbolRecord"."bg": "innerResult", the inner numbers, negative while not rolled; "innerFlag", 1 when
// the inner part has been played).
#pragma once

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/data/Json.h"

class LuckyNumberReconnect : public platform::Component {
  public:
    BoolEvent _OnInnerPaid;
    IntArrEvent _OnReconnect;    // the inner numbers to show
    IntEvent _OnLeftPanelState;  // 1 when the three numbers are equal

    void InitState(const platform::Json& lastRoll);
};
