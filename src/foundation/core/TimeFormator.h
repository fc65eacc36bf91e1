// TimeFormator: turns a number of seconds into clock-style remaining time ("1:01:01:01", "01:02:05",
// "01") and raises _OnFormatEvent with it. The scene chooses the largest unit shown (_Type) and whether
// only the largest unit or the seconds appear.
#pragma once

#include <cstdint>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

enum class TimeFormatorType {
    TransformToBeginDay = 0,
    TransformToBeginHour = 1,
    TransformToBeginMinute = 2,
    TransformToSecond = 3,
};

class TimeFormator : public platform::Component {
  public:
    // ---- scene data ----
    TimeFormatorType _Type = TimeFormatorType::TransformToSecond;
    bool _OnlyLargestUnit = false;
    bool _OnlyLargestUnitDay = false;
    bool _OnlyLargestUnitHour = false;
    bool _OnShowSecond = true;
    StringEvent _OnFormatEvent;

    // ---- formatting ----
    // Formats `time` seconds and raises _OnFormatEvent with the text. With days first and only the
    // largest unit, the text is the text table's "time.days" filled with the days.
    void Formator(int64_t time);
    // The same, as the write-only property scenes bind to.
    void Int(int32_t time) { Formator(time); }
};
