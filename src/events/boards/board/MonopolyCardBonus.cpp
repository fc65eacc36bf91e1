/*
 * Runs a table of face-down cards whose rewards go out by the order of turning, not by position.
 * The manager's Initialize sets up the cards, shuffles the answer's entries with the drawn ones
 * first and starts a watch coroutine. A turning card raises _OnCheckRealRewardEvent, whose
 * argument fits SetRealCardReward, which deals the next entry. The coroutine follows two counters,
 * _threshold for picks still due and _alwaysCoverCount for cards still covered, each with a time
 * limit, and then runs the end callback.
 */
#include "events/boards/board/MonopolyCardBonus.h"

#include <algorithm>

#include "foundation/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "social/rewards/ChestShowProxy.h"

namespace {

// How long the table waits for the player's picks, and for the cards that turn by themselves.
constexpr double kMonopolyCardBonusPickSeconds = 300.0;
constexpr double kMonopolyCardBonusFlopSeconds = 30.0;

}  // namespace

// ---- MonopolyCardBonusItem ----

void MonopolyCardBonusItem::Initialize(const MonopolyCardItemDataRef& data) {
    _isSelect = false;
    _hasEntry = static_cast<bool>(data);
    // the card keeps a copy: the entry it is handed later must not change the answer's list
    _monopolyCardItemData =
        data ? std::make_shared<MonopolyCardItemData>(*data) : std::make_shared<MonopolyCardItemData>();
    _OnRewardEvent.Invoke(_monopolyCardItemData->reward);
    _OnAnimatorCtrlEvent.Invoke(AnimatorCtrlInfo{"back", 0, false});
}

void MonopolyCardBonusItem::Click() {
    // a card turns once, and only a card that holds an entry
    if (_isSelect || !_hasEntry) return;
    _isSelect = true;
    // Raised before the animation starts, so that a listener can put the real reward on the card
    // before its face comes into view.
    _OnCheckRealRewardEvent.Invoke(this);
    _OnAnimatorCtrlEvent.Invoke(AnimatorCtrlInfo{"bonus", 0, false});
}

void MonopolyCardBonusItem::FlopNoSelectCard() {
    if (_isSelect || !_hasEntry) return;
    _isSelect = true;
    _OnCheckRealRewardEvent.Invoke(this);
    _OnAnimatorCtrlEvent.Invoke(AnimatorCtrlInfo{"NoBonus", 0, false});
}

void MonopolyCardBonusItem::CheckShowChestProxy() {
    // The callback may run after the card is destroyed, so it holds a Ref and tests it before
    // calling EffectEnd.
    platform::Ref<MonopolyCardBonusItem> self(this);
    auto end = [self] {
        if (self) self->EffectEnd();
    };
    if (ChestShowProxy::IsExist()) {
        ChestShowProxy::Instance()->OpenNotNormalButChest(_monopolyCardItemData->paytoshowReward, end);
    } else {
        end();
    }
}

// ---- MonopolyCardBonusManager ----

std::vector<MonopolyCardItemDataRef>& MonopolyCardBonusManager::Shuffle(std::vector<MonopolyCardItemDataRef>& list) {
    // Walks down from the last slot and swaps each with one from 0 to i; this needs Range to leave
    // out its upper bound, i + 1.
    for (int32_t i = static_cast<int32_t>(list.size()) - 1; i > 0; --i) {
        const int32_t j = platform::Random::Range(0, i + 1);
        if (j != i) std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
    return list;
}

void MonopolyCardBonusManager::Initialize(const MonopolyCardRewardDataRef& cardReward, RunEvent end) {
    _monopolyCardReward = cardReward ? cardReward : std::make_shared<MonopolyCardRewardData>();
    _endRunFunc = std::move(end);
    // A reference into the shared record, so the shuffle below also reorders the list in the
    // caller's record.
    auto& entries = _monopolyCardReward->monopolyCardItemDatas;
    const int32_t cards = static_cast<int32_t>(std::min(entries.size(), _monopolyCardBonusItems.size()));
    _flopCount = 0;
    // With 9 entries, 12 cards and a sent threshold of 3, cards is 9, three are to be picked and 6
    // stay covered. A threshold of 20 would become 9 and leave 0 covered.
    _threshold = std::clamp(_monopolyCardReward->threshold, 0, cards);
    _alwaysCoverCount = cards - _threshold;
    _OnCardBrandThresholdEvent.Invoke(_threshold);
    _OnLandMarkLevelEvent.Invoke(_monopolyCardReward->level);
    for (size_t i = 0; i < _monopolyCardBonusItems.size(); ++i)
        if (_monopolyCardBonusItems[i])
            _monopolyCardBonusItems[i]->Initialize(i < entries.size() ? entries[i] : nullptr);
    // The cards are set by now, so this changes just the dealing order. The partition keeps the
    // shuffled order within each group: with a and b drawn, c b d a becomes b a c d.
    Shuffle(entries);
    std::stable_partition(entries.begin(), entries.end(),
                          [](const MonopolyCardItemDataRef& e) { return e && e->draw; });
    if (_watch) StopCoroutine(_watch);
    _watching = true;
    _watch = StartCoroutine(WatchRoutine());
    Open();
}

void MonopolyCardBonusManager::SetRealCardReward(MonopolyCardBonusItem* card) {
    const auto& entries = _monopolyCardReward->monopolyCardItemDatas;
    if (!card || _flopCount < 0 || _flopCount >= static_cast<int32_t>(entries.size())) return;
    // _flopCount is the next entry to deal, so the third card to turn gets entries[2] wherever it
    // lies. It moves on past a null entry too, which leaves that card as it was.
    const MonopolyCardItemDataRef& entry = entries[static_cast<size_t>(_flopCount)];
    ++_flopCount;
    if (!entry) return;
    card->SetCardRewardData(entry->reward);
    card->SetCardPayToShowData(entry->paytoshowReward);
}

void MonopolyCardBonusManager::MinusCardThreshold() {
    --_threshold;
    _OnCardBrandThresholdEvent.Invoke(_threshold);
}

void MonopolyCardBonusManager::FlopNoSelectCards() {
    for (auto& card : _monopolyCardBonusItems)
        if (card) card->FlopNoSelectCard();
}

void MonopolyCardBonusManager::Open() {
    _OnInitializeEvent.Invoke();
    const int32_t zone = _monopolyCardReward->nowZone;
    if (zone >= 0 && zone < static_cast<int32_t>(_OnZoneEvent.size()) && _OnZoneEvent[static_cast<size_t>(zone)])
        _OnZoneEvent[static_cast<size_t>(zone)]->Invoke();
    _OnOpenEvent.Invoke();
}

platform::Routine MonopolyCardBonusManager::WatchRoutine() {
    double until = platform::Time::time() + kMonopolyCardBonusPickSeconds;
    co_await platform::WaitUntil{[this, until] { return _threshold < 1 || platform::Time::time() >= until; }};
    if (_threshold >= 1) {
        // the player has left the table alone: the cards still to pick turn as if tapped
        Debug::LogError("MonopolyCardBonusManager: no pick in time, the cards turn by themselves");
        for (auto& card : _monopolyCardBonusItems)
            if (card && _threshold >= 1 && !card->_isSelect && card->_hasEntry) {
                // Click does not lower _threshold itself, so the count goes down here, and the
                // loop turns no more cards once it reaches 0.
                card->Click();
                MinusCardThreshold();
            }
    }
    // Picking is over. The covered cards are not turned from here: the second wait just follows
    // _alwaysCoverCount, which MinusCoverCount lowers.
    _OnCheckCardBounsEndEvent.Invoke();
    until = platform::Time::time() + kMonopolyCardBonusFlopSeconds;
    co_await platform::WaitUntil{[this, until] { return _alwaysCoverCount < 1 || platform::Time::time() >= until; }};
    if (_alwaysCoverCount >= 1) Debug::LogError("MonopolyCardBonusManager: the covered cards did not all turn in time");
    _OnShowAllCardsOverEvent.Invoke();
    _watching = false;
    _watch = {};
    // Moved out and cleared before the call, so a callback that starts a new bonus through
    // Initialize keeps the callback and watch it has just set.
    RunEvent end = std::move(_endRunFunc);
    _endRunFunc = nullptr;
    if (end) end();
}

void MonopolyCardBonusManager::OnDestroy() {
    _endRunFunc = nullptr;
    MonoSingleton::OnDestroy();
}
