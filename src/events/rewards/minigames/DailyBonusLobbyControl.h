// The daily bonus's lobby pieces: the prize-table display, the lobby button, the download gate that opens
// the panel once the feature's bundle is there, and the collect-coin marker component.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "content/SystemDownloadCtrl.h"
#include "events/rewards/minigames/DailyBonusRecords.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class SpriteParameter;
class DailyBonusProxy;
class VipLevelUpData;

class DailyBonusLobbyControl : public platform::Component {
  public:
    std::shared_ptr<const SpriteParameter> _awardSpriteParameter;  // award pictures by first reel symbol
    BoolEvent _OnPremium;
    StringEvent _OnPremiumBet, _OnJPData;
    std::vector<SpriteEvent> _OnAwardSprite;  // one per award row
    std::vector<IntEvent> _OnAwardData;       // one per award row: the prize in thousands

    void SetReelData(const DailyBonusData& bonusData, const std::vector<DailyBonusAwardData>& listAwardData);
    // The row's figure: 0 for "JACKPOT", else the prize divided by 1000, the remainder dropped.
    static int32_t AwardFigure(const std::string& goldType);
};

class DailyBonusLobbyUI : public platform::Component {
  public:
    Event<> _OnDailyBonusOn, _OnLDailyBonusOff;
    IntEvent _OnDailyBonusTime;

    bool IsPremium() const;
    // The lobby's user data: a cool-down of 0 opens the button, any other closes it.
    void CheckDailyBonusStart(int32_t cdTime);
    void Open();
    void Close();
};

class DailyBonusDownloadCtrl : public SystemDownloadCtrl {
  public:
    platform::Ref<DailyBonusProxy> _systamProxy;  // looked up on the same object when not set

    // A store purchase's result: its mini-game result plays on the machine.
    void RollTheGoldMiniGame(const VipLevelUpData& data);
    using SystemDownloadCtrl::Initialize;
    void Initialize() override;

  private:
    DailyBonusProxy* Proxy();
};

// A marker component of the collect-coin slot; no behaviour of its own.
class CollectCoinSlotProxy : public platform::Component {};
