// The board's reward reels and reward symbols. A house's small reel and a landmark's big reel only
// present the server's result: the fillers are drawn at random on the client, the stop is the answer's.
// A small reel's stop ends the turn; the big reel's presentation starts the won houses' small reels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/boards/board/MonopolyRecords.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "store/PropBoxElementData.h"

namespace platform {
class Animator;
class SceneObject;
}  // namespace platform

class MonopolyRewardObject : public platform::Component {
  public:
    std::string _rewardType;
    double _rewardValue = 0;
    Event<> _OnInitialEvent;
    DoubleEvent _OnGoldEvent, _OnDiamondEvent, _OnEPointEvent;
    IntEvent _OnPremiumEvent;
    PropBoxElementDataEvent _PropBoxElementDataEvent;
    BoolEvent _HasEnoughAssetEvent;
    std::vector<std::unique_ptr<CollectRewardDataEvent>> _OnCollectRewardDataEvent;

    const std::string& rewardType() const { return _rewardType; }
    double rewardValue() const { return _rewardValue; }
    void SetData(const platform::Json& reward);
    void SetRewardData(const std::vector<MonopolySmallRewardList>& entries);
    void CheckHasEnoughAsset();
};

class MonopolyBigRewardItem : public platform::Component {
  public:
    Event<> _OnInitialEvent;
    IntEvent _noEvent, _wheelEvent, _wheelWithRewardEvent, _premiumDaysEvent;
    BoolEvent _rewardFlagEvent;
    StringEvent _OnTitleEvent;
    IntEvent _OnPremiumEvent;
    DictionaryEvent _hitZoneRewardEvent;
    Event<> _ShowBigRewardGroupEvent;
    platform::Ref<platform::SceneObject> ZoneRewardGroupRoot;
    platform::Ref<platform::SceneObject> ZoneRewardGroupItem;

    void SetData(const MonopolyBigRewardList& entry);
    void ShowBigRewardGroup();
    void DespawnObject();
};

class MonopolyReelPlayerItem : public platform::Component {
  public:
    // The reel's animation stops it and starts the group's reels by these messages.
    MonopolyReelPlayerItem();

    std::shared_ptr<const MonopolyMapParameter> _MonopolyMapParameter;
    platform::Ref<platform::Animator> _ReelAnimator;
    std::vector<platform::Ref<platform::SceneObject>> _ReelRoots;
    platform::Ref<platform::SceneObject> _FinalRoot;
    Event<> _StartSpinEvent, _StopSpinEvent;

    void StartSmallReelSpin(int32_t zoneIndex, int32_t level, int32_t smallNo);
    void StartBigReelSpin(int32_t zoneIndex);
    void SetSmallRewardItem(const platform::Json& reward, platform::SceneObject* slot, int32_t zoneIndex);
    void SetBigRewardItem(const MonopolyBigRewardList& entry, platform::SceneObject* slot, int32_t zoneIndex);
    void StartSpin(int32_t level);
    void StopSmallReelSpin();
    void StopBigReelSpin();
    void StartSmallReelGroupSpin();
    void DespawnObject();
    bool Spinning() const { return _spinning; }

  private:
    bool _spinning = false;
};
