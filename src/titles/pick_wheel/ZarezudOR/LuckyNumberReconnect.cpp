/*
 * Walks the last roll's JSON down to the wheel bonus record and raises up to three events in
 * order: the numbers, the paid flag, the panel state. The numbers read first decide whether the
 * last event can fire. A missing number list or flag leaves out its event.
 */
#include "titles/pick_wheel/ZarezudOR/LuckyNumberReconnect.h"

#include <algorithm>

#include "slot/core/ReelTool.h"

namespace {

// A JSON null counts as absent, as does any key looked up in a non-object.
const platform::Json* LuckyNumberMember(const platform::Json& obj, const char* key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return nullptr;
    return &*it;
}

}  // namespace

void LuckyNumberReconnect::InitState(const platform::Json& lastRoll) {
    const platform::Json* record = LuckyNumberMember(lastRoll, "symbolRecord");
    const platform::Json* bg = record ? LuckyNumberMember(*record, "bg") : nullptr;
    if (!bg || !bg->is_object()) return;
    std::vector<int32_t> numbers;
    if (const platform::Json* inner = LuckyNumberMember(*bg, "innerResult"); inner && inner->is_array()) {
        for (const auto& n : *inner) {
            auto v = DimensionalArrayTool::ToInt32(n);
            // One entry that doesn't convert drops the whole list, so part of a roll isn't shown.
            if (!v) {
                numbers.clear();
                break;
            }
            numbers.push_back(*v);
        }
        const bool rolled =
            !numbers.empty() && std::all_of(numbers.begin(), numbers.end(), [](int32_t v) { return v >= 0; });
        if (rolled) {
            _OnReconnect.Invoke(numbers);
        } else {
            numbers.clear();
        }
    }
    const platform::Json* flag = LuckyNumberMember(*bg, "innerFlag");
    if (!flag) return;
    const bool paid = DimensionalArrayTool::ToInt32(*flag).value_or(0) == 1;
    _OnInnerPaid.Invoke(paid);
    // A paid flag without usable numbers raises no panel state; [5, 2, 5] with flag 1 raises 0.
    if (paid && !numbers.empty()) {
        const bool same = std::all_of(numbers.begin(), numbers.end(), [&](int32_t v) { return v == numbers[0]; });
        _OnLeftPanelState.Invoke(same ? 1 : 0);
    }
}
