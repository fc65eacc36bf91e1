// SimpleChatLayout and its parts: the seat row of a machine group inside a slot title (the group's
// players: their avatars, the player's own mark, win and money-bag signs, and the emojis they send each
// other), and the emoji picker that sends the player's own.
//
//   layout->Initialize(list);            // seat i takes entry i; seats beyond the list stay empty
//   layout->SimpleChatMessage(emoji);    // the emoji "SimpleChat_3" plays over the sender's seat
//   picker->OpenSimpleChatEmoji();       // fills the picker once with _simpleEmojiCount emojis
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "hall/SimpleChatPlayerStatus.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class SceneObject;
}

// One seat.
class SimpleChatPlayer : public platform::Component {
  public:
    static constexpr float kEmojiSeconds = 2.0f;  // how long an emoji plays over the seat

    BoolEvent _HasPersionEvent;
    BoolEvent _OnInviteEvent;
    BoolEvent _OnSelfItemEvent;
    StringEvent _OnPhotoEvent;
    StringEvent _OnOpenPlayerInfoEvent;
    Event<> _OnBigWinEvent, _OnMoneyBagEvent, _OnMegaWinEvent, _OnGigaWinEvent, _OnEnormousWinEvent, _OnGlixWinEvent,
        _OnPrestigiousWinEvent, _OnSuperWinvent, _OnFreeGameEvent, _OnBonusGameEvent;
    SimpleChatMachineData _simpleChatMachineData;
    std::map<std::string, platform::Ref<platform::SceneObject>> _winTips;  // filled on first use

    void Initialize(const SimpleChatMachineData& data);
    void UpdatePlayerInfo(const SimpleChatPlayerStatus& status);
    // Plays the pooled emoji object named Index + "_" + Key over the seat; the object, or null.
    platform::SceneObject* EmojiMessage(const EmojiKeyInfo& key);
    void ShowWinTip(const std::string& status);
    void OpenPlayerInfo() { _OnOpenPlayerInfoEvent.Invoke(_simpleChatMachineData.simpleChatPlayerData.uid); }
    void Leave();
    const std::string& SlotMacId() const { return _simpleChatMachineData.slotMacId; }
    void ShowBigWin() { _OnBigWinEvent.Invoke(); }
    void ShowMoneyBag() { _OnMoneyBagEvent.Invoke(); }
    void ShowMegaWin() { _OnMegaWinEvent.Invoke(); }
    void ShowGigaWin() { _OnGigaWinEvent.Invoke(); }
    void ShowEnormousWin() { _OnEnormousWinEvent.Invoke(); }
    void ShowGlixWin() { _OnGlixWinEvent.Invoke(); }
    void ShowPrestigiousWin() { _OnPrestigiousWinEvent.Invoke(); }
    void ShowSuperWin() { _OnSuperWinvent.Invoke(); }
    void ShowFreeGame() { _OnFreeGameEvent.Invoke(); }
    void ShowBonusGame() { _OnBonusGameEvent.Invoke(); }

  private:
    void Refresh();
};

// The seat row.
class SimpleChatLayout : public platform::Component {
  public:
    BoolEvent _OnLayoutEvent;
    Event<> _OnEmojiGroupEvent;
    LongEvent _OnSelfMoneyBagEvent;
    std::vector<platform::Ref<SimpleChatPlayer>> _simpleChatPlayer;
    SimpleChatPlayerDataList _simpleChatPlayerDataList;

    void Initialize(const SimpleChatPlayerDataList& list);
    void UpdateSimpleChatPlayer(const SimpleChatPlayerStatus& status);
    void SimpleChatMessage(const SimpleChatEmojiPlayerData& emoji);
    void ShowPlayerWinEvent(const SimpleChatPlayerStatus& status);
    void ShowPlayerMoneyBagEvent(const SimpleChatPlayerStatus& status);
    void Close() { _OnLayoutEvent.Invoke(false); }
    // The own seat's tutorial mask, when the seat holds one, is started.
    void SimplePlayerNewbieTutorial();
    // The seat of a machine id; null when no seat holds it.
    SimpleChatPlayer* Seat(const std::string& slotMacId) const;
#ifdef GLIX_TESTER_TOOLS
    // Raises the big-win sign of a random seat.
    void TestShowBigWin();
#endif
};

// One emoji of the picker.
class SimpleChatEmojiItem : public platform::Component {
  public:
    SpriteEvent _OnSpriteEvent;
    EmojiKeyInfoEvent _OnSendEmojiEvent;
    EmojiKeyInfo _keyInfo;

    void Initialize(const EmojiKeyInfo& key);
    void SendEmojiMessage() { _OnSendEmojiEvent.Invoke(_keyInfo); }
    void Despawn();
};

// The emoji picker.
class SimpleChatEmojiContent : public platform::Component {
  public:
    Event<> _OpenSimpleChatEmojiEvent;
    Event<> _CloseSimpleChatEmojiEvent;
    std::string _objectName;  // pool name of the emoji button template
    int32_t _simpleEmojiCount = 0;
    bool isInitial = false;
    EmojiKeyInfoEvent _OnSendEmojiEvent;  // any item's send, for the scene to bind once

    void OpenSimpleChatEmoji();
    void Initialize();
    void CloseSimpleChatEmoji() { _CloseSimpleChatEmojiEvent.Invoke(); }
    void Despawn();
};
