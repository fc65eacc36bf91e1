// SpecificDigitalConverter: compares numbers and texts with set targets, raises layout events for numeric
// ranges and abbreviates numbers with K and M. Its settings are scene data; it keeps no other state.
//
// Every number check compares with t = _targetNumber + _targetNumberOffset, a single-precision sum
// compared in double precision. The abbreviations format with _abbreviateFormat in the player's culture:
// with "N0", 1500 gives "2K" and 999,999 gives "1,000K" (rounded half away from zero, grouped).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/effects/ConvertCondition.h"
#include "platform/core/Component.h"

class SpecificDigitalConverter : public platform::Component {
  public:
    // ---- fields ----
    std::vector<ConvertCondition> _convertConditions;
    float _targetNumberOffset = 0.0f;
    float _targetNumber = 0.0f;
    std::string _checkString;
    std::string _targetString;  // handed on when a check succeeds
    std::string _abbreviateFormat = "N0";
    StringEvent _comfirmNumber;
    DoubleEvent _notComfirmNumber;
    StringEvent _comfirmString;
    StringEvent _notComfirmString;
    StringEvent _OnAbbreviateNumber;

    // ---- settings ----
    const std::vector<ConvertCondition>& ConvertConditions() const { return _convertConditions; }
    void ConvertConditions(std::vector<ConvertCondition> value) { _convertConditions = std::move(value); }
    void SetTargetNumber(int32_t value) { _targetNumber = static_cast<float>(value); }
    void SetTargetNumber(float value) { _targetNumber = value; }

    // ---- checks ----
    void CheckNumberEqualTargetNumber(int32_t x) { CheckNumberEqualTargetNumber(static_cast<double>(x)); }
    void CheckNumberEqualTargetNumber(double x);
    // Compares with the target number too, not with 0.
    void CheckNumberIsZero(int32_t x) { CheckNumberEqualTargetNumber(static_cast<double>(x)); }
    void CheckNumberIsZero(double x) { CheckNumberEqualTargetNumber(x); }
    void CheckLessTargetNumber(int32_t x);
    void CheckStringIsTargetString(const std::string& s);
    void CheckStringIsEmpty(const std::string& s);

    // ---- ranges ----
    void CheckCondition(int32_t x) { CheckCondition(static_cast<double>(x)); }
    void CheckCondition(float x) { CheckCondition(static_cast<double>(x)); }
    void CheckCondition(double x);
    // Copies the bounds and flags of `c` into the range at `index` (its event stays); nothing outside.
    void ChangeConvertCondition(int32_t index, const ConvertCondition& c);

    // ---- abbreviations ----
    void ConvertAbbreviateNumber(int32_t x) { ConvertAbbreviateNumber(static_cast<double>(x)); }
    void ConvertAbbreviateNumber(float x) { ConvertAbbreviateNumber(static_cast<double>(x)); }
    void ConvertAbbreviateNumber(double x);
    void ConvertAbbreviateNumberOnlyK(int32_t x) { ConvertAbbreviateNumberSetOnlyK(static_cast<double>(x)); }
    void ConvertAbbreviateNumberSetOnlyK(double x);

  private:
    double Target() const;
    void Abbreviate(double x, bool withMega);
};
