/*
 * Runs the title's two pick bonus games by passing control between player components, item
 * components and the scene. A pick raises an event, PlaySelectObj starts a round coroutine, and
 * that coroutine starts item reveals and waits on bool flags that are set when animations end;
 * each such wait has a time limit. Win figures and ids are read from the responses held by
 * GameProxy, while the reconnect methods fill the same fields from the last roll's JSON. The mode
 * kept by the connect manager scales bonus game 2's figures, so it has to be set before they are
 * shown. The rest handles the transition into a feature, the wild hint and the timed background
 * calls.
 */
#include "titles/small/ZazOzirUzerizev.h"

#include <algorithm>
#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/store/PlayerPrefs.h"
#include "slot/core/GameProxy.h"
#include "slot/flow/features/SchemeSteps.h"

namespace {

// The limit is taken when the wait is created, so a wait begun at time 10 with a limit of 6 gives
// up at the first poll from 16 on. Giving up returns true, which lets the coroutine go on as if
// the animation had ended. The lambda keeps only the pointer in what, so pass a string literal or
// text that outlives the wait.
platform::WaitUntil ZazBoundedWait(std::function<bool()> done, const char* what) {
    const double limit = platform::Time::time() + kZazOzirUzerizevWaitLimit;
    return platform::WaitUntil{[done = std::move(done), limit, what] {
        // Asked before the clock, so a flag set just at the limit counts as done and logs nothing.
        if (done()) return true;
        if (platform::Time::time() < limit) return false;
        Debug::LogError(std::string("[ZazOzirUzerizev] gave up waiting for ") + what);
        return true;
    }};
}

// Null without a proxy. Callers hold the returned pointer in a local, which keeps the response
// alive while they use references into its lists.
std::shared_ptr<SlotModule::SlotModule_BonusResponse> ZazBonus() {
    return GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_BonusGameResponse() : nullptr;
}

std::shared_ptr<SlotModule::SlotModule_SlotsResponse> ZazMain() {
    return GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
}

// A missing key, a value that is no number and a failed conversion all give -1, so -1 means "no
// value" to the code that receives it.
double ZazSp(const ChooseResult& data, const char* key) {
    auto found = data.sp.find(key);
    return found != data.sp.end() && found->second.is_number() ? AnswerValue::Of<double>(found->second).value_or(-1.0)
                                                               : -1.0;
}

// Gives a reference in both cases: to the caller's vector, which must outlive its use, or to a
// static empty one kept for each element type. That is why callers may pass a temporary empty list
// and still keep the result.
template <class T>
const std::vector<T>& ZazList(const std::optional<std::vector<T>>& list) {
    static const std::vector<T> none;
    return list ? *list : none;
}

// Starts the first trigger with the key and stops there, so a later duplicate is never invoked.
// The key functions below return an empty string for an unknown id, which ends here without an
// effect.
void ZazStart(std::vector<SlotModule::EffectTrigger>& triggers, const std::string& key) {
    if (key.empty()) return;
    for (auto& t : triggers)
        if (t.key == key) {
            if (t.startEffect) t.startEffect->Invoke();
            return;
        }
}

// "symbolRecord"."bg" of a last roll outside the main game; null when a level is missing
const platform::Json* ZazBg(const platform::Json& lastRoll) {
    // The result points into lastRoll, so it may be used only while that value lives unchanged. A
    // roll without "randType" is accepted; only the text "mg" rules it out.
    if (!lastRoll.is_object()) return nullptr;
    auto type = lastRoll.find("randType");
    if (type != lastRoll.end() && type->is_string() && type->get<std::string>() == "mg") return nullptr;
    auto record = lastRoll.find("symbolRecord");
    if (record == lastRoll.end() || !record->is_object()) return nullptr;
    auto bg = record->find("bg");
    return bg == record->end() || !bg->is_object() ? nullptr : &*bg;
}

// The list's numbers (others 0); empty (logged) when it holds one beyond 32 bits, as its places are items.
std::vector<int32_t> ZazInts(const platform::Json& list) {
    if (!list.is_array()) return {};
    std::optional<std::vector<int32_t>> read = AnswerValue::Numbers<int32_t>(list, 0);
    if (!read) Debug::LogError("ZazOzirUzerizev: a list holds a number beyond 32 bits; read as empty");
    return read.value_or(std::vector<int32_t>{});
}

}  // namespace

namespace SlotModule {

// Maps the opened id to the trigger key of its animation. Ids outside 0 to 3, including the -1
// used when there is no response, give an empty key and so no effect.
std::string ZazOzirUzerizevBonus1Key(int32_t id) {
    switch (id) {
        case 0:
            return "OpenExit";
        case 1:
            return "OpenW1";
        case 2:
            return "OpenW2";
        case 3:
            return "OpenW3";
        default:
            return "";
    }
}

// The id is an index into the table, not the number shown: "open_" with id 2 gives "open_8", and
// id 0 gives "open_exit". The range check must stay before the lookup, since callers pass -1 for
// an unknown id.
std::string ZazOzirUzerizevBonus2Key(const std::string& prefix, int32_t id) {
    static const char* const values[] = {"exit", "10", "8", "4", "2", "1"};
    if (id < 0 || id > 5) return "";
    return prefix + values[id];
}

// ---- bonus game 1's item ----

void ZazOzirUzerizev_BonusGameItem::StartEffect(const std::string& key) {
    ZazStart(_EffectTriggers, key);
}

void ZazOzirUzerizev_BonusGameItem::PlaySelect() {
    StartCoroutine(SelectRoutine());
}

void ZazOzirUzerizev_BonusGameItem::PlayNonSelect(int32_t index) {
    StartCoroutine(NonSelectRoutine(index));
}

// Shows the rank and the amount first, plays the matching animation, and adds the amount to the
// score only when the animation has ended or timed out. Without a response both values are -1.
platform::Routine ZazOzirUzerizev_BonusGameItem::SelectRoutine() {
    // Cleared before the effect starts; clearing it afterwards could wipe out an EffectStop that
    // arrives during the start and leave the wait to run to its limit.
    _CurrentEffectStop = false;
    auto bonus = ZazBonus();
    const int32_t result = bonus ? bonus->BonusChooseData.Result : -1;
    const double amount = bonus ? ZazSp(bonus->BonusChooseData, "normal_win") : -1.0;
    _ItemRank.Invoke(result);
    _ItemScore.Invoke(amount);
    StartEffect(ZazOzirUzerizevBonus1Key(result));
    co_await ZazBoundedWait([this] { return _CurrentEffectStop; }, "an opened item's animation");
    _AddScoreEvent.Invoke(amount);
    _EffectOnStop.Invoke();
}

// Reveals an item that was not picked, with the dark effect whatever its id is. The player counts
// these items from 1, so entry 0 of RemainId is not read: with {0, 2, 3}, index 1 shows 2 and
// index 2 shows 3. An index past the list shows -1.
platform::Routine ZazOzirUzerizev_BonusGameItem::NonSelectRoutine(int32_t index) {
    _CurrentEffectStop = false;
    auto bonus = ZazBonus();
    const auto& remain = bonus ? ZazList(bonus->BonusChooseData.RemainId) : ZazList(SlotModule::SlotIntArray{});
    _ItemRank.Invoke(index >= 0 && static_cast<size_t>(index) < remain.size() ? remain[static_cast<size_t>(index)]
                                                                              : -1);
    StartEffect("OpenDark");
    co_await ZazBoundedWait([this] { return _CurrentEffectStop; }, "an item's dark reveal");
    _NonSelectEffectOnStop.Invoke();
}

// ---- bonus game 2's item ----

void ZazOzirUzerizev_BonusGame2Item::StartEffect(const std::string& key) {
    ZazStart(_EffectTriggers, key);
}

// Puts an item opened before a reconnect straight into its open state. No score or rank is sent
// and nothing waits for the effect's end.
void ZazOzirUzerizev_BonusGame2Item::ReconnectInitOpen(int32_t remainID) {
    if (remainID < 0 || remainID > 5) return;
    StartEffect(ZazOzirUzerizevBonus2Key("init_", remainID));
}

void ZazOzirUzerizev_BonusGame2Item::PlaySelect() {
    StartCoroutine(SelectRoutine());
}

void ZazOzirUzerizev_BonusGame2Item::PlayNonSelect(int32_t index) {
    StartCoroutine(NonSelectRoutine(index));
}

// The response's win includes the mode, so it is divided by the multiplier to show the item's own
// amount: a win of 30 under a multiplier of 3 shows 10. ModeValue returns 1, 2, 3 or 5, so the
// divisor is never zero.
platform::Routine ZazOzirUzerizev_BonusGame2Item::SelectRoutine() {
    _CurrentEffectStop = false;
    auto bonus = ZazBonus();
    const double win = bonus ? static_cast<double>(bonus->BonusChooseData.Win) : 0.0;
    const int32_t result = bonus ? bonus->BonusChooseData.Result : -1;
    _ItemScore.Invoke(win / static_cast<double>(ZazOzirUzerizevModeValue()));
    _ItemRank.Invoke(result);
    StartEffect(ZazOzirUzerizevBonus2Key("open_", result));
    co_await ZazBoundedWait([this] { return _CurrentEffectStop; }, "an opened item's animation");
    _EffectOnStop.Invoke();
}

// Takes the remaining ids and wins from the back of their lists, both at the same place. With five
// entries, index 0 reads place 4 and index 1 reads place 3. An index beyond the list makes the
// place negative, which gives id -1, a win of 0 and no effect; a shorter win list gives a win of
// 0.
platform::Routine ZazOzirUzerizev_BonusGame2Item::NonSelectRoutine(int32_t index) {
    _CurrentEffectStop = false;
    auto bonus = ZazBonus();
    const auto& ids = bonus ? ZazList(bonus->BonusChooseData.RemainId) : ZazList(SlotModule::SlotIntArray{});
    const auto& wins = bonus ? ZazList(bonus->BonusChooseData.RemainWin) : ZazList(SlotModule::SlotLongArray{});
    const int32_t at = static_cast<int32_t>(ids.size()) - 1 - index;
    const int32_t id = at >= 0 && static_cast<size_t>(at) < ids.size() ? ids[static_cast<size_t>(at)] : -1;
    const double win =
        at >= 0 && static_cast<size_t>(at) < wins.size() ? static_cast<double>(wins[static_cast<size_t>(at)]) : 0.0;
    _ItemScore.Invoke(win);
    _ItemRank.Invoke(id);
    StartEffect(ZazOzirUzerizevBonus2Key("dark_", id));
    co_await ZazBoundedWait([this] { return _CurrentEffectStop; }, "an item's dark reveal");
    _NonSelectEffectOnStop.Invoke();
}

// ---- bonus game 1's player ----

void ZazOzirUzerizev_BonusGamePlayer::CollectItems() {
    // Without a root the present list is kept. With one the list is cleared first, so a repeated
    // call adds no duplicates. The order found here matters, because selectItemIndex is used as a
    // position in this list.
    if (!_BonusItemRoot) return;
    _ZazOzirUzerizev_BonusGameItems.clear();
    for (auto* item : _BonusItemRoot->sceneObject()->GetComponentsInChildren<ZazOzirUzerizev_BonusGameItem>(true))
        _ZazOzirUzerizev_BonusGameItems.push_back(item);
}

// Stores the count even when the slot has no animator. The list grows to fit with zeros between:
// index 5 on a list of four makes it six long.
void ZazOzirUzerizev_BonusGamePlayer::SetBallCount(size_t i, int32_t count) {
    if (i >= ballCounts.size()) ballCounts.resize(i + 1, 0);
    ballCounts[i] = count;
    if (i < _CollectDatas.size() && _CollectDatas[i].animator1)
        _CollectDatas[i].animator1->SetInteger("BallCount", count);
}

// Sets how many items remain to be revealed beside the picked one, so nine items give 8. An empty
// list gives -1, which RoundRoutine treats as nothing to reveal. Reveals count this number down,
// so it must be set anew before another round can show them.
void ZazOzirUzerizev_BonusGamePlayer::Init() {
    NonSelectItemCount = static_cast<int32_t>(_ZazOzirUzerizev_BonusGameItems.size()) - 1;
    for (auto& item : _ZazOzirUzerizev_BonusGameItems)
        if (item) item->ItemInit();
}

// Prepares the prize texts and ball counters. Slot 0 is left out here as in the other collection
// loops. A prize is the bet times its multiplier, so a bet of 100 with multi 10 shows 1000. On a
// reconnect InitReconnectProxy must come first, since the counts are read from objsCount.
void ZazOzirUzerizev_BonusGamePlayer::InitCollect() {
    auto main = ZazMain();
    const double bet = main ? main->Bet : 0.0;
    for (size_t i = 1; i < _CollectDatas.size(); ++i) {
        if (_CollectDatas[i].scoreEvent) _CollectDatas[i].scoreEvent->Invoke(bet * _CollectDatas[i].multi);
        // Three balls complete a collection, so a restored count of 3 starts over from 0 while 2
        // stays 2.
        if (i < objsCount.size() && objsCount[i] >= 3) objsCount[i] = 0;
        SetBallCount(i, i < objsCount.size() ? objsCount[i] : 0);
    }
}

void ZazOzirUzerizev_BonusGamePlayer::PlaySelectObj() {
    StartCoroutine(RoundRoutine());
}

// Plays one round: the picked item's reveal and the ball collection run side by side, then the
// other items are revealed if any are due, then the end event is sent. The waits come one after
// another and each has its own limit, so a round whose flags never arrive still finishes.
platform::Routine ZazOzirUzerizev_BonusGamePlayer::RoundRoutine() {
    SelectObjEffectStop = false;
    ZazOzirUzerizev_BonusGameItem* opened = nullptr;
    if (selectItemIndex >= 0 && static_cast<size_t>(selectItemIndex) < _ZazOzirUzerizev_BonusGameItems.size())
        opened = _ZazOzirUzerizev_BonusGameItems[static_cast<size_t>(selectItemIndex)].get();
    if (opened) opened->PlaySelect();
    // Must be cleared before BallRoutine starts, as that coroutine may set it.
    CollectEffectStop = false;
    StartCoroutine(BallRoutine());
    co_await ZazBoundedWait([this] { return SelectObjEffectStop; }, "the opened item");
    co_await ZazBoundedWait([this] { return CollectEffectStop; }, "the ball collection");
    if (NonSelectItemCount > 0) {
        // Passed on as the place in RemainId; only items that are revealed use up a number. The
        // picked item is told apart by its own index, not by its position in the list.
        int32_t n = 1;
        for (auto& item : _ZazOzirUzerizev_BonusGameItems)
            if (item && item->_selectItemIndex != selectItemIndex) item->PlayNonSelect(n++);
        // Ends when ReduceNonSelectEffectPlayCount has brought the count down to zero, so each
        // finished reveal has to call it once.
        co_await ZazBoundedWait([this] { return NonSelectItemCount <= 0; }, "the other items' reveals");
    }
    _SelectObjEffectOnStop.Invoke();
}

// Reads the response only after the first half second, then sets the new ball counts. When no
// collection is complete the flag is set two seconds later, about 2.5 seconds after the round
// began.
platform::Routine ZazOzirUzerizev_BonusGamePlayer::BallRoutine() {
    co_await platform::WaitForSeconds{0.5f};
    auto bonus = ZazBonus();
    const auto& collect = bonus ? ZazList(bonus->BonusChooseData.ItemCollect) : ZazList(SlotModule::SlotIntArray{});
    bool full = false;
    if (collect.size() > 1)
        for (size_t i = 1; i < collect.size(); ++i) {
            SetBallCount(i, collect[i]);
            if (collect[i] == 3) full = true;
        }
    // a completed collection's animation ends the wait itself
    if (full) co_return;
    co_await platform::WaitForSeconds{2.0f};
    CollectEffectStop = true;
}

void ZazOzirUzerizev_BonusGamePlayer::AddCollectScore() {
    auto bonus = ZazBonus();
    _AddCollectScoreEvent.Invoke(bonus ? ZazSp(bonus->BonusChooseData, "collect_win") : -1.0);
}

// Writes into the response that GameProxy holds, not into a copy, so later readers see the zeros
// too. Call it after BallRoutine has read the counts; before that, a count of 3 would already be 0
// and the completed collection would go unnoticed.
void ZazOzirUzerizev_BonusGamePlayer::ResetCollectCount() {
    auto bonus = ZazBonus();
    if (!bonus || !bonus->BonusChooseData.ItemCollect) return;
    auto& collect = *bonus->BonusChooseData.ItemCollect;
    for (size_t i = 1; i < collect.size(); ++i) {
        if (collect[i] >= 3) collect[i] = 0;
        SetBallCount(i, collect[i]);
    }
}

void ZazOzirUzerizev_BonusGamePlayer::Reset() {
    StartCoroutine(ResetRoutine());
}

// Before the reset event, plays the added exit on one random item other than the picked one when
// the round count equals _AddExitRound. In all other cases the reset event is sent at once.
platform::Routine ZazOzirUzerizev_BonusGamePlayer::ResetRoutine() {
    auto bonus = ZazBonus();
    const double rounds = bonus ? ZazSp(bonus->BonusChooseData, "rounds") : -1.0;
    const auto items = static_cast<int32_t>(_ZazOzirUzerizev_BonusGameItems.size());
    // the rounds in whole units; a count beyond 64 bits is no round of the exit
    const std::optional<int64_t> round = AnswerValue::Whole(rounds);
    // The test for a negative count matters because ZazSp gives -1 for a missing value: an
    // _AddExitRound of -1 would otherwise match it. Two items are needed so that one is left
    // beside the picked one.
    if (round && *round == _AddExitRound && rounds >= 0 && items >= 2) {
        AddExitEffectStop = false;
        // The upper bound is not reached. With nine items k runs from 0 to 7, one value for each
        // of the eight others.
        const int32_t k = platform::Random::Range(0, items - 1);
        int32_t n = 0;
        for (auto& item : _ZazOzirUzerizev_BonusGameItems) {
            if (!item || item->_selectItemIndex == selectItemIndex) continue;
            // Here n counts just the candidates, so k means the k-th item left after the picked
            // one is skipped, not a position in the list.
            if (n++ == k) {
                item->StartEffect("AddExit");
                break;
            }
        }
        co_await ZazBoundedWait([this] { return AddExitEffectStop; }, "the added exit");
    }
    _ResetEvent.Invoke();
}

void ZazOzirUzerizev_BonusGamePlayer::ButtonMaskActive(bool state) {
    if (_ButtonMask) _ButtonMask->SetActive(state);
}

// Picks for the player by raising the same event as SelectObj; it starts no round itself. This
// game's items have no enabled state, so the draw is over the whole list.
void ZazOzirUzerizev_BonusGamePlayer::AutoChooseRound() {
    if (_ZazOzirUzerizev_BonusGameItems.empty()) return;
    const int32_t i = platform::Random::Range(0, static_cast<int32_t>(_ZazOzirUzerizev_BonusGameItems.size()));
    if (auto& item = _ZazOzirUzerizev_BonusGameItems[static_cast<size_t>(i)]) item->SelectObj();
}

// Restores the ball counts and the total from "game1" of the last roll. Absent parts leave the
// present values alone. It only stores the counts; InitCollect shows them.
void ZazOzirUzerizev_BonusGamePlayer::InitReconnectProxy(const platform::Json& lastRoll) {
    const platform::Json* bg = ZazBg(lastRoll);
    if (!bg) return;
    auto game1 = bg->find("game1");
    if (game1 == bg->end() || !game1->is_object()) return;
    if (auto c = game1->find("objsCount"); c != game1->end() && c->is_array()) {
        objsCount = ZazInts(*c);
        // A short list is padded with zeros so that there is a count for each collection slot; a
        // longer one is kept whole.
        if (objsCount.size() < _CollectDatas.size()) objsCount.resize(_CollectDatas.size(), 0);
    }
    if (auto t = game1->find("totalWin"); t != game1->end() && t->is_number())
        _AddCollectScoreEvent.Invoke(AnswerValue::Of<double>(*t).value_or(0));
}

// ---- bonus game 2's player ----

void ZazOzirUzerizev_BonusGame2Player::Init() {
    // Searches the scene only while the list is empty, so items already assigned are kept and a
    // second Init adds none twice.
    if (_ZazOzirUzerizev_BonusGameItems.empty() && _BonusItemRoot)
        for (auto* item : _BonusItemRoot->sceneObject()->GetComponentsInChildren<ZazOzirUzerizev_BonusGame2Item>(true))
            _ZazOzirUzerizev_BonusGameItems.push_back(item);
    _MultiWinValueEvent.Invoke(ZazOzirUzerizevModeValue());
}

void ZazOzirUzerizev_BonusGame2Player::PlaySelectObj() {
    StartCoroutine(RoundRoutine());
}

// Plays one round: picked item, totals, a pause, and on an exit the reveal of the items still
// enabled. The response is taken once before the waits and kept, so the exit test after them
// belongs to the same round even if GameProxy has a newer response by then.
platform::Routine ZazOzirUzerizev_BonusGame2Player::RoundRoutine() {
    SelectObjEffectStop = false;
    if (_selectItemIndex >= 0 && static_cast<size_t>(_selectItemIndex) < _ZazOzirUzerizev_BonusGameItems.size())
        if (auto& item = _ZazOzirUzerizev_BonusGameItems[static_cast<size_t>(_selectItemIndex)]) item->PlaySelect();
    auto bonus = ZazBonus();
    const double total = bonus ? static_cast<double>(bonus->BonusChooseData.TotalWin) : 0.0;
    // A total of 60 under a multiplier of 3 is sent as 20 here and as 60 on the next line, so the
    // scene can show the win before and after the mode.
    _WinScore.Invoke(total / static_cast<double>(ZazOzirUzerizevModeValue()));
    _TotalWinScore.Invoke(total);
    co_await ZazBoundedWait([this] { return SelectObjEffectStop; }, "the opened item");
    co_await platform::WaitForSeconds{_SelectDoneDuration};
    if (bonus && bonus->BonusChooseData.Exit >= 1) {
        NonSelectObjEffectStop = false;
        // Counts from 0, which NonSelectRoutine turns into places from the back of the list. Items
        // are chosen by IsEnabled alone, so an opened item has to be disabled by now or it is
        // revealed again.
        int32_t n = 0;
        for (auto& item : _ZazOzirUzerizev_BonusGameItems)
            if (item && item->IsEnabled()) item->PlayNonSelect(n++);
        // With no enabled item no reveal would end, and the wait would run to its limit; hence the
        // test of n. One flag stands for the whole group here, unlike the countdown in bonus game
        // 1.
        if (n > 0) co_await ZazBoundedWait([this] { return NonSelectObjEffectStop; }, "the other items' reveals");
    }
    _SelectObjEffectOnStop.Invoke();
}

// Draws among the enabled items only, so an opened one that has been disabled cannot be picked
// again. With none left it does nothing.
void ZazOzirUzerizev_BonusGame2Player::AutoChooseRound() {
    std::vector<ZazOzirUzerizev_BonusGame2Item*> enabled;
    for (auto& item : _ZazOzirUzerizev_BonusGameItems)
        if (item && item->IsEnabled()) enabled.push_back(item.get());
    if (enabled.empty()) return;
    enabled[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(enabled.size())))]->SelectObj();
}

// Shows again the items opened before a reconnect. Each entry is the id found at that position and
// 0 means not opened: {0, 3, 0} opens only the second item, with "init_4". The loop stops at the
// shorter of the two lists.
void ZazOzirUzerizev_BonusGame2Player::InitCollect() {
    for (size_t i = 0; i < selectedItemLists.size() && i < _ZazOzirUzerizev_BonusGameItems.size(); ++i)
        if (selectedItemLists[i] != 0 && _ZazOzirUzerizev_BonusGameItems[i])
            _ZazOzirUzerizev_BonusGameItems[i]->ReconnectInitOpen(selectedItemLists[i]);
}

// Restores the mode, the totals and the opened items. The mode is set before the total is divided:
// with "multiIndex" 3 and a total of 60 the multiplier is 5 and the win shown is 12, whereas
// dividing first would use the former mode.
void ZazOzirUzerizev_BonusGame2Player::InitReconnectProxy(const platform::Json& lastRoll) {
    const platform::Json* bg = ZazBg(lastRoll);
    if (!bg) return;
    if (auto game2 = bg->find("game2"); game2 != bg->end() && game2->is_object()) {
        auto t = game2->find("totalWin");
        const double total = t != game2->end() && t->is_number() ? AnswerValue::Of<double>(*t).value_or(0) : 0.0;
        if (auto m = game2->find("multiIndex");
            m != game2->end() && m->is_number() && ZazOzirUzerizevConnectManager::IsExist()) {
            if (const std::optional<int32_t> mode = AnswerValue::Of<int32_t>(*m))
                ZazOzirUzerizevConnectManager::Instance()->SelectBonusGame2Mode(*mode);
            else
                Debug::LogError("ZazOzirUzerizev: \"multiIndex\" is beyond 32 bits; no mode");
        }
        _WinScore.Invoke(total / static_cast<double>(ZazOzirUzerizevModeValue()));
        _TotalWinScore.Invoke(total);
    }
    // This list lies directly under "bg", beside "game2", so it is read even when "game2" is
    // missing. InitCollect must run afterwards to show it.
    if (auto list = bg->find("selectedItemList"); list != bg->end() && list->is_array())
        selectedItemLists = ZazInts(*list);
}

// ---- the pay result and the layout ----

namespace {
// Adds the round's win to the bonus total held by GameProxy and sends the new figures. Each call
// adds again, so call it once per round. A null response ends it before any event, so _OnStop is
// not raised either.
void ZazWinAdd(ZazOzirUzerizev_BonusGamePayResultPlayer& self,
               const std::shared_ptr<SlotModule_BonusResponse>& response) {
    if (!response) return;
    auto current = ZazBonus();
    // Done before the grand total is worked out, so that it contains this round. With spin scores
    // of 100 and 20, a bonus total of 50 and a win of 30, the bonus total becomes 80 and the total
    // sent is 200.
    if (current)
        AnswerValue::Add<double>(current->TotalScore, static_cast<double>(response->BonusChooseData.Win),
                                 "a round's win");
    self._OnBonusWin.Invoke(static_cast<double>(response->BonusChooseData.TotalWin));
    auto main = ZazMain();
    double total = main ? AnswerValue::Sum(main->TotalScore, main->CurrentScore).value_or(main->TotalScore) : 0.0;
    AnswerValue::Add<double>(total, current ? current->TotalScore : 0.0, "a round's win");
    self._OnTotalWin.Invoke(total);
    self._OnStop.Invoke(response);
}
}  // namespace

void ZazOzirUzerizev_BonusGamePayResultPlayer::WinAddToTotalWinBonusGameA(
    const std::shared_ptr<SlotModule_BonusResponse>& response) {
    ZazWinAdd(*this, response);
}

void ZazOzirUzerizev_BonusGamePayResultPlayer::WinAddToTotalWinBonusGameB(
    const std::shared_ptr<SlotModule_BonusResponse>& response) {
    ZazWinAdd(*this, response);
}

// Sends the bet and the spin's total first and the start event last, so listeners to the start
// already have both values. Without a response from the main game both are 0.
void ZazOzirUzerizev_BonusSelectLayoutInit::Init() {
    auto main = ZazMain();
    _OnBet.Invoke(main ? main->Bet : 0.0);
    _OnTotalWin.Invoke(main ? AnswerValue::Sum(main->TotalScore, main->CurrentScore).value_or(main->TotalScore) : 0.0);
    _StartInitLayoutEvent.Invoke();
}

// As the other Init, but adds the total won so far in the bonus: spin scores of 100 and 20 with a
// bonus total of 50 give 170. A null response adds nothing.
void ZazOzirUzerizev_BonusSelectLayoutInit::Init(const std::shared_ptr<SlotModule_BonusResponse>& response) {
    auto main = ZazMain();
    _OnBet.Invoke(main ? main->Bet : 0.0);
    // a sum that does not fit shows the total held
    const double spin = main ? AnswerValue::Sum(main->TotalScore, main->CurrentScore).value_or(main->TotalScore) : 0.0;
    _OnTotalWin.Invoke(AnswerValue::Sum(spin, response ? response->TotalScore : 0.0).value_or(spin));
    _StartInitLayoutEvent.Invoke();
}

}  // namespace SlotModule

// ---- the mode across scenes ----

int32_t ZazOzirUzerizevConnectManager::ModeValue(int32_t mode) {
    // Turns the mode's index into its multiplier. Index 0 and any unknown value, such as a stray
    // stored one, give 1; never returning 0 is what lets callers divide by it.
    switch (mode) {
        case 1:
            return 2;
        case 2:
            return 3;
        case 3:
            return 5;
        default:
            return 1;
    }
}

// Asks the manager on each call, so a mode changed in between takes effect at the next figure.
int32_t ZazOzirUzerizevModeValue() {
    return ZazOzirUzerizevConnectManager::IsExist()
               ? ZazOzirUzerizevConnectManager::Instance()->SelectBonusGame2ModeValue()
               : 1;
}

// Parsing is told not to throw; bad text gives a value that is no object and is replaced by an
// empty one. The pair carries the mode's index, not its multiplier, and overwrites one already in
// the text: {"a":1} with mode 2 becomes {"a":1,"bonus_multi_index":2}.
platform::Json ZazOzirUzerizevConnectManager::InputPairs(const std::string& inputData, int32_t mode) {
    platform::Json pairs =
        inputData.empty() ? platform::Json::object() : platform::Json::parse(inputData, nullptr, false);
    if (!pairs.is_object()) pairs = platform::Json::object();
    pairs["bonus_multi_index"] = mode;
    return pairs;
}

// The stored mode is loaded here so that Start can already publish it.
void ZazOzirUzerizevConnectManager::Awake() {
    MonoSingleton::Awake();
    Load();
}

void ZazOzirUzerizevConnectManager::Start() {
    _SetInputDataEvent.Invoke(InputPairs(inputData, SelectBonusGame2Mode()));
    // Sets the mode to its own value to raise the event, since loading fills the field without
    // telling the listeners.
    SelectBonusGame2Mode(SelectBonusGame2Mode());
}

void ZazOzirUzerizevConnectManager::OnDestroy() {
    Save();
    MonoSingleton::OnDestroy();
}

void ZazOzirUzerizevConnectManager::Save() {
    PlayerPrefsUtility::SaveData(_ZazOzirUzerizevSpData, kStoreName);
    platform::PlayerPrefs::Save();
}

void ZazOzirUzerizevConnectManager::Load() {
    PlayerPrefsUtility::LoadDataOverwrite(_ZazOzirUzerizevSpData, kStoreName);
}

// ---- the feature transition ----

void ZazOzirUzerizevFeatureGame::PlayTransEffect(const std::string& featureScene) {
    // Kept for LoadScene and AllowSceneTrue, which are called later in the transition and take no
    // scene name themselves.
    _FeatureScene = featureScene;
    int32_t times = 0;
    if (auto main = ZazMain()) {
        // Clamped before the cast, as a negative index would become a huge unsigned one. An index
        // of -1 reads entry 0; one past the list leaves the play count at 0.
        const auto i = static_cast<size_t>(std::max(main->FeatureGameResultIndex, 0));
        if (i < main->FeatureGameResult.size()) times = main->FeatureGameResult[i].PlayTimes;
    }
    _PlayTimesEvent.Invoke(times);
    if (animator) {
        // Set before the trigger, so the closing transition already finds the feature it is for.
        // FeatureID therefore has to be set before PlayTransEffect.
        animator->SetInteger("Feature", _FeatureID);
        animator->SetTrigger("Close");
    }
}

// Releases the scene first, then raises the event of the feature: 1 free game, 2 bonus game 1, 3
// bonus game 2. Another id releases the scene and raises nothing more.
void ZazOzirUzerizevFeatureGame::AllowSceneTrue() {
    _AllowSceneTrueEvent.Invoke(_FeatureScene);
    if (_FeatureID == 1)
        _SetFreeGameEvent.Invoke();
    else if (_FeatureID == 2)
        _SetBonusGame1Event.Invoke();
    else if (_FeatureID == 3)
        _SetBonusGame2Event.Invoke();
}

void ZazOzirUzerizevFeatureGame::SelectBonusGame2Mode(int32_t mode) {
    if (isSelect) return;
    // Set before the event, so a second choice made by a listener or by the automatic pick is
    // dropped. The first choice counts until isSelect is cleared from outside.
    isSelect = true;
    _SelectBonusGame2ModeEvent.Invoke(mode);
}

void ZazOzirUzerizevFeatureGame::AutoSelectBonusGame2Mode() {
    if (_FeatureID != 3) return;
    // Draws 0 to 3, the four modes with multipliers 1, 2, 3 and 5.
    SelectBonusGame2Mode(platform::Random::Range(0, 4));
}

// ---- the wild hint ----

void ZazOzirUzerizevWildHintPlayer::OnInit(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response) {
    // Both results are cleared before the response is looked at, so a null one leaves no hints
    // from the spin before.
    MatchListenReel(std::vector<bool>(5, false));
    MatchHintArray = std::vector<bool>(3, false);
    if (!response) return;
    const int32_t r = _rows > 0 ? _rows : SlotModule::SchemeSteps::Rows();
    const auto& window = response->WindowSymbolAndAttachementRanks;
    std::vector<int32_t> collected;
    bool found = false;
    SlotModule::SlotModule_SymbolRank first{};
    // Cells are numbered reel by reel, so starting at one row count and stopping at four skips the
    // first and last of five reels. With 3 rows, cells 3 to 11 are read. The size test covers a
    // window that is shorter than that.
    for (int32_t cell = r; cell < 4 * r && static_cast<size_t>(cell) < window.size(); ++cell) {
        const auto rank = window[static_cast<size_t>(cell)].Rank;
        const bool hint = std::any_of(_wildHintDatas.begin(), _wildHintDatas.end(),
                                      [rank](const WildHintData& d) { return d.symbolRank == rank; });
        if (!hint) continue;
        if (!found) {
            found = true;
            first = rank;
        }
        // The first hint symbol met decides which one is followed; cells with another hint symbol
        // are left out, so two kinds never complete a line together.
        if (rank == first) collected.push_back(cell);
    }
    // Tells whether the k-th place of a line holds the followed symbol. A line with fewer places
    // counts as not holding it.
    const auto has = [&collected](const LinePosData& line, size_t k) {
        return k < line.posDatas.size() &&
               std::find(collected.begin(), collected.end(), line.posDatas[k].pos) != collected.end();
    };
    // One line whose first two places are filled is enough to mark the reel at index 3, where the
    // third symbol would land.
    for (const auto& line : _linePosDatas)
        if (has(line, 0) && has(line, 1)) {
            MatchListenReel({false, false, false, true, false});
            break;
        }
    // The best match so far: 0 none, 1 the first place, 2 the first two. It keeps a weaker line
    // from lowering the result: after {true, true, false} a line with only its first place filled
    // changes nothing. A full line ends the search.
    int32_t level = 0;
    for (const auto& line : _linePosDatas) {
        if (has(line, 0) && has(line, 1) && has(line, 2)) {
            MatchHintArray = {true, true, true};
            break;
        }
        if (has(line, 0) && has(line, 1) && level < 2) {
            MatchHintArray = {true, true, false};
            level = 2;
        } else if (has(line, 0) && level == 0) {
            MatchHintArray = {true, false, false};
            level = 1;
        }
    }
}

// Chooses the sound for a hint symbol landing on a reel: reel 1 reads flag 0 and reel 3 reads flag
// 2. OnInit must have run for the same spin, since it fills the flags.
void ZazOzirUzerizevWildHintPlayer::CheckWildHint(int32_t, int32_t, int32_t reelIndex,
                                                  SlotModule::SlotModule_SymbolRank symbolRank) {
    // reel 0 uses the first flag; a reel past the three flags has no match: it plays the no-match sound
    const int32_t flag = std::max(reelIndex - 1, 0);
    const bool match = flag < static_cast<int32_t>(MatchHintArray.size()) && MatchHintArray[static_cast<size_t>(flag)];
    std::shared_ptr<platform::AudioClip> clip;
    auto data = std::find_if(_wildHintDatas.begin(), _wildHintDatas.end(),
                             [symbolRank](const WildHintData& d) { return d.symbolRank == symbolRank; });
    if (data != _wildHintDatas.end()) {
        auto audio = std::find_if(data->reelIndexAudioDatas.begin(), data->reelIndexAudioDatas.end(),
                                  [reelIndex](const ReelIndexAudioData& a) { return a.reelIndex == reelIndex; });
        if (audio != data->reelIndexAudioDatas.end()) clip = match ? audio->matchAudioClip : audio->noMatchAudioClip;
    }
    // Raised even when no clip is found for the symbol or the reel; the listener then gets a null
    // pointer.
    _playAudioClipEvent.Invoke(clip);
}

// ---- the background ----

void ZazOzirUzerizevBackgroundProxy::Start() {
    StartCoroutine(RandomRoutine());
}

platform::Routine ZazOzirUzerizevBackgroundProxy::RandomRoutine() {
    for (;;) {
        // With the default fields this gives a pause of 6 to about 12.1 seconds, drawn anew for
        // each call.
        const float wait = platform::Random::Range(randomMinSecond, randomMaxSecond + 0.1f);
        // The lower bound keeps the endless loop from running with no pause when the fields are
        // set to zero or below.
        co_await platform::WaitForSeconds{std::max(wait, 0.1f)};
        _playRandomEvent.Invoke();
    }
}
