/*
 * Answers the spins of a wheel scene locally, one backend for the ring's target grid and one for
 * the small slot's window. For Server requests both read the bonus row at SingleDataIndex in
 * BonusGameProxy, and they share that counter, so the order of their calls matters. In games
 * "1001" and "1009" the ring only reads the row and the small slot moves on to the next. In "1004"
 * the ring moves on itself, except on a Lucky lamp, when the small slot keeps the row until its
 * multiplier is used up. Each request runs its handler before returning.
 */
#include "classic_slot/wheel/WheelBackends.h"

#include <algorithm>
#include <cmath>

#include "classic_slot/bonus/BonusGameProxy.h"
#include "classic_slot/wheel/WheelMachines.h"
#include "foundation/core/Debug.h"
#include "platform/core/Random.h"
#include "slot/core/PayTable.h"

namespace {

// Below 2^24 every whole number is a float of its own, so a multiplier counts down by 5s exactly.
constexpr float kWheelExactFloat = 16777216.0f;

SymbolRank WheelBackendRankOf(const SymbolRankParameter* ranks, const std::string& key) {
    return ranks ? ranks->RankOf(key) : SymbolRank{};
}

}  // namespace

// Both levels are checked for negative values before the cast to size_t, so a bad tier gives the
// fallback instead of a read outside the table. Callers pass the bet they already hold as the
// fallback.
double WheelBet(int32_t betLevel, int32_t childBetLevel, double fallback) {
    if (!PayTable::IsExist() || !PayTable::Instance()) return fallback;
    const auto& bets = PayTable::Instance()->Bets();
    if (betLevel < 0 || static_cast<size_t>(betLevel) >= bets.size()) return fallback;
    const auto& child = bets[static_cast<size_t>(betLevel)].Bet;
    if (childBetLevel < 0 || static_cast<size_t>(childBetLevel) >= child.size()) return fallback;
    return child[static_cast<size_t>(childBetLevel)];
}

std::vector<SymbolAndAttachementRank> WheelTransFormToSymbolRank(const SymbolRankParameter* ranks,
                                                                 const std::vector<std::string>& keys) {
    std::vector<SymbolAndAttachementRank> out;
    out.reserve(keys.size());
    // Each key yields one cell, even an unknown one, so positions in the result match positions in
    // the key list. SlotsStripWindow relies on this when it looks cells up by index.
    for (const auto& key : keys) out.push_back({WheelBackendRankOf(ranks, key), SymbolRank{}});
    return out;
}

// ---- WheelBackend ----

const MaryParameter* WheelBackend::Mary() const {
    if (_MaryParameter) return _MaryParameter.get();
    if (WheelMachine::IsExist() && WheelMachine::Instance()) return WheelMachine::Instance()->MaryParameter.get();
    return nullptr;
}

void WheelBackend::Request(const SlotsRequest& request, std::shared_ptr<WheelResponse> wheelResponse,
                           const std::function<void(std::shared_ptr<WheelResponse>)>& responseHandler,
                           BackendType Type) {
    if (!wheelResponse) return;
    // Cleared before the lookup, since SetBonusSlotWheelRank leaves the score untouched when there
    // is no row. The totals start from 0 here, whereas FreeWheelProcessing adds to them.
    _ServerScore = 0;
    wheelResponse->TotalScore = 0;
    wheelResponse->CurrentScore = 0;
    wheelResponse->BetLevel = request.BetLevel;
    wheelResponse->ChildBetLevel = request.ChildBetLevel;
    wheelResponse->Bet = WheelBet(request.BetLevel, request.ChildBetLevel, wheelResponse->Bet);
    wheelResponse->_ResponseType = Type;
    // Other types skip the stored rows and use _TargetIndex as it stands, which after a Server
    // request is the value that request left.
    if (Type == BackendType::Server) {
        const std::string gameId = SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : std::string();
        _TargetIndex = SetBonusSlotWheelRank(gameId);
    }
    GenerateWindowWheelGrid(*wheelResponse);
    wheelResponse->ServerTotalScore = _ServerScore;
    if (responseHandler) responseHandler(wheelResponse);
}

int32_t WheelBackend::SetBonusSlotWheelRank(const std::string& GameID) {
    if (!BonusGameProxy::IsExist()) return -1;
    BonusGameProxy& proxy = *BonusGameProxy::Instance();
    std::string lamp;
    double win = 0;
    int32_t* pointer = nullptr;
    // The three games keep rows of different types, so a generic lambda copies out the lamp and
    // the win and remembers the address of the game's counter. NowBonusGameIndex is set before any
    // move of that counter, so it goes on naming the row being replayed.
    auto take = [&](auto& data) -> bool {
        proxy.NowBonusGameIndex(data.SingleDataIndex);
        if (data.SingleDataIndex < 0 || static_cast<size_t>(data.SingleDataIndex) >= data.data.size()) return false;
        const auto& row = data.data[static_cast<size_t>(data.SingleDataIndex)];
        lamp = row.curLamp;
        win = row.win;
        pointer = &data.SingleDataIndex;
        return true;
    };
    bool found = GameID == "1001"   ? take(proxy.GlixBonusGameData())
                 : GameID == "1004" ? take(proxy.RovuziziBonusGameData())
                 : GameID == "1009" ? take(proxy.VadovAdiziBonusGameData())
                                    : false;
    if (!found) return -1;
    const SymbolRank rank = WheelBackendRankOf(_SymbolRankParameter.get(), lamp);
    std::vector<int32_t> candidates;
    if (const MaryParameter* mary = Mary())
        for (const auto& grid : mary->IndexAndPosition())
            if (grid.Rank == rank) candidates.push_back(grid.GridIndex);
    // Set before the check for candidates, so the row's win is reported even when no grid carries
    // its lamp.
    _ServerScore = win;
    // the ring side of "1004" moves to the next row unless the lamp hands the row to the small slot
    if (GameID == "1004" && rank != SymbolRank::Lucky) ++*pointer;
    // a lamp that no grid carries: the light lands at random, and the score check reports the round
    if (candidates.empty()) return -1;
    // Several grids may carry the lamp's rank, and any of them shows the server's result, so one
    // is drawn.
    return candidates[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(candidates.size())))];
}

WheelResponse& WheelBackend::GenerateWindowWheelGrid(WheelResponse& response) {
    const MaryParameter* mary = Mary();
    const int32_t grids = mary ? static_cast<int32_t>(mary->IndexAndPosition().size()) : 0;
    // A negative target draws a grid; with no ring table, or an empty one, the index is 0.
    if (_TargetIndex >= 0)
        response.WindowTargetIndex = _TargetIndex;
    else
        response.WindowTargetIndex = grids > 0 ? platform::Random::Range(0, grids) : 0;
    return response;
}

// ---- WheelSlotsMachineBackend ----

void WheelSlotsMachineBackend::Request(const SlotsRequest& request,
                                       const std::function<void(std::shared_ptr<SlotsResponse>)>& responseHandler,
                                       BackendType Type) {
    // Stays empty for the other types and when no stored row is left; the strips' own entries then
    // form the window.
    std::optional<std::vector<SymbolAndAttachementRank>> window;
    if (Type == BackendType::Server) {
        const std::string gameId = SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : std::string();
        window = SetBonusSlotReelRank(gameId);
    }
    auto response = std::make_shared<SlotsResponse>();
    response->BetLevel = request.BetLevel;
    response->ChildBetLevel = request.ChildBetLevel;
    response->Bet = WheelBet(request.BetLevel, request.ChildBetLevel, request.Bet);
    response->_ResponseType = Type;
    GenerateWindowSymbolRanksFromReelRanks(*response, window);
    if (responseHandler) responseHandler(response);
}

std::optional<std::vector<SymbolAndAttachementRank>> WheelSlotsMachineBackend::SetBonusSlotReelRank(
    const std::string& GameID) {
    if (!BonusGameProxy::IsExist()) return std::nullopt;
    BonusGameProxy& proxy = *BonusGameProxy::Instance();
    // Finds the current row but leaves the counter to the caller, since "1004" may use one row for
    // several spins. The pointer is not const, because that game counts down inside the row.
    auto rows = [&](auto& data) -> decltype(&data.data[0]) {
        proxy.NowBonusGameIndex(data.SingleDataIndex);
        if (data.SingleDataIndex < 0 || static_cast<size_t>(data.SingleDataIndex) >= data.data.size()) return nullptr;
        return &data.data[static_cast<size_t>(data.SingleDataIndex)];
    };
    if (GameID == "1001") {
        auto& data = proxy.GlixBonusGameData();
        auto* row = rows(data);
        if (!row) return std::nullopt;
        auto window = TransFormToSymbolRank(row->curRoll);
        ++data.SingleDataIndex;
        return window;
    }
    if (GameID == "1009") {
        auto& data = proxy.VadovAdiziBonusGameData();
        auto* row = rows(data);
        if (!row) return std::nullopt;
        auto window = TransFormToSymbolRank(row->curRoll);
        ++data.SingleDataIndex;
        // Readies the free spins of the row just replayed: the first one raises this to 0.
        // NowBonusGameIndex still names that row although SingleDataIndex has moved on.
        data.WildDataIndex = -1;
        return window;
    }
    if (GameID == "1004") {
        auto& data = proxy.RovuziziBonusGameData();
        auto* row = rows(data);
        if (!row) return std::nullopt;
        // A reference into the stored row, so the countdown carries over from one request to the
        // next. A multiplier of 35 may show King (15 left), Queen (5 left) and Jack (0 left); the
        // request after that shows Exit and moves to the next row.
        float& m = row->rollPrize.multi;
        SymbolRank cell = SymbolRank::Exit;
        // a stored row may hold a multiplier no count reaches 0 from (an infinity, a fraction, one so large
        // that taking 20 leaves it as it was): the exit ends such a row at once
        if (!std::isfinite(m) || m != std::floor(m) || std::fabs(m) > kWheelExactFloat) {
            Debug::LogError(
                "[WheelSlotsMachineBackend] a roll multiplier that is no countable whole number ends its row");
            m = 0;
        }
        if (m >= 20) {
            static constexpr SymbolRank kThree[] = {SymbolRank::King, SymbolRank::Queen, SymbolRank::Jack};
            static constexpr float kThreeCut[] = {20, 10, 5};
            // Any of the three may be drawn because none takes more than 20, so the multiplier
            // cannot fall below 0. The branches below offer only the symbols that still fit.
            const int32_t k = platform::Random::Range(0, 3);
            cell = kThree[k];
            m -= kThreeCut[k];
        } else if (m >= 10) {
            const int32_t k = platform::Random::Range(0, 2);
            cell = k == 0 ? SymbolRank::Queen : SymbolRank::Jack;
            m -= k == 0 ? 10.0f : 5.0f;
        } else if (m >= 5) {
            cell = SymbolRank::Jack;
            m -= 5;
        } else {
            // 0, or a remainder that no cell shows (not a multiple of 5): the exit ends the row for good,
            // where an empty cell would repeat the same spin for ever
            m = 0;
            ++data.SingleDataIndex;
        }
        // The window has a single cell, so SlotsStripWindow replaces only the first cell of the
        // first reel and takes the others from the strips.
        return std::vector<SymbolAndAttachementRank>{{cell, SymbolRank{}}};
    }
    return std::nullopt;
}

SlotsResponse& WheelSlotsMachineBackend::GenerateWindowSymbolRanksFromReelRanks(
    SlotsResponse& response, const std::optional<std::vector<SymbolAndAttachementRank>>& WindowRank) {
    return SlotsStripWindow(response, _Types, _Indices, WindowRank);
}

SlotsResponse& SlotsStripWindow(SlotsResponse& response, const std::vector<int32_t>& types,
                                const std::vector<int32_t>& indices,
                                const std::optional<std::vector<SymbolAndAttachementRank>>& WindowRank) {
    std::vector<SymbolAndAttachementRank> window;
    std::vector<ReelRank> reels;
    const SlotsMachine* machine = SlotsMachine::IsExist() ? SlotsMachine::Instance() : nullptr;
    const auto* parameter = machine ? machine->_SlotsMachineParameter.get() : nullptr;
    if (parameter) {
        const auto& strips = parameter->ReelRanks();
        const int32_t rows = static_cast<int32_t>(parameter->ReelSymbolCount());
        for (int32_t i = 0; i < static_cast<int32_t>(parameter->ReelCount()) && !strips.empty(); ++i) {
            // A missing, negative or too large entry leads to a random strip, and the stop below
            // is treated the same way, so empty lists give a fully random window.
            int32_t t = static_cast<size_t>(i) < types.size() ? types[static_cast<size_t>(i)] : -1;
            if (t < 0 || static_cast<size_t>(t) >= strips.size())
                t = platform::Random::Range(0, static_cast<int32_t>(strips.size()));
            // A copy, because the strip is turned and partly overwritten below and the machine's
            // own strips must stay as they are.
            std::vector<SymbolAndAttachementRank> strip = strips[static_cast<size_t>(t)].SymbolAndAttachementRanks;
            const int32_t length = static_cast<int32_t>(strip.size());
            // An empty strip adds neither cells nor a reel, and the draw of a stop needs at least
            // one entry.
            if (length == 0) continue;
            int32_t s = static_cast<size_t>(i) < indices.size() ? indices[static_cast<size_t>(i)] : -1;
            if (s < 0 || s >= length) s = platform::Random::Range(0, length);
            // Turns the strip so that the entry after the stop comes first: with 5 entries and
            // stop 1 the order becomes 2, 3, 4, 0, 1. A stop on the last entry needs no turn.
            if (s + 1 != length) std::rotate(strip.begin(), strip.begin() + s + 1, strip.end());
            for (int32_t r = 0; r < rows && r < length; ++r) {
                // Cells run reel by reel: with 3 rows, row 2 of reel 1 is cell 5.
                const size_t cell = static_cast<size_t>(i * rows + r);
                if (WindowRank && cell < WindowRank->size())
                    strip[static_cast<size_t>(r)].Rank = (*WindowRank)[cell].Rank;
                window.push_back({strip[static_cast<size_t>(r)].Rank, SymbolRank{}});
            }
            reels.push_back({t, s, std::move(strip)});
        }
    }
    // Both lists are replaced even when there is no machine or parameter, so the response then
    // holds an empty window and no reels.
    response.WindowSymbolAndAttachementRanks = std::move(window);
    response.ReelRanks = std::move(reels);
    return response;
}
