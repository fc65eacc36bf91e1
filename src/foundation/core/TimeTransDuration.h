// TimeTransDuration: how long ago a time stamp was, as the Chinese text the social screens show
// ("3分前", "2天前"), raised through _OnSetTime. A stamp in the future gives an empty text.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class TimeTransDuration : public platform::Component {
  public:
    StringEvent _OnSetTime;

    // `lastTimeStamp` in Unix seconds.
    void GetDiffTime(int64_t lastTimeStamp);
    // The same number as decimal text; an empty text raises an empty text, a text that is no integer
    // throws platform::FormatException.
    void GetDiffTime(const std::string& date);
};
