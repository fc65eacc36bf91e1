// FreeSpinBoxItem: one row of the free-spin box: its entry's type, game picture, counts and whether it can
// be used in the current scene. FreeSpinBoxPanel: the box's window and its checks. FreeSpinLeftControl: the
// slot scene's side buttons of the box. FreeSpinRewardItem: a row holder that the scene fills.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/SpriteParameter.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "social/mail/FreeSpinPlayInfo.h"

class FreeSpinBoxItem : public platform::Component {
  public:
    enum class FreeSpinType {
        MaxBet_AllGame_SingleRoom = 0,
        MaxBet_SingleGame_SingleRoom = 1,
        MinBet_AllGame_SingleRoom = 2,
        MinBet_SingleGame_SingleRoom = 3,
    };

    std::shared_ptr<const SpriteParameter> _spriteParameter;  // pictures by game id
    int32_t _itemIndex = 0;
    Event<> _OnFreeSpinTypeReset;
    std::array<Event<>, 4> _OnFreeSpinType;  // by FreeSpinType
    SpriteEvent _OnGameIcon;
    IntEvent _OnRemainCount;
    IntEvent _OnMAxCount;
    Event<> _OnUse;
    Event<> _OnNoUse;
    IntEvent _OnUseFreeSpinEvent;

    // The type of an entry: the first rule that matches.
    static FreeSpinType TypeOf(const FreeSpinPlayInfo& info);
    // The name of a room for the info alert: "" for a room without one.
    static std::string RoomName(int32_t room);

    void SetData(int32_t index);
    // False in the lobby and the machine hall; else whether the entry fits the game's bet level and id.
    static bool CheckCanUse(const FreeSpinPlayInfo& data);
    void ClickUse() { _OnUseFreeSpinEvent.Invoke(_itemIndex); }
    void ClickInfo();
};

class FreeSpinBoxPanel : public platform::Component {
  public:
    Event<> _OnOpenPanel;
    Event<> _OnClosePanel;
    Event<> _OnCanUse;
    Event<> _OnCanNotUse;
    Event<> _OnListEmpty;
    Event<> _OnListNotEmpty;
    Event<> _OnVipLevelOk;
    Event<> _OnVipLevelNotOk;

    void OpenPanel() { _OnOpenPanel.Invoke(); }
    void ClosePanel() { _OnClosePanel.Invoke(); }
    void CheckCanUse();
    void CheckListIsEmpty();
    void CheckVipLevel();
};

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

class FreeSpinLeftControl : public platform::Component {
  public:
    std::vector<platform::Ref<platform::Button>> _FreeSpinIconButton;

    void IconGroupInterable(bool interable);
    void OpenBoxActivityPage();
    void OpenBoxCurPage();
};

class FreeSpinRewardItem : public platform::Component {
  public:
    int32_t index = 0;
    platform::Ref<platform::Image> GameImage;
    platform::Ref<platform::Text> CountText;
};
