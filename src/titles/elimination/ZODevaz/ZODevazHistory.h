// The history column of ZODevaz: one item per recent win, the newest in the next free item.
//
//   ZODevazHistoryItem.SetRank(ranks, multi, score, perfect)  _OnInit; the line's symbols on the
//                   item's images (or the perfect image); _SetMulti(multi) when above 0; _SetScore(score)
//   ZODevazHistoryPlayer.Play(line)  records line result `line` of the game's result with the board
//                   multiplier (_OnStart), or a cleared board (N-of-a-kind id 13) as perfect, else
//                   _OnPass; the item used is number LinePayHistoryCount (which then grows), the last
//                   one once every item is used
//   ZODevazHistoryPlayer.TurnSymbol()  every moving item takes the record of the item after it
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class Animator;
class Image;
}  // namespace platform

class ZODevazHistoryItem : public platform::Component {
  public:
    std::vector<platform::Ref<platform::Image>> _SymbolRank;  // one per symbol of a winning line
    platform::Ref<platform::Image> _PerfectImage;
    Event<> _OnInit;
    IntEvent _SetMulti;
    DoubleEvent _SetScore;

    // the record shown
    std::vector<SlotModule::SlotModule_SymbolRank> _LineSymbolRank;
    int32_t _Multi = 0;
    double _Score = 0;
    bool _Perfect = false;

    void SetRank(const std::vector<SlotModule::SlotModule_SymbolRank>& ranks, int32_t multi, double score,
                 bool perfect);
};

class ZODevazHistoryPlayer : public platform::Component {
  public:
    std::vector<platform::Ref<ZODevazHistoryItem>> _HistoryItems;  // found when the component is created
    int32_t _WindowHistoryCount = 0;
    float _FallingSpeed = 1.0f;
    Event<> _OnStart;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop, _OnPass;
    int32_t LinePayHistoryCount = 0;

    // The first _WindowHistoryCount items, and as many after the first item.
    std::vector<platform::Ref<ZODevazHistoryItem>> _WindowHistory() const;
    std::vector<platform::Ref<ZODevazHistoryItem>> _WindowTopHistory() const;
    // The column's animation state machine, on the component's own object.
    platform::Animator* ColumnAnimator() const;

    void Play(int32_t lineIndex);
    void TurnSymbol();

  protected:
    void Awake() override;

  private:
    // The item that takes the next record.
    ZODevazHistoryItem* NextItem();
};
