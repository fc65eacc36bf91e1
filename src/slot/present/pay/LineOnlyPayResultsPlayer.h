// The two lighter pay players of the slot chain (ScatterPayResultsPlayer.h holds the second):
//
//   LineOnlyPayResultsPlayer  shows an entry's line wins by their pay-line objects alone, one line at a
//                             time for ShowLineTime each (a line-audio event per line); on a skip, or
//                             with AllLinePlayAtSameTime, all lines together and the scatter cells' hit
//                             effects. It books the line prizes into CurrentScore.
//   ScatterPayResultsPlayer   a hit effect on each scatter cell of each feature result and the feature
//                             prizes; it books those prizes into CurrentScore once its effects have ended.
//
// Both pass when their results are empty and end with _OnStop. Line object k (a Line under the player's
// node) stands for pay line k; an index without one lights nothing. Lines of prize 0 and a show left
// early through StopAllEffect end the line show like the others: nothing is left to wait for.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

class Effect;
class Line;
class SlotModule_Symbol;

namespace SlotModule {

class LineOnlyPayResultsPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    // ---- settings (scene data) ----
    float ShowLineTime = 0;
    float DelayTime = 0;
    bool _AllLinePlayAtSameTime = false;
    SlotModule_SymbolRank _ScatterSymbolRank = SlotModule_SymbolRank::ScatterA;
    platform::Ref<platform::Transform> _EffectRoot;  // none: a hit effect becomes its symbol's child
    float _effectDelayTime = 0;
    platform::Ref<platform::SceneObject> _chipPoolFrame;

    // ---- run-time state ----
    std::vector<platform::Ref<Line>> _Lines;
    bool _skipAnimation = true;
    std::vector<platform::Ref<SlotModule_Symbol>> _symbolsList;

    // ---- events ----
    Event<> _OnInitial;
    DoubleEvent _OnLineWinPrize;
    IntEvent _OnPlayLineAudio;  // the number of lines shown before this one
    Event<> _OnLastOfLine;
    DoubleEvent _OnSkip;
    SlotModule_SlotsResponseEvent _OnStop, _OnPass;

    // ---- properties ----
    SlotModule_SymbolRank ScatterSymbolRank() const { return _ScatterSymbolRank; }
    void chipPoolFrame(platform::SceneObject* frame) { _chipPoolFrame = frame; }
    bool AllLinePlayAtSameTime() const { return _AllLinePlayAtSameTime; }
    void AllLinePlayAtSameTime(bool v) { _AllLinePlayAtSameTime = v; }
    bool SkipAnimation() const { return _skipAnimation; }
    void SkipAnimation(bool v) { _skipAnimation = v; }

    // ---- operations ----
    void Play(Response response);
    // The skip entry: ends the balance frame's effects and lets the hit effects go back at once.
    void StopAllEffect();
    void SetOffLines();

  protected:
    void Awake() override;

  private:
    platform::Routine LineShow(Response response);
    void ShowLine(int32_t index);
};

}  // namespace SlotModule
