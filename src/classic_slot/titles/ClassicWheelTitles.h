// The lamp-and-roll wheels of the classic titles, each a ring of lamp grids round a small slot, built by
// one scene builder from these descriptions:
//   "1004" (Rovuzizi): coin lamps and the lucky lamp, which hands the round to a one-cell small slot that
//          spins until its exit cell.
//   "1009" (Classic1009, VadovAdizi's wheel): coin lamps and the all-wild lamp; the three-reel small slot
//          spins once every round after the lamp's prize, and an all-wild round then makes up to three
//          free wheel spins, each to the lamp the server chose, each paying its own prize.
//   "1001" (Classic1001): coin lamps and the lucky lamp; the small slot spins once every round.
#pragma once

#include <memory>
#include <string>

#include "classic_slot/core/SlotsMachineParameter.h"
#include "classic_slot/wheel/WheelResponse.h"

namespace platform {
class AnimatorController;
}

namespace classic_titles {

struct ClassicWheelTitle {
    const char* title = "";  // the title scene the wheel comes back to
    const char* gameId = "";
    const char* wheelScene = "";  // the wheel's own scene
    std::shared_ptr<MaryParameter> ring;
    std::shared_ptr<SymbolRankParameter> keys;  // the server's lamp and roll keys
    std::shared_ptr<SlotsMachineParameter> smallSlot;
    std::shared_ptr<PayTableParameter> smallSlotPrizes;  // the small slot's first cell, times the bet
    bool rollEveryRound = false;  // the small slot spins once after every lamp (else after the lucky lamp)
    bool freeWheel = false;       // an all-wild round makes free wheel spins after the small slot
};

// The ring's animations, played by the scene's decorations: "Open" when the rounds are announced, "Win"
// while a prize shows, "Idle" once it is booked.
std::shared_ptr<platform::AnimatorController> ClassicWheelRingController();
// A grid's light, taken from the scene's effect pool: lit, "Win" while its prize shows, "FadeOut" to end.
std::shared_ptr<platform::AnimatorController> ClassicWheelLightController();

// The effects of the wheels' pool: a ring grid's light, a free wheel spin's, a coin prize's icon, the
// small slot's cell of a coin grid's rank, the exit's, and the hint of the small slot's exit as it lands.
inline constexpr const char* kWheelLight = "WheelLight";
inline constexpr const char* kWheelFreeLightEffect = "FreeWheelLight";
inline constexpr const char* kWheelPrizeIcon = "WheelPrizeIcon";
inline constexpr const char* kWheelCellHit = "WheelCellHit";
inline constexpr const char* kWheelExit = "WheelExit";
inline constexpr const char* kWheelExitHint = "WheelExitHint";

ClassicWheelTitle RovuziziWheelTitle();
ClassicWheelTitle Classic1009WheelTitle();
ClassicWheelTitle Classic1001WheelTitle();

}  // namespace classic_titles
