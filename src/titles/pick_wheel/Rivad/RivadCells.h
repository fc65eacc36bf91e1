// The shared terms of Rivad's window: fifteen cell reels, cell = column × 3 + row, each cell's reel
// carrying the cell as its OrderIndex and the cell's flags at the same index of the current script
// entry's scheme. The helpers read the current result: the free-game result while the local engine
// plays anything but the main game, the main-game result otherwise.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <string>
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

class SlotModule_Reel;
class SlotsMachine;
class Effect;
namespace platform {
class Component;
class Transform;
}  // namespace platform

namespace Rivad {

inline constexpr int32_t kRivadColumns = 5;
inline constexpr int32_t kRivadRows = 3;
inline constexpr int32_t kRivadCells = kRivadColumns * kRivadRows;

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

// The current result (null without a game state).
Response RivadCurrentResponse();
// The flags of the entry at the result's DllIndex, cell by cell; empty without an entry.
std::vector<SlotModule::Scheme> RivadEntryScheme(const SlotModule::SlotModule_SlotsResponse* response);
// Whether cell i of those flags carries a bit of `flag` (false past their end).
bool RivadCarries(const std::vector<SlotModule::Scheme>& scheme, int32_t i, SlotModule::Scheme flag);
bool RivadAnyCarries(const std::vector<SlotModule::Scheme>& scheme, SlotModule::Scheme flag);
// The number of columns whose three cells all carry Wild_Row (the fixed layout of five columns).
int32_t RivadFullWildColumns(const std::vector<SlotModule::Scheme>& scheme);
// The all-same picture of an engine symbol number: 0 for 0, 9 for 13, s − 2 for 2 … 11; -1 for any
// other number, which has no picture.
int32_t RivadAllSamePicture(int32_t symbol);
// The all-same picture of the current script entry's first cell; -1 without one.
int32_t RivadAllSamePicture(const SlotModule::SlotModule_SlotsResponse* response);

// The reel whose OrderIndex is i (null when the machine has none).
SlotModule_Reel* RivadReelOfOrder(const SlotsMachine& machine, int32_t i);
// The reel's animation is in "ReelKeepSpin" (layer 0).
bool RivadKeepSpinning(const SlotModule_Reel* reel);
bool RivadInState(const SlotModule_Reel* reel, const char* state);

// The longest wait on an effect's stop or a scene's call: an effect that never raises its stop, or a
// scene that never answers, ends the wait after this many seconds instead of holding the spin for good.
inline constexpr float kRivadLongestWait = 30.0f;

// Takes the pooled effect `name` at the place of `at` under `parent` (at the origin under `parent`
// when `at` is null); null without a pool or for an unknown name. With `count`, the effect adds one to
// it now and takes one away when it stops.
Effect* RivadTakeEffect(const std::string& name, const platform::Transform* at, platform::Transform* parent,
                        std::shared_ptr<int32_t> count = nullptr);

}  // namespace Rivad
