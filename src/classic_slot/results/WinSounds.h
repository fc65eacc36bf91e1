// The win sounds of the older layer's win steps (WinPlayer, AllWaysWinPlayer): the sound tables and the
// three ways of choosing one sound, by the win's multiple of the bet, by the winning symbol or by the
// length of the longest win.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "classic_slot/core/SymbolRank.h"

namespace platform {
class AudioClip;
}

enum class WinPlayType : int32_t { WinBet = 0, SymbolRank = 1, WinCount = 2 };

struct SymbolRankAudioClipPair {
    ::SymbolRank SymbolRank{};
    std::shared_ptr<platform::AudioClip> AudioClip;
    int32_t Count = 0;
};

struct WinBetAudioClipPair {
    double BetGate = 0;  // a multiple of the bet
    std::shared_ptr<platform::AudioClip> AudioClip;
};

using WinSoundClip = std::shared_ptr<platform::AudioClip>;

// The spin's win multiple: the server's total win over the bet (0 for a bet of 0).
double WinSoundMultiple(double serverTotalScore, double bet);
// The gates walked in order while the multiple reaches them; the last clip taken, else `start`.
WinSoundClip WinSoundByBetGate(const std::vector<WinBetAudioClipPair>& gates, double multiple, WinSoundClip start);
// The clip of the first entry of that count; none when no entry has it.
WinSoundClip WinSoundByCount(const std::vector<SymbolRankAudioClipPair>& audios, int32_t count);
// The clip of the first entry of that symbol (and, with count >= 0, of that count); none when none has it.
WinSoundClip WinSoundByRank(const std::vector<SymbolRankAudioClipPair>& audios, SymbolRank rank, int32_t count = -1);
// Of (rank, count) wins in order, the index of the one of the highest rank among those whose count reaches
// `smallestCount` (the first among equals); -1 when none does.
int32_t WinSoundHighestRank(const std::vector<std::pair<SymbolRank, int32_t>>& wins, int32_t smallestCount);
