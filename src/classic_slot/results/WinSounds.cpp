/*
 * Holds the stateless lookups with which the win steps pick a clip from their tables; a null clip
 * or an index of -1 tells the caller to use its own fallback.
 */
#include "classic_slot/results/WinSounds.h"

double WinSoundMultiple(double serverTotalScore, double bet) {
    return bet != 0 ? serverTotalScore / bet : 0;
}

WinSoundClip WinSoundByBetGate(const std::vector<WinBetAudioClipPair>& gates, double multiple, WinSoundClip start) {
    WinSoundClip clip = std::move(start);
    for (const auto& gate : gates) {
        // The walk ends at the first gate out of reach, so the table must be in ascending order.
        // With gates 10 and 5 and a multiple of 7, the gate 5 would not be looked at.
        if (multiple < gate.BetGate) break;
        clip = gate.AudioClip;
    }
    return clip;
}

WinSoundClip WinSoundByCount(const std::vector<SymbolRankAudioClipPair>& audios, int32_t count) {
    for (const auto& entry : audios)
        if (entry.Count == count) return entry.AudioClip;
    return nullptr;
}

WinSoundClip WinSoundByRank(const std::vector<SymbolRankAudioClipPair>& audios, SymbolRank rank, int32_t count) {
    for (const auto& entry : audios)
        if (entry.SymbolRank == rank && (count < 0 || entry.Count == count)) return entry.AudioClip;
    return nullptr;
}

int32_t WinSoundHighestRank(const std::vector<std::pair<SymbolRank, int32_t>>& wins, int32_t smallestCount) {
    int32_t best = -1;
    for (size_t i = 0; i < wins.size(); ++i) {
        if (wins[i].second < smallestCount) continue;
        // Ranks compare by their enum number, and only a strictly greater one replaces the best so
        // far.
        if (best < 0 ||
            static_cast<int32_t>(wins[i].first) > static_cast<int32_t>(wins[static_cast<size_t>(best)].first))
            best = static_cast<int32_t>(i);
    }
    return best;
}
