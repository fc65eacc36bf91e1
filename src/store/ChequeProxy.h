// The cheque product: a product with an amount and a total in one currency, bought with real money,
// collected when the server allows it and exchanged for a price in currency. The server keeps every
// cheque and all its rules; the client lists the player's cheques as entrance buttons, opens a panel
// with a cheque's details and sends the player's buy, collect and exchange choices.
//
// ChequeProxy sends through its request table (one row per path, AddRequestRow): on a non-empty answer
// its own step runs first and the row's success event after it. The loading cover it shows for a
// request ends on every answer and every error, and when the request ends with neither (refused, or
// settled by the request layer).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "net/http/CallAPISingletion.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "store/VipLevelUpData.h"

namespace platform {
class SceneObject;
}
class PrefabObjectPool;

class ChequeProxy : public CallAPISingletion<ChequeProxy> {
  public:
    struct ChequeList {
        platform::Json listDic;  // {"chequeId", "remaining"}
    };
    struct ChequeInfo {
        std::string chequeId, currency, amount;
        int64_t bonus = 0, totalAmount = 0;
        int32_t login = 0;
        int64_t collectTs = 0;
        int32_t remaining = 0;
        int32_t max = 0;  // the width of the amount text
    };
    struct ChequeBonusInfo {
        int32_t nextDay = 0;
        bool show = false;
        int64_t showBonus = 0;
        int32_t showNextDay = 0;
    };
    struct ChequePlayerInfo {
        std::string nickname;
    };
    struct ChequeProductInfo {
        bool status = false;
        std::string productId;
    };
    struct ChequeCollectInfo {
        bool status = false;
        int32_t remaing = 0;
    };
    struct ChequeExchangeInfo {
        bool status = false;
        std::string currency;
        int64_t amount = 0;
    };
    struct ChequeData {
        std::string content;
        ChequeInfo chequeInfo;
        std::optional<ChequeBonusInfo> chequeBonusInfo;
        std::optional<ChequePlayerInfo> chequePlayerInfo;
        std::optional<ChequeProductInfo> chequeProductInfo;
        std::optional<ChequeCollectInfo> chequeCollectInfo;
        std::optional<ChequeExchangeInfo> chequeExchangeInfo;
    };
    class ChequeDataEvent : public Event<ChequeData> {};

    static constexpr const char* kListPath = "/api/cheque/list";
    static constexpr const char* kInfoPath = "/api/cheque/info";
    static constexpr const char* kCollectPath = "/api/cheque/collect";
    static constexpr const char* kExchangePath = "/api/cheque/exchange";
    static constexpr const char* kHackerDailyPath = "/hacker/cheque/daily";
    static constexpr const char* kHackerCollectInfoPath = "/hacker/cheque/collectInfo";

    // ---- scene data ----
    Event<> _OnBuyCollect;
    platform::Ref<platform::SceneObject> _LoadingPanel;
    bool NeedCallApi = true;

    // ---- state ----
    ChequeData& ChequeProxyData() { return _ChequeData; }
    void ChequeProxyData(ChequeData data) { _ChequeData = std::move(data); }
    const ChequeInfo& ChequeProxyExchangeInfo() const { return _ChequeInfo; }
    const std::optional<std::vector<ChequeList>>& ChequeProxyList() const { return _ChequeList; }
    const std::string& CurrentChequeId() const { return _CurrentChequeId; }

    // ---- requests ----
    // A row of the request table whose failures and empty answers end the loading cover.
    void AddRequestRow(const std::string& path);
    void GetChequeList();
    void GetChequeInfo(const std::string& chequeId);
    void GetChequeCollect(const std::string& chequeId);
    void GetChequeExchange(const std::string& chequeId);
    void Buy();
    void BuyFinish(const VipLevelUpData&) { _OnBuyCollect.Invoke(); }
#ifdef GLIX_TESTER_TOOLS
    void HackerDaily(const std::string& chequeId);
    void HackerCollectInfo(const std::string& chequeId);
#endif

    // ---- answers ----
    static ChequeData ReadChequeData(const platform::Json& answer);
    static ChequeInfo ReadChequeInfo(const platform::Json& info);
    void ShowLoading(bool shown);

  protected:
    void Start() override;

  private:
    void Send(const char* path, const char* verb, const platform::Json& body, ResultSuccess done);
    ChequeData _ChequeData;
    ChequeInfo _ChequeInfo;
    std::optional<std::vector<ChequeList>> _ChequeList;
    std::string _CurrentChequeId;
};

class ChequeEntranceItem : public platform::Component {
  public:
    std::string chequeId;
    int32_t remaining = -1;
    StringEvent _chequeIdEvent;
    IntEvent _remainingEvent;

    void SetData(const platform::Json& dictionary);
    void ShowUI() { _remainingEvent.Invoke(remaining); }
    void Click() { _chequeIdEvent.Invoke(chequeId); }
};

class ChequeEntranceManager : public platform::Component {
  public:
    std::vector<ChequeProxy::ChequeList> _chequeList;
    std::string _chequeIcon = "chequelobby";  // the entrance template
    platform::Ref<PrefabObjectPool> _GameActivityObjectPool;

    void Initialized();
    static void Click(const std::string& chequeId) {
        if (ChequeProxy::IsExist()) ChequeProxy::Instance()->GetChequeInfo(chequeId);
    }
};

class ChequePanel : public platform::Component {
  public:
    struct ChequeAssetGroup {
        std::string key;  // the currency
        platform::Ref<platform::SceneObject> asset, totalAsset;
    };

    // ---- scene data ----
    std::vector<ChequeAssetGroup> _ChequeAssetGroup, _ChequeExchangeAssetGroup;
    platform::Ref<platform::SceneObject> _InfoAni;  // the bonus information's animated object
    platform::Ref<platform::SceneObject> _ExchangeBtn, _ProductBtn;
    std::vector<platform::Ref<platform::SceneObject>> _testBtns;
    Event<> _OnInit, _OnClose;
    StringEvent _OnContent, _OnAmount, _OnEffectiveDate, _OnNickName, _OnProductId, _OnIsoCode, _OnPriceStr;
    LongEvent _OnTotalAmount, _OnBonus;
    IntEvent _OnLogin, _OnRemaining, _OnNextDay;
    LongEvent _OnShowBonus, _OnShowNextDay;
    IntEvent _OnCantCollect;
    LongEvent _OnExchange;
    Event<> _OnNoBonusInfo, _OnCollect, _OnExchangeAction;
    BoolEvent _OnBonusInfo;

    // ---- operations ----
    void SetView();
    void RefreshPanel();
    void InfoRefreshPanel();
    void BuyClick();
    void CollectClick();
    void ExChangeClick();
    void HackerClick(int32_t which);
    void ClosePanel() { _OnClose.Invoke(); }
    void CollectPanel() { _OnCollect.Invoke(); }
    void ShowNextDayBonus();

    // The amount text: left-padded with "," up to `max` characters.
    // The amount led by commas to `max` characters; a `max` above kChequeMaxAmountWidth pads nothing.
    static std::string PadAmount(const std::string& amount, int32_t max);
    static constexpr int32_t kChequeMaxAmountWidth = 64;
    // Whether the player's balance of the currency covers the price; false for an unknown currency.
    static bool CanAfford(const std::string& currency, int64_t amount);

  private:
    void ExchangeInteractivity(const ChequeProxy::ChequeExchangeInfo& exchange);
    void TurnOffAssets();
    void TurnOnRow(std::vector<ChequeAssetGroup>& rows, const std::string& currency);
    std::optional<ChequeProxy::ChequeData> _ChequeData;
    std::optional<ChequeProxy::ChequeInfo> _ChequeInfo;
};
