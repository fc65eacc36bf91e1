// DaduvoRerozIdar_ReelPlayer: stops DaduvoRerozIdar's reels and judges their suspense ("listen") by the
// three cells each reel shows at the current floor (DaduvoRerozIdar_SceneController), not by all of its
// cells. It takes the listen table, the group size, the speed-up and the listen time of a ReelListenPlayer
// and raises that player's events; the spin player's skip, stop pause and initial speed come from the
// SpinPlayer. Nine beans: when the second and third reels show six beans (rank Five) between them, the
// fourth reel alone listens, whatever the scatter counts say.
//
//   spin player OnListen → Play(response) → reels stopped one by one (the spin player goes on by itself)
//   a reel's stop → ReelStop(order index) → its stop hints (_OnHint), strictly in reel order
//
// Every wait on a reel (its loop, the hint of the reel before) ends after _MaxWaitSeconds, logged.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"
#include "slot/flow/spin/ReelHintEvents.h"

class ReelListenPlayer;
class SlotModule_Reel;
class SpinPlayer;
struct ListenSymbolRankStruct;

namespace SlotModule {

class DaduvoRerozIdar_SceneController;

class DaduvoRerozIdar_ReelPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    // ---- settings (scene data) ----
    platform::Ref<DaduvoRerozIdar_SceneController> _SceneController;
    platform::Ref<SpinPlayer> _SpinPlayer;
    platform::Ref<ReelListenPlayer> _ReelListenPlayer;
    SlotModule_SymbolRank _SymbolRank = SlotModule_SymbolRank::Zero;  // ranks that raise a stop hint
    float _MaxWaitSeconds = 10.0f;
    std::vector<platform::Ref<SlotModule_Reel>> _Reels;  // taken at start

    ScatterHintEvent _OnHint;  // (visible position 0..2, rank)

    void Play(const Response& response);
    void ReelStop(int32_t reelOrderIndex);

    // ---- the decisions (no scene needed) ----
    // The three visible list positions of a reel at a floor (N cells per reel); offset by reel × N.
    static std::vector<int32_t> VisibleCells(int32_t reel, int32_t floor, int32_t cellsPerReel);
    // Exactly six beans among the visible cells of reels 1 and 2.
    static bool CheckNineBeans(const std::vector<SlotModule_SymbolAndAttachementRank>& window, int32_t floor,
                               int32_t cellsPerReel);
    // One flag per reel: listening reels. `visibleRanks[k]` are reel k's visible final ranks.
    static std::vector<bool> CheckReelListen(bool isNineBeans, const std::vector<int32_t>* scatterCounts,
                                             const std::vector<ListenSymbolRankStruct>& table,
                                             const std::vector<std::vector<SlotModule_SymbolRank>>& visibleRanks);

  protected:
    void Start() override;

  private:
    int32_t Floor() const;
    int32_t CellsPerReel() const;
    platform::Ref<SlotModule_Reel> ReelOfOrder(int32_t order) const;
    platform::Routine _ReelListen(Response response, bool isNineBeans);
    platform::Routine _Listen(int32_t reelIndex);
    platform::Routine _Stop(std::vector<platform::Ref<SlotModule_Reel>> reels);
    platform::Routine _ReelStop(int32_t reelOrderIndex);
    void PlayScatterHint(int32_t reelOrderIndex);
};

}  // namespace SlotModule
