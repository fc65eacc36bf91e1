// The department store window: the controller that spreads a loaded SingleMallConstruction over the
// header (balances, premium, VIP) and the product list (DepartmentStoreLayOut); the scrolling list that
// lays out one labelled section per category with one card per product and keeps a category tab in step
// with the scroll position (DepartmentStoreAllProduct); the VIP progress panel; the premium promotion; and
// the table that names the card template of each kind of product (DepartmentStoreProductParameter).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "store/DepartmentStoreData.h"

class PrefabObjectPool;
namespace platform {
class RectTransform;
}

// For each product data type ("common", "pack", "virtual") and product type, the card template's name.
class DepartmentStoreProductParameter {
  public:
    struct TypePair {
        std::string type;
        std::string name;  // the template
    };
    struct Row {
        std::string dataType;
        std::vector<TypePair> keyValuesPairs;
    };
    std::vector<Row> _oringinalImportDataArray;

    const std::vector<Row>& ProductProductTypeKeys() const { return _oringinalImportDataArray; }
    void ProductProductTypeKeys(std::vector<Row> rows) { _oringinalImportDataArray = std::move(rows); }
    // The first pair of that type in the first row of that data type; "" when there is none.
    std::string GetTemplate(const std::string& dataType, const std::string& type) const;
};

class DepartmentStoreLayOut : public platform::Component {
  public:
    SingleMallConstructionRef _singleMallConstruction = std::make_shared<SingleMallConstruction>();
    DoubleEvent _OnSetPlayerGoldAssetEvent;
    FloatEvent _OnSetPlayerTicketAssetEvent;
    DoubleEvent _OnSetPlayerEPointAssetEvent, _OnSetPlayerGemAssetEvent;
    IntEvent _OnSetPlayerVIPLevelEvent;
    PlayerVIPStatusEvent _OpenPlayerVIPStatusEvent;
    BoolEvent _OnSetPlayerPremiumStatusEvent;
    LongEvent _OnSetPlayerPremiumExEvent;
    ProductListEvent _PassProductListEvent;
    Event<> _OnOpenDepartmentStoreLayOutEvent, _OnCloseDepartmentStoreLayOutEvent;
    BoolEvent _OnShowAllSoldOutTextEvent;
    Event<> _OnVipEffectEvent;
    Event<> _OnClearProductListEvent;

    void SetDepartmentStoreData(const SingleMallConstructionRef& construction);
    void SetVipEffect();
    void SetPlayerAsset();
    void SetPlayerVIPStatus();
    void OpenPlayerVIPStatus();
    void PassProductListData();
    void OpenDepartmentStoreLayOut();
    void CloseDepartmentStoreLayOut();
    static bool VipLevelNotMax(int32_t vip) { return vip < 100; }
};

class DepartmentStoreLabel : public platform::Component {
  public:
    std::string LabelType;  // the label's text key, which names the category
    int32_t LabelOrder = 0;
    StringEvent _OnLabelText;  // the label's text in the player's language
};

class DepartmentStoreAllProduct : public platform::Component {
  public:
    struct LabelData {
        int32_t order = 0;
        float pos = 0;  // the label's local position on the scroll axis, negated
    };

    bool isVertical = true;
    platform::Ref<PrefabObjectPool> _PrefabObjectPool;
    std::shared_ptr<const DepartmentStoreProductParameter> _ProductTypeParameter;
    std::string _Sample_Label = "Label(Sample)";              // the label template's name
    std::string _Sample_CommingSoon = "CommingSoon(Sample)";  // the coming-soon template's name
    Event<> _StartEvent, _EndEvent;
    IntEvent _scrollRectControlEvent;
    float _minDistination = 2;
    int32_t _maxScrollCount = 30;
    std::vector<LabelData> _LabelDatas;

    void Initialize(const std::vector<SingleProduct>& products);
    void DeletePrefabs();
    void SetLabelPos(const std::string& type);
    void ScrollRectUpdate(platform::Vector2 position);
    void SetLabelGroup();
    int32_t currentLabel() const { return _currentLabel; }
    void currentLabel(int32_t value);
    bool IsMoving() const { return _move.isRunning(); }
    // A product that the list shows: not an empty category's place, not sold out.
    static bool Shown(const SingleProduct& product);

  private:
    platform::RectTransform* Rect();
    std::vector<class DepartmentStoreLabel*> Labels() const;
    platform::SceneObject* Spawn(const std::string& name);
    platform::Routine MoveToLabel(platform::Vector3 target, int32_t order);
    platform::Routine PageReport(int32_t page);
    int32_t _currentLabel = 0;
    platform::Vector3 destination{};
    platform::Coroutine _move, _report;
};

class DepartmentStorePlayerVIPStatus : public platform::Component {
  public:
    PlayerVIPStatus _status;  // the last shown
    Event<> _OpenEvent, _CloseEvent;
    IntEvent _vipEvent, _nextVipEvent;
    BoolEvent _maxVipEvent;
    LongEvent _nextVipPointEvent, _vipPointEvent, _thresholdEvent;
    FloatEvent _BarRatioEvent;
    IntEvent _currentVipBonusEvent, _nextVipBonusEvent;

    void OpenPlayerVIPStatus(const PlayerVIPStatus& status);
    void ClosePlayerVIPStatus() { _CloseEvent.Invoke(); }
    static bool VipLevelNotMax(int32_t vip) { return vip < 100; }
    // The share of the level's way that is behind the player: 1 (full) when the level's two thresholds
    // are equal, never a division by zero.
    static float BarRatio(const PlayerVIPStatus& status);
    void TestVipStatus();
};

class DepartmentStorePremiumPromo : public platform::Component {
  public:
    Event<> _OnOpenEvent, _OnCloseEvent;
    SingleProductEvent _OnInitPremiumPackEvent;
    Event<> _OnOpenGemStoreEvent;

    void SelectFirstPremumPack(const SingleMallConstructionRef& construction);
    void Open() { _OnOpenEvent.Invoke(); }
    void Close() { _OnCloseEvent.Invoke(); }
};
