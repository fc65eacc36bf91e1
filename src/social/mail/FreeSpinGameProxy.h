// FreeSpinGameProxy: runs the free-spin entry in use inside the slot scene: its counts, its tips, and the
// bet it is played at.
#pragma once

#include <optional>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "social/mail/FreeSpinPlayInfo.h"

class BetLevelAPI;

class FreeSpinGameProxy : public MonoSingleton<FreeSpinGameProxy> {
  public:
    platform::Ref<BetLevelAPI> _betLevelAPI;
    IntEvent _OnCurCount;
    IntEvent _OnMaxCount;
    Event<> _OnPrepareOpn;
    Event<> _OnFreeSpinOpen;
    Event<> _OnFreeSpinClose;
    BoolEvent _OnSpinTip;
    BoolEvent _OnCloseTip;

    // Shows the entry the box opened and sets its bet ("max" or "min"; any other bet is left as it is).
    void FreeSpinOpen(const std::optional<FreeSpinPlayInfo>& playInfo);
    // Ends the free spin and restores the bet chosen before.
    void FreeSpinClose();
    // After each refill of the box: refreshes the entry in use and shows its counts.
    void UpdatePlayCount();
};
