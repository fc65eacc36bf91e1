/*
 * Derives starting values from the latest jackpot list and puts a won entry back to its default in
 * whichever list the caller passes.
 */
#include "lobby/JackpotProvider.h"

#include <algorithm>

std::vector<Jackpot> JackpotProvider::GetInitializationJackpot() const {
    std::vector<Jackpot> list = _Jackpots;
    const double factor = static_cast<double>(0.95f);
    // With default 100, a jp of 200 starts near 190 and a jp of 50 at 100.
    for (Jackpot& jackpot : list) jackpot.jp = std::max(jackpot.jpDefault, jackpot.jp * factor);
    return list;
}

void JackpotProvider::ResetWonJackpot(std::vector<Jackpot>& list, const Jackpot& won) {
    for (Jackpot& jackpot : list) {
        if (jackpot.room == won.room && jackpot.gameId == won.gameId) {
            jackpot.jp = jackpot.jpDefault;
            return;
        }
    }
}
