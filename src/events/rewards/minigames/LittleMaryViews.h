// The cells, the result card and the lobby button of Zovavu Vozu (LittleMaryProxy): a cell shows its
// award's value and game and lights while the lamp passes; the card shows the award hit, big or normal;
// the lobby button shows while the lobby's user data gives the board a count-down.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/rewards/minigames/LittleMaryRecords.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GameIconSpriteParameter;
class GamePlatformParameter;
namespace platform {
class Animator;
class Sprite;
}  // namespace platform

// One cell of the ring (a pooled template: "AwardChip", "BigAwardChip", "AwardFreeSpin", "BigAwardFreeSpin").
class LittleMaryAwardItem : public platform::Component {
  public:
    std::shared_ptr<const GameIconSpriteParameter> _spriteParameter;
    platform::Ref<platform::Animator> _animator;
    Event<std::shared_ptr<platform::Sprite>> _OnGameSprite;
    DoubleEvent _OnValue;
    BoolEvent _OnLit;  // the lamp stands on the cell (FadeIn) or has left it (FadeOut)
    BoolEvent _OnFlash;

    bool lit() const { return _lit; }
    bool flashing() const { return _flash; }

    void SetValue(double value) { _OnValue.Invoke(value); }
    void SetGameId(const std::string& gameId);
    void FadeIn();
    void FadeOut();
    void Flash();
    void FlashEnd();
    void ResetTrigger();

  private:
    void Trigger(const char* name);
    bool _lit = false;
    bool _flash = false;
};

// The result card.
class LittleMaryAwardPerformance : public platform::Component {
  public:
    std::shared_ptr<const GamePlatformParameter> _IconParameter;
    std::vector<std::shared_ptr<platform::Sprite>> _normalBackgrounds;
    std::shared_ptr<platform::Sprite> _bigWinBackground;
    Event<> _OnChipShow, _OnFreeSpinShow, _OnNormalWin, _OnBigWin;
    DoubleEvent _OnValueSet;
    IntEvent _freeSpinValueSet, _OnRoomSet;
    Event<std::shared_ptr<platform::Sprite>> _OnIconSet, _OnBackgroundSet;
    StringEvent _OnGameName;

    void AwardPerformanceShow(const LittleMaryAwardData& awardData);
    void ShowReconnectData(const LittleMarySpinResponse& response);
#ifdef GLIX_TESTER_TOOLS
    void Test();
#endif
};

// The lobby button: -1 closes it; any other count-down opens it.
class LittleMaryLobbyControl : public platform::Component {
  public:
    Event<> _OnLittleMaryOn, _OnLittleMaryOff;
    IntEvent _OnLittleMaryTime;

    void CheckLittleMaryStart(int32_t cdTime);
    void Open() { _OnLittleMaryOn.Invoke(); }
    void Close() { _OnLittleMaryOff.Invoke(); }
};
