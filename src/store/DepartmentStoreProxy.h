// DepartmentStoreProxy: the department store (the mall) window's loader. It holds the table of categories,
// loads one category or all of them (GET "/api/buy/getMall" by "type") into one SingleMallConstruction,
// hands the result to the window through its events, carries the virtual trade (POST
// "/api/buy/virtualTrading") and receives the category that a router path asks for ("/buyChip/vip").
// Real-money purchases do not pass through here: the product card starts them in the purchase pipeline.
// The client never checks prices or balances itself: the server's remaining values say what may be
// taken, and balances change only through an answer's "playerInfo".
//
//   mall->GetAllStoreInfo();                 // every auto-loaded category, then _OnPassMallConstructionInfo
//   mall->BuyVirtualCommodity("trade-3");    // the server's answer, then _OnVirtualTradingDataEvent
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "store/DepartmentStoreData.h"

class RpcRequester;

class DepartmentStoreProxy : public platform::Component {
  public:
    static constexpr const char* kGetMallPath = "/api/buy/getMall";
    static constexpr const char* kVirtualTradingPath = "/api/buy/virtualTrading";

    struct StoreTypeStruct {
        int32_t _Order = 0;       // sorts and groups the category's products in the list
        int32_t _LabelOrder = 0;  // the index of the category's tab
        std::string _StoreType;   // the server type, sent as query "type"
        std::string _StoreLabel;  // the text key of the category's label
        platform::Ref<RpcRequester> _RpcRequester;
        bool _NeedAutoCall = true;  // the load-all operation requests it
    };

    std::vector<StoreTypeStruct> _StoreTypeStructs;  // in request order
    platform::Ref<platform::SceneObject> _waitingPanel;
    platform::Ref<RpcRequester> _RpcRequester;  // the virtual trade's
    SingleMallConstructionEvent _OnPassMallConstructionInfo, _OnPassPremiumPackConstructionInfo;
    IntEvent _OnPassCallerProxyMallType;
    VirtualTradingDataEvent _OnVirtualTradingDataEvent;

    const std::string& CurrentMallType() const { return _currentMallType; }
    void CurrentMallType(std::string value) { _currentMallType = std::move(value); }
    const SingleMallConstructionRef& AllMallConstruction() const { return _AllMallConstruction; }
    void AllMallConstruction(SingleMallConstructionRef value) { _AllMallConstruction = std::move(value); }
    int32_t AwaitedAnswers() const { return _awaited; }
    bool IsLoadingAll() const { return _loadAll.isRunning(); }

    void GetAllStoreInfo();
    void ReloadCurrentMallInfo() { GetAllStoreInfo(); }
    void StopAllStoreInfoCoroutine();
    void GetCurrentMallInfo(const std::string& type);
    void GetPremiumPackInfo() { GetCurrentMallInfo("premium"); }
    // The router's category: the load-all operation starts and the category's index is remembered.
    void OnPassCallerProxyMallType(const std::string& type);
    // Raises the remembered index once.
    void CallBackCallerProxyMallType();
    void BuyVirtualCommodity(const std::string& id);

    // "event" 0, "limit" 1, "vip" 2, "gem" 3, "privilege" 4; any other text 0.
    static int32_t MallTypeIndex(const std::string& type);
    // Applies one category's answer to `construction` (products appended after those held).
    static void ApplyMallAnswer(const StoreTypeStruct& row, const platform::Json& answer,
                                SingleMallConstruction& construction);

  private:
    void RequestRow(const StoreTypeStruct& row);
    platform::Routine LoadAll();
    platform::Routine LoadOne(std::string type);
    std::string _currentMallType;
    SingleMallConstructionRef _AllMallConstruction = std::make_shared<SingleMallConstruction>();
    int32_t _awaited = 0;
    platform::Coroutine _loadAll;
    int32_t callerProxyMallType = -1;
};
