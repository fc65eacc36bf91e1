// TextRemainTime: shows a remaining time as its largest whole unit with the unit's translated text: it
// gives the text formatter on its object the unit's text as format, raises the unit's event with the
// number, then _OnTimeSet with the number as text (which the scene binds to the formatter).
#pragma once

#include <cstdint>
#include <string>

#include "foundation/assets/TextFormator.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class TextRemainTime : public platform::Component {
  public:
    // ---- scene data ----
    std::string _minIndex = "time0001";  // text-table keys of the units
    std::string _hourIndex = "time0002";
    std::string _dayIndex = "time0003";
    platform::Ref<TextFormator> _TextFormator;  // found on the same object when not set
    StringEvent _OnTimeSet;
    LongEvent _OnDayEvent;
    LongEvent _OnHourEvent;
    LongEvent _OnMinEvent;

    void SetRemainTime(int64_t sec);
    void SetRemainTime(int32_t sec) { SetRemainTime(static_cast<int64_t>(sec)); }

  protected:
    void Awake() override;
};
