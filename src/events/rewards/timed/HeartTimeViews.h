// The heart-time views of a slot machine: the count-down shown while the list holds the machine's own
// entry (its game and the player's room), and the reward table of the room's sub-bets with the hearts
// each bet earns.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "events/rewards/timed/HeartTimeProxy.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"

// The entry of the machine the player sits at: its game id and the player's room; none when absent.
const HeartTimeList* HeartTimeCurrentEntry(const HeartTimeMain& htMain);

class HeartTimeCountDownUI : public platform::Component {
  public:
    bool _IsShow = false;
    BoolEvent _OnShowEvent, _OnHeartTimeEvent, _OnHeartTimeEndEvent, _OnShowEffectEvent;
    Event<> _OnShowOpen, _OnShowClose, _OnGameHeartTimeEndEvent;
    IntEvent _OnTotalTimeEvent, _OnTimeEvent;

    void ShowUI(bool show);
    void Initialize(const HeartTimeMain& htMain);
    void RealTimeInitialize(const HeartTimeMain& htMain);
};

class HeartTimeReward : public platform::Component {
  public:
    enum class eHeartRewardStatus : int32_t { e3Bet = 0, e4Bet = 1, e5Bet = 2 };
    struct HeartRewardStatusEvent {
        eHeartRewardStatus Status = eHeartRewardStatus::e3Bet;
        Event<> OnLayout;
    };

    BoolEvent _OnShowUI;
    std::vector<HeartRewardStatusEvent> _layouts;  // one per layout the view has
    std::vector<StringEvent> _OnTextBet;           // one per bet text field
    std::vector<StringEvent> _OnHeart;             // one per heart text field
    std::optional<size_t> _layout;                 // the layout in use; none yet

    void Initialize(bool show);
    // The hearts a bet earns: the bet divided by 45, rounded up.
    static int64_t HeartCount(double bet);
};
