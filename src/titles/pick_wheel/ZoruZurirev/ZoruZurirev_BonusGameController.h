// ZoruZurirev_BonusGameController: ZoruZurirev's bonus pick. It keeps the last pick's result and the
// items picked in the stage, reveals the picked item and, at the end of a stage, what the others held
// ("remain_id" and "remain_win", in item order over the items not picked). Contents 1 to 9 are green ducks;
// only their prizes are counted.
//
//   a stage: SetIndex(item) → the pick is sent → SetResult(answer) → Show() ... → ShowAll(nextStage)
#pragma once

#include <memory>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "slot/flow/SlotModule_BonusResponse.h"
#include "titles/pick_wheel/ZoruZurirev/ZoruZurirev_BonusGameItem.h"

class ZoruZurirev_BonusGameController : public platform::Component {
  public:
    ChooseResult _chooseResult;
    std::vector<platform::Ref<ZoruZurirev_BonusGameItem>> _items;
    IntEvent _OnSettedResult;
    IntEvent _OnTotalGreenDuck;
    DoubleEvent _OnPrize;
    int32_t _index = -1;
    std::vector<int32_t> _usedIndex;

    void SetIndex(int32_t index);
    void SetResult(const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& response);
    void Show();
    void ShowAll(bool nextStage);
    void GetTotalPrize();
    void GetTotalGreenDuck();

    static bool IsGreenDuck(int32_t id) { return id >= 1 && id <= 9; }
};

// ZoruZurirev_BonusGameReconnect: marks the items picked before a reconnection ("symbolRecord"."bg".
// "selectedItemList": 1 for a picked item).
class ZoruZurirev_BonusGameReconnect : public platform::Component {
  public:
    IntEvent _OnItemIndex;

    void InitItems(const platform::Json& lastRoll);
};
