/*
 * Splits a last-roll record into the events that bring the bonus back to where it stood. InitState
 * first settles how play resumes, by a fresh start, the shown round or a request, and then, unless
 * it starts afresh, hands out the two lists. The helpers treat null like an absent key, so partial
 * records need no special paths.
 */
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovReconnect.h"

#include "slot/core/ReelTool.h"

namespace {

const platform::Json* ZuzuvoReconnectMember(const platform::Json& obj, const char* key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return nullptr;
    return &*it;
}

// A present list as whole numbers; empty when absent, null or not a list of 32-bit numbers.
std::vector<int32_t> ZuzuvoReconnectList(const platform::Json* obj, const char* key) {
    std::vector<int32_t> out;
    const platform::Json* v = obj ? ZuzuvoReconnectMember(*obj, key) : nullptr;
    if (!v || !v->is_array()) return out;
    for (const auto& item : *v) {
        auto n = DimensionalArrayTool::ToInt32(item);
        // One unusable item empties the whole list: with [4, "x"] the result is empty, not [4].
        if (!n) return {};
        out.push_back(*n);
    }
    return out;
}

}  // namespace

void ZuzuvoZidovReconnect::InitState(const platform::Json& lastRoll) {
    const platform::Json* bg = ZuzuvoReconnectMember(lastRoll, "bg_script");
    if (!bg) {
        _OnInit.Invoke();
        return;
    }
    platform::Json round = platform::Json::object();
    // Only this key is copied, which gives the text the same outer shape as a step's answer.
    round["bg_script"] = *bg;
    const std::string roundText = round.dump();
    const platform::Json* record = ZuzuvoReconnectMember(lastRoll, "symbolRecord");
    const platform::Json* bgRecord = record ? ZuzuvoReconnectMember(*record, "bg") : nullptr;
    const std::vector<int32_t> selected = ZuzuvoReconnectList(bgRecord, "selectedItemList");
    const std::vector<int32_t> items = ZuzuvoReconnectList(bgRecord, "item");
    // a missing result reads −1: a new step is asked for
    int32_t result = -1;
    if (const platform::Json* bg3 = ZuzuvoReconnectMember(*bg, "bg3")) {
        if (const platform::Json* r = ZuzuvoReconnectMember(*bg3, "result"))
            result = DimensionalArrayTool::ToInt32(*r).value_or(-1);
    }
    if (result == 255) {
        _OnRoundData.Invoke(roundText);
    } else {
        _OnCallRound.Invoke();
    }
    // Both lists are sent even when empty, and only after the round event, so listeners of that
    // event run before the lists arrive.
    _OnSelectedItemList.Invoke(selected);
    _OnItem.Invoke(items);
}
