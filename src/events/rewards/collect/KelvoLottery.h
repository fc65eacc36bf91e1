// The Kelvo lottery: a periodic number draw of the lobby. The player picks _maxNumberCount distinct
// numbers on the board and bets them with diamonds or through the ad button; the server keeps the bets
// of the draw, the prize table, the event prizes and the past draws. Requests go through the proxy's
// per-path event table (CallAPI): "/api/lobby/lottery", "/api/lottery/info", "/api/lottery/history" and
// "/api/lottery/bet" {"bet" (ascending), "lotteryId", "type"}.
//
// KelvoLotteryProxy is the service; KelvoLotteryController the bet screen with its KelvoLotteryNumberItem
// buttons; the rows show own bets, past draws and prizes; KelvoLotteryDownloadCtrl is the lobby's gate.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/SystemDownloadCtrl.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "net/http/CallAPISingletion.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

namespace platform {
class Text;
}

class KelvoLotteryProxy : public CallAPISingletion<KelvoLotteryProxy> {
  public:
    static constexpr const char* kLobbyPath = "/api/lobby/lottery";
    static constexpr const char* kInfoPath = "/api/lottery/info";
    static constexpr const char* kHistoryPath = "/api/lottery/history";
    static constexpr const char* kBetPath = "/api/lottery/bet";

    struct Diamond {
        bool Status = false;
        int32_t Need = -1;
    };
    struct Ad {
        bool Status = false;
        int32_t Use = -1;
    };
    struct RewardList {
        int32_t PrizeType = 0;
        double Gold = 0;
    };
    struct EventList {
        int32_t PrizeType = 0;
        double Gold = 0;
        double Diamond = 0;
        int32_t PremiumDays = 0;
    };
    struct PlayerBet {
        std::vector<int32_t> Bets;
    };
    struct Info {
        std::string LotteryId;
        KelvoLotteryProxy::Diamond Diamond;
        KelvoLotteryProxy::Ad Ad;
        std::vector<RewardList> RewardLists;
        std::vector<EventList> EventLists;
        int32_t LoseCount = 0;
        double Remaining = 0;
        std::vector<PlayerBet> PlayerBets;  // newest first
    };
    struct History {
        std::string LotteryId;
        std::vector<int32_t> Numbers;
        int32_t TopNumber = 0;
        double TopPrize = 0;
    };
    struct LobbyLottery {
        bool Status = false;
        std::string EventBanner;
        double Score = 0;
    };

    bool _test = false;  // tester builds only: sample data instead of requests
    std::vector<int32_t> _numbers;
    LobbyLottery _lobbyLottery;
    Info _info;
    std::vector<History> _histories;
    BoolEvent _OnEntranceActive;
    StringEvent _OnBanner;
    DoubleEvent _OnTopScore;
    IntEvent _OnEventCount, _OnPlayerBetsCount, _OnHistoryCount;
    IntArrEvent _OnMyBet;

    const std::vector<int32_t>& Numbers() const { return _numbers; }
    void Numbers(std::vector<int32_t> v) { _numbers = std::move(v); }

    void GetLobbyLottery();
    void GetLotteryInfo();
    void GetHistory();
    void SendBet(const std::string& type);
    void SetLobbyLottery(const platform::Json& answer);
    void SetLotteryInfo(const platform::Json& answer);
    void SetHistory(const platform::Json& answer);
    void SetBet(const platform::Json& answer);
    void AddPlayerBet(std::vector<int32_t> numbers);
    const Info& GetInfo() const { return _info; }
    History GetHistory(int32_t index) const;
    std::vector<int32_t> GetBetRecord(int32_t index) const;
    RewardList GetRewardList(int32_t index) const;
    EventList GetEventLists(int32_t prizeType) const;
    void lotterylobby(bool enabled);
    void UpdateBannerStr(const std::string& str);
    void UpdateBannerActive(bool enabled);
    void Text_Reward(double value);
    void LotteryOpen() {}
    void LotteryAlert() {}
    void LotteryOpenTopNumbers() {}

  private:
    bool Testing() const;
    void RaiseSuccess(const char* path);
};

class KelvoLotteryController;

class KelvoLotteryNumberItem : public platform::Component {
  public:
    bool _lock = false;
    bool _selected = false;
    Event<> _OnSelect, _OnCancel;

    void SelectState();
    void Select();
    void Cancel();
    void SetLock(bool selectedCheck, bool lockState) {
        if (_selected == selectedCheck) _lock = lockState;
    }
};

class KelvoLotteryController : public platform::Component {
  public:
    KelvoLotteryProxy::Info _info;
    int32_t _maxNumberCount = 5;
    int32_t _maxBetCount = 90;
    std::vector<int32_t> _mySelectedNumbers;
    std::vector<platform::Ref<KelvoLotteryNumberItem>> _numberItems;  // button i is number i + 1
    Event<> _OnInfoSetted;
    IntEvent _OnMaxSelectCount, _OnNeedTicketCount, _OnRewardCount, _OnPlayerBetsCount, _OnLoseCount,
        _OnSelectedNumber, _OnCancelNumber;
    DoubleEvent _OnTopPrize, _OnRemianing;
    StringEvent _OnLotteryId;
    BoolEvent _OnBetStatus, _OnBetButton, _OnAdButton, _OnAdButtonActive;
    IntArrEvent _OnMyNumberList;

    void SetInfo();
    void Select(int32_t number);
    void Cancel(int32_t number);
    void AutoSelect();
    void CancelAll();
    void ButtonState();
    // The bets of the draw so far: the controller's copy takes the ones placed since it was shown.
    int32_t BetCount() const { return static_cast<int32_t>(_info.PlayerBets.size()); }
};

class KelvoLotteryBetRecordItem : public platform::Component {
  public:
    std::vector<platform::Ref<platform::Text>> _text;
    std::vector<int32_t> _bet;
    Event<> _OnStart, _OnEnd;

    void SetBetRecordData(int32_t index);
};

class KelvoLotteryRecordItem : public platform::Component {
  public:
    KelvoLotteryProxy::History _history;
    std::vector<platform::Ref<platform::Text>> _numberTexts;
    StringEvent _OnLotteryId;
    IntEvent _OnTopNumber;
    DoubleEvent _OnTopScore;
    Event<> _OnStart, _OnEnd;

    void SetHistoryData(int32_t index);
};

class KelvoLotteryRewardItem : public platform::Component {
  public:
    KelvoLotteryProxy::RewardList _rewardList;
    KelvoLotteryProxy::EventList _eventList;
    IntEvent _OnPrizeType, _OnEventPremiumDay;
    DoubleEvent _OnGold, _OnEventGold, _OnEventTicket;
    Event<> _OnStart, _OnEnd, _OnEventStart, _OnEventEnd;

    void SetRewardData(int32_t index);
    void SetEventData(int32_t prizeType);
};

class KelvoLotteryBetBallPrompt : public platform::Component {
  public:
    std::vector<platform::Ref<platform::Text>> _numberTexts;

    void SetNumbers(const std::vector<int32_t>& numbers);
};

class KelvoLotteryDownloadCtrl : public SystemDownloadCtrl {
  public:
    platform::Ref<KelvoLotteryProxy> _systamProxy;

  protected:
    void Initialize() override;
};
