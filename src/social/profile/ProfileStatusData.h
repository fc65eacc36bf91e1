// ProfileStatusData: where a player is at the moment (offline, in the lobby, at a slot machine or at a
// fish table), as the profile and friend answers tell it.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/data/Record.h"

struct ProfileStatusData {
    std::string gameType;    // "slot", "fish" or another game kind, as the server gives it
    std::string state;       // "offline", "lobby", another place's text, or the game id while in a game
    int32_t room = 0;        // room (bet tier) of the game
    int32_t number = 0;      // machine number in a slot game; 0 at a fish table
    std::string group;       // machine group id in a slot game; "" at a fish table
    bool inGame = false;     // seated at a slot machine or a fish table
    std::string tableId;     // fish table id
    int32_t seatNumber = 0;  // seat at the fish table

    static constexpr auto Fields() {
        using S = ProfileStatusData;
        using platform::Field;
        return std::tuple{Field("gameType", &S::gameType), Field("state", &S::state),
                          Field("room", &S::room),         Field("number", &S::number),
                          Field("group", &S::group),       Field("inGame", &S::inGame),
                          Field("tableId", &S::tableId),   Field("seatNumber", &S::seatNumber)};
    }
};
