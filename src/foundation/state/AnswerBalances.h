// AnswerBalances: the player's balances as one answer carries them, for the collects that write them
// later than they read the answer (read in PlayerProxy.cpp, written by PlayerProxy::SetPlayerAssets).
#pragma once

#include <cstdint>
#include <optional>

#include "platform/data/Json.h"

// The balances an answer object carries ("gold", "chip", "diamond", "ePoint", "gem", "isPremium",
// "premiumEx"), each read whole through AnswerValue: a key missing, null or of a kind that does not convert
// stays empty, so writing them (PlayerProxy::SetPlayerAssets) keeps the balance held. Collects that write
// the balances later than they read the answer hold one of these.
struct AnswerBalances {
    std::optional<double> gold, chip, diamond, ePoint, gem;
    std::optional<bool> isPremium;
    std::optional<int64_t> premiumEx;  // Unix seconds: 64 bits, so that expiries after 2038 survive

    // A value that is no object reads as no balances.
    static AnswerBalances Read(const platform::Json& object);
};
