// LinePayResultsPlayer: shows the line wins of one script entry of a spin result. It adds the line
// prizes to the result's CurrentScore, lights each winning pay line and plays a hit effect on every
// winning cell (and, when set, frame effects around the cells): one line after another, or all together
// when the machine skips or AllLinePlayAtSameTime is set. With _scatterPlayLine it shows the feature
// (scatter) cells of a result that has features but no line wins. It passes when there is nothing to show
// and ends with _OnStop.
//
//   Play → _OnInitial → line show | scatter-line show | _OnPass
//   line show: CurrentScore += prizes → _BeforePayLine → one by one (each line: _OnPayLineIndex, line
//   object shown, effects, _OnLineWinPrize, _OnPayLineCount, wait for its effects) → [skip or all at
//   once: _OnSkip, scatter cells, _OnPlayAllHitResponse, all lines together] → lines hidden → _OnStop.
//
// Line object k (a Line under _LineRoot, in scene-tree order) stands for pay line k. A cell that cannot
// be shown (a line index without a line object, a cell outside the window, a cell past the shorter of
// Position and LineSymbolRanks, a rank without an identity or a hit effect) is skipped; the show still
// ends, since it only waits for the effects it started and that still live.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

class Effect;
class Line;
class SlotModule_Symbol;
class SlotModule_EffectScaleManager;

namespace SlotModule {

struct ShareOneFrameEffect {
    bool HaveVerticalFrame = false;
    std::string VerticalFrameEffectName;
    std::vector<int32_t> VerticalFrameNums;  // line indexes that take the vertical frame
};

struct LinePayStruct {
    std::string FrameEffectName;                   // frame effect template
    platform::Ref<platform::Transform> FrameRoot;  // parent of the frame effects
    bool IsShareOneFrameEffect = false;            // one frame per line instead of one per cell
    ::SlotModule::ShareOneFrameEffect ShareOneFrameEffect;
};

class LinePayResultsPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    // ---- settings (scene data) ----
    SlotModule_SymbolRank _ScatterSymbolRank = SlotModule_SymbolRank::ScatterA;
    bool _scatterPlayLine = false;
    platform::Ref<platform::Transform> _EffectRoot;  // none: a hit effect becomes its symbol's child
    platform::Ref<platform::Transform> _LineRoot;    // none: the player's own node
    float _Speed = 1;
    float _effectDelayTime = 0;
    platform::Ref<platform::SceneObject> _chipPoolFrame;  // the balance frame
    platform::Vector2 _effectSize{};
    bool _ChangeScaleWithSymbol = false;
    platform::Ref<SlotModule_EffectScaleManager> _EffectScaleManager;
    bool hasFrameAndEffectDifferent = false;
    LinePayStruct _LinePayStruct;
    bool _AllLinePlayAtSameTime = false;

    // ---- run-time state ----
    std::vector<platform::Ref<Line>> _Lines;
    bool _skipAnimation = true;
    std::vector<int32_t> _unnecessaryEffectPos;
    std::vector<platform::Ref<SlotModule_Symbol>> _symbolsList;
    bool ShareOneFrameEffectFinish = false;

    // ---- events ----
    Event<> _OnInitial;
    SlotModule_SlotsResponseEvent _BeforePayLine;
    Event<> _OnPayLine;
    IntEvent _OnPayLineIndex;
    DoubleEvent _OnLineWinPrize;
    IntEvent _OnPayLineCount;
    IntEvent _OnPayFeatureIndex;
    DoubleEvent _OnSkip;
    SlotModule_SlotsResponseEvent _OnPlayAllHitResponse;
    Event<> _OnSiblingIndex;
    Event<> _OnEndDespawnPointEvent;
    SlotModule_SlotsResponseEvent _OnStop;
    SlotModule_SlotsResponseEvent _OnPass;

    // ---- properties ----
    SlotModule_SymbolRank ScatterSymbolRank() const { return _ScatterSymbolRank; }
    float Speed() const { return _Speed; }
    void Speed(float v) { _Speed = v; }
    void chipPoolFrame(platform::SceneObject* frame) { _chipPoolFrame = frame; }
    bool AllLinePlayAtSameTime() const { return _AllLinePlayAtSameTime; }
    void AllLinePlayAtSameTime(bool v) { _AllLinePlayAtSameTime = v; }
    bool SkipAnimation() const { return _skipAnimation; }
    void SkipAnimation(bool v) { _skipAnimation = v; }
    const std::vector<int32_t>& UnnecessaryEffectPos() const { return _unnecessaryEffectPos; }
    void UnnecessaryEffectPos(std::vector<int32_t> v) { _unnecessaryEffectPos = std::move(v); }

    // ---- operations ----
    void Play(Response response);
    // The skip entry: ends the effects under the balance frame and lets the hit effects go back at once.
    void StopAllEffect();
    void DespawnAllEffect();
    void SetOffLines();
    // The first pay line whose cells the positions begin with; -1 when none.
    int32_t CheckLineIndex(const std::vector<int32_t>& positions) const;

  protected:
    void Awake() override;

  private:
    platform::Routine LineShow(Response response);
    platform::Routine AllLinesTogether(Response response);
    platform::Routine ScatterLineShow(Response response);
    // The scatter cells of every feature result; returns the last effect started (null when none).
    Effect* ShowScatterCells(const SlotModule_SlotsResponse& response);
    void EndShow(const Response& response);

    // The window symbol of a reel-major cell; null outside the window.
    SlotModule_Symbol* SymbolAt(const std::vector<SlotModule_Symbol*>& window, int32_t cell) const;
    // Shows line object `lineIndex`; nothing for an index without one.
    void ShowLine(int32_t lineIndex);
    bool AnyLineShown() const;
    // A clone of template `name` on the symbol (under `parent`, or the symbol itself without one).
    Effect* Spawn(const std::string& name, SlotModule_Symbol* symbol, platform::Transform* parent) const;
    // The hit effect of a line cell: the template of the rank's identity, sized and scaled; null when the
    // rank has no identity or template.
    Effect* SpawnHit(SlotModule_SymbolRank rank, int32_t cell, SlotModule_Symbol* symbol, size_t winCount) const;
    void SetWinCount(Effect* effect, size_t winCount) const;
    void SetBoost(Effect* effect) const;
    // Starts an effect of the one-by-one show: it leaves the line's list and hides the line when it stops.
    void StartLineEffect(Effect* effect, int32_t lineIndex);
    bool Unnecessary(int32_t cell) const;

    std::vector<platform::Ref<Effect>> lineEffects_;  // the effects the current line waits for
    std::vector<platform::Ref<Effect>> runningHits_;  // the hit effects the all-together show waits for
    bool scatterShowDone_ = false;
};

}  // namespace SlotModule
