// The Scarab title's pick board: the player turns hidden items over one at a time; each pick shows the
// item type the server chose for it, items of each type are collected, wins are paid per pick, and at
// the end the items not picked are shown with the types left in the stock.
//   ScarabController        the board: the slots' animations, the stock of hidden types, the picked slots
//                           and the restore of a board from the stored last spin
//   ScarabPayResultPlayer   one pick's result: the reveal, the collected count, the win, the next pick
// Every wait ends: a wait for the scene's EndWait lasts at most _WaitLimit seconds; a board with more
// unpicked slots than stock, or a stored spin with fewer types than picks, leaves the rest as it is.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/flow/SlotModule_BonusResponse.h"

namespace platform {
class Animator;
}

namespace SlotModule {

class ScarabController : public platform::Component {
  public:
    struct CountAndItemType {
        int32_t ItemType = 0;  // 0 yellow, 1 red, 2 blue
        int32_t Count = 0;
    };
    std::vector<CountAndItemType> _countAndTypes;
    std::vector<CountAndItemType> _originData;
    std::vector<platform::Ref<platform::Animator>> _itemAnimators;  // one per slot, in slot order
    std::vector<int32_t> _usedIndexes;
    int32_t _currentResult = -1;
    float _notUsedShowDelay = 1;
    IntEvent _OnResult;
    Event<> _OnTurnBack, _OnShowNotUsed;
    IntEvent _OnItemCollect;

    void UsedItem(int32_t result);
    void SetUsedIndex(int32_t itemIndex);
    void WaitEnd();
    void AllTurnFront();
    void AllTurnBack();
    void ShowNotUsed();
    void InitState(const platform::Json& lastRoll);
    // The reveal state of an item type; null for a type without one.
    static const char* RevealState(int32_t type);
    platform::RandomStream& random() { return random_; }

  protected:
    void Start() override;

  private:
    platform::Routine ShowNotUsedRoutine();
    platform::RandomStream random_;
};

class ScarabPayResultPlayer : public platform::Component {
  public:
    using BonusResponse = std::shared_ptr<SlotModule_BonusResponse>;
    float _nextRoundShowWait = 0.2f;
    bool _wait = false;
    SlotModule_BonusResponseEvent _OnPlay, _OnStop;
    IntEvent _OnResult;
    Event<> _OnWaitSelect;
    IntEvent _OnItemCollect;
    DoubleEvent _OnWinPrize;
    Event<> _OnNextRound;
    float _WaitLimit = 120.0f;  // the longest wait for a player's pick or the scene's display

    void Play(BonusResponse response);
    void EndWait() { _wait = false; }
    bool Running() const { return routine_.isRunning(); }

  private:
    platform::Routine PickRoutine(BonusResponse response);
    platform::Routine Wait();
    platform::Coroutine routine_;
};

}  // namespace SlotModule
