// Where a slot machine's spin results come from: the game server, a random draw on the client, or the
// local engine library.
#pragma once

#include <cstdint>

enum class BackendType : int32_t { Server = 0, Clinet = 1, Dll = 2 };
