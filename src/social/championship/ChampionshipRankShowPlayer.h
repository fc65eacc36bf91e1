// ChampionshipRankShowPlayer: plays one standings answer of the championship view: the move from the old
// rank to the new one, or, when the answer carries a prize ("paytoshow"), the player's rank and then the
// prize through the reward display, whose end writes the answer's balances ("playerInfo") into the player
// state. The scene's animation calls the later steps (PlayFinalRank, PlayEndRank, PayToShowBegin).
#pragma once

#include <cstdint>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/data/Json.h"

class ChampionshipRankShowPlayer : public platform::Component {
  public:
    static constexpr const char* kCaptionKey = "competitionGetReward";

    // ---- scene data ----
    IntEvent _RankEvent;  // the rank number to show
    Event<> _RankUpShowEvent;
    Event<> _RankDownShowEvent;
    Event<> _RankNotChangeShowEvent;
    IntEvent _PlayFinalRankEvent;
    IntEvent _DifferentValueEvent;  // the distance between the two ranks
    int32_t testOldRank = 5;
    int32_t testNewRank = 100;

    // ---- the answer played ----
    const platform::Json& Paytoshow() const { return _paytoshow; }
    const platform::Json& PlayerInfo() const { return _playerInfo; }
    bool isNeedToPayToShow = false;
    int32_t NowRank = 0;
    int32_t OldRank = 0;
    int32_t NewRank = 0;

    // ---- the show ----
    void CheckShowRankOrPayToShow(const platform::Json& result, int32_t oldRank, int32_t newRank);
    void PlayStartRank();
    void PlayFinalRank() { _PlayFinalRankEvent.Invoke(NewRank); }
    void PlayEndRank() { _RankEvent.Invoke(NewRank); }
    // The prize through the reward display, under the caption text; its end calls PayToShowEnd.
    void PayToShowBegin();
    // Writes the answer's balances into the player state.
    void PayToShowEnd();
#ifdef GLIX_TESTER_TOOLS
    void TestRankShow() {
        CheckShowRankOrPayToShow(platform::Json::object(), testOldRank, testNewRank);
    }
#endif

  private:
    platform::Json _paytoshow = platform::Json::object();
    platform::Json _playerInfo = platform::Json::object();
};
