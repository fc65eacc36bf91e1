// MiniGameEntry: what the lobby's game-server mini-games (the daily bonus, Zovavu Vozu, the lucky wheel)
// share about their entries and results: the check of the game server that an entry names, the entry's
// failure dialogs, and the spin result kept in the preference store until it has been shown.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/core/PlayerPrefsUtility.h"
#include "platform/store/PlayerPrefs.h"

class ErrorInfo;

namespace MiniGameEntry {

// The error an entry takes when the address check refuses the game server it names: the game token goes
// only to a server that the check lets through.
ErrorInfo RefusedEndPoint();

// The entry's failure dialogs: "101.001" (the day's play is used up) shows "[code] " and the text of
// `usedUpKey`; "101.003" a dialog whose button of the text of `goKey` runs `go`, beside one of "b044";
// any other code "[code] " and the server's message.
void ShowEntryError(const ErrorInfo& error, const std::string& usedUpKey, const std::string& goKey,
                    std::function<void()> go);

// The plate (the machine's look) of a plate text; a plate that is no number shows the first plate, 0.
int32_t PlateNumber(const std::string& plate);

// The stored spin result of `name` into `into`; false (and `into` as it was) when none is stored.
template <class R>
bool LoadResult(std::string_view name, R& into) {
    auto stored = PlayerPrefsUtility::LoadData<R>(name);
    if (!stored) return false;
    into = *stored;
    return true;
}

// Forgets the result and its stored record, written at once: a shown result must not come back after a
// restart.
template <class R>
void RemoveResult(std::string_view name, R& record) {
    record = R{};
    PlayerPrefsUtility::Delete(name);
    platform::PlayerPrefs::Save();
}

}  // namespace MiniGameEntry
