// MessageCountDownManager: named cool-downs (between two chat messages, two requests of one kind). Each
// start stores the moment the cool-down ends, as 64-bit UTC Unix seconds, in the player's stored cool-down
// table (PlayerProxy::_CDTimeData), so that it survives scene changes and restarts; the reports tell the
// widgets how many seconds remain. An entry whose time has passed stays in the table and reports stopped.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class MessageCountDownManager : public platform::Component {
  public:
    // ---- fields ----
    int32_t _time = 180;    // the cool-down length in seconds when none is given
    IntEvent _OnCDTimeSet;  // the seconds left, while a cool-down runs
    Event<> _OnCDTimeStop;  // no cool-down runs

    // ---- starting ----
    void SetCountDownTime(const std::string& type) { SetCountDownTime(type, _time); }
    // Starts (or restarts from its full length) the cool-down `type` of `addTime` seconds.
    void SetCountDownTime(const std::string& type, int32_t addTime);

    // ---- reading ----
    // The seconds left; 0 for a name never started or a time passed.
    int32_t GetCountDownTimeInPrep(const std::string& type) const;
    // Report the seconds left through _OnCDTimeSet, or _OnCDTimeStop when none are.
    void GetCountDownTime(const std::string& type);
    void CheckCDTime(const std::string& type) { GetCountDownTime(type); }
};
