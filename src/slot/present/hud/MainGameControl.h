// MainGameControl: the room-bet frame of the slot screen. Its label shows the current room's name; a
// change of room plays "Change", is announced (MainBetLevelEvent) and closes the bet chooser 0.05
// seconds later. The chooser opens and closes through the "BetUI" parameter of both state machines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Animator;
class Image;
class Text;
}  // namespace platform

class MainGameControl : public platform::Component {
  public:
    platform::Ref<platform::Animator> _Animator1;
    platform::Ref<platform::Animator> _Animator2;
    platform::Ref<platform::Text> FrameText;
    std::vector<platform::Ref<platform::Image>> _BetFrameAlpha;
    std::vector<std::string> MainBet;  // one label per room
    Event<> OpenBetChoose;
    Event<> CloseBetChoose;
    IntEvent MainBetLevelEvent;

    int32_t BetLevel() const { return _BetLevel; }
    void BetLevel(int32_t value);
    int32_t ChildBetLevel() const { return _ChildBetLevel; }
    void ChildBetLevel(int32_t value);
    bool isOpen() const { return _isOpen; }
    void OpenBetChooseUI();
    void CloseBetChooseUI();
    void ButtonActive(bool active);

  private:
    void RefreshLabel();
    platform::Routine CloseLater();
    int32_t _BetLevel = 0;
    int32_t _ChildBetLevel = 0;
    bool _isOpen = false;
    platform::Coroutine _closing;
};
