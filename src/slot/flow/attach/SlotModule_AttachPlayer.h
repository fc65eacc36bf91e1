// SlotModule_AttachPlayer: the player of the spin chain that shows what the attachment symbols riding on
// the window cells brought in one spin. One road runs per spin, in this priority:
//
//   1. a jackpot won through attachment cells (the game jackpot, type 2, or the shared premium jackpot,
//      type 1): a hit effect on each marked cell, all with "Daimond" = the number of marked cells, and a
//      jackpot card that counts the win; the win is added to the record's CurrentScore before the card
//      starts, and _JackpotScoreEvent names the pool won once the card has ended
//   2. the dart of the machine group's dart board: the hit or miss effect (a DynamicEffect of the effect
//      pool, played with the dart's win) on the dart's cell of the attachment layer, else on its symbol
//      under the board's EffectPlayRoot; its score label takes the cell and the win; at the effect's end
//      the board shows the own hit
//   3. the own collect object of the machine group's team activity (the first cell whose attachment is
//      the group view's selfSymbolRank): the group view's collect effect and, when the spin got it, the
//      own seat's hint; the chain goes on at once
//   4. the tier objects of the tier activity (the cells whose attachment is one of TierBundlePool's
//      Ranks): the tier strip's collect show, which holds the chain until its WaitGetObj is cleared
//      (not with IsSkipProcess; at most kTierShowWaitSeconds)
//   5. otherwise it passes
//
//   previous player → attach->Play(response) → _OnStart → road → _OnStop, or _OnPass
//
// A jackpot type other than 1 and 2 shows no card and waits on none; a card the pool lacks, or one that
// never reports its end, releases the chain after kJackpotCardWaitSeconds. Every road and a pass end
// with CleanJackpotEffect, so the spin's hint and hit animations receive "Exit" before the next player.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "lobby/Jackpot.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"

class DynamicEffect;
class ServerPlatformBackend;

namespace SlotModule {

class SlotModule_AttachPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    static constexpr int32_t kSchemeScore = 1;
    static constexpr int32_t kPremiumJackpot = 1;
    static constexpr int32_t kGameJackpot = 2;
    static constexpr float kJackpotCardWaitSeconds = 30.0f;
    static constexpr float kTierShowWaitSeconds = 30.0f;

    // ---- scene data ----
    int32_t _dllIndex = 0;
    bool _onlyCheckSchemeAndScore = false;
    platform::Ref<platform::Transform> _EffectRoot;        // the card's parent; the hit effects' without the layer
    platform::Ref<platform::Transform> _attachEffectRoot;  // child k anchors window cell k
    platform::Ref<ServerPlatformBackend> _ServerPlatformBackend;
    SlotModule_SlotsResponseEvent _OnStart;
    SlotModule_SlotsResponseEvent _OnStop;
    SlotModule_SlotsResponseEvent _OnPass;
    std::string _NormalEffectName = "GameJackpotEffect";
    std::string _PremiumEffectName = "PremiumJackpotEffect";
    JackpotEvent _JackpotScoreEvent;
    DoubleEvent _NormalJackpotPlay;
    DoubleEvent _PremiumJackpotPlay;
    platform::Ref<platform::Transform> _jackpotHintRoot;
    Event<> _OnDartMiss;  // the own dart missed: the board shows the miss

    // ---- run-time state ----
    bool _IsStop = true;

    int32_t DllIndex() const { return _dllIndex; }
    void DllIndex(int32_t value) { _dllIndex = value; }
    platform::Transform* jackpotHintRoot();

    // ---- operations ----
    void Play(Response response);
    // Ends the wait for the jackpot card.
    void Stop() { _IsStop = true; }
    void CleanJackpotEffect();
    // The indices, ascending, at which `array` holds `tag`.
    static std::vector<int32_t> ServerTransformToClinet(const std::vector<int32_t>& array, int32_t tag);
    // The window cell of the spin's dart: the first cell whose attachment is the dart, else the cell the
    // platform data names for a spin that carried dart data; -1 for none.
    int32_t DartCell(const SlotModule_SlotsResponse& response) const;
    // The first cell whose attachment is `checkRank`; -1 for none and for the empty rank.
    static int32_t GetRankIndex(const std::vector<SlotModule_SymbolAndAttachementRank>& dataArray,
                                SlotModule_SymbolRank checkRank);
    // The cells, ascending, whose attachment is one of `checkRank`: a cell once per entry it equals (a
    // rank listed twice lists its cells twice).
    static std::vector<int32_t> GetRanksIndex(const std::vector<SlotModule_SymbolAndAttachementRank>& dataArray,
                                              const std::vector<SlotModule_SymbolRank>& checkRank);
    // Whether the spin takes the jackpot road (a scored cell in the entry's scheme, a win above 0, and
    // the entry this player serves, unless _onlyCheckSchemeAndScore).
    bool IsJackpotRoad(const SlotModule_SlotsResponse& response) const;

  private:
    int32_t ServedIndex(const SlotModule_SlotsResponse& response) const;
    platform::Routine JackpotRoutine(Response response);
    // The dart's effect has ended (none when there was none to play): the board shows the dart.
    void DartFinish(DynamicEffect* effect, bool win);
    // Takes the card from the scene-wide object pool and plays it; false when there is none.
    bool PlayJackpotCard(const std::string& name, double score);
    void DartRoad(const Response& response, int32_t cell);
    void TeamRoad(const Response& response, int32_t cell);
    platform::Routine TierRoutine(Response response, std::vector<int32_t> cells);

    platform::Coroutine routine_;
};

}  // namespace SlotModule
