/*
 * Holds the index of the chosen tier and tells the rest of the wheel about a change through
 * events. Initialze loads the index; the rise, drop and direct buttons move it, and
 * RollButtonClick checks the balance before it lowers it and fires the roll.
 */
#include "events/rewards/minigames/WagerManager.h"

#include "events/rewards/minigames/LuckyWheelManager.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/Numbers.h"

void WagerManager::Initialze() {
    _buttonNumber = platform::PlayerPrefs::GetInt(kDiamondLevelKey, 0);
    _OnInitialzePrizeIndex.Invoke(_buttonNumber);
}

bool WagerManager::CheckTicket(double diamonds, int64_t bet) {
    // A balance of 2.5 rounds to 2 and misses a bet of 3; 3.5 rounds to 4 and meets a bet of 4.
    return platform::RoundHalfEven(diamonds) >= static_cast<double>(bet);
}

bool WagerManager::CheckTicket() const {
    const double diamonds = PlayerProxy::IsExist() ? PlayerProxy::Instance()->Ticket() : 0;
    const int32_t bet = LuckyWheelManager::IsExist() ? LuckyWheelManager::Instance()->CurrentBet() : 0;
    return CheckTicket(diamonds, bet);
}

void WagerManager::RollButtonClick() {
    if (!CheckTicket()) {
        _notEnoughTicket.Invoke();
        return;
    }
    if (PlayerProxy::IsExist()) PlayerProxy::Instance()->Ticket(PlayerProxy::Instance()->Ticket() - _diamondValue);
    _OnRoll.Invoke();
}

void WagerManager::SetDiamondCountByLevel(int32_t level) {
    // The level is used as a position in the table; one outside it sends no event.
    if (level >= 0 && level < static_cast<int32_t>(_diamondData.size()))
        _setDiamondCount.Invoke(_diamondData[level].DiamondCount);
}

void WagerManager::WagerButtonRiseRate() {
    if (_diamondData.empty()) return;
    _buttonNumber += 1;
    // Past the last tier the index comes from the first entry's DiamondLevelIndex, so that field
    // must match the entry's position.
    if (_buttonNumber >= static_cast<int32_t>(_diamondData.size()))
        _buttonNumber = _diamondData.front().DiamondLevelIndex;
    _setTicketLevel.Invoke(_buttonNumber);
    _setPrizeIndex.Invoke(_buttonNumber);
    SetDiamondCountByLevel(_buttonNumber);
}

void WagerManager::WagerButtonDropRate() {
    if (_diamondData.empty()) return;
    _buttonNumber -= 1;
    if (_buttonNumber < 0) _buttonNumber = _diamondData.back().DiamondLevelIndex;
    _setTicketLevel.Invoke(_buttonNumber);
    _setPrizeIndex.Invoke(_buttonNumber);
    SetDiamondCountByLevel(_buttonNumber);
}

void WagerManager::WagerButtonClick(int32_t btnNum) {
    if (btnNum == _buttonNumber) return;
    _buttonNumber = btnNum;
    _setTicketLevel.Invoke(btnNum);
    _setPrizeIndex.Invoke(btnNum);
}
