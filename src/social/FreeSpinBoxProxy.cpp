/*
 * Keeps the list of free-spin plays and the one currently in use, and passes the on/off flag to
 * the player state and the slot machine. Entries arrive as JSON, are checked strictly and join the
 * list that both lookups search. One lookup finds the play that fits the current room and chosen
 * game; the other refreshes the chosen play from the list.
 */
#include "social/FreeSpinBoxProxy.h"

#include <limits>
#include <string>

#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "slot/core/SlotsMachine.h"

namespace {

// A whole number of 32 bits, or none.
std::optional<int32_t> FreeSpinBoxInt32(const platform::Json& item, const char* key) {
    auto it = item.find(key);
    if (it == item.end() || !it->is_number_integer()) return std::nullopt;
    // Large unsigned values are compared as unsigned: 18446744073709551615 read as int64_t would
    // turn into -1 and pass the range test below. With this branch it gives none, as does
    // 2147483648.
    if (it->is_number_unsigned()) {
        const auto v = it->get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
        return static_cast<int32_t>(v);
    }
    const auto v = it->get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(v);
}

std::optional<std::string> FreeSpinBoxText(const platform::Json& item, const char* key) {
    auto it = item.find(key);
    if (it == item.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

void FreeSpinBoxProxy::IsUseFreeSpin(bool use) {
    isUseFreeSpin = use;
    // The flag lives in three places; the player state and the machine are updated only if they
    // exist at this moment.
    if (PlayerProxy::IsExist()) PlayerProxy::Instance()->_FreeSpinKeepInfo().isFreeSpin = use;
    if (SlotsMachine::IsExist()) SlotsMachine::Instance()->FreeSpin(use);
}

void FreeSpinBoxProxy::SetFreeSpinBoxDataList(const platform::Json& list) {
    if (!list.is_array()) {
        Debug::LogError("FreeSpinBoxProxy: the free-spin list is not a list");
        return;
    }
    for (const auto& item : list) {
        if (!item.is_object()) {
            Debug::LogError("FreeSpinBoxProxy: a free-spin entry is not an object");
            continue;
        }
        auto room = FreeSpinBoxInt32(item, "room");
        auto game = FreeSpinBoxText(item, "gameId");
        auto bet = FreeSpinBoxText(item, "bet");
        auto remaining = FreeSpinBoxInt32(item, "remaining");
        auto total = FreeSpinBoxInt32(item, "total");
        // All five values are required, so one bad key drops its entry while the rest of the list
        // still loads.
        if (!room || !game || !bet || !remaining || !total) {
            Debug::LogError("FreeSpinBoxProxy: a free-spin entry lacks a key or holds a wrong value: " + item.dump());
            continue;
        }
        FreeSpinPlayInfo info;
        info.roomType = *room;
        info.gameType = *game;
        info.bet = *bet;
        info.remaining = *remaining;
        info.total = *total;
        freeSpinDataList.push_back(std::move(info));
    }
}

std::optional<FreeSpinPlayInfo> FreeSpinBoxProxy::GetCurUseFreeSpinPlayInfo() const {
    if (!curUseFreeSpinInfo) return std::nullopt;
    const int32_t room = PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
    const std::string& game = curUseFreeSpinInfo->gameType;
    // The strict comparison keeps the earlier entry when bets are equal. The result is a copy, so
    // it stays valid when the list changes.
    auto lowestBet = [this](auto fits) {
        const FreeSpinPlayInfo* best = nullptr;
        for (const auto& e : freeSpinDataList)
            if (fits(e) && (!best || e.bet < best->bet)) best = &e;
        return best ? std::optional<FreeSpinPlayInfo>(*best) : std::nullopt;
    };
    // An entry for this very room and game wins even if a wider entry has a lower bet; only
    // without one are the any-room and all-games entries searched, together.
    if (auto exact = lowestBet([&](const FreeSpinPlayInfo& e) { return e.roomType == room && e.gameType == game; }))
        return exact;
    return lowestBet([&](const FreeSpinPlayInfo& e) {
        return (e.roomType == kAnyRoom && e.gameType == game) || (e.roomType == room && e.gameType == kAllGames);
    });
}

std::optional<FreeSpinPlayInfo> FreeSpinBoxProxy::UpdateUseFreeSpin() {
    if (!curUseFreeSpinInfo) return std::nullopt;
    // Copied before the reset, because its room, game and bet are the key for the search. If the
    // list now holds that key with 4 remaining instead of 5, the choice takes over the 4; if the
    // key is gone, nothing stays chosen.
    const FreeSpinPlayInfo was = *curUseFreeSpinInfo;
    curUseFreeSpinInfo.reset();
    for (const auto& e : freeSpinDataList) {
        if (e.roomType == was.roomType && e.gameType == was.gameType && e.bet == was.bet) {
            curUseFreeSpinInfo = e;
            break;
        }
    }
    return curUseFreeSpinInfo;
}
