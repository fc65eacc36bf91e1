// RewardJson: the reads that the lobby's wheels and timed bonuses share over SafeJsonRead. Their records
// default to 0 and "", so a key that is absent, null or not a number reads as 0 here (SafeJsonRead reads
// it as -1), and a text of a list is its decimal form when the server sent a number.
#pragma once

#include <string>
#include <string_view>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/SafeJsonRead.h"
#include "platform/data/Json.h"

namespace RewardJson {

// The number under `key`; 0 when absent, null or not convertible.
template <class T>
T Number(const platform::Json& dic, std::string_view key) {
    if (!SafeJsonRead::HasValue(dic, key)) return T(0);
    return AnswerValue::Of<T>(*dic.find(key)).value_or(T(0));
}

// A value of a list as text: texts as they are, numbers in their decimal form, anything else "".
inline std::string Text(const platform::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return AnswerValueNumberText(value);
    return {};
}

}  // namespace RewardJson
