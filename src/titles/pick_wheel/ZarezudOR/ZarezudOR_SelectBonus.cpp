/*
 * Runs the plate choice as one coroutine: it waits for a plate index set from outside, has
 * PlateKeys lay out the names, hands them to the fetchers, reports the touched key and raises the
 * stop event after a pause. The touch does not decide the outcome: the bonus number comes from the
 * response, and only its place follows the touch. The prize check at the end is a separate,
 * synchronous step that works on the shared response itself.
 */
#include "titles/pick_wheel/ZarezudOR/ZarezudOR_SelectBonus.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/core/Time.h"
#include "titles/pick_wheel/ZarezudOR/ZarezudOR_ChoiceSymbolPlayer.h"

// With table ids 5, 6, 7, bonusNo 6, four plates and plate 2 touched, plate 2 gets the key of 6,
// plate 0 that of 5, plate 1 skips 6 and gets that of 7, and plate 3 stays "". An id the table
// does not hold leaves the touched plate empty.
std::vector<std::string> ZarezudOR_SelectBonus::PlateKeys(const std::vector<IdAndMultiLanguageKey>& table,
                                                          int32_t bonusNo, size_t plates, size_t touched) {
    std::vector<std::string> keys(plates);
    auto won = std::find_if(table.begin(), table.end(), [&](const auto& r) { return r.Id == bonusNo; });
    if (touched < plates && won != table.end()) keys[touched] = won->MultiLanguageKey;
    size_t next = 0;
    for (size_t plate = 0; plate < plates; ++plate) {
        if (plate == touched) continue;
        while (next < table.size() && table.begin() + static_cast<std::ptrdiff_t>(next) == won) ++next;
        if (next >= table.size()) break;
        keys[plate] = table[next++].MultiLanguageKey;
    }
    return keys;
}

void ZarezudOR_SelectBonus::Play(const Response& response) {
    if (!response) return;
    if (routine_.isRunning()) StopCoroutine(routine_);
    routine_ = StartCoroutine(PlayRoutine(response));
}

platform::Routine ZarezudOR_SelectBonus::PlayRoutine(Response response) {
    _OnStart.Invoke(response);
    // The reset follows _OnStart, so an index set by a start listener is dropped and only a later
    // touch ends the wait.
    _selectIndex = -1;
    int32_t bonusNo = 0;
    const int32_t at = response->FeatureGameResultIndex;
    if (at >= 0 && static_cast<size_t>(at) < response->FeatureGameResult.size())
        bonusNo = response->FeatureGameResult[static_cast<size_t>(at)].FeatureGameNo;
    const double until = platform::Time::time() + _waitLimit;
    co_await platform::WaitUntil{[this, until] { return _selectIndex >= 0 || platform::Time::time() >= until; }};
    // A timeout leaves -1 here; that and an index past the plates both become plate 0.
    if (_selectIndex < 0 || static_cast<size_t>(_selectIndex) >= _multiLanguageFetchers.size()) _selectIndex = 0;
    const auto keys =
        PlateKeys(_idAndMultiLanguageKeys, bonusNo, _multiLanguageFetchers.size(), static_cast<size_t>(_selectIndex));
    for (size_t plate = 0; plate < keys.size(); ++plate)
        if (!keys[plate].empty() && _multiLanguageFetchers[plate]) _multiLanguageFetchers[plate]->Fetch(keys[plate]);
    _OnSelectedMultiKey.Invoke(static_cast<size_t>(_selectIndex) < keys.size() ? keys[static_cast<size_t>(_selectIndex)]
                                                                               : std::string());
    co_await platform::WaitForSeconds{_waitEndTime};
    // Cleared before _OnStop, so a listener that calls Play again does not stop the routine that
    // is still executing.
    routine_ = {};
    _OnStop.Invoke(response);
}

// Both events are raised even for a null response.
void ZarezudOR_FeatureSpPrizeCheck::Check(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response) {
    _OnStart.Invoke(response);
    if (response) {
        const int32_t at = response->FeatureGameResultIndex;
        if (at >= 0 && static_cast<size_t>(at) < response->FeatureGameResult.size()) {
            const double prize = ZarezudOR_ChoiceSymbolPlayer::InstantPrize(
                response->FeatureGameResult[static_cast<size_t>(at)], response->Bet);
            if (prize > 0) AnswerValue::Add<double>(response->CurrentScore, prize, "a round's win");
        }
    }
    _OnStop.Invoke(response);
}
