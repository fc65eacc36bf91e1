/*
 * Turns activity data into events that show or hide a mark and feed its count-down, and passes
 * activity texts through the hub's placeholder table.
 */
#include "hall/MechActivityItem.h"

#include <algorithm>
#include <limits>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/AnswerValueHeld.h"
#include "hall/MechActivityProxy.h"

void MechActivityItem::mechremaining(int64_t value) {
    _mechremaining = value;
    _timerObjectEvent.Invoke(value > 0);
    // The count-down widgets take seconds in 32 bits; a longer time shows as the longest they hold.
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    // The lower bound keeps negative values within 32 bits too: -3000000000 becomes -2147483647.
    // The field _mechremaining keeps the full value.
    _mechremainingEvent.Invoke(AnswerValueHeld<int32_t>(std::max(value, -kMax)));
}

void MechActivityItem::SetMechData(const platform::Json& mechInfo) {
    const std::string type =
        mechInfo.is_object() ? AnswerValue::Read<std::string>(mechInfo, "type").value_or("") : std::string();
    const int64_t remaining = mechInfo.is_object() ? AnswerValue::Read<int64_t>(mechInfo, "remaining").value_or(0) : 0;
    if (type == mechType()) {
        _ObjectTrue.Invoke();
        mechremaining(remaining);
    } else {
        _ObjectFalse.Invoke();
    }
}

// Another type is ignored here, whereas SetMechData and SetMechActive raise _ObjectFalse for it.
void MechActivityItem::SetMechStart(const std::string& type, int64_t remaining) {
    if (type != mechType()) return;
    _ObjectTrue.Invoke();
    mechremaining(remaining);
}

// Compares the enum's number and leaves the remaining seconds as they were.
void MechActivityItem::SetMechActive(int32_t type) {
    if (type == static_cast<int32_t>(_MechTypeEnum))
        _ObjectTrue.Invoke();
    else
        _ObjectFalse.Invoke();
}

void MechActivityLanguageConverter::Convert(const std::string& text) {
    // Without the hub the text goes out unchanged.
    _OnText.Invoke(MechActivityProxy::IsExist() ? MechActivityProxy::Instance()->ConvertLanguageUse(text) : text);
}
