// RuZiz_ReSpinEffectPlayer: the respin of two window columns of the RuZiz title. The spin result holds
// the spin as its first script entry and the respun window as its second; when the pay step reaches the
// second entry (DllIndex 1) this player plays an intro, lays a respin reel (RuZiz_ReReelPlayer) and a
// frame over each column named by the entry's "reel_id" (1-based), stops them on a fixed timetable and
// hands on once the respun symbols are in place.
//
//   Play(response)  DllIndex ≠ 1 → _OnSkip
//                   "reel_id" not two columns of the window → an error in the log, _OnSkip
//                   else: _BeforeStart, intro, _OnFadeinEffectStop, _BeforeReSpinReelsStart(response),
//                   reels; FirstStopTime → _ReReelStartStop, reel 0 "FirstStop"; FirstStopTimeDiff →
//                   _ReReelStartStopSecReel, reel 1 "FirstStop"; SecStopTime → _ReReReelStart, "SecStop";
//                   ThirdStopTime → "ThirdStop"; StopReelTime → _ReReReelStop, "StopReSpin" and the frames'
//                   "Stop"; every reel stopped → _WindowSymbolChange(response); reels and symbol frames
//                   back to the pool, column frames stopped → window lit → _OnStop
//
// The intro, the reels and the frames are each waited for at most kRuZizReSpinWaitLimit seconds, so an
// effect that never reports its end delays the chain but never holds it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class Animator;
class SceneObject;
class Transform;
}  // namespace platform
class Effect;
class RuZiz_ReReelPlayer;
class SlotModule_Symbol;

class RuZiz_ReSpinEffectPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    static constexpr float kRuZizReSpinWaitLimit = 10.0f;  // seconds

    // ---- scene data ----
    std::string _FadeinEffectName;
    platform::Ref<platform::SceneObject> _FadeinEffectRoot;
    std::vector<std::string> _ReReelEffectName;  // one template per respin reel, in order
    platform::Ref<platform::SceneObject> _ReReelEffectRoot;
    std::string _ReReelFrameEffectName;
    platform::Ref<platform::SceneObject> _ReReelFrameEffectRoot;
    std::string _SingleSymbolFrameEffectName;
    platform::Ref<platform::SceneObject> _SingleSymbolFrameEffectRoot;
    SlotModule::SlotModule_SymbolRank SymbolType{};  // symbols that keep their light in SymbolFrameEffectPlayer
    float ReelKeepSpeed = 1.0f;
    float FirstStopTime = 0.5f;
    float FirstStopTimeDiff = 0.3f;
    float SecStopTime = 0.3f;
    float ThirdStopTime = 0.3f;
    float StopReelTime = 0.3f;
    Event<> _OnSkip, _BeforeStart, _OnFadeinEffectStop;
    SlotModule::SlotModule_SlotsResponseEvent _BeforeReSpinReelsStart;
    Event<> _ReReelStartStop, _ReReelStartStopSecReel, _ReReReelStart, _ReReReelStop;
    SlotModule::SlotModule_SlotsResponseEvent _WindowSymbolChange;
    Event<> _OnStop;

    // ---- run-time state ----
    std::vector<platform::Ref<platform::Animator>> ReReelAnimatorList;
    std::vector<platform::Ref<RuZiz_ReReelPlayer>> ReReelReelPlayerList;
    std::vector<platform::Ref<Effect>> ReReelEffectsList;
    std::vector<platform::Ref<platform::Animator>> ReReelFrameAnimatorsList;
    std::vector<platform::Ref<Effect>> SingleSymbolFrameList;
    platform::Ref<Effect> FadeinEffect;
    int32_t ReReelCount = 0;
    int32_t ReReelFrameCount = 0;

    const std::string& FadeinEffectName() const { return _FadeinEffectName; }
    const std::vector<std::string>& ReSpinEffectName() const { return _ReReelEffectName; }
    const std::string& ReReelFrameEffectName() const { return _ReReelFrameEffectName; }
    const std::string& SingleSymbolFrameEffectName() const { return _SingleSymbolFrameEffectName; }

    // ---- operations ----
    void Play(Response response);
    void ClearData();
    void FadeinPlayer(const std::string& EffectName);
    void ReReelEffectPlayer(const std::vector<int32_t>& reel_id, const Response& response);
    void ReelEffectPlayer(platform::Transform* anchor, int32_t ReelId, const Response& response, int32_t StopNum);
    void ReelFrameEffectPlayer(platform::Transform* anchor);
    void SymbolFrameEffectPlayer();
    void SingleSymbolFramePlayer(SlotModule_Symbol* symbol);

    // The two 1-based columns of "reel_id" in `sp`; nullopt unless it holds exactly two numbers that name
    // columns of a window `columns` wide.
    static std::optional<std::vector<int32_t>> ReadReelId(const SlotModule::SlotSpDictionary& sp, int32_t columns);
    // The stop numbers of the two respin reels for a draw in 0 .. 5: {2, 3} below 3, else {3, 2}.
    static std::vector<int32_t> StopNumbers(int32_t draw) { return draw < 3 ? std::vector{2, 3} : std::vector{3, 2}; }

  private:
    platform::Routine ReSpinRoutine(Response response, std::vector<int32_t> reel_id);
    // The machine reel that anchors column `column` (1-based).
    platform::Transform* ColumnAnchor(int32_t column) const;
};
