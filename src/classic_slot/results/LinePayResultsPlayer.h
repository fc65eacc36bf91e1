// LinePayResultsPlayer (the older layer's; the slot core's is SlotModule::LinePayResultsPlayer): the step
// of flag LinePayResults. It adds the lines' prizes to CurrentScore, then shows the paying lines one after
// another, each with the hit effects on its symbols and its prize as _OnLineWinPrize; after a skip of the
// machine it shows all lines at once with the scatter hits and raises the total as _OnSkip. It ends once
// every line object is hidden again (a line hides when its effects stop).
//
// A result whose LineIndex has no line object, a line symbol past the line's end and a scatter cell outside
// the window are skipped; a line that got no effect is hidden at once, so the step always ends.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "classic_slot/core/Linelegacy.h"
#include "classic_slot/core/SlotsResponse.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform
class Effect;

class LinePayResultsPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotsResponse>;

    // ---- scene data ----
    platform::Ref<platform::Transform> _EffectRoot;
    platform::Ref<platform::SceneObject> _chipPoolFrame;
    platform::Vector2 _effectSize{};
    float _effectDelayTime = 0;
    std::vector<platform::Ref<Linelegacy>> _Lines;  // every line object under the step, by LineIndex
    DoubleEvent _OnLineWinPrize, _OnSkip, _OnClearScoreValue;
    SlotsResponseEvent _OnStop, _OnPass;

    // ---- state ----
    bool _skipAnimation = true;
    std::vector<platform::Ref<Symbol>> _symbolsList;
    platform::Coroutine _Coroutine;

    // ---- the step ----
    void Play(Response response);
    bool SkipAnimation() const { return _skipAnimation; }
    void SkipAnimation(bool value) { _skipAnimation = value; }
    void StopAllEffect();
    void SetOffLines();
    // The symbols of a line result on its line object (from the left or from the right); none past the
    // line's end or without a line object.
    std::vector<Symbol*> LineSymbols(const LinePayResult& result) const;

  protected:
    void Awake() override;

  private:
    platform::Routine StepRoutine(Response response);
    platform::Routine LineShow(Response response);
    platform::Routine AllLinesShow(Response response);
    void ScatterHits(const SlotsResponse& response);
    Effect* PlayEffect(Symbol* symbol, bool resize);
    Linelegacy* LineAt(int32_t index) const;
    bool AnyLineShown() const;
    bool Listed(const Symbol* symbol) const;
};
