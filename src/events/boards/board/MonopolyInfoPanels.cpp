/*
 * Fills the price panel and the reward panel from MonopolyMapProxy. Opening raises the open event
 * and then calls ShowUI, which copies the data it needs and shows an empty table when no proxy
 * exists; closing gives the spawned objects back to the pool. Price rows are pooled clones, while
 * the reward panel has fixed rows, switched on per level, with pooled rewards inside them.
 */
#include "events/boards/board/MonopolyInfoPanels.h"

#include <algorithm>

#include "content/I18n.h"
#include "events/boards/board/MonopolyMapProxy.h"
#include "events/boards/board/MonopolyReels.h"
#include "foundation/effects/PrefabPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

void MonopolyNeedInfoItem::SetData(const MonopolyPlayNeedInfoData& range) {
    monopolyPlayNeed = range;
    _needEvent.Invoke(range.need);
    const auto& i18n = Mgl::I18n::Instance();
    // A negative end marks a range without upper limit, which is also what MonopolyMapProxy stores
    // when the answer leaves end out: start 101, end -1 shows a text with 101 alone.
    if (range.end < 0) {
        _NolimitItem.Invoke(i18n.__("monoDailyInfoText2", {range.start}));
    } else {
        _limitItem.Invoke(i18n.__("monoDailyInfoText1", {range.start, range.end}));
    }
}

void MonopolyNeedInfoUI::OpenPanel() {
    _OpenPanelEvent.Invoke();
    ShowUI();
}

void MonopolyNeedInfoUI::ShowUI() {
    const MonopolyMapProxy* map = MonopolyMapProxy::IsExist() ? MonopolyMapProxy::Instance() : nullptr;
    monopolyPlayNeed = map && map->monopolyInfo.playNeedInfo ? *map->monopolyInfo.playNeedInfo : MonopolyPlayNeedInfo{};
    _playCountEvent.Invoke(monopolyPlayNeed.playCount);
    if (!MonopolyPlayNeedRoot || !MonopolyPlayNeedItem) return;
    // Rows are added to those already under the root, so showing the panel again needs ClosePanel
    // in between.
    for (const MonopolyPlayNeedInfoData& range : monopolyPlayNeed.datas) {
        platform::SceneObject* row = PrefabPool::Spawn(MonopolyPlayNeedItem.get(), {}, platform::Quaternion::identity(),
                                                       MonopolyPlayNeedRoot->transform());
        if (!row) continue;
        if (auto* item = row->GetComponent<MonopolyNeedInfoItem>()) item->SetData(range);
        row->SetActive(true);
    }
}

void MonopolyNeedInfoUI::ClosePanel() {
    if (MonopolyPlayNeedRoot) PrefabPool::DespawnChildren(MonopolyPlayNeedRoot.get());
    _ClosePanelEvent.Invoke();
}

void MonopolySmallRewardItem::SetReelData(std::vector<platform::Json> list, int32_t level) {
    reelList = std::move(list);
    smallLevel = level;
}

void MonopolySmallRewardItem::ShowUI(int32_t levelMax) {
    // levelMax is the last level of the table: with levels 1, 2 and 3, rows 1 and 2 raise
    // _LevelEvent and row 3 raises _LevelMaxEvent.
    if (smallLevel < levelMax) {
        _LevelEvent.Invoke(smallLevel);
    } else {
        _LevelMaxEvent.Invoke(smallLevel);
    }
    if (!RewardRoot || !RewardItem) return;
    for (const platform::Json& reward : reelList) {
        platform::SceneObject* clone =
            PrefabPool::Spawn(RewardItem.get(), {}, platform::Quaternion::identity(), RewardRoot->transform());
        if (!clone) continue;
        if (auto* symbol = clone->GetComponent<MonopolyRewardObject>()) symbol->SetData(reward);
        clone->SetActive(true);
    }
}

void MonopolySmallRewardItem::DespawnObject() {
    if (RewardRoot) PrefabPool::DespawnChildren(RewardRoot.get());
}

void MonopolySmallRewardUI::OpenPanel(const MonopolyMap& grid) {
    monopolyMap = grid;
    _OpenPanelEvent.Invoke();
    ShowUI();
}

void MonopolySmallRewardUI::ShowUI() {
    const MonopolyMapProxy* map = MonopolyMapProxy::IsExist() ? MonopolyMapProxy::Instance() : nullptr;
    smallRewardList = map ? map->GetSmallRewardList(monopolyMap.zoneIndex) : std::vector<MonopolySmallRewardList>{};
    _LevelEvent.Invoke(monopolyMap.level);
    // Distinct levels in the order they first appear. The last one is passed on as the maximum, so
    // the list has to come in rising level order.
    std::vector<int32_t> levels;
    for (const auto& e : smallRewardList)
        if (std::find(levels.begin(), levels.end(), e.level) == levels.end()) levels.push_back(e.level);
    // Cleared first, so that clones and rows of an earlier, longer table do not stay on screen.
    for (auto& row : monopolySmallRewardItems)
        if (row) {
            row->DespawnObject();
            row->SetActive(false);
        }
    // levels beyond the table's rows are not shown
    for (size_t i = 0; i < levels.size() && i < monopolySmallRewardItems.size(); ++i) {
        MonopolySmallRewardItem* row = monopolySmallRewardItems[i].get();
        if (!row) continue;
        // Reached only with at least one level, which means map was not null. The list holds this
        // level's rewards followed by those of the lower levels.
        row->SetReelData(map->GetSmallRewardReelList(monopolyMap.zoneIndex, levels[i]), levels[i]);
        row->ShowUI(levels.back());
        row->SetActive(true);
    }
}

void MonopolySmallRewardUI::ClosePanel() {
    for (auto& row : monopolySmallRewardItems)
        if (row) row->DespawnObject();
    _ClosePanelEvent.Invoke();
}
