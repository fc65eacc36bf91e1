// ServerPlatformBackend: the player's side of a spin answer of the game server (totals won, balances),
// kept in one record and handed to the slot scene's presentation steps when they need it. The scene
// wires the spin backend's answer event to SetPlatformBackend; the score steps call SetTotalWinScore
// before the count-up and SetPlayerCredit once it is over, whose events set the player's balances.
//
// Amounts are held in 64 bits (wins as whole numbers, balances as doubles): the servers send values
// above 2^31.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/data/Json.h"
#include "platform/data/Record.h"

namespace SlotModule {
class SlotModule_SlotsResponse;
}

class ServerPlatformBackend : public platform::Component {
  public:
    // The platform data of the last spin answer.
    struct PlatformData {
        int64_t totalWin = 0;     // "spinData"."totalWin": the win of this spin
        int64_t allTotalWin = 0;  // "spinData"."allTotalWin": the win of the spin with its features
        // "playerData"."gold" and "chip": the balances after the spin; empty when the answer leaves one out,
        // so that the player keeps the value held
        std::optional<double> gold;
        std::optional<double> chip;

        static constexpr auto Fields() {
            using R = PlatformData;
            return std::tuple{platform::Field("totalWin", &R::totalWin),
                              platform::Field("allTotalWin", &R::allTotalWin), platform::Field("gold", &R::gold),
                              platform::Field("chip", &R::chip)};
        }
    };

    // ---- fields ----
    DoubleEvent _OnPlayerChip;        // the chip balance, by SetPlayerCredit
    DoubleEvent _OnPlayerGold;        // the gold balance, by SetPlayerCredit
    DoubleEvent _ChipPoolFrameValue;  // 0, by SetPlayerCredit after a spin that won
    PlatformData _PlatformData;

    // ---- properties ----
    int64_t TotalWin() const { return _PlatformData.totalWin; }
    void TotalWin(int64_t v) { _PlatformData.totalWin = v; }
    int64_t AllTotalWin() const { return _PlatformData.allTotalWin; }
    void AllTotalWin(int64_t v) { _PlatformData.allTotalWin = v; }
    std::optional<double> Gold() const { return _PlatformData.gold; }
    void Gold(double v) { _PlatformData.gold = v; }
    std::optional<double> Chip() const { return _PlatformData.chip; }
    void Chip(double v) { _PlatformData.chip = v; }

    // ---- answers ----
    // Takes the platform data of a spin answer. The values of the last answer are cleared first; a key
    // that is absent, null or does not convert leaves the cleared value (no balance, for the balances).
    void SetPlatformBackend(const platform::Json& answer);
    void ClearSimpleData();

    // ---- presentation steps ----
    // The spin's total win and the player's credit after it, into the result record (a balance the answer
    // left out counts as the player holds it).
    void SetTotalWinScore(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response);
    // Announces the balances the answer carried; one it left out is not announced.
    void SetPlayerCredit();
};
