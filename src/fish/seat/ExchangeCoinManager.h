// ExchangeCoinManager: the own seat's coin exchange. It asks the server for the player's balances
// ("assets_preview"), proposes an amount of fish coins, steps it up and down or takes everything in the
// chosen currency, and hands the currency and amount to the table state, which sends the exchange. The
// panel opens only while the seat has nothing in play (no bullets, no waiting weapons, no kept score);
// closing it releases the seat with "unlock". One exchange is under way at a time: the panel's exchange
// button sends nothing more until the answer, a refusal or the panel's close.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/data/Json.h"

namespace platform {
class Text;
class Toggle;
class ToggleGroup;
}  // namespace platform

// The balances of the last answer; every amount a double.
class ExchangeInfo {
  public:
    double currentGold = 0, currentChip = 0;
    double currentFishCoins = 0;
    double goldInFishCoins = 0, chipInFishCoins = 0;
    double settleGold = 0, settleChip = 0;
    std::string inputType = "chip";
};

class ExchangeCoinManager : public platform::Component {
  public:
    // ---- scene data ----
    platform::Ref<platform::ToggleGroup> _toggleGroup;
    platform::Ref<platform::Toggle> _toggleGold, _toggleChip;
    platform::Ref<platform::Text> _inputGold;  // the fish coins to exchange; "," may separate thousands
    BoolEvent _OnShowPanel, _OnClosePanel;
    StringDoubleEvent _OnExchange;
    IntEvent _TableIdEvent, _SeatNumberEvent, _RatioEvent;
    DoubleEvent _OnGolds, _OnChips, _OnFishCoins;
    BoolEvent _OnIncBtnActive, _OnDesBtnActive;
    Event<> _OnMixCoinPrompt;
    DoubleEvent _OnPromptGolds, _OnPromptChips, _OnPromptFishCoins;
    Event<> _OnInputTypeGold, _OnInputTypeChip;
    DoubleEvent _OnScoreExchangeSuccess;

    // ---- state ----
    ExchangeInfo _exchangeInfo;
    double tmpGold = 0, tmpChip = 0, tmpFishCoins = 0;
    double countGold = 0, countChip = 0;
    double interlaceGoldValue = 1, interlaceChipValue = 1;
    bool _isChipType = true;
    // An exchange was sent and has had no answer, error or close of the panel: no other is sent meanwhile.
    bool _exchanging = false;
    double ExchangeRatio = 10;

    double TmpGold() const { return tmpGold; }
    void TmpGold(double value);
    double TmpChip() const { return tmpChip; }
    void TmpChip(double value);
    double TmpFishCoins() const { return tmpFishCoins; }
    void TmpFishCoins(double value);

    // ---- the panel ----
    void ExchangePanelOpen();
    void ReceiveCheckCreditAccounting(const platform::Json& result);
    void ClickIncreaseExchangeFishCoins();
    void ClickDescreaseExchangeFishCoins();
    void ExchangeAll();
    void ClickGoldEvent() { TmpFishCoins(0); }
    void ClickCoinEvent() { TmpFishCoins(0); }
    void ExchangeFishCoin();
    void ExchangeFishCoinResultSuccess(const platform::Json& result);
    // The server refused the exchange ("exc_fishCoins_result" with an error code).
    void ExchangeFishCoinResultError(const platform::Json& envelope);
    void ExchangePanelClose();
    void ExchangePanelShow(bool isShow);

    // ---- the steps ----
    void ResetPanelData();
    void SetDataWithoutMixCoin();
    void SetDataWithMixCoin() { SetDataWithoutMixCoin(); }
    void SetCoinInputType();
    void SetCreditData();
    void CheckButtonActive();
    void CheckDefaultValue();
    // False (with the toast "a179") when the amount is above what the chosen currency can buy.
    bool CheckInputNumber(double amount);
    // The click step of a settled balance: 10 to the number of its digits less 2, at least 1.
    static double StepOf(double settled);

  protected:
    void Start() override;

  private:
    bool ChipOn() const;
    bool GoldOn() const;
    static void Toast(const char* key);
};
