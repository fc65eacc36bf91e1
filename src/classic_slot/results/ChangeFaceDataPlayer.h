// The changed-faces step, the Spin step of the second pass: after the first presentation the cells of
// ChangeFaceData.Indices turn into one prize symbol (WinItem). The whole view lights (with the data's hint
// flag), the cells burn, a little picture reel on each cell rolls and lands on the new symbol, the symbol
// is written into the window and the response, and the second pass goes on. Without its Spin flag, or
// without indices, the second pass loses its pay table, line and win steps (the changed window is not
// shown again) and the step passes.
//
// The picture reels' animations report their start and landing through StopReelStart and StopReelRoll;
// each wait for them (and for the whole-view light) is bounded by _waitLimit (logged).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "classic_slot/core/SlotsResponse.h"
#include "classic_slot/core/SymbolRank.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
class Animator;
class Image;
class Sprite;
class Transform;
}  // namespace platform

struct ChangeFaceImage {
    SymbolRank Rank{};
    std::shared_ptr<platform::Sprite> _Sprite;
};

class ChangeFaceDataPlayer : public platform::Component {
  public:
    platform::Ref<platform::Transform> _EffectRoot;
    std::string ChangeFaceEffect, AllViewEffect, GridEffect;
    float FireDuration = 0;
    platform::Ref<platform::Animator> _MusicAnimator;
    std::vector<platform::Ref<platform::Transform>> _SingleReels;
    std::vector<ChangeFaceImage> _SingleRollImage;
    SlotsResponseEvent _onPlay;
    Event<> _onPlayViewEffect, _onPlayFire;
    SlotsResponseEvent _OnStop, _OnPass;
    bool _IsReelStartStop = false, _IsReelRollStop = false;
    float _waitLimit = 10;

    void Play(std::shared_ptr<SlotsResponse> response);
    void StopReelStart() { _IsReelStartStop = true; }
    void StopReelRoll() { _IsReelRollStop = true; }

    // The landing of one picture reel's images: the pictures from `start` (wrapping) into images n-1 down
    // to 3, then the gold landing (the new symbol is the gold picture's) or the plain one, by roll type
    // and draw `k`. Images that are not there are left alone.
    void Land(std::vector<platform::Image*>& images, int32_t start, int32_t rollType, int32_t k, bool gold) const;

  private:
    platform::Routine ShowRoutine(std::shared_ptr<SlotsResponse> response);
    platform::Routine FireRoutine(std::shared_ptr<SlotsResponse> response);
    platform::Routine ReelRoutine(std::shared_ptr<SlotsResponse> response);
    std::shared_ptr<platform::Sprite> Picture(int32_t index) const;
    std::vector<int32_t> Cells(const SlotsResponse& response) const;
    platform::Coroutine _Coroutine;
};
