/*
 * Keeps the last answer in _chooseResult and reads the reveals and totals from it, so SetResult
 * has to run first. SetIndex feeds both _index, which Show uses, and _usedIndex, which ShowAll
 * skips over and then clears. The reconnect component works apart from this and only raises the
 * indices of earlier picks.
 */
#include "titles/pick_wheel/ZoruZurirev/ZoruZurirev_BonusGameController.h"

#include <algorithm>
#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "slot/core/ReelTool.h"

void ZoruZurirev_BonusGameController::SetIndex(int32_t index) {
    _index = index;
    _usedIndex.push_back(index);
}

void ZoruZurirev_BonusGameController::SetResult(const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& response) {
    // A null response keeps the previous result and raises no event.
    if (!response) return;
    _chooseResult = response->BonusChooseData;
    _OnSettedResult.Invoke(_chooseResult.Result);
}

void ZoruZurirev_BonusGameController::Show() {
    if (_index < 0 || static_cast<size_t>(_index) >= _items.size()) {
        Debug::LogError("ZoruZurirev_BonusGameController: no picked item " + std::to_string(_index));
        return;
    }
    if (auto& item = _items[static_cast<size_t>(_index)]) item->Show(_chooseResult);
    if (_chooseResult.Win >= 1 && _chooseResult.Result <= 9) _OnPrize.Invoke(static_cast<double>(_chooseResult.Win));
}

void ZoruZurirev_BonusGameController::ShowAll(bool nextStage) {
    const std::vector<int32_t> ids = _chooseResult.RemainId.value_or(std::vector<int32_t>{});
    const std::vector<int64_t> wins = _chooseResult.RemainWin.value_or(std::vector<int64_t>{});
    size_t k = 0;
    // i walks the board while k walks the answer's lists. With five items and picks 1 and 3,
    // entries 0, 1 and 2 go to items 0, 2 and 4.
    for (size_t i = 0; i < _items.size(); ++i) {
        if (std::find(_usedIndex.begin(), _usedIndex.end(), static_cast<int32_t>(i)) != _usedIndex.end()) continue;
        if (k >= ids.size() || k >= wins.size()) {
            Debug::LogError("ZoruZurirev_BonusGameController: the result lists fewer remaining items than the board");
            break;
        }
        ChooseResult r;
        r.Win = wins[k];
        r.Result = ids[k];
        if (auto& item = _items[i]) nextStage ? item->ShowNext(r) : item->ShowNotSelect(r);
        ++k;
    }
    // Reached after a short list too, as the loop breaks instead of returning.
    _usedIndex.clear();
}

void ZoruZurirev_BonusGameController::GetTotalPrize() {
    // summed as money is shown: a fraction, so that prizes near the 64-bit ends cannot overflow the sum
    double sum = 0;
    for (int64_t w : _chooseResult.RemainWin.value_or(std::vector<int64_t>{}))
        AnswerValue::Add<double>(sum, static_cast<double>(w), "a round's win");
    _OnPrize.Invoke(sum);
}

void ZoruZurirev_BonusGameController::GetTotalGreenDuck() {
    const std::vector<int32_t> ids = _chooseResult.RemainId.value_or(std::vector<int32_t>{});
    if (const std::optional<int32_t> green =
            AnswerValue::Fit<int32_t>(std::count_if(ids.begin(), ids.end(), IsGreenDuck)))
        _OnTotalGreenDuck.Invoke(*green);
}

void ZoruZurirev_BonusGameReconnect::InitItems(const platform::Json& lastRoll) {
    // Gives null for a missing, null or non-object level, so the nested calls below need just one
    // check at the end.
    auto member = [](const platform::Json* obj, const char* key) -> const platform::Json* {
        if (!obj || !obj->is_object()) return nullptr;
        auto it = obj->find(key);
        return it == obj->end() || it->is_null() ? nullptr : &*it;
    };
    const platform::Json* list = member(member(member(&lastRoll, "symbolRecord"), "bg"), "selectedItemList");
    if (!list || !list->is_array()) return;
    int32_t k = 0;
    for (const auto& v : *list) {
        // k also advances past unpicked items, so the event carries the position on the board.
        if (DimensionalArrayTool::ToInt32(v).value_or(0) == 1) _OnItemIndex.Invoke(k);
        ++k;
    }
}
