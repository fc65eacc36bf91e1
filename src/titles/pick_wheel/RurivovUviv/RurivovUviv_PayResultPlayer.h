// RurivovUviv_PayResultPlayer: RurivovUviv's line wins, shown grouped by the winning symbol rank: every
// pay line of one rank is one group (its lines drawn, a hit effect on each of its cells once, then a win
// effect on the same cells), group after group. On the player's skip the groups are cut short and all is
// shown at once: the scatter hits first, then the line cells not yet played, the win counter set straight
// to the final value.
//
//   Play(response) → _OnPass (no line pays) | the show → _OnStop
//   the player's skip → StopAllEffect
//
// When the all-at-once show starts no marked effect (every cell already played as a scatter, or every
// prize 0) it ends at once. Every wait (effects, line drawings) ends after _MaxWaitSeconds, logged.
#pragma once

#include <cstdint>
#include <functional>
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

class Effect;
class Line;
class SlotModule_Symbol;
namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

struct LinePayStruct {
    std::string _FrameEffectName;
    platform::Ref<platform::Transform> _FrameRoot;
};

class RurivovUviv_PayResultPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    struct GenerateLines {
        SlotModule::SlotModule_SymbolRank Rank{};
        std::vector<int32_t> LineIndexes;
        std::vector<int32_t> Positions;
        std::vector<SlotModule::SlotModule_SymbolRank> LineSymbolRanks;
        double Prize = 0;
    };

    SlotModule::SlotModule_SymbolRank _scatterSymbolRank = SlotModule::SlotModule_SymbolRank::ScatterA;
    platform::Ref<platform::Transform> _effectRoot;
    float _speed = 1;
    float _effectDelayTime = 0;
    platform::Ref<platform::SceneObject> _chipPoolFrame;
    platform::Vector2 _effectSize{0, 0};
    bool _hasFrameAndEffectDifferent = false;
    LinePayStruct _linePayStruct;
    std::vector<GenerateLines> _generateLines;
    std::vector<platform::Ref<Line>> _lines;
    std::vector<platform::Ref<SlotModule_Symbol>> _symbolsList;
    bool _skipAnimation = true;
    float _MaxWaitSeconds = 30.0f;

    Event<> _OnInitial, _OnPayLine, _OnSiblingIndex, _OnEndDespawnPointEvent;
    DoubleEvent _OnLineWinPrize, _OnSkip;
    IntEvent _OnPayLineCount;
    SlotModule::SlotModule_SymbolRankEvent _OnWinRank;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop, _OnPass;

    SlotModule::SlotModule_SymbolRank ScatterSymbolRank() const { return _scatterSymbolRank; }
    bool SkipAnimation() const { return _skipAnimation; }
    platform::SceneObject* ChipPoolFrame() const { return _chipPoolFrame.get(); }

    void Play(const Response& response);
    void StopAllEffect();
    void SetOffLines();
    Effect* PlayEffect(SlotModule_Symbol& symbol);
    Effect* PlayEffect(SlotModule_Symbol& symbol, SlotModule::SlotModule_SymbolRank rank);
    Effect* GetEffect(SlotModule_Symbol& symbol, const std::string& effectName);
    void PlayFrameEffect(int32_t cell);
    void CollectRankSymbols(const SlotModule::SlotModule_SlotsResponse& response);
    // The groups of a result's line pays, in the order their ranks first appear.
    static std::vector<GenerateLines> Groups(const std::vector<SlotModule::SlotModule_LinePayResult>& lines);

  protected:
    void Awake() override;

  private:
    platform::Coroutine _routine;
    platform::Routine _Play(Response response);
    platform::Routine _LineByLine(Response response);
    platform::Routine _AllAtOnce(Response response);
    platform::Routine _PlayScatter(Response response);
    platform::Routine WaitLinesHidden();
    platform::Routine WaitFor(std::function<bool()> done, const char* what);
    bool AnyLineShown() const;
    void ShowLine(int32_t index);
    bool MachineSkip() const;
    bool WinCountTrigger() const;
};
