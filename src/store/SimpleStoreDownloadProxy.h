// The simple store: a small pop-up store of one kind (a store type such as "PREMIUM") that features open
// outside the store window. SimpleStoreDownloadProxy is the app-wide entry (open, close, show a purchase);
// SimpleStoreDownloadCtrl is the download gate of its bundle, which opens the store of the asked type once
// the bundle is there; SimpleStoreProxy switches the pages by type; SimpleStorePanelItem is one page with
// its products, prices, banner and buy buttons.
//
// The pop-up chain waits on an open's end callback: an open whose type names no page runs it at once,
// so that no wait is left without an end.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/SystemDownloadCtrl.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "store/VipLevelUpData.h"

namespace platform {
class Sprite;
}
class BasicSpriteParameter;

class SimpleStoreDownloadProxy : public MonoSingleton<SimpleStoreDownloadProxy> {
  public:
    StringEvent _OpenSimpleStoreEvent;  // a store type to open (bound to the gate)
    Event<> _PayToShowResultEndEvent;
    VipLevelUpData vipLevelUpData;  // the last purchase shown

    void OpenSimpleStore(const std::string& type) { _OpenSimpleStoreEvent.Invoke(type); }
    void CloseSimpleStore();
    // Shows what a simple-store purchase gave (only the amounts above 0), then its chest.
    void PayToShowResult(const VipLevelUpData& data);
    void OpenNormalAndChest();
    // The reward dictionary of a purchase: "gold", "diamond", "ePoint", "gem", "premiumDays" above 0.
    static platform::Json RewardOf(const VipLevelUpData& data);
};

struct SimpleStoreType {
    std::string storeType;
    Event<> openStoreEvent;
    Event<> closeStoreEvent;
};

class SimpleStoreProxy : public MonoSingleton<SimpleStoreProxy> {
  public:
    std::vector<SimpleStoreType> _SimpleStoreTypes;
    Event<> preOpenStoreEvent;
    Event<> afterCloseStoreEvent;
    std::string CurrentStoreType;  // the type shown, in upper case
    std::shared_ptr<const BasicSpriteParameter> _BasicSpriteParameter_US;
    std::shared_ptr<const BasicSpriteParameter> _BasicSpriteParameter_ES;
    StringEvent _DownloadAddressableTexture;
    std::shared_ptr<platform::Sprite> _currentSprtie;

    const std::shared_ptr<platform::Sprite>& CurrentSprtie() const { return _currentSprtie; }
    void CurrentSprtie(std::shared_ptr<platform::Sprite> sprite) { _currentSprtie = std::move(sprite); }

    void OpenStore(const std::string& type);
    void OpenCurrentStore();
    void CloseCurrentStore();
    // Whether a row shows the type (in upper case).
    bool HasStore(const std::string& type) const;
    void DownloadAddressableTexture(const std::string& key);
    // Asks the revival offer's status when the offer's service stands in the scene.
    void OpenReBirthProxy();
};

class SimpleStoreDownloadCtrl : public SystemDownloadCtrl {
  public:
    using RunEvent = std::function<void()>;

    platform::Ref<SimpleStoreProxy> _systamProxy;
    std::string CurrentType;
    RunEvent _endRunFunc;  // runs once when the store closes
    std::string TestType;

    void OpenSimpleStoreSystem(const std::string& type, RunEvent func);
    void OpenSimpleStoreSystem(const std::string& type) { OpenSimpleStoreSystem(type, {}); }
    void Initialize() override;
    void Test() { OpenSimpleStoreSystem(TestType); }
};

struct SimpleStoreProductId {
    int32_t index = 0;
    std::string productId;  // the store's id, without ".a"
    StringEvent _IsoCodeEvent;
    StringEvent _priceStrEvent;
};

class SimpleStorePanelItem : public platform::Component {
  public:
    std::string description;
    std::vector<SimpleStoreProductId> simpleStoreProductIds;
    Event<std::shared_ptr<platform::Sprite>> bannerImageEvent;
    Event<> openStoreEvent;
    Event<> closeStoreEvent;
    Event<> buyEvent;

    void OpenStoreEvent() { openStoreEvent.Invoke(); }
    void CloseStoreEvent() { closeStoreEvent.Invoke(); }
    void RefreshProductValue();
    void RefreshBannerImage(const std::string& key);
    // Starts the purchase of the first row of that index ("<productId>.a" toward the server).
    void BuyCurrentStoreProductId(int32_t index);
    // The treasure map's callback after a quick-store purchase, or its drop when the store closes without one.
    void TreasureMapProxyRunSimpleStoreCallBack();
    void TreasureMapProxyCancelSimpleStoreCallBack();
};
