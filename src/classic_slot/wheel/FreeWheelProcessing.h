// FreeWheelProcessing: the free wheel spins of VadovAdizi's lamp-and-roll bonus (game "1009"). A round
// whose lamp stops on the all-wild symbol runs the light again, up to three times, each time to the lamp
// the server chose for that free spin (the round's "curLampWild"), each paying its own prize. The
// component reads the round from BonusGameProxy, decides whether another free spin is due, picks a grid of
// the server's lamp, computes the spin's prize and hands the filled record on (_OnSpin), or ends the free
// spins (_OnStop).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "classic_slot/core/SlotsMachineParameter.h"
#include "classic_slot/wheel/WheelResponse.h"
#include "platform/core/Component.h"
#include "slot/core/SlotsMachine.h"

class FreeWheelProcessing : public platform::Component {
  public:
    static constexpr const char* kGameId = "1009";
    static constexpr int32_t kLastFreeSpin = 2;  // free spins 0, 1 and 2

    int32_t _TargetIndex = -1;  // the grid of the current free spin; negative draws one
    std::shared_ptr<const SymbolRankParameter> _SymbolRankParameter;
    std::shared_ptr<MaryParameter> _maryParameter;  // the scene's WheelMachine's when unset
    WheelResponseEvent _OnSpin, _OnStop;
    double _ServerScore = 0, _curScore = 0, _totalScore = 0;

    double ServerScore() const { return _ServerScore; }
    void ServerScore(double v) { _ServerScore = v; }
    double CurScore() const { return _curScore; }
    void CurScore(double v) { _curScore = v; }
    double TotalScore() const { return _totalScore; }
    void TotalScore(double v) { _totalScore = v; }

    void Spin(std::shared_ptr<WheelResponse> response);
    void Request(const SlotsRequest& request, std::shared_ptr<WheelResponse> response);
    // True when the round's free spins are over: its lamp is not the all-wild symbol, three were made, the
    // game is not "1009", or the round's rows hold no entry for the next free spin or no grid shows its lamp.
    bool CheckIsFinsish();
    // Moves to the next free spin and returns a grid of its lamp (-1 for another game or none).
    int32_t SetBonusSlotWheelRank(const std::string& GameID);
    // For "1009": a position among the grids of the current free spin's lamp; 0 for other games.
    int32_t GetFreeTimesTargetIndex(const std::string& GameID);
    static WheelPayResult GetMaryPrize(const std::vector<WheelSymbolIdentity>& identities,
                                       const std::vector<WheelIndexAndPosition>& cells, int32_t targetIndex,
                                       const std::optional<std::vector<SymbolAndAttachementRank>>& window, double bet);

  private:
    MaryParameter* Mary() const;
    SymbolRank RankOf(const std::string& key) const;
    std::vector<int32_t> GridsOf(SymbolRank rank) const;
};
