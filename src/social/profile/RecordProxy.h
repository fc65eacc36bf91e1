// RecordProxy: the profile's two server record pages, the purchase log and the diamond log, with the
// name tables that describe the records (game and room names, the text keys of the diamond sources).
// DepositRecordRequest and DiamondRecordRequest load the pages; the rows show the record at their index.
// Amounts are 64-bit: purchase prices, gold and diamonds may pass 2^31.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "social/profile/ProfileRequestGate.h"

class RpcRequester;

struct DepositRecordData {
    std::string osType;
    std::string VexloTradeSeq;
    int64_t Price = 0;
    int64_t Gold = 0;
    int64_t Time = 0;  // Unix seconds
};

struct DiamondRecordData {
    std::string Detail, Get, Spend, Total, Time;
};

class RecordProxy : public MonoSingleton<RecordProxy> {
  public:
    // ---- editor data ----
    std::map<std::string, std::string> _gameParameter;  // game id -> text key of its name
    std::map<std::string, std::string> _roomParameter;  // room number as text -> text key of its name
    std::string MultiHTKey, MultiLVUpKey, MultiAchievementKey, MultiLuckyWheelKey, MultiLuckyMailKey, MultiPeKey,
        MultiContestKey;
    int32_t _recordDataLimit = 100;

    const std::vector<DiamondRecordData>& DiamondDatas() const { return _diamondDatas; }
    const std::vector<DepositRecordData>& DepositDatas() const { return _depositDatas; }

    void ClearDepositData() { _depositDatas.clear(); }
    void ClearDiamonData() { _diamondDatas.clear(); }
    void AddDepositData(const DepositRecordData& data) { _depositDatas.push_back(data); }
    void AddDepositRecord(const platform::Json& depositDataDic);
    void AddDiamondRecord(const platform::Json& diamonDataDic);
    std::string GetFormat(const std::string& classInfo) const;
    std::string GetGameMultilanguageName(const std::string& gameId) const;
    std::string GetGameMultilanguageRoom(const std::string& roomId) const;

  private:
    std::vector<DiamondRecordData> _diamondDatas;
    std::vector<DepositRecordData> _depositDatas;
};

// Loads the purchase log ("/api/player/paymentLog").
class DepositRecordRequest : public platform::Component {
  public:
    static constexpr const char* kPath = "/api/player/paymentLog";
#ifdef GLIX_TESTER_TOOLS
    bool _useFakeData = false;  // a tester's four made-up purchases instead of the server's
#endif
    platform::Ref<RpcRequester> _RpcRequester;
    Event<> _OnStart, _OnEnd;
    IntEvent _OnCount;

    void VipInfoUpdate();
#ifdef GLIX_TESTER_TOOLS
    void SetFakeData();
#endif

  private:
    ProfileRequestGate _gate;
};

// Loads the diamond log ("/api/diamond/log"); each answer replaces the list.
class DiamondRecordRequest : public platform::Component {
  public:
    static constexpr const char* kPath = "/api/diamond/log";
    platform::Ref<RpcRequester> _RpcRequester;
    Event<> _OnStart, _OnEnd;
    IntEvent _OnCount;

    void GemInfoUpdate(int32_t index);

  private:
    ProfileRequestGate _gate;
};

// A row of the purchase log.
class DepositRecordBoardItem : public platform::Component {
  public:
    StringEvent _OnPlatformTex, _OnTradeSerialText, _OnMoneyText, _OnTradeCountText, _OnTimeText;
    void GetDate(int32_t index);
    void SetItem(const DepositRecordData& data);
};

// A row of the diamond log.
class DiamondRecordBoardItem : public platform::Component {
  public:
    StringEvent _OnDetailText, _OnGetText;
    BoolEvent _OnGetShowText;
    StringEvent _OnSpendText;
    BoolEvent _OnSpendShowText;
    StringEvent _OnTotalText, _OnTimeText;
    void GetDate(int32_t index);
    void SetItem(const DiamondRecordData& data);
};
