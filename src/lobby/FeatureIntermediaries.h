// The small components through which features loaded into the lobby reach the lobby (by raising lobby
// events the scene binds) and the lobby reaches them (by calling their services), so that neither depends
// on the other's objects.
#pragma once

#include <string>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "social/championship/ChampionshipRecords.h"

// One forwarding operation per call that bundles make into the lobby.
class IntermediaryAssemble : public platform::Component {
  public:
    // Opens another player's profile (nothing for the own uid).
    void OpenOtherPlayerInfo(const std::string& uid);
    void SendGiftAskInChat(const std::string& chatRoomMsg);
    // The store window's premium sale tab; a window that is not up comes up on it (the tab opens only
    // inside a shown window).
    void OpenPremiumSaleStore();
    void OpenSimpleStore(const std::string& type);
    void CloseMeLightProxyLight(const std::string& tag);
    void RoomCheckSpecifyMachine(const std::string& info);
    void RoomCheckSpecifyFishMachine(const std::string& info);
};

class MeLightIntermediary : public platform::Component {
  public:
    void CloseLight(const std::string& key);
};

class CompetitionIntermediary : public MonoSingleton<CompetitionIntermediary> {
  public:
    ChampionshipRpcDataEvent _OpenRankPanel;
    Event<> _OnCloseCompetitionEvent, _OnOpenCompetitionEvent;  // the lobby hides or shows its entrance

    void Initialize(const ChampionshipRpcData& rpcData) { _OpenRankPanel.Invoke(rpcData); }
    void CloseCompetitionEvent() { _OnCloseCompetitionEvent.Invoke(); }
    void OpenCompetitionEvent() { _OnOpenCompetitionEvent.Invoke(); }
};

class LottoIntermediary : public MonoSingleton<LottoIntermediary> {
  public:
    BoolEvent _lotterylobbyEvent;
    StringEvent _UpdateBannerStrEvent;
    BoolEvent _UpdateBannerActiveEvent;
    DoubleEvent _Text_RewardEvent;  // the lottery's top reward on the lobby banner

    void lotterylobby(bool enabled) { _lotterylobbyEvent.Invoke(enabled); }
    void UpdateBannerStr(const std::string& text) { _UpdateBannerStrEvent.Invoke(text); }
    void UpdateBannerActive(bool active) { _UpdateBannerActiveEvent.Invoke(active); }
    void Text_Reward(double reward) { _Text_RewardEvent.Invoke(reward); }
};
