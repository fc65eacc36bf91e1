// PrizeRowReelPlayer: the row of special cells above the reels of ZazIvurez and RIraVedaz (the shared part
// of ZazIvurez_SpecialReelPlayer and RIraVedaz_SpecialReelPlayer). It draws the row from the
// "special_prize_row" of a result, of the stored record of the last result or of a last-roll record,
// draws it again for a new bet, spins and stops it. The title gives the bet index rule, its tables and
// its free-game wild kinds.
//
// Cells: the cell components among the row's active descendants whose parent's parent is the row's own
// object (each sits in a holder directly below the row), in scene order, reversed; FinalSymbol() gives
// the first ReelCount of them (entry k is the cell above reel k). Every draw but the last cell's fills
// all cells but the last; SetFinalRowData fills only the last one, from the row's last entry.
//
// A result without "special_prize_row", a bet that is not in the bet list (or the bet index table), a row
// for another game or bet that the list lacks, a row shorter than the cells or a cell index outside its
// table draws nothing and is logged: the cells keep what they show.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_SymbolRank.h"
#include "titles/choice_rows/prize_row/PrizeRowCellSymbol.h"

namespace platform {
class Animator;
}

namespace SlotModule {

class SlotModule_SlotsResponse;

class PrizeRowReelPlayer : public platform::Component {
  public:
    // ---- settings (scene data) ----
    std::shared_ptr<const SlotModule_PayTableParameter> _PayTableParameter;  // the machine's bet table
    int32_t BetCount = 0;   // the highest cell index that is a bet cell
    int32_t ReelCount = 0;  // the number of cells above the reels
    float _ReelSpeed = 4.0f;

    // ---- state ----
    std::vector<double> _AllBet;                                 // every bet of the bet table, in table order
    std::vector<std::vector<std::vector<int32_t>>> _specialRow;  // the last "special_prize_row" read
    std::vector<int32_t> _Row;                                   // the row of the current game and bet
    platform::Json sp;      // the sp of the last result drawn from a response; null before
    platform::Json _list;   // the last "special_prize_row" drawn; null before
    int32_t gameIndex = 0;  // 1 when the scene's game is not the main game; fixed at creation
    platform::Ref<platform::Animator> _Animator;
    SpecialSymbolData _Data;  // the record the next drawn cell receives
    std::vector<platform::Ref<PrizeRowSpecialSymbol>> _Symbols;

    // ---- drawing, bound to the spin flow's events ----
    void InitialData();
    // From the stored record of the last result, when it holds an object.
    void Initialized();
    // From an sp object, for the player's current bet.
    void Initialized(const platform::Json& BackDic);
    // From a last-roll record: its "reel"."script"[0]."sp".
    void ServerInitializd(const platform::Json& Rpcresult);
    void SetInitialized();
    void SetFinalSymbolInitialized();
    void ChangeBetInitialized();
    // The two draws the others use; false when nothing was drawn.
    bool SetSpecialRowDate(const platform::Json& list, int32_t index);
    bool SetFinalRowData(const platform::Json& list, int32_t index);

    // ---- the row's animation ----
    void StartSpin();
    void StopSpin();
    float ReelSpeed() const { return _ReelSpeed; }
    void ReelSpeed(float speed);

    // ---- cells ----
    std::vector<PrizeRowSpecialSymbol*> FinalSymbolCells() const;
    std::vector<PrizeRowSpecialSymbol*> FinalReverseSymbolCells() const;
    size_t CellCount() const { return _Symbols.size(); }

    // ---- title rules ----
    // The bet index of "special_prize_row" for a bet; nullopt when the bet is not found.
    virtual std::optional<int32_t> BetIndex(double bet);
    // The stored sp of the last result (null when none).
    virtual platform::Json StoredSp() const = 0;

  protected:
    void Awake() override;
    virtual const std::vector<int32_t>* Datas(SlotType type) const = 0;
    virtual std::string FreeGameWildKind(int32_t value) const = 0;
    virtual const char* TitleName() const = 0;

  private:
    // The current result (free-game result outside the main game) and its current entry's sp as an object.
    std::shared_ptr<SlotModule_SlotsResponse> CurrentResponse() const;
    // Takes the current result's entry "sp" and its prize row into `sp` and `_list`; the index of the
    // result's bet, or nothing (logged) when the result, its row or the bet's row is missing.
    std::optional<int32_t> TakeResultRow(const char* what);
    std::optional<double> PlayerBet() const;
    // Draws `_list`'s row for the player's current bet; nothing (logged) without a bet or its row.
    void DrawForPlayersBet();
    // The row of `list` for this game and `index`; nullopt (logged) when the list lacks it.
    bool SelectRow(const platform::Json& list, int32_t index);
    std::optional<SpecialSymbolData> CellData(int32_t cell) const;
    SlotType SceneSlotType() const;
};

// The title's own cell type on top of the shared row.
template <class Cell>
class PrizeRowReelPlayerOf : public PrizeRowReelPlayer {
  public:
    std::vector<Cell*> FinalSymbol() const { return As(FinalSymbolCells()); }
    std::vector<Cell*> FinalReverseSymbol() const { return As(FinalReverseSymbolCells()); }

  private:
    static std::vector<Cell*> As(const std::vector<PrizeRowSpecialSymbol*>& cells) {
        std::vector<Cell*> out;
        out.reserve(cells.size());
        for (auto* c : cells) out.push_back(dynamic_cast<Cell*>(c));
        return out;
    }
};

}  // namespace SlotModule
