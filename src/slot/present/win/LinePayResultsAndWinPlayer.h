// LinePayResultsAndWinPlayer: line wins and symbol wins in one step, for titles that show them together
// instead of a line player followed by a win player. It books the prizes it shows into the record's
// CurrentScore, plays the win effect of every winning cell at once (under _NoHitLineRoot), then frames
// the scatter (feature) results and the pay lines one at a time: a frame effect on each of the result's
// cells, its pay line shown, and its cells' win effects lifted under _HitLineRoot until their frame ends.
// It ends once a win effect has played to its end (unless _AtLeastPlayWinEffectOnce is off).
//
//   Play → _OnInitial → CurrentScore += prizes → _OnPass (nothing to show, prizes that do not fit the
//        round's win, or a skip it may take)
//        → win effects (_PlayEffect, _AudioEvent) | feature framing → line framing → wait for a win
//          effect's end → [skip showing: balance frame, _OnSkip, all frames at once] → effects back → _OnStop
//
// Without _NoHitLineRoot or _FrameEffectRoot the effects of that layer do not exist; the walks do not
// wait for them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"
#include "slot/present/pay/PayCells.h"

class Effect;
class Line;
class SlotModule_Symbol;

namespace SlotModule {

class LinePayResultsAndWinPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    // ---- settings (scene data) ----
    GroupPlayerType _GroupPlayerType = GroupPlayerType::LineResult;
    bool _AtLeastPlayWinEffectOnce = true;
    SlotModule_SymbolRank _ScatterSymbolRank = SlotModule_SymbolRank::ScatterA;
    bool _CanSkip = false;
    bool _NeedShowLine = false;
    std::string _FrameEffectName;
    platform::Ref<platform::Transform> _FrameEffectRoot;
    platform::Ref<platform::Transform> _HitLineRoot;
    platform::Ref<platform::Transform> _NoHitLineRoot;
    float _Speed = 1;
    float _effectDelayTime = 0.032f;
    platform::Ref<platform::SceneObject> _chipPoolFrame;
    platform::Vector2 _effectSize{};

    // ---- events ----
    Event<> _OnInitial;
    DoubleEvent _OnLineWinPrize;
    SlotModule_SlotsResponseEvent _PlayEffect;
    DoubleEvent _AudioEvent;
    SlotModule_SlotsResponseEvent _OnStop, _OnPass;
    DoubleEvent _OnSkip;
    Event<> _OnEndDespawnPointEvent;

    // ---- run-time state ----
    std::vector<platform::Ref<Line>> _Lines;
    std::vector<int32_t> _ShowLines;
    std::vector<int32_t> _symbolsPosList;
    double _totalWin = 0;
    bool SkipAnimation = true;
    int32_t highestWinCount = 0;
    bool isWinEffectPlayEnd = false;

    SlotModule_SymbolRank ScatterSymbolRank() const { return _ScatterSymbolRank; }
    void chipPoolFrame(platform::SceneObject* frame) { _chipPoolFrame = frame; }

    // ---- operations ----
    void Play(Response response);
    // Ends the frame effects and the framing walks; a skip control may call it.
    void StopAllFrameEffect();

  protected:
    void Awake() override;

  private:
    enum class EffectKind { Win, Frame };
    platform::Routine Showing(Response response);
    platform::Routine WinEffects(Response response);
    platform::Routine FeatureFraming(Response response);
    platform::Routine LineFraming(Response response);
    platform::Routine SkipShowing(Response response);
    Effect* GetEffect(SlotModule_Symbol* symbol, EffectKind kind) const;
    void ChangeHitEffectOrder(int32_t pos, int32_t type);
    void SetLineActive(bool active, int32_t index);
    void SetAllLinesActive(bool active);
    // A frame effect on cell `pos`: the cell's win effect is lifted until it stops; `onStop` runs then.
    void StartFrame(Effect* effect, int32_t pos, int32_t winCount, int32_t order, std::function<void()> onStop);

    std::vector<platform::Ref<Effect>> frames_;
};

}  // namespace SlotModule
