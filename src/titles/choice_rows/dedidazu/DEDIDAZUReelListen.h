// The reel listen of the choose-your-free-game titles: while the reels come to rest, the reels that may
// still complete a scatter win spin on faster for a while before they stop. DEDIDAZUReelListenPlayer
// decides them from the result's scatter counts ("scatter_count" of the shown script entry) and stops
// the reels one after another; ListenHintFramePlayer shows a frame over the listened reel and
// ListenHintFrame ends the frame's animation.
//
//   SpinPlayer._OnListen → DEDIDAZUReelListenPlayer.Play(response)   (on "SlotFlow/SpinPlayer")
//   _ReelListenPlay(reel) → ListenHintFramePlayer.Play(reel); _ReelListenStop(reel) → Stop
//
// The spin player counts the stopped reels itself and then restores every reel's speed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

class SpinPlayer;
class ReelStopEventManager;
namespace platform {
class Animator;
class RectTransform;
}  // namespace platform

namespace SlotModule {

struct DEDIDAZUListenSymbolRankStruct {
    SlotModule_SymbolRank ListenSymbolRank{};
    uint32_t ScatterCount = 0;
    int32_t AtLeastScatterCount = 0;
    int32_t StartReelIndex = 0;
    int32_t EndReelIndex = 0;
    bool ListenContinuou = false;
};

class DEDIDAZUReelListenPlayer : public platform::Component {
  public:
    // ---- scene data ----
    platform::Ref<SpinPlayer> _SpinPlayer;
    platform::Ref<ReelStopEventManager> _ReelStopEventManager;
    std::vector<DEDIDAZUListenSymbolRankStruct> _ListenSymbolRankList;  // entry k: the k-th scatter count
    bool ListenReelOneSelf = false;
    float ReelMulti = 2.0f;
    float _ListenDuration = 1.0f;  // real seconds
    float _MaxWaitSeconds = 10.0f;
    IntEvent _ReelListenPlay;
    IntEvent _ReelListenStop;

    const std::vector<DEDIDAZUListenSymbolRankStruct>& ListenSymbolRankList() const { return _ListenSymbolRankList; }

    void Play(std::shared_ptr<SlotModule_SlotsResponse> response);

    // The reels that listen for these scatter counts (one flag per reel). Counts of another length than
    // the list listen to no reel.
    static std::vector<bool> ListenReels(const std::vector<int32_t>& counts,
                                         const std::vector<DEDIDAZUListenSymbolRankStruct>& list, size_t reelCount);
    // The listen reels of the game's current result (main or free game); none in any other game.
    std::vector<bool> CurrentListenReels() const;

  protected:
    void Awake() override;

  private:
    platform::Routine StopReels();
    void SpeedUp(size_t reel);
};

class ListenHintFramePlayer : public platform::Component {
  public:
    std::vector<platform::Ref<platform::RectTransform>> _EffectPos;  // one per reel
    std::string ListenHintEffectName;
    platform::Ref<platform::Animator> _ListenFrame;

    void Play(int32_t reelindex);
    void Stop();
};

}  // namespace SlotModule

class ListenHintFrame : public platform::Component {
  public:
    void StopEffect();
};
