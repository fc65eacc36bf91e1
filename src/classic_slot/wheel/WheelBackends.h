// The two local backends of a classic wheel scene. WheelBackend picks the ring's target grid and
// WheelSlotsMachineBackend builds the small slot's strips and window. Neither talks to a server: with the
// backend type Server they replay, row by row, the bonus rounds the server already sent and that
// BonusGameProxy keeps; with the other types they use editor values or random draws. Each answers inside
// its Request, before it returns.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classic_slot/core/SlotsMachineParameter.h"
#include "classic_slot/wheel/WheelResponse.h"
#include "platform/core/Component.h"
#include "slot/core/SlotsMachine.h"

// The bet of a tier from the scene's pay table; `fallback` when the scene has none or the tier is not in it.
double WheelBet(int32_t betLevel, int32_t childBetLevel, double fallback);
// The window cells of server symbol keys: the rank of the first entry with the key (0 when none).
std::vector<SymbolAndAttachementRank> WheelTransFormToSymbolRank(const SymbolRankParameter* ranks,
                                                                 const std::vector<std::string>& keys);

// The window of the scene machine's strips: per reel the strip `types[i]` (a negative or missing entry draws
// one) stopped at `indices[i]` (likewise drawn), turned to begin after that stop; the first rows of each
// turned strip are the reel's cells (reel-major), or `WindowRank`'s cells where it has them.
SlotsResponse& SlotsStripWindow(SlotsResponse& response, const std::vector<int32_t>& types,
                                const std::vector<int32_t>& indices,
                                const std::optional<std::vector<SymbolAndAttachementRank>>& WindowRank);

class WheelBackend : public platform::Component {
  public:
    int32_t _TargetIndex = -1;  // editor start; every Server request overwrites it
    std::shared_ptr<const SymbolRankParameter> _SymbolRankParameter;
    double _ServerScore = 0;
    // The ring's tables; the scene's WheelMachine's when unset.
    std::shared_ptr<MaryParameter> _MaryParameter;

    double ServerScore() const { return _ServerScore; }
    void ServerScore(double v) { _ServerScore = v; }

    void Request(const SlotsRequest& request, std::shared_ptr<WheelResponse> wheelResponse,
                 const std::function<void(std::shared_ptr<WheelResponse>)>& responseHandler, BackendType Type);
    // The target grid of the stored row of the game; -1 for another game or when no grid carries its lamp
    // (or no row is left).
    int32_t SetBonusSlotWheelRank(const std::string& GameID);
    WheelResponse& GenerateWindowWheelGrid(WheelResponse& response);

  private:
    const MaryParameter* Mary() const;
};

class WheelSlotsMachineBackend : public platform::Component {
  public:
    std::shared_ptr<const SymbolRankParameter> _SymbolRankParameter;
    std::vector<int32_t> _Types;    // strip per reel; negative draws one
    std::vector<int32_t> _Indices;  // stop per reel; negative draws one

    void Request(const SlotsRequest& request,
                 const std::function<void(std::shared_ptr<SlotsResponse>)>& responseHandler, BackendType Type);
    std::optional<std::vector<SymbolAndAttachementRank>> SetBonusSlotReelRank(const std::string& GameID);
    std::vector<SymbolAndAttachementRank> TransFormToSymbolRank(const std::vector<std::string>& Array) const {
        return WheelTransFormToSymbolRank(_SymbolRankParameter.get(), Array);
    }
    // Fills the response's window and strips from the machine parameter's strips and `WindowRank`; without
    // a window the strips' own entries are the window.
    SlotsResponse& GenerateWindowSymbolRanksFromReelRanks(
        SlotsResponse& response, const std::optional<std::vector<SymbolAndAttachementRank>>& WindowRank);
};
