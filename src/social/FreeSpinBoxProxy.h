// FreeSpinBoxProxy: the free-spin box. It holds the player's free-spin vouchers (one entry per room, game
// and bet) and the one in use. While it is using a free spin, the spins it plays are the box's, which the
// kept free-spin play of the player state records, and the scene's slot machine spins free.
#pragma once

#include <optional>
#include <vector>

#include "foundation/core/MonoSingleton.h"
#include "platform/data/Json.h"
#include "social/FreeSpinPlayInfo.h"

class FreeSpinBoxProxy : public MonoSingleton<FreeSpinBoxProxy> {
  public:
    // A voucher's room that fits every room, and its game that fits every game.
    static constexpr int32_t kAnyRoom = -1;
    static constexpr const char* kAllGames = "all";

    bool isUseFreeSpin = false;                       // the box is using a free spin
    std::optional<FreeSpinPlayInfo> curUseFreeSpinInfo;  // the voucher in use
    std::vector<FreeSpinPlayInfo> freeSpinDataList;   // the vouchers, as the server listed them

    bool IsUseFreeSpin() const { return isUseFreeSpin; }
    // Stores the flag, copies it to the player's kept free-spin play and hands it to the scene's slot
    // machine, whose spins then cost nothing.
    void IsUseFreeSpin(bool use);

    // Empties the list of vouchers.
    void ResetData() { freeSpinDataList.clear(); }
    // Adds one voucher per item {"room", "gameId", "bet", "remaining", "total"}; an item that is no object,
    // lacks a key or holds a value of the wrong type or range is left out with an error line.
    void SetFreeSpinBoxDataList(const platform::Json& list);

    // The voucher of the list that stands for the one in use in the player's room: first one of that
    // room and game, else one of any room for that game or of that room for every game; within a
    // choice, the lowest bet text. None without a voucher in use or a match.
    std::optional<FreeSpinPlayInfo> GetCurUseFreeSpinPlayInfo() const;
    // Makes the first voucher of the list with the room, game and bet of the one in use the one in use
    // (none when the list has none) and returns it; nothing without a voucher in use.
    std::optional<FreeSpinPlayInfo> UpdateUseFreeSpin();
};
