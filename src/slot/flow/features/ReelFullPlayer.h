// ReelFullPlayer: full reels, reels whose every window cell carries _Scheme in the result's own per-cell
// flags (response.Scheme, as the pay table last read them). Each full reel's overlay (ReelFull) shows,
// a hit effect plays at the reel's position, and later PlayFullWinAnimation plays the full-win effect on
// every overlay that still owes it.
//
//   Play → _OnStart (always) → overlays of full reels shown → any overlay shown: hit effects, _OnAudio,
//   their end, _OnStop; none: _OnPass.
//
// FairyHitPosX types the pay lines' hit frames (SymbolHitScript under the line player and its effect
// root) by all overlays together: a frame on a full reel (same local x as the reel's position) shows
// only its frame, any other its picture and frame; each frame starts once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/features/SchemeSteps.h"

namespace platform {
class Animator;
}

namespace SlotModule {

class LinePayResultsPlayer;

// The overlay of one full reel.
class ReelFull : public platform::Component {
  public:
    bool _IsShowFullWin = false;  // the overlay still owes its full-win effect
    platform::Ref<platform::Animator> _Animator;

    bool IsShowFullWin() const { return _IsShowFullWin; }
    void IsShowFullWin(bool v) { _IsShowFullWin = v; }
    bool Shown() const;
    void Show();
    void StartSpin();
    // Hides the overlay and puts it back at its place.
    void End();

  protected:
    void Awake() override;
};

class ReelFullPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    // ---- scene data ----
    Scheme _Scheme = Scheme::None;
    std::vector<platform::Ref<ReelFull>> _ReelFulls;           // one per reel, in reel order
    std::vector<platform::Ref<platform::Transform>> _ReelPos;  // one per reel: where its hit effect plays
    platform::Ref<platform::Transform> _EffectRoot;
    std::string FullSymbolHitEffectName;
    std::string FullSymbolWinEffectName;
    Event<> _OnStart;
    Event<> _OnAudio;
    SlotModule_SlotsResponseEvent _OnStop, _OnPass;
    // ---- run-time state ----
    platform::Ref<LinePayResultsPlayer> _LinePay;

    Scheme GetScheme() const { return _Scheme; }
    const std::vector<platform::Ref<ReelFull>>& ReelFulls() const { return _ReelFulls; }
    const std::vector<platform::Ref<platform::Transform>>& ReelPos() const { return _ReelPos; }

    void Play(Response response);
    void SpinReelFull();
    void PlayFullWinAnimation(Response response);
    void ClearReelFullData();
    void FairyHitPosX();

  protected:
    void Start() override;

  private:
    platform::Routine HitRoutine(Response response);
    SchemeEffectCounter counter_;
};

}  // namespace SlotModule
