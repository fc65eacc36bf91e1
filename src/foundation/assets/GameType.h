// The kind of a game: the lobby's router and the scene checks tell slot machines, bet games and fish
// tables apart by it.
#pragma once

#include <cstdint>

enum class GameType : int32_t { SlotGame = 0, BetGame = 1, FishGame = 2 };
