/*
 * Turns the server's balances into a previewed exchange and sends out the chosen currency and
 * amount. ExchangePanelOpen only asks; ReceiveCheckCreditAccounting stores the answer in
 * _exchangeInfo, derives the click steps and shows the panel. From then on the count values are
 * the balances a click starts from, while the tmp values are what the panel shows: currency left
 * and fish coins gained, one unit of currency being worth ExchangeRatio coins. ExchangeFishCoin
 * reads its amount from the panel's text, not from tmpFishCoins, and _exchanging holds back
 * further sends until a result or a close clears it.
 */
#include "fish/seat/ExchangeCoinManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "fish/net/FishMachineProxy.h"
#include "fish/net/FishMachineSeatNumberConvert.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/SystemProxy.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketManager.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using J = JsonValueCheck;

void ExchangeCoinManager::Start() {
    if (_toggleChip) _toggleChip->setIsOn(true);
    ExchangeRatio = 10;
}

bool ExchangeCoinManager::ChipOn() const {
    return _toggleChip && _toggleChip->isOn();
}

// Chip wins if both toggles are on, so the two checks are never true together. Both can be false,
// and callers have to handle that case.
bool ExchangeCoinManager::GoldOn() const {
    return !ChipOn() && _toggleGold && _toggleGold->isOn();
}

void ExchangeCoinManager::Toast(const char* key) {
    if (!WindowManager::IsExist()) return;
    WindowManager::Instance()->Prompt(SystemProxy::IsExist() ? SystemProxy::Instance()->GetMultiLanguageData(key)
                                                             : key);
}

// The three setters round down before they store and notify, so listeners and later reads of the
// tmp value see the same whole number.
void ExchangeCoinManager::TmpGold(double value) {
    tmpGold = std::floor(value);
    _OnGolds.Invoke(tmpGold);
}

void ExchangeCoinManager::TmpChip(double value) {
    tmpChip = std::floor(value);
    _OnChips.Invoke(tmpChip);
}

void ExchangeCoinManager::TmpFishCoins(double value) {
    tmpFishCoins = std::floor(value);
    _OnFishCoins.Invoke(tmpFishCoins);
}

// ---- the panel ----

void ExchangeCoinManager::ExchangePanelOpen() {
    if (!FishMachineProxy::IsExist()) return;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    // Refused while anything of the player's is still in play. Past this point the method only
    // sends a request; the panel appears when the answer arrives.
    if (proxy->IsPlayerHaveBulletInScene() || proxy->IsPlayerHaveSpecIcon() || proxy->IsPlayerHaveKeepScore()) {
        Toast("fishgame0006");
        return;
    }
    if (!SocketIOManager::IsExist()) return;
    SocketIOManager* socket = SocketIOManager::Instance();
    socket->SendData(
        "assets_preview",
        platform::Json{
            {"tableId", proxy->_FishMachineInfo().FishRoomId},
            {"seatNumber", FishMachineSeatNumberConvert::GetFishMachineSeatNumberToServer(proxy->OwnerFortIndex())},
            {"glixToken", "Bearer " + socket->GlixToken()}});
}

void ExchangeCoinManager::ReceiveCheckCreditAccounting(const platform::Json& result) {
    if (!result.is_object()) return;
    // The toggles take the currency of the last exchange attempt before anything else, because
    // CheckButtonActive and CheckDefaultValue below read them to pick the balance they work on.
    if (_toggleChip) _toggleChip->setIsOn(_isChipType);
    if (_toggleGold) _toggleGold->setIsOn(!_isChipType);
    if (FishMachineProxy::IsExist()) {
        FishMachineProxy* proxy = FishMachineProxy::Instance();
        const std::string& room = proxy->_FishMachineInfo().FishRoomId;
        _TableIdEvent.Invoke(room.empty() ? 0 : AnswerValueHeld<int32_t>(std::strtol(room.c_str(), nullptr, 10)));
        _SeatNumberEvent.Invoke(
            FishMachineSeatNumberConvert::GetFishMachineSeatNumberToServer(proxy->OwnerFortIndex()));
    }
    if (const std::optional<int32_t> ratio = AnswerValue::Read<int32_t>(result, "ratio"); ratio && *ratio > 0)
        ExchangeRatio = *ratio;  // else the ratio held
    _RatioEvent.Invoke(AnswerValueHeld<int32_t>(ExchangeRatio));
    ExchangeInfo& e = _exchangeInfo;
    // an amount in whole units, never below 0; one the answer leaves out, or that does not read, keeps
    // the one held
    auto amount = [&](const char* key, double& field) {
        if (const std::optional<double> v = AnswerValue::Read<double>(result, key))
            field = std::max(std::floor(*v), 0.0);
    };
    e.inputType = J::GetString(result, "inputType");
    amount("gold", e.currentGold);
    amount("chip", e.currentChip);
    amount("settleGold", e.settleGold);
    amount("settleChip", e.settleChip);
    amount("fishCoins", e.currentFishCoins);
    amount("fishChip", e.chipInFishCoins);
    amount("fishGold", e.goldInFishCoins);
    countGold = e.settleGold;
    countChip = e.settleChip;
    if (J::GetBool(result, "mix")) {
        // The prompts must go out before ResetPanelData, which sets these same three amounts to 0.
        // The method then carries on and opens the panel with the settled balances.
        _OnPromptGolds.Invoke(e.goldInFishCoins);
        _OnPromptChips.Invoke(e.chipInFishCoins);
        _OnPromptFishCoins.Invoke(e.currentFishCoins);
        ResetPanelData();
        _OnMixCoinPrompt.Invoke();
    }
    SetDataWithoutMixCoin();
    SetCoinInputType();
    SetCreditData();
    CheckButtonActive();
    ExchangePanelShow(true);
    // Runs last because it replaces the previews and button states set above with the proposed
    // exchange, and it needs the count values from SetDataWithoutMixCoin.
    CheckDefaultValue();
}

// Treats all fish coins as cashed back: the fish coin fields drop to 0 and the settled amounts
// become the current balances, so the next proposal starts from nothing exchanged.
void ExchangeCoinManager::ResetPanelData() {
    ExchangeInfo& e = _exchangeInfo;
    e.currentFishCoins = e.goldInFishCoins = e.chipInFishCoins = 0;
    e.currentGold = e.settleGold;
    e.currentChip = e.settleChip;
    TmpGold(e.settleGold);
    TmpChip(e.currentChip);
    TmpFishCoins(0);
    countGold = tmpGold;
    countChip = tmpChip;
    CheckButtonActive();
}

void ExchangeCoinManager::SetDataWithoutMixCoin() {
    TmpGold(_exchangeInfo.currentGold);
    TmpChip(_exchangeInfo.currentChip);
    countGold = tmpGold;
    countChip = tmpChip;
    TmpFishCoins(_exchangeInfo.currentFishCoins);
}

void ExchangeCoinManager::SetCoinInputType() {
    (_exchangeInfo.inputType == "gold" ? _OnInputTypeGold : _OnInputTypeChip).Invoke();
}

double ExchangeCoinManager::StepOf(double settled) {
    // a settled amount beyond 64 bits (or none) steps by 1
    std::string digits = std::to_string(AnswerValue::Whole(std::max(settled, 0.0)).value_or(0));
    // 12345 has five digits and steps by 1000; 999 steps by 10. One or two digits give an exponent
    // below 1, hence a step of 1.
    int32_t n = static_cast<int32_t>(digits.size()) - 2;
    return n < 1 ? 1 : std::pow(10.0, n);
}

void ExchangeCoinManager::SetCreditData() {
    interlaceGoldValue = StepOf(_exchangeInfo.settleGold);
    interlaceChipValue = StepOf(_exchangeInfo.settleChip);
}

void ExchangeCoinManager::CheckButtonActive() {
    _OnIncBtnActive.Invoke((ChipOn() ? tmpChip : tmpGold) > 0);
    // Coins already held from gold and chips are the floor: the decrease button is active only
    // above their sum, and stays off if no sum can be formed.
    const std::optional<double> held = AnswerValue::Sum(_exchangeInfo.goldInFishCoins, _exchangeInfo.chipInFishCoins);
    _OnDesBtnActive.Invoke(held && tmpFishCoins > *held);
}

void ExchangeCoinManager::CheckDefaultValue() {
    // A proposal is made only when no fish coins are held yet. It spends 60% of the chosen
    // balance: 1000 chips at ratio 10 propose 600, leaving 400 and showing 6000 coins. A share
    // below one unit, such as 0.6 of a single chip, becomes 0.
    if (_exchangeInfo.currentFishCoins != 0) return;
    double p = 0;
    if (ChipOn()) {
        p = _exchangeInfo.currentChip * 0.6;
        if (p < 1) p = 0;
        _OnIncBtnActive.Invoke(p < countChip);
        TmpChip(AnswerValue::Difference(countChip, p).value_or(0));
    } else if (GoldOn()) {
        p = _exchangeInfo.currentGold * 0.6;
        if (p < 1) p = 0;
        _OnIncBtnActive.Invoke(p < countGold);
        TmpGold(AnswerValue::Difference(countGold, p).value_or(0));
    } else {
        return;
    }
    const double coins = AnswerValue::Product(std::floor(p), ExchangeRatio).value_or(0);
    TmpFishCoins(coins < 0 ? 0 : coins);
    _OnDesBtnActive.Invoke(tmpFishCoins > _exchangeInfo.currentFishCoins);
}

void ExchangeCoinManager::ClickIncreaseExchangeFishCoins() {
    bool chip = ChipOn();
    if (!chip && !GoldOn()) return;
    const double s = chip ? interlaceChipValue : interlaceGoldValue, c = chip ? countChip : countGold;
    const double r = ExchangeRatio;
    // The shown coins are converted back to currency before the step is added. With 12345 chips,
    // none exchanged before, ratio 10 and 6000 coins shown, a click gives 600 + 1000 = 1600, so
    // 10745 chips are left and 16000 coins are shown. The cap at the balance makes the last click
    // take the remainder and switches the button off.
    double a = (r != 0 ? tmpFishCoins / r : 0) + s;
    if (a >= c) a = c;
    const double left = AnswerValue::Difference(c, a).value_or(0);
    if (chip)
        TmpChip(left);
    else
        TmpGold(left);
    _OnIncBtnActive.Invoke((chip ? tmpChip : tmpGold) > 0);
    const std::optional<double> exchanged = AnswerValue::Product(a, r);
    TmpFishCoins(exchanged ? AnswerValue::Sum(*exchanged, _exchangeInfo.currentFishCoins).value_or(0) : 0);
    _OnDesBtnActive.Invoke(tmpFishCoins > 0);
}

void ExchangeCoinManager::ClickDescreaseExchangeFishCoins() {
    bool chip = ChipOn();
    if (!chip && !GoldOn()) return;
    const double s = chip ? interlaceChipValue : interlaceGoldValue, c = chip ? countChip : countGold;
    const double r = ExchangeRatio;
    // Mirrors the increase: 16000 coins at ratio 10 with a step of 1000 go back to 600, which
    // shows 6000 coins. A step larger than what is left stops at 0 instead of going negative.
    double a = (r != 0 ? tmpFishCoins / r : 0) - s;
    if (a <= 0) a = 0;
    const double current = AnswerValue::Quotient(_exchangeInfo.currentFishCoins, r).value_or(0);
    const std::optional<double> taken = AnswerValue::Difference(a, current);
    const double preview = taken ? AnswerValue::Difference(c, *taken).value_or(0) : 0;
    if (chip)
        TmpChip(preview);
    else
        TmpGold(preview);
    _OnIncBtnActive.Invoke((chip ? tmpChip : tmpGold) > 0);
    // Gold is cut to whole units before conversion and chips are not: 1.5 units at ratio 10 give
    // 15 coins for chips but 10 for gold.
    TmpFishCoins(AnswerValue::Product(chip ? a : std::floor(a), r).value_or(0));
    _OnDesBtnActive.Invoke(tmpFishCoins > 0);
}

void ExchangeCoinManager::ExchangeAll() {
    _OnIncBtnActive.Invoke(false);
    // Works from the settled balances, not the previews, so earlier clicks do not matter: 250
    // settled chips at ratio 10 show 2500 coins, and the currency not chosen returns to its full
    // amount.
    const double gold = std::floor(_exchangeInfo.settleGold), chip = std::floor(_exchangeInfo.settleChip);
    if (ChipOn()) {
        TmpGold(gold);
        TmpChip(0);
        TmpFishCoins(AnswerValue::Product(chip, ExchangeRatio).value_or(0));
    } else if (GoldOn()) {
        TmpChip(chip);
        TmpGold(0);
        TmpFishCoins(AnswerValue::Product(gold, ExchangeRatio).value_or(0));
    }
    _OnDesBtnActive.Invoke(tmpFishCoins > 0);
}

bool ExchangeCoinManager::CheckInputNumber(double amount) {
    // The limit stays 0 when neither currency is chosen or the product cannot be formed, so every
    // positive amount is then refused.
    double limit = 0;
    if (ChipOn())
        limit = AnswerValue::Product(std::floor(_exchangeInfo.settleChip), ExchangeRatio).value_or(0);
    else if (GoldOn())
        limit = AnswerValue::Product(std::floor(_exchangeInfo.settleGold), ExchangeRatio).value_or(0);
    if (amount <= limit) return true;
    Toast("a179");
    return false;
}

void ExchangeCoinManager::ExchangeFishCoin() {
    // one exchange at a time: a second tap before the answer would take the gold or chips twice
    if (_exchanging) return;
    std::string text = _inputGold ? _inputGold->text() : std::string();
    std::string digits;
    for (char c : text)
        if (c != ',') digits += c;
    // Only a whole decimal number is an amount; anything else is no amount at all.
    double amount = 0;
    // Fifteen digits stay below 2^53, so the double holds the amount exactly and stod cannot
    // overflow. "1,250" is read as 1250, while "12.5" or an empty text leaves 0 and ends in the
    // toast below.
    bool number = !digits.empty() && digits.size() <= 15 && digits.find_first_not_of("0123456789") == std::string::npos;
    if (number) amount = std::stod(digits);
    if (!CheckInputNumber(amount)) return;
    std::string currency = "chip";
    if (ChipOn()) {
        _isChipType = true;
    } else if (GoldOn()) {
        currency = "gold";
        _isChipType = false;
    }
    if (amount > 0) {
        // Set before the event goes out: an answer handled inside that call can then clear the
        // flag without it being set again afterwards.
        _exchanging = true;
        _OnExchange.Invoke(currency, amount);
    } else
        Toast("a089");
}

void ExchangeCoinManager::ExchangeFishCoinResultSuccess(const platform::Json& result) {
    if (!FishMachineProxy::IsExist() || !result.is_object()) return;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    // A result for another seat returns before the flag is touched, so it cannot end the own
    // exchange that is still waiting.
    if (proxy->SeatFromServer(result, "ExchangeFishCoinResultSuccess") != proxy->OwnerFortIndex()) return;
    _exchanging = false;
    AnswerValue::Take<double>(result, "remainFishCoins", [&](double coins) { _OnScoreExchangeSuccess.Invoke(coins); });
}

void ExchangeCoinManager::ExchangeFishCoinResultError(const platform::Json&) {
    // a refusal goes to the sender only: the own exchange is over
    _exchanging = false;
}

void ExchangeCoinManager::ExchangePanelClose() {
    _exchanging = false;
    if (FishMachineProxy::IsExist()) FishMachineProxy::Instance()->UnLockFort();
}

void ExchangeCoinManager::ExchangePanelShow(bool isShow) {
    // Hiding the panel also drops the wait, so an exchange that never got an answer does not block
    // the button at the next opening.
    if (!isShow) _exchanging = false;
    if (isShow)
        _OnShowPanel.Invoke(true);
    else
        _OnClosePanel.Invoke(false);
}
