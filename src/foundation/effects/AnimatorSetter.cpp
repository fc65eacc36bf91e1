/*
 * Text and fractions are both turned into an int32_t and handed to the integer overload, which
 * alone touches the machine.
 */
#include "foundation/effects/AnimatorSetter.h"

#include <cmath>
#include <limits>

#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimatorTextValues.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Numbers.h"

void AnimatorSetter::SetValue(int32_t value) {
    if (_animator) _animator->SetInteger(eventName, value);
}

void AnimatorSetter::SetValue(const std::string& text) {
    int32_t value = 0;
    if (ReadAnimatorWholeNumber(text, "AnimatorSetter", value)) SetValue(value);
}

void AnimatorSetter::SetValue(double value) {
    // Rounding comes before the range check: 2147483647.4 becomes 2147483647 and passes, while
    // 2147483647.5 becomes 2147483648 and is refused.
    double rounded = platform::RoundHalfEven(value);
    // Beyond the 32-bit range (or not a number) the conversion has no value to give.
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<int32_t>::min() ||
        rounded > std::numeric_limits<int32_t>::max()) {
        // Logs the value as given, before rounding.
        Debug::LogErrorFormat("AnimatorSetter: {0} is outside the 32-bit range", value);
        return;
    }
    SetValue(AnswerValueHeld<int32_t>(rounded));
}
