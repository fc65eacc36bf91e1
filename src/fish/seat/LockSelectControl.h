// LockSelectControl: the panel where the own seat chooses the fish groups to lock, one row
// (LockSelectItem) per group of the table's target list, each showing its order of priority. Confirming
// copies the pending choice into the seat's confirmed list, tells the other seats and the server
// ("switch_mode"); closing empties it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fish/table/FishTableParameters.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"

namespace platform {
class Toggle;
class Transform;
}  // namespace platform
class PlayersGroupControl;

class LockSelectItem : public platform::Component {
  public:
    platform::Ref<platform::Toggle> _toggle;
    int32_t _index = 0;       // its group
    int32_t _orderIndex = 0;  // the group's default priority
    StringEvent _OnSprite, _OnOrderNumberSprite, _OnInfo;
    IntEvent _OnClickEvent;
    Event<> _OnCancelEffectEvent;

    int32_t Index() const { return _index; }
    int32_t OrderIndex() const { return _orderIndex; }
    void Init(int32_t index) { _index = index; }
    void OnClick() { _OnClickEvent.Invoke(_index); }
    void SetSprite(const std::string& sprite) { _OnSprite.Invoke(sprite); }
    void SetInfo(const std::string& info) { _OnInfo.Invoke(info); }
    void SetOrderNumberSprite(const std::string& sprite) { _OnOrderNumberSprite.Invoke(sprite); }
    void ResetAlreadySelected();
    void DoEffect();
    void CancelEffect();
    bool IsOn() const;
};

class LockSelectControl : public platform::Component {
  public:
    // ---- scene data ----
    bool _isParameterOrder = true;
    std::string _prefabName = "Lock_Fish_Img_Item";
    platform::Ref<platform::Transform> _root;
    platform::Ref<PlayersGroupControl> _PlayersGroupControl;
    std::vector<platform::Ref<LockSelectItem>> _LockSelectItemList;
    std::vector<std::string> _SpirteList;  // the order-number images, priority 1 first
    Event<> _StartLockEvent, _OpenSelectGroupPanelEvent, _LockSelectOn, _LockSelectOff;
    std::string showInfo;
    std::vector<LockTargetGroupData> _groupData;
    bool _isInit = false;
    // The device's store of the own seat's confirmed groups (by table); empty keeps nothing.
    std::string _savedOrderKey;

    void Init();
    void OpenSelectGroupPanel();
    void ClickSelectItem(int32_t group);
    void ResetOrderNumber();
    void ClickSelectAllItems();
    void ClickCancelAllItems();
    void AddSelectItem(int32_t group);
    void RemoveSelectItem(int32_t group);
    void ClickConfirm();
    void CloseLockEvent(bool needSwitchCannon);
    void InitFromServer(int32_t seat);
    void ClickCancel();

  protected:
    void Start() override { Init(); }

  private:
    static int32_t OwnSeat();
    void ClearAim(int32_t seat);
    std::string SavedOrderKey() const;
    void SaveOwnOrder(const std::vector<int32_t>& groups) const;
    std::vector<int32_t> SavedOwnOrder() const;
};
