// The editor-made parameter assets of a slot title: the machine's shape, symbol identities and reel
// strips; the table from the engine's symbol numbers to symbol ranks; per-reel translation tables; the
// extra attachment strip; the ranks an elimination machine hides; bets, pay lines and feature tables; the
// value attachments of symbols. Each reads from its JSON form (FromJson): members by field name, a member
// missing or of another kind keeps the field's default.
//
// A strip table is an array over reels; each reel holds its strips (modes); each strip is an array of
// symbol ranks by strip position: strips[i][m][p] is position p of strip m of reel i.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/data/Json.h"
#include "platform/data/Record.h"
#include "slot/core/BetArray.h"
#include "slot/core/SlotModule_SymbolIdentity.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace platform {
class Sprite;
}

namespace SlotModule {

// ---- strip tables ----
struct SlotModule_ReelRankMode {
    std::vector<SlotModule_SymbolRank> SymbolAndAttachementRanks;

    static constexpr auto Fields() {
        return std::tuple{
            platform::Field("SymbolAndAttachementRanks", &SlotModule_ReelRankMode::SymbolAndAttachementRanks)};
    }
};

struct SlotModule_ReelRankInfo {
    std::vector<SlotModule_ReelRankMode> _SlotModule_ReelRankMode;

    static constexpr auto Fields() {
        return std::tuple{
            platform::Field("_SlotModule_ReelRankMode", &SlotModule_ReelRankInfo::_SlotModule_ReelRankMode)};
    }
};

using SlotModule_ReelRankInfos = std::vector<SlotModule_ReelRankInfo>;

// The strip at [index][mode] of a table; null when either is outside the table.
const std::vector<SlotModule_SymbolRank>* FindStrip(const SlotModule_ReelRankInfos& table, int32_t index, int32_t mode);

// ---- the machine ----
class SlotModule_SlotsMachineParameter {
  public:
    std::string _GameId;
    bool _IslandGame = false;
    uint32_t _ReelSymbolCount = 0;  // cells per reel
    uint32_t _ReelCount = 0;        // reel components of the machine
    uint32_t _WindowRowCount = 0;
    uint32_t _WindowColumnCount = 0;  // reel columns of the window
    int32_t _JpMaxCount = 5;
    bool _IsWinCountTrigger = false;
    std::vector<SlotModule_SymbolIdentity> _SymbolIdentities;
    SlotModule_ReelRankInfos _SlotModule_MainGame_ReelRankInfos;
    SlotModule_ReelRankInfos _SlotModule_FreeGame_ReelRankInfos;
    std::string _MainGameReelInfoToServer;
    std::string _FreeGameReelInfoToServer;

    SlotModule_SlotsMachineParameter() = default;
    SlotModule_SlotsMachineParameter(std::string gameId, uint32_t reelSymbolCount, uint32_t reelCount,
                                     std::vector<SlotModule_SymbolIdentity> identities);

    const std::string& GameId() const { return _GameId; }
    void GameId(std::string v) { _GameId = std::move(v); }
    bool IslandGame() const { return _IslandGame; }
    void IslandGame(bool v) { _IslandGame = v; }
    uint32_t ReelSymbolCount() const { return _ReelSymbolCount; }
    uint32_t ReelCount() const { return _ReelCount; }
    uint32_t WindowRowCount() const { return _WindowRowCount; }
    uint32_t WindowColumnCount() const { return _WindowColumnCount; }
    // The cells of the window (rows × columns) and of the reels (reels × cells per reel); nothing when the
    // product does not fit.
    std::optional<size_t> WindowCellCount() const;
    std::optional<size_t> ReelCellCount() const;
    int32_t JPMaxCount() const { return _JpMaxCount; }
    void JPMaxCount(int32_t v) { _JpMaxCount = v; }
    bool IsWinCountTrigger() const { return _IsWinCountTrigger; }
    void IsWinCountTrigger(bool v) { _IsWinCountTrigger = v; }
    const std::vector<SlotModule_SymbolIdentity>& SymbolIdentities() const { return _SymbolIdentities; }
    void SymbolIdentities(std::vector<SlotModule_SymbolIdentity> v) { _SymbolIdentities = std::move(v); }
    const SlotModule_ReelRankInfos& SlotModule_MainGame_ReelRankInfos() const {
        return _SlotModule_MainGame_ReelRankInfos;
    }
    void SlotModule_MainGame_ReelRankInfos(SlotModule_ReelRankInfos v) {
        _SlotModule_MainGame_ReelRankInfos = std::move(v);
    }
    const SlotModule_ReelRankInfos& SlotModule_FreeGame_ReelRankInfos() const {
        return _SlotModule_FreeGame_ReelRankInfos;
    }
    void SlotModule_FreeGame_ReelRankInfos(SlotModule_ReelRankInfos v) {
        _SlotModule_FreeGame_ReelRankInfos = std::move(v);
    }
    const std::string& MainGameReelInfoToServer() const { return _MainGameReelInfoToServer; }
    void MainGameReelInfoToServer(std::string v) { _MainGameReelInfoToServer = std::move(v); }
    const std::string& FreeGameReelInfoToServer() const { return _FreeGameReelInfoToServer; }
    void FreeGameReelInfoToServer(std::string v) { _FreeGameReelInfoToServer = std::move(v); }

    // The strips of a game kind: the main-game table for MainGame, the free-game one for every other kind.
    const SlotModule_ReelRankInfos& StripsOf(SlotType type) const {
        return type == SlotType::MainGame ? _SlotModule_MainGame_ReelRankInfos : _SlotModule_FreeGame_ReelRankInfos;
    }

    // ---- authoring ----
    // Every WildAll of both strip tables becomes Jack.
    void RemoveAllWild();
    static void RemoveWild(SlotModule_ReelRankInfos& table);
    // Logs every strip position whose rank has no identity.
    void CheckAllReelRankInfos() const;
    // The two server texts as one JSON object {"MainGame", "FreeGame"}, for the plain log (which writes
    // nothing); empty when either text is empty or no JSON.
    platform::Json GetReelInfoString() const;
    void NewTearSetLuckyRank() {}

    static SlotModule_SlotsMachineParameter FromJson(const platform::Json& data);
};

// ---- engine symbol numbers to ranks ----
struct ServerSymbolRank {
    std::string KeyString;  // the engine's symbol number in decimal
    SlotModule_SymbolRank Rank{};

    static constexpr auto Fields() {
        return std::tuple{platform::Field("KeyString", &ServerSymbolRank::KeyString),
                          platform::Field("Rank", &ServerSymbolRank::Rank)};
    }
};

class SlotModule_SymbolRankParameter {
  public:
    std::vector<::SlotModule::ServerSymbolRank> _ServerSymbolRank;

    const std::vector<::SlotModule::ServerSymbolRank>& ServerSymbolRank() const { return _ServerSymbolRank; }

    // The rank of the first row whose key is the number in decimal; 0 when none is.
    SlotModule_SymbolRank RankOf(int32_t number) const;
    // The number in the key of the first row of that rank; 0 when none is, nullopt when that key is no
    // number.
    std::optional<int32_t> NumberOf(SlotModule_SymbolRank rank) const;
    bool HasRank(SlotModule_SymbolRank rank) const;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("_ServerSymbolRank", &SlotModule_SymbolRankParameter::_ServerSymbolRank)};
    }
    static SlotModule_SymbolRankParameter FromJson(const platform::Json& data);
};

// ---- the table of a special reel ----
struct SlotModule_SpecialReelInfo {
    SlotModule_SymbolRank InputSymbolRank{};
    SlotModule_SymbolRank InputReelRank{};
    SlotModule_SymbolRank OutputSymbolRank{};

    static constexpr auto Fields() {
        using R = SlotModule_SpecialReelInfo;
        return std::tuple{platform::Field("InputSymbolRank", &R::InputSymbolRank),
                          platform::Field("InputReelRank", &R::InputReelRank),
                          platform::Field("OutputSymbolRank", &R::OutputSymbolRank)};
    }
};

class SlotModule_SingleReelParameter {
  public:
    std::vector<SlotModule_SpecialReelInfo> _SlotModuleSpecialReelInfos;
    SlotModule_ReelRankInfos _SlotModuleReelRankInfos;

    const std::vector<SlotModule_SpecialReelInfo>& SlotModuleSpecialReelInfos() const {
        return _SlotModuleSpecialReelInfos;
    }
    const SlotModule_ReelRankInfos& SlotModuleReelRankInfos() const { return _SlotModuleReelRankInfos; }

    // The output of the first row for (symbolRank, reelRank); reelRank itself when no row matches.
    SlotModule_SymbolRank GetTranslateRank(SlotModule_SymbolRank symbolRank, SlotModule_SymbolRank reelRank) const;
    // The same for the rank at [index][mode][startpos] of the own strips; nullopt outside them.
    std::optional<SlotModule_SymbolRank> GetTranslateRank(SlotModule_SymbolRank symbolRank, int32_t index, int32_t mode,
                                                          int32_t startpos) const;

    static constexpr auto Fields() {
        using R = SlotModule_SingleReelParameter;
        return std::tuple{platform::Field("_SlotModuleSpecialReelInfos", &R::_SlotModuleSpecialReelInfos),
                          platform::Field("_SlotModuleReelRankInfos", &R::_SlotModuleReelRankInfos)};
    }
    static SlotModule_SingleReelParameter FromJson(const platform::Json& data);
};

// ---- the extra attachment strip ----
class SlotModule_ReelExtraParameter {
  public:
    SlotModule_ReelRankInfos _SlotModule_ReelExtra_ReelRankInfos;

    const SlotModule_ReelRankInfos& SlotModule_ReelExtra_ReelRankInfos() const {
        return _SlotModule_ReelExtra_ReelRankInfos;
    }

    // The rank at `_ReelStartPos` of strip 0 of reel 0: one extra strip serves every reel and mode.
    // nullopt outside that strip.
    std::optional<SlotModule_SymbolRank> GetAttachementRank(int32_t _ReelIndex, int32_t _ReelMode,
                                                            int32_t _ReelStartPos, int32_t _ReelMaxRange) const;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("_SlotModule_ReelExtra_ReelRankInfos",
                                          &SlotModule_ReelExtraParameter::_SlotModule_ReelExtra_ReelRankInfos)};
    }
    static SlotModule_ReelExtraParameter FromJson(const platform::Json& data);
};

// ---- the ranks an elimination machine hides ----
class SlotModule_SameGameParameter {
  public:
    std::vector<SlotModule_SymbolRank> _NotDisplaySymbolRank;

    const std::vector<SlotModule_SymbolRank>& NotDisplaySymbolRank() const { return _NotDisplaySymbolRank; }
    bool Hides(SlotModule_SymbolRank rank) const;

    static constexpr auto Fields() {
        return std::tuple{
            platform::Field("_NotDisplaySymbolRank", &SlotModule_SameGameParameter::_NotDisplaySymbolRank)};
    }
    static SlotModule_SameGameParameter FromJson(const platform::Json& data);
};

// ---- bets, pay lines and feature tables ----
struct PayLine {
    std::vector<int32_t> Position;  // the line's window cells
    static constexpr auto Fields() { return std::tuple{platform::Field("Position", &PayLine::Position)}; }
};
struct KindOfKindTable {
    int32_t KindID = 0;
    std::string ShowText;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("KindID", &KindOfKindTable::KindID),
                          platform::Field("ShowText", &KindOfKindTable::ShowText)};
    }
};
struct FeatureGameSceneTable {
    int32_t KindID = 0;
    std::string FeatureGameScene;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("KindID", &FeatureGameSceneTable::KindID),
                          platform::Field("FeatureGameScene", &FeatureGameSceneTable::FeatureGameScene)};
    }
};
struct FeatureGameKindIDTable {
    int32_t FeatureID = 0;
    int32_t Game_NO = 0;
    int32_t RetrunID = 0;
    static constexpr auto Fields() {
        using R = FeatureGameKindIDTable;
        return std::tuple{platform::Field("FeatureID", &R::FeatureID), platform::Field("Game_NO", &R::Game_NO),
                          platform::Field("RetrunID", &R::RetrunID)};
    }
};

class SlotModule_PayTableParameter {
  public:
    std::vector<BetArray> _Bets;  // one row per bet tier, one bet per sub-bet level
    std::vector<PayLine> _PayLines;
    std::vector<::SlotModule::KindOfKindTable> _KindOfKindTable;
    std::vector<::SlotModule::FeatureGameSceneTable> _FeatureGameSceneTable;
    std::vector<::SlotModule::FeatureGameKindIDTable> _FeatureGameKindIDTable;

    SlotModule_PayTableParameter() = default;
    SlotModule_PayTableParameter(std::vector<PayLine> payLines, std::vector<::SlotModule::KindOfKindTable> kinds,
                                 std::vector<::SlotModule::FeatureGameSceneTable> scenes)
        : _PayLines(std::move(payLines)),
          _KindOfKindTable(std::move(kinds)),
          _FeatureGameSceneTable(std::move(scenes)) {}

    const std::vector<BetArray>& Bets() const { return _Bets; }
    void Bets(std::vector<BetArray> v) { _Bets = std::move(v); }
    const std::vector<PayLine>& PayLines() const { return _PayLines; }
    void PayLines(std::vector<PayLine> v) { _PayLines = std::move(v); }
    const std::vector<::SlotModule::KindOfKindTable>& KindOfKindTable() const { return _KindOfKindTable; }
    void KindOfKindTable(std::vector<::SlotModule::KindOfKindTable> v) { _KindOfKindTable = std::move(v); }
    const std::vector<::SlotModule::FeatureGameSceneTable>& FeatureGameSceneTable() const {
        return _FeatureGameSceneTable;
    }
    const std::vector<::SlotModule::FeatureGameKindIDTable>& FeatureGameKindIDTable() const {
        return _FeatureGameKindIDTable;
    }

    // ---- lookups ----
    // The bet of (room, sub-bet level); nullopt when either does not index the table.
    std::optional<double> BetOf(int32_t betLevel, int32_t subBetLevel) const;
    // The text of the first all-of-a-kind row with that id; null when none.
    const std::string* ShowTextOf(int32_t kindId) const;
    // The scene of the first feature row with that id; null when none.
    const std::string* FeatureGameSceneOf(int32_t featureId) const;
    // The returned id of the first row with the engine's feature id and game number; nullopt when none.
    std::optional<int32_t> FeatureIdOf(int32_t engineFeatureId, int32_t gameNo) const;

    static constexpr auto Fields() {
        using R = SlotModule_PayTableParameter;
        return std::tuple{platform::Field("_Bets", &R::_Bets), platform::Field("_PayLines", &R::_PayLines),
                          platform::Field("_KindOfKindTable", &R::_KindOfKindTable),
                          platform::Field("_FeatureGameSceneTable", &R::_FeatureGameSceneTable),
                          platform::Field("_FeatureGameKindIDTable", &R::_FeatureGameKindIDTable)};
    }
    static SlotModule_PayTableParameter FromJson(const platform::Json& data);
};

// ---- value attachments of symbols ----
enum class SlotModule_SymbolAttachType : int32_t { None = 0, Number = 1, Text = 2, Sprite = 3 };

struct SlotModule_SymbolAttachData {
    int32_t value = 0;
    SlotModule_SymbolAttachType type = SlotModule_SymbolAttachType::None;
    std::string showText;
    std::shared_ptr<platform::Sprite> showSprite;
};

struct SlotModule_SymbolAttachReelRankMode {
    std::vector<int32_t> Magnification;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("Magnification", &SlotModule_SymbolAttachReelRankMode::Magnification)};
    }
};
struct SlotModule_SymbolAttachReelRankInfo {
    std::vector<SlotModule_SymbolAttachReelRankMode> _SlotModule_SymbolAttachReelRankMode;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("_SlotModule_SymbolAttachReelRankMode",
                                          &SlotModule_SymbolAttachReelRankInfo::_SlotModule_SymbolAttachReelRankMode)};
    }
};
struct SlotModule_SymbolAttachScoreList {
    int32_t ScoreLevel = 0;
    int32_t RandRangeMin = 0;
    int32_t RandRangeMax = 0;
    static constexpr auto Fields() {
        using R = SlotModule_SymbolAttachScoreList;
        return std::tuple{platform::Field("ScoreLevel", &R::ScoreLevel),
                          platform::Field("RandRangeMin", &R::RandRangeMin),
                          platform::Field("RandRangeMax", &R::RandRangeMax)};
    }
};

class SlotModule_SymbolAttachParameter {
  public:
    bool _isValue = false;  // values are numbers to show as they are
    bool _UseBet = false;   // Number values are multiplied by the current bet
    std::vector<SlotModule_SymbolAttachData> _SymbolAttachData;
    std::string _SymbolAttachGameDataName;   // key in a result's sp of the per-cell attachment values
    std::string _SymbolAttachPrizeDataName;  // key in a result's sp of the per-cell prize values
    std::shared_ptr<const SlotModule_SlotsMachineParameter> _SlotsMachineParameter;
    bool _isStartSpinInit = false;
    bool _isTurnSymbol = true;
    bool _isFinalSymbol = true;
    std::vector<SlotModule_SymbolRank> _SpRank;  // the ranks that carry a value attachment
    std::vector<SlotModule_SymbolAttachReelRankInfo> _SlotModule_MainGame_ReelRankInfos;
    std::vector<SlotModule_SymbolAttachReelRankInfo> _SlotModule_FreeGame_ReelRankInfos;
    int32_t RandRangeMin = 0;
    int32_t RandRangeMax = 0;
    std::vector<SlotModule_SymbolAttachScoreList> _ScoreList;

    bool IsValue() const { return _isValue; }
    bool UseBet() const { return _UseBet; }
    const std::vector<SlotModule_SymbolAttachData>& SymbolAttachData() const { return _SymbolAttachData; }
    const std::string& SymbolAttachGameDataName() const { return _SymbolAttachGameDataName; }
    const std::string& SymbolAttachPrizeDataName() const { return _SymbolAttachPrizeDataName; }
    bool IsStartSpinInit() const { return _isStartSpinInit; }
    bool IsTurnSymbol() const { return _isTurnSymbol; }
    bool IsFinalSymbol() const { return _isFinalSymbol; }
    const std::vector<SlotModule_SymbolRank>& SpRank() const { return _SpRank; }
    bool CarriesValue(SlotModule_SymbolRank rank) const;

    // The first row of that value; null when the table lacks it.
    const SlotModule_SymbolAttachData* Find(int32_t value) const;
    // The first row's type, text or picture for that value. A value without a row is not set up: its type
    // is none of the kinds (-1), with no text and no picture.
    SlotModule_SymbolAttachType GetIndexType(int32_t value) const;
    const std::string& GetIndexText(int32_t value) const;
    std::shared_ptr<platform::Sprite> GetIndexSprite(int32_t value) const;
    // The magnification at [index][mode][startpos] of the main-game strips for MainGame, of the free-game
    // ones otherwise; nullopt outside them.
    std::optional<int32_t> GetMagnification(SlotType type, int32_t index, int32_t mode, int32_t startpos,
                                            int32_t maxrange) const;
    // The score level of the first row whose upper bound is at least the draw; 0 when none.
    int32_t ScoreLevelOf(int32_t draw) const;

    // ---- authoring ----
    // A draw in [RandRangeMin, RandRangeMax) turned into its score level (0 for an empty range).
    int32_t RandScoreSet() const;
    // Magnification strips shaped like the machine's strips of that kind: a draw where the rank carries a
    // value, 0 elsewhere; they replace this asset's strips of that kind.
    void GameReelInfo(SlotType type);
    void SymbolAttachSetReelInfo() {
        GameReelInfo(SlotType::MainGame);
        GameReelInfo(SlotType::FreeGame);
    }

    static SlotModule_SymbolAttachParameter FromJson(const platform::Json& data);
};

}  // namespace SlotModule
