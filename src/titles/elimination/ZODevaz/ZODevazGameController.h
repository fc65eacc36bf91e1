// ZODevazGameController: the step data, board position and board multiplier of the ZODevaz title, an
// elimination machine whose spin plays several script entries, the winning cells of each vanishing and the
// rest falling into their place.
//
//   SpDataInit(r)   the current entry's "sp": "active_pos" (row-major 0/1 flags, 1 a cell of the step
//                   feature), "row_index" (the board position, through RowIndex), "type" (1 change,
//                   2 random, 3 eliminate); a missing key keeps the fresh record's 0
//   RowIndex = v    stored; in the main game also the board's "BoardPos"
//   CurrentMulti = v  stored, MultiSet(v); v > 1: the banner's "Play", the ring light's "Play" for 2 to 4
//                   and its "Multi" = v; v <= 1: the ring light's "Exit" and "Multi" = 0
//   MGReconnectInit(lastRoll)  the main game's board position of the last roll
//   ReconnectInit(lastRoll)    the free game's multiplier and up to four history records
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class Animator;
}
class ZODevazHistoryPlayer;

class ZODevazGameController : public MonoSingleton<ZODevazGameController> {
  public:
    struct ZODevazGameData {
        int32_t multiplier = 0;  // carried by the data; the title neither sets nor reads it
        int32_t row_index = 0;
        int32_t type = 0;
        std::optional<std::vector<int32_t>> active_pos;
    };

    // The history records a reconnect restores at most.
    static constexpr int32_t kZODevazReconnectRecords = 4;

    // ---- scene data ----
    ZODevazGameData _GameData;
    platform::Ref<ZODevazHistoryPlayer> _HistoryPlayer;
    platform::Ref<platform::Animator> FreeGameBoardAnimator;  // integer "BoardPos"
    platform::Ref<platform::Animator> LoopCircleLight;        // triggers "Play", "Exit"; integer "Multi"
    platform::Ref<platform::Animator> MultiAni;               // trigger "Play"
    Event<> _OnInit;
    IntEvent MultiSet;

    // ---- step data ----
    void SpDataInit(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response);
    void ClearData() { _GameData = ZODevazGameData{}; }
    void Init() { _OnInit.Invoke(); }
    int32_t RowIndex() const { return _GameData.row_index; }
    void RowIndex(int32_t value);
    int32_t Type() const { return _GameData.type; }
    const std::optional<std::vector<int32_t>>& ActivePos() const { return _GameData.active_pos; }
    // The reel-major cells of the flags that are 1, in flag order; a flag past the window's `windowCells`
    // names no cell and is skipped (a shorter list leaves the rest of the window unflagged).
    std::vector<int32_t> FlaggedCells(size_t windowCells) const;

    // ---- board multiplier ----
    int32_t CurrentMulti() const { return _CurrentMulti; }
    void CurrentMulti(int32_t value);

    // ---- reconnect ----
    void MGReconnectInit(const platform::Json& lastRoll);
    void ReconnectInit(const platform::Json& lastRoll);

  private:
    int32_t _CurrentMulti = 1;
};
