/*
 * Checks incoming numbers and texts against configured targets and ranges and answers through
 * events; the methods return nothing. The number checks go through Target(), so target and offset
 * are combined in one place. CheckCondition works on the list of ranges instead, which
 * ChangeConvertCondition can edit while the scene runs. Both abbreviating methods end in
 * Abbreviate and differ in whether M may be used.
 */
#include "foundation/effects/DigitalConverter.h"

#include <exception>

#include "foundation/core/Debug.h"
#include "platform/text/NumberFormat.h"

double SpecificDigitalConverter::Target() const {
    // The sum is rounded to float before it is widened, so equality is exact against that float: a
    // target of 0.1f does not equal the double 0.1, while 0.5 matches.
    float t = _targetNumber + _targetNumberOffset;
    return static_cast<double>(t);
}

void SpecificDigitalConverter::CheckNumberEqualTargetNumber(double x) {
    if (x == Target()) {
        _comfirmNumber.Invoke(_targetString);
    } else {
        _notComfirmNumber.Invoke(x);
    }
}

void SpecificDigitalConverter::CheckLessTargetNumber(int32_t x) {
    // Strictly less: for a target of 10, 9 raises the event, while 10 and 11 raise nothing, not
    // even _notComfirmNumber.
    if (Target() > static_cast<double>(x)) _comfirmNumber.Invoke(_targetString);
}

void SpecificDigitalConverter::CheckStringIsTargetString(const std::string& s) {
    if (s == _checkString) {
        _comfirmString.Invoke(_targetString);
    } else {
        _notComfirmString.Invoke(s);
    }
}

void SpecificDigitalConverter::CheckStringIsEmpty(const std::string& s) {
    if (s.empty()) {
        _comfirmString.Invoke(_targetString);
    } else {
        _notComfirmString.Invoke(s);
    }
}

void SpecificDigitalConverter::CheckCondition(double x) {
    // A listener may change the ranges: each range is read by its position when its turn comes.
    for (size_t i = 0; i < _convertConditions.size(); ++i) {
        const ConvertCondition& c = _convertConditions[i];
        bool match = false;
        // IgnoreMin is tested first, so with both flags set only x < Max counts. One-sided ranges
        // exclude their bound and two-sided ones include both: with Max 10, x = 10 fails under
        // IgnoreMin but matches 0 to 10. There is no early exit, so overlapping ranges each raise
        // their event.
        if (c.IgnoreMin) {
            match = x < c.Max;
        } else if (c.IgnoreMax) {
            match = x > c.Min;
        } else {
            match = c.Min <= x && x <= c.Max;
        }
        if (match) {
            // The event is copied because a listener may replace the list and destroy the original
            // during the call; `c` is not read afterwards.
            DoubleEvent layout = c.OnLayout;
            layout.Invoke(x);
        }
    }
}

void SpecificDigitalConverter::ChangeConvertCondition(int32_t index, const ConvertCondition& c) {
    if (index < 0 || static_cast<size_t>(index) >= _convertConditions.size()) return;
    ConvertCondition& target = _convertConditions[static_cast<size_t>(index)];
    target.IgnoreMax = c.IgnoreMax;
    target.IgnoreMin = c.IgnoreMin;
    target.Max = c.Max;
    target.Min = c.Min;
}

void SpecificDigitalConverter::ConvertAbbreviateNumber(double x) {
    Abbreviate(x, true);
}

void SpecificDigitalConverter::ConvertAbbreviateNumberSetOnlyK(double x) {
    Abbreviate(x, false);
}

void SpecificDigitalConverter::Abbreviate(double x, bool withMega) {
    std::string text;
    try {
        // The size is tested on the signed value before rounding, so -5000 reaches the last branch
        // and gets no suffix. Without M, 2,500,000 is formatted as 2500 with K.
        if (withMega && x >= 1000000.0) {
            text = platform::ToString(x / 1000000.0, _abbreviateFormat) + "M";
        } else if (x >= 1000.0) {
            text = platform::ToString(x / 1000.0, _abbreviateFormat) + "K";
        } else {
            text = platform::ToString(x, _abbreviateFormat);
        }
    } catch (const std::exception& e) {
        // A format the scene set wrongly shows nothing rather than failing the caller.
        Debug::LogError(std::string("SpecificDigitalConverter: ") + e.what());
        return;
    }
    // Raised outside the try block, so an exception from a listener is not taken for a format
    // error.
    _OnAbbreviateNumber.Invoke(text);
}
