// NumeralDisplay: shows a whole number, shortened with the unit letters K (thousands), M (millions) and G
// (billions) when it is large and the unit is allowed: with a digit-grouping _format and only _kilo,
// 9,999 shows "9,999", 12,345 "12K" and 1,234,567 "1,234K". Values are 64-bit: money shown here never
// passes through 32 bits, and fractions are cut toward zero.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class NumeralDisplay : public platform::Component {
  public:
    // ---- fields ----
    std::string _format;     // composite format of a plain number, with the placeholder {0}
    bool _kilo = false;      // allow K
    bool _mega = false;      // allow M
    bool _giga = false;      // allow G
    Event<> _OnShowTimer;    // not raised by this component
    StringEvent _OnDisplay;  // the text to show

    // ---- showing ----
    void DisPlay(int64_t n);
    void DisPlay(int32_t n) { DisPlay(static_cast<int64_t>(n)); }
    // A text that is not a decimal whole number shows nothing.
    void DisPlay(const std::string& n);
    // Cut toward zero; a value that is not finite or does not fit 64 bits shows nothing.
    void DisPlay(double n);
    void DisPlay(float n) { DisPlay(static_cast<double>(n)); }

    // The unit form of a number.
    std::string DisPlayNumber(int64_t n) const;

  private:
    // n in _format; a format that does not fit gives the plain digits.
    std::string Plain(int64_t n) const;
};
