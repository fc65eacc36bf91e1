// The board's view and its turn: MonopolyMapUI draws the model (one header per zone, one grid item per
// grid, each placed from the template the zone's table names), walks the token and dispatches the
// landing; MonopolyMapItem is one grid; MonopolyCameraPlayer centres, zooms and scrolls back; the three
// action components start the dice, the build and the zone change.
//
// A landing always ends its turn: where a slot, an item, a reel, a card table or a template is missing,
// the turn ends at once (MonopolyActionProxy::ActionDone) instead of waiting for a presentation that
// cannot start.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/boards/board/MonopolyRecords.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class MonopolyReelPlayerItem;
class MonopolyTunnelTaskSituation;
namespace platform {
class Animator;
class SceneObject;
class Sprite;
}  // namespace platform

class MonopolyMapItem : public platform::Component {
  public:
    // A landing's presentation that ends the turn sends "ActionDone" at its end.
    MonopolyMapItem();

    MonopolyMap _monopolyMap;
    MonopolyMapType _monopolyMapType = MonopolyMapType::none;
    bool isInitialOldLevel = false;
    int32_t _oldLevel = 0;
    platform::Ref<platform::Animator> _LevelAnimtor, _GetRewardAnimtor;
    int32_t levelMax = 2147483647;
    platform::Ref<MonopolyReelPlayerItem> _MonopolyReelItem;
    platform::Ref<MonopolyTunnelTaskSituation> _TunnelTaskSituation;
    IntEvent _levelEvent, _levelMaxEvent;
    DictionaryEvent _valueEvent;
    BoolEvent _OnShowTunnelEmptyEvent, _OnShowTunnelUnlockEvent;
    MonopolyTunnelTaskDataEvent _TunnelTaskDataInitEvent;
    CollectRewardDataEvent _OnShowTunnelRewardEvent;
    IntEvent _HouseLevelUpEvent;
    BoolEvent _boolValueEvent;  // the build button
    IntEvent _upgradeLevelEvent;
    DictionaryEvent _upgradeValueEvent;
    BoolEvent _HasEnoughAssetEvent, _PlayerInHereEvent, _PlayerNotHereEvent;
    Event<std::shared_ptr<platform::Sprite>> _PhotoStickerEvent;
    Event<> _OnShowUpgrateEffectEvent;
    MonopolySmallRewardListEvent _OnRewardListEvent;

    // ---- properties ----
    const MonopolyMap& monopolyMap() const { return _monopolyMap; }
    MonopolyMapType monopolyMapType() const { return _monopolyMapType; }
    const std::string& type() const { return _monopolyMap.type; }
    void type(const std::string& value);
    int32_t level() const { return _monopolyMap.level; }
    void level(int32_t value);
    int32_t oldLevel() const { return _oldLevel; }
    int32_t index() const { return _monopolyMap.index; }
    int32_t zoneIndex() const { return _monopolyMap.zoneIndex; }

    // ---- display ----
    void SetData(const MonopolyMap& grid);
    void ShowUI();
    void CloseAllBtn() { _boolValueEvent.Invoke(false); }
    void SetPlayerInHere() { _PlayerInHereEvent.Invoke(true); }
    void SetPlayerNotHere() { _PlayerNotHereEvent.Invoke(false); }
    void ShowUpgrate();
    void ShowLandmarkDetail();
    void ShowLandmarkUpgradeDetail();
    void ShowTunnelInfo();
    void ShowCardTip();
    void CheckHasEnoughAsset() { _HasEnoughAssetEvent.Invoke(true); }
    void SetPhotoSticker(const std::shared_ptr<platform::Sprite>& picture) { _PhotoStickerEvent.Invoke(picture); }

    // ---- the turn ----
    void HitThisData(const MonopolyMap& grid);
    void ClickUpgrate();
    void UpgrateEffectEnd();
    void ActionDone();
    void UpdateMapTunnel();
    void StartSmallReelSpin(int32_t smallNo, std::function<void()> next);
    void StartBigReelSpin(int32_t zoneIndex);
};

class MonopolyMapUI : public MonoSingleton<MonopolyMapUI> {
  public:
    struct MapItemInfo {
        int32_t Index = -1;
        platform::Ref<MonopolyMapItem> Scripts;
        platform::Ref<platform::SceneObject> Root;
    };
    struct ZoneItemInfo {
        std::vector<MapItemInfo> MapItemInfos;
        platform::Ref<platform::Animator> _zoneLevelAnimator;
        IntEvent _zoneLevelEvent;
        StringEvent _zoneTitleEvent;
        DictionaryEvent _zoneRewardEvent;
        IntEvent _zoneBackgroundTypeEvent, _zoneLandmarkTypeEvent, _zoneLevelUpEvent;
        bool isInitialOldLevel = false;
        int32_t _zoneOldLevel = 0;
    };

    std::shared_ptr<const MonopolyMapParameter> _MonopolyMapParameter;
    std::vector<std::unique_ptr<ZoneItemInfo>> _ZoneItemInfos;
    float _GoGridDuration = 0.3f;
    int32_t remainGrid = 0;
    Event<> _OpenPanelEvent, _ClosePanelEvent;
    MonopolyMapEvent _showUpgrateEvent;
    StringEvent _OnLandParkTipEvent;
    IntEvent _OnLandMarkTipLevelEvent;
    StringEvent _OnLandmarkUpgradeTipEvent;
    Event<> _OnShowCardInfoTipEvent;
    MonopolyTunnelTaskDataEvent _OnShowTunnelInfoEvent;
    IntEvent _ShowExitInfoEvent;

    // ---- the model's view ----
    int32_t nowZone() const;
    int32_t nowGrid() const;
    std::string action() const;
    int32_t oldZone() const;
    void oldZone(int32_t v);
    int32_t oldGrid() const;
    void oldGrid(int32_t v);
    const MonopolyMap* playerMap() const;
    MapItemInfo* playerMapItem() { return GetMapItemInfo(nowZone(), nowGrid()); }
    MapItemInfo* playerOldMapItem() { return GetMapItemInfo(oldZone(), oldGrid()); }

    // ---- display ----
    void OpenPanel();
    void ShowUI(bool spawnObj);
    void ClosePanel();
    void DespawnObject();
    void ShowZoneUI(int32_t zone);
    void ShowMapItemUI(int32_t zone, int32_t grid, bool spawnObj);
    void UpdateLandmarkSpecific(int32_t zone);
    void UpdateHouseSpecific(int32_t zone, int32_t grid);
    void UpdateTunnelOnly();
    MapItemInfo* GetMapItemInfo(int32_t zone, int32_t grid);
    void CloseAllBtn();
    void AllItemCheckHasEnoughAsset();
    void AllItemSetPhotoSticker(std::shared_ptr<platform::Sprite> picture);
    void ShowExitInfo(int32_t zone) { _ShowExitInfoEvent.Invoke(zone); }
    void ShowUpgrate(const MonopolyMap& grid) { _showUpgrateEvent.Invoke(grid); }
    void ShowLandmarkDetail(const MonopolyMap& grid);
    void ShowLandmarkUpgradeDetail(const MonopolyMap& grid);
    void ShowCardInfo() { _OnShowCardInfoTipEvent.Invoke(); }
    void ShowTunnelInfo(const MonopolyMap& grid);

    // ---- the turn ----
    void InitialPlayerPosition();
    void UpdatePlayerPosition();
    void HitPlayerActionData();
    void StartSmallReelGroupSpin(std::function<void()> next);
    bool Walking() const { return _walking; }

  private:
    ZoneItemInfo* ZoneAt(int32_t zone);
    platform::Routine WalkRoutine();
    platform::Routine StickerRoutine(std::shared_ptr<platform::Sprite> picture);
    bool _walking = false;
};

class MonopolyCameraPlayer : public platform::Component {
  public:
    struct CameraItemInfo {
        int32_t index = 0;
        Event<> zoneCenterCam, zoneExitCam;
    };
    platform::Ref<platform::SceneObject> ScrollPositionObj;
    std::vector<std::unique_ptr<CameraItemInfo>> _CameraItemInfos;
    Event<> zoneStartZoomCam, zoneResetZoomCam;
    bool isZooming = false;

    void SetCurrentZoneCenter();
    void SetIndexZoneCenter(int32_t index);
    void SetCurrentZoneExit();
    void SetIndexZoneExit(int32_t index);
    void SetZoneStartZoomCam();
    void SetZoneResetZoomCam();
    void ResetScrollCamera();
    bool Scrolling() const { return _scrolling; }

  private:
    CameraItemInfo* Row(int32_t index);
    platform::Routine ScrollBackRoutine();
    bool _scrolling = false;
};

// ---- the three moves' presentations ----
class MonopolyPlayAction : public platform::Component {
  public:
    // The dice's animation sends "NumberStop" when the dice stop.
    MonopolyPlayAction();
    IntEvent _pointEvent;
    Event<> _NumberStopEvent, _ActionStartEvent;
    int32_t point() const;
    void ActionStart();
    void NumberStop() { _NumberStopEvent.Invoke(); }
};

class MonopolyUpAction : public platform::Component {
  public:
    Event<> _ActionStartEvent;
    void ActionStart() { _ActionStartEvent.Invoke(); }
};

class MonopolyExitAction : public platform::Component {
  public:
    struct ZoneExitInfo {
        int32_t NowIndex = -1;
        int32_t GoToIndex = -1;
        BoolEvent _ArrorActiveEvent;
    };
    std::vector<std::unique_ptr<ZoneExitInfo>> _ZoneExitInfos;
    Event<> _ActionStartEvent, _ExitCameraFocus;
    void ActionStart() { _ActionStartEvent.Invoke(); }
    // Shows the arrows of the listed exits; false when no arrow matched one (the scene then ends the turn).
    bool ShowExitInfo(int32_t zoneIndex);
    void CloseAllExitZone();
};
