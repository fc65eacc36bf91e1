// The money bag's panel (the player's bag and what opening it costs, with one button group per cost
// type), its lobby icon (the room's pool, the player's bag and the count-down stages) and the editor
// table of its theme sprites.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Sprite;
}

class MoneyBagParameter {
  public:
    struct MoneyBagConfigData {
        std::string _name;  // a set name; "Default" for the fallback
        std::shared_ptr<platform::Sprite> _sprite;
    };
    struct MoneyBagConfigManager {
        std::string key;
        std::vector<MoneyBagConfigData> data;
    };

    std::vector<MoneyBagConfigManager> _configData;

    std::shared_ptr<platform::Sprite> GetSprite(const std::string& key) const { return GetSprite(key, "Default"); }
    std::shared_ptr<platform::Sprite> GetSprite(const std::string& key, const std::string& dataName) const;
};

class MoneyBagManager : public platform::Component {
  public:
    struct MoneyBagButtonGroup {
        std::string key;  // a cost type or "ad"
        platform::Ref<platform::SceneObject> button, propertyButton;
    };

    std::vector<MoneyBagButtonGroup> _MoneyBagButtonGroup;
    Event<> _OnOpenPanel, _OnClosePanel, _OnNoAmountPanel;
    BoolEvent _OnClickPanel;
    StringEvent _OnMsg;
    DoubleEvent _OnGold, _OnAmount, _OnDiamond;
    Event<std::shared_ptr<platform::Sprite>> _OnProp;

    void SetValue();
    void CollectClick(const std::string& type);
    void ClosePanel() { _OnClosePanel.Invoke(); }
    void NoAmountOpenPanel() { _OnNoAmountPanel.Invoke(); }

  private:
    void ShowGroup(const std::string& key, bool on);
};

class MoneyBagIconInfo : public platform::Component {
  public:
    struct ExpiredTimeEvent {
        int64_t ExpiredTime = 0;  // seconds
        Event<> OnLayout;
    };

    int64_t CurrentSecond = 0;
    DoubleEvent _OnAmount, _OnGold, _OnPlayerAmount, _OnPlayerGold;
    LongEvent _OnCurrentSecond;
    std::vector<ExpiredTimeEvent> _expiredTimeEvents;

    void SetCurrentAmount(double v) {
        _currentAmount = v;
        _OnAmount.Invoke(v);
    }
    void SetCurrentGold(double v) {
        _currentGold = v;
        _OnGold.Invoke(v);
    }
    void SetPlayerAmount(double v) {
        _playerAmount = v;
        _OnPlayerAmount.Invoke(v);
    }
    void SetPlayerGold(double v) {
        _playerGold = v;
        _OnPlayerGold.Invoke(v);
    }

    void Initialized();
    void SetValue();
    void TimeOut();
    void CheckTimes(int64_t countdown);

  protected:
    void OnEnable() override { Initialized(); }

  private:
    double _currentAmount = 0, _currentGold = 0, _playerAmount = 0, _playerGold = 0;
};
