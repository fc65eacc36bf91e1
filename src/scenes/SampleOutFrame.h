// The sample machine's out-of-frame set: a second set of reels over the machine's own, in the canvas
// right after the machine, that shows ScatterA larger than its cell, reaching over the reel frame's border (never past the frame).
//
//   Canvas/SlotsMachineOutFrame            SlotsMachineOutFrame (ScatterA only, drawn larger)
//     SlotModule_OutReel<r>                 a reel per machine reel (its order index r) with its clip mask
//
// While a reel spins its mask clips it; once it stops, the mask opens (after CloseRectMaskDuration,
// shortened as the reel runs faster) and the stopped ScatterA stands out of the frame until the next
// spin starts. The spin player starts each out-of-frame reel with the machine's reel and clears the cells
// it showed; each machine reel's stop gives its out-of-frame reel the stop's ScatterA cells and stops it.
#pragma once

namespace scenes {

struct SlotTitleScene;

inline constexpr const char* kSampleOutFrame = "SlotsMachineOutFrame";  // under "Canvas"
inline constexpr const char* kSampleOutFrameReel = "SlotModule_OutReel";  // + the reel's order index

// Builds it over the title's machine and binds it to the machine's reels and the spin player.
void BuildSampleOutFrame(SlotTitleScene& title);

}  // namespace scenes
