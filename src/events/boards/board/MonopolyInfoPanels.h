// The board's two info panels: the play cost table (MonopolyNeedInfoUI, one MonopolyNeedInfoItem per price
// range) and a house's reward table (MonopolySmallRewardUI, one MonopolySmallRewardItem per level).
#pragma once

#include <cstdint>
#include <vector>

#include "events/boards/board/MonopolyRecords.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class SceneObject;
}

class MonopolyNeedInfoItem : public platform::Component {
  public:
    MonopolyPlayNeedInfoData monopolyPlayNeed;
    IntEvent _needEvent;
    // SetData raises one of the two: _NolimitItem for a range with a negative end, _limitItem
    // otherwise.
    StringEvent _limitItem, _NolimitItem;
    void SetData(const MonopolyPlayNeedInfoData& range);
};

class MonopolyNeedInfoUI : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> MonopolyPlayNeedRoot;
    platform::Ref<platform::SceneObject> MonopolyPlayNeedItem;  // the row template
    // A copy taken by ShowUI; a price table that arrives later shows at the next ShowUI.
    MonopolyPlayNeedInfo monopolyPlayNeed;
    Event<> _OpenPanelEvent, _ClosePanelEvent;
    IntEvent _playCountEvent;
    void OpenPanel();
    void ShowUI();
    void ClosePanel();
};

class MonopolySmallRewardItem : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> RewardRoot;
    platform::Ref<platform::SceneObject> RewardItem;
    int32_t smallLevel = 0;
    std::vector<platform::Json> reelList;
    BoolEvent _ActiveEvent;
    // One of the two fires per ShowUI, chosen by whether smallLevel is below the level passed as
    // the maximum.
    IntEvent _LevelEvent, _LevelMaxEvent;
    void SetReelData(std::vector<platform::Json> list, int32_t level);
    void ShowUI(int32_t levelMax);
    // Raises the event and nothing else; its listeners do the showing and hiding.
    void SetActive(bool flag) { _ActiveEvent.Invoke(flag); }
    void DespawnObject();
};

class MonopolySmallRewardUI : public platform::Component {
  public:
    // A fixed set of rows: their number caps how many levels can be shown, and null slots are
    // passed over.
    std::vector<platform::Ref<MonopolySmallRewardItem>> monopolySmallRewardItems;
    // The cell the panel was opened for; ShowUI takes zoneIndex and level from it.
    MonopolyMap monopolyMap;
    std::vector<MonopolySmallRewardList> smallRewardList;
    Event<> _OpenPanelEvent, _ClosePanelEvent;
    IntEvent _LevelEvent;
    void OpenPanel(const MonopolyMap& grid);
    void ShowUI();
    void ClosePanel();
};
