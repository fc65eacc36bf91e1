// JackpotProvider: the latest jackpot list the poll published (JpInfoProxy::UpdateJackpot writes it): the
// values the tickers move toward.
#pragma once

#include <functional>
#include <vector>

#include "foundation/core/MonoSingleton.h"
#include "lobby/Jackpot.h"

class JackpotProvider : public MonoSingleton<JackpotProvider> {
  public:
    std::vector<Jackpot> _Jackpots;

    const std::vector<Jackpot>& Jackpots() const { return _Jackpots; }
    void Jackpots(std::vector<Jackpot> value) { _Jackpots = std::move(value); }

    std::vector<Jackpot> GetNextJackpot() const { return _Jackpots; }
    // The list the tickers start from when nothing is stored: each entry a little below its sample (the
    // single-precision factor 0.95 widened), never below the value it restarts from.
    std::vector<Jackpot> GetInitializationJackpot() const;
    void Request(const std::function<void(const std::vector<Jackpot>&)>& handler) const { handler(_Jackpots); }
    // A won jackpot restarts from its default value.
    void setJpakpot(const Jackpot& won) { ResetWonJackpot(_Jackpots, won); }

    // In `list`, the first entry of the won jackpot's room and game (any class) takes its default value.
    static void ResetWonJackpot(std::vector<Jackpot>& list, const Jackpot& won);
};
