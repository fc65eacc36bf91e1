// Jackpot: one jackpot of the lobby's and the machines' tickers, as the jackpot list names it, and the
// typed events that carry it. The tickers climb between the server's samples (JackpotUpdater); the last
// values shown are kept per player under "Jackpot" so that they resume where they stopped.
//
// Values are 64-bit floats: jackpots above 2^31 occur, and are exact in a double up to 2^53.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/dialogs/NotificationInfo.h"
#include "platform/data/Json.h"
#include "platform/data/Record.h"

enum class JackpotClass : int32_t { gameJp = 0, premiumJp = 1 };

// The class's name as the records carry it ("gameJp", "premiumJp").
const char* JackpotClassName(JackpotClass jpClass);

struct Jackpot {
    std::string key;      // "{jpClass}_{gameId}_{room}", e.g. gameJp_1006_1
    std::string jpClass;  // the class name as received
    int32_t room = 0;     // the room (bet tier) the jackpot belongs to
    std::string gameId;
    double jpDefault = 0;  // the value the jackpot restarts from after it is won
    double jp = 0;
    double CurrentScore = 0;  // 0 when built; kept for the stored record

    static std::string MakeKey(const std::string& jpClass, const std::string& gameId, int32_t room) {
        return jpClass + "_" + gameId + "_" + std::to_string(room);
    }

    static constexpr auto Fields() {
        using J = Jackpot;
        using platform::Field;
        return std::tuple{Field("key", &J::key),
                          Field("jpClass", &J::jpClass),
                          Field("room", &J::room),
                          Field("gameId", &J::gameId),
                          Field("jpDefault", &J::jpDefault),
                          Field("jp", &J::jp),
                          Field("CurrentScore", &J::CurrentScore)};
    }
};

class JackpotEvent : public Event<Jackpot> {};
class JpArrEvent : public Event<std::vector<Jackpot>> {};
// A list of top notices; raised by nothing.
class NotificationEvent : public Event<std::vector<NotificationInfo>> {};

// The jackpots of each game by game id; nothing fills it.
struct GameJackPots {
    std::map<std::string, std::vector<Jackpot>> gameJackPots;
};
