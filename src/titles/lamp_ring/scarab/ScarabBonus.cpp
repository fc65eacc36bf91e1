/*
 * Runs a board of hidden items that are turned over one pick at a time. ScarabPayResultPlayer
 * walks through one answer as a coroutine and raises an event at each step; in the scene its
 * result event reaches UsedItem, which takes the type out of the stock, and the tap then calls
 * SetUsedIndex, which shows that type. That order matters because SetUsedIndex reads the type from
 * _currentResult. InitState replays earlier picks through the same stock, and ShowNotUsed deals
 * out what is left and resets the board.
 */
#include "titles/lamp_ring/scarab/ScarabBonus.h"

#include <algorithm>
#include <utility>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "slot/core/GameProxy.h"

namespace SlotModule {

namespace {

// The integers of a list; anything that is not an integer, or (logged) one beyond 32 bits, reads as 0.
std::vector<int32_t> ScarabInts(const platform::Json& object, const char* key) {
    std::vector<int32_t> out;
    auto it = object.find(key);
    if (it == object.end() || !it->is_array()) return out;
    for (const auto& v : *it) {
        const std::optional<int32_t> n = v.is_number() ? AnswerValue::Of<int32_t>(v) : std::optional<int32_t>(0);
        if (!n) Debug::LogError(std::string("Scarab: an entry of \"") + key + "\" is beyond 32 bits; read as 0");
        // An entry that reads as 0 still takes its place in the list, because InitState uses the
        // position in selectedItemList as the slot number.
        out.push_back(n.value_or(0));
    }
    return out;
}

bool ScarabHas(const platform::Json& object, const char* key) {
    if (!object.is_object()) return false;
    auto it = object.find(key);
    return it != object.end() && !it->is_null();
}

}  // namespace

// ---- ScarabController ----

void ScarabController::Start() {
    // Kept for the reset in ShowNotUsedRoutine, so this has to run before the first UsedItem; a
    // pick taken earlier would be missing from the refilled stock.
    _originData = _countAndTypes;
}

const char* ScarabController::RevealState(int32_t type) {
    switch (type) {
        case 0:
            return "ScarabSelectYellow";
        case 1:
            return "ScarabSelectRed";
        case 2:
            return "ScarabSelectBlue";
        default:
            return nullptr;
    }
}

void ScarabController::UsedItem(int32_t result) {
    _currentResult = result;
    // A type that is not in the stock changes no count but still becomes the current result.
    for (auto& entry : _countAndTypes)
        if (entry.ItemType == result) entry.Count -= 1;
}

void ScarabController::SetUsedIndex(int32_t itemIndex) {
    if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= _itemAnimators.size()) return;
    // Repeats are not filtered here; the scene's tap handler checks _usedIndexes before it calls.
    _usedIndexes.push_back(itemIndex);
    if (auto& a = _itemAnimators[static_cast<size_t>(itemIndex)]) {
        a->SetBool("Select", true);
        a->SetInteger("Index", _currentResult);
    }
    _OnResult.Invoke(_currentResult);
}

void ScarabController::WaitEnd() {
    for (auto& a : _itemAnimators)
        if (a) a->SetBool("Wait", false);
}

void ScarabController::AllTurnFront() {
    for (auto& a : _itemAnimators)
        if (a) a->setEnabled(true);
}

void ScarabController::AllTurnBack() {
    for (auto& a : _itemAnimators)
        if (a) a->SetTrigger("TurnBack");
    _OnTurnBack.Invoke();
}

void ScarabController::ShowNotUsed() {
    StartCoroutine(ShowNotUsedRoutine());
}

platform::Routine ScarabController::ShowNotUsedRoutine() {
    std::vector<std::pair<double, int32_t>> left;
    // One entry for each item left, with a random key; sorting by the key shuffles them. A stock
    // of 3, 3 and 2 gives eight entries in random order. A count of zero or below adds none.
    for (const auto& entry : _countAndTypes)
        for (int32_t k = 0; k < entry.Count; ++k) left.emplace_back(random_.NextDouble(), entry.ItemType);
    std::sort(left.begin(), left.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    WaitEnd();
    size_t next = 0;
    for (size_t slot = 0; slot < _itemAnimators.size(); ++slot) {
        if (std::find(_usedIndexes.begin(), _usedIndexes.end(), static_cast<int32_t>(slot)) != _usedIndexes.end())
            continue;
        // more unpicked slots than stock: the rest stay as they are
        if (next >= left.size()) break;
        if (auto& a = _itemAnimators[slot]) a->SetInteger("Index", left[next].second);
        ++next;
    }
    // Both resets come before the delay, so the board is already fresh when _OnShowNotUsed is
    // raised.
    _usedIndexes.clear();
    _countAndTypes = _originData;
    co_await platform::WaitForSeconds{_notUsedShowDelay};
    _OnShowNotUsed.Invoke();
}

void ScarabController::InitState(const platform::Json& lastRoll) {
    if (!lastRoll.is_object()) return;
    if (ScarabHas(lastRoll, "symbolRecord") && ScarabHas(lastRoll["symbolRecord"], "bg")) {
        const platform::Json& bg = lastRoll["symbolRecord"]["bg"];
        const std::vector<int32_t> selected = ScarabInts(bg, "selectedItemList");
        const std::vector<int32_t> items = ScarabInts(bg, "itemList");
        size_t i = 0;
        // Types are matched to picked slots in slot order: with selectedItemList 0, 1, 0, 1 and
        // itemList 2, 0, slot 1 gets type 2 and slot 3 gets type 0.
        for (size_t j = 0; j < selected.size(); ++j) {
            if (selected[j] != 1) continue;
            // fewer types than picks: the other picked slots are not restored
            if (i >= items.size()) break;
            UsedItem(items[i]);
            _usedIndexes.push_back(static_cast<int32_t>(j));
            // The reveal state is played directly, without the Select and Index parameters that a
            // tap sets.
            if (j < _itemAnimators.size() && _itemAnimators[j])
                if (const char* state = RevealState(items[i])) _itemAnimators[j]->Play(state);
            ++i;
        }
    }
    if (ScarabHas(lastRoll, "bg_script")) {
        const std::vector<int32_t> collect = ScarabInts(lastRoll["bg_script"], "item_collect");
        if (!collect.empty()) _OnItemCollect.Invoke(collect.front());
    }
}

// ---- ScarabPayResultPlayer ----

void ScarabPayResultPlayer::Play(BonusResponse response) {
    if (!response) return;
    routine_ = StartCoroutine(PickRoutine(std::move(response)));
}

platform::Routine ScarabPayResultPlayer::Wait() {
    // If EndWait has already cleared _wait, the loop does not run and no frame is waited.
    const double until = platform::Time::time() + _WaitLimit;
    while (_wait && platform::Time::time() < until) co_await platform::NextFrame{};
    _wait = false;
}

platform::Routine ScarabPayResultPlayer::PickRoutine(BonusResponse response) {
    const ChooseResult d = response->BonusChooseData;
    _OnPlay.Invoke(response);
    _OnResult.Invoke(d.Result);
    // Set before the event, because a listener may call EndWait during Invoke; setting it
    // afterwards would undo that and the wait would run to its limit.
    _wait = true;
    _OnWaitSelect.Invoke();
    co_await Wait();
    // a pick without a collected count raises none
    if (d.ItemCollect && !d.ItemCollect->empty()) _OnItemCollect.Invoke(d.ItemCollect->front());
    if (d.Win > 0) _OnWinPrize.Invoke(static_cast<double>(d.Win));
    if (d.Next == 1) {
        co_await platform::WaitForSeconds{_nextRoundShowWait};
        _wait = true;
        _OnNextRound.Invoke();
        co_await Wait();
    }
    // Keeps the result in view; the scene ends this wait through the delayed message it starts on
    // the tap.
    _wait = true;
    co_await Wait();
    if (GameProxy::IsExist())
        if (const auto& spin = GameProxy::Instance()->SlotModule_Response())
            AnswerValue::Add<double>(spin->CurrentScore, static_cast<double>(d.Win), "a total score");
    // Raised after the win has been added to the score, because a listener may ask for the next
    // pick or close the board.
    _OnStop.Invoke(response);
}

}  // namespace SlotModule
