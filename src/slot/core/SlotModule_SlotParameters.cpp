/*
 * Loads slot game parameter objects from JSON and answers lookups on them: reel strips, symbol
 * ranks, pay tables and the values attached to symbols. Strip data is nested as reel index, then
 * mode, then position, and lookups test each step before reading it. A miss comes back as an empty
 * optional, a null pointer or a fallback value, depending on the method. The attached values can
 * be loaded or drawn at random by GameReelInfo, which walks the machine's strips and fills a table
 * of the same shape, so that one set of coordinates addresses both a symbol and its value.
 */
#include "slot/core/SlotModule_SlotParameters.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "foundation/assets/ParameterJson.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/core/Random.h"

namespace SlotModule {

// The result points into the caller's table, so it holds only while that table lives and its
// vectors are not resized or replaced. Null means the reel or mode doesn't exist; a strip that
// exists but has no cells still gives a non-null pointer, which is why callers must also test the
// position against its size.
const std::vector<SlotModule_SymbolRank>* FindStrip(const SlotModule_ReelRankInfos& table, int32_t index,
                                                    int32_t mode) {
    if (index < 0 || static_cast<size_t>(index) >= table.size()) return nullptr;
    const auto& modes = table[static_cast<size_t>(index)]._SlotModule_ReelRankMode;
    if (mode < 0 || static_cast<size_t>(mode) >= modes.size()) return nullptr;
    return &modes[static_cast<size_t>(mode)].SymbolAndAttachementRanks;
}

// ---- SlotModule_SymbolIdentity ----

SlotModule_SymbolIdentity SlotModule_SymbolIdentity::FromJson(const platform::Json& item) {
    SlotModule_SymbolIdentity id;
    // The number is cast as it stands, with no test against the enumerators. CheckAllReelRankInfos
    // later collects these ranks as the set of symbols that strips may contain.
    id._Rank = static_cast<SlotModule_SymbolRank>(ParameterJson::Int32(item, "_Rank"));
    id._Sprite = ParameterJson::Sprite(item, "_Sprite");
    id._BlackSprite = ParameterJson::Sprite(item, "_BlackSprite");
    id._RollSprite = ParameterJson::Sprite(item, "_RollSprite");
    id._HitEffectName = ParameterJson::Text(item, "_HitEffectName");
    id._WinEffectName = ParameterJson::Text(item, "_WinEffectName");
    id._HintEffectName = ParameterJson::Text(item, "_HintEffectName");
    id._SkipEffectName = ParameterJson::Text(item, "_SkipEffectName");
    id._FeatureEffectName = ParameterJson::Text(item, "_FeatureEffectName");
    id._AllKindEffectName = ParameterJson::Text(item, "_AllKindEffectName");
    id._OtherEffectName = ParameterJson::Text(item, "_OtherEffectName");
    return id;
}

// ---- SlotModule_SlotsMachineParameter ----

SlotModule_SlotsMachineParameter::SlotModule_SlotsMachineParameter(std::string gameId, uint32_t reelSymbolCount,
                                                                   uint32_t reelCount,
                                                                   std::vector<SlotModule_SymbolIdentity> identities)
    : _GameId(std::move(gameId)),
      _ReelSymbolCount(reelSymbolCount),
      _ReelCount(reelCount),
      _WindowRowCount(reelSymbolCount),
      _WindowColumnCount(reelCount),
      _JpMaxCount(5),
      _SymbolIdentities(std::move(identities)) {}

std::optional<size_t> SlotModule_SlotsMachineParameter::WindowCellCount() const {
    return AnswerValue::Product<size_t>(_WindowRowCount, _WindowColumnCount);
}

// The reel and window dimensions are separate fields, so this can differ from WindowCellCount.
// With 5 reels of 4 symbols and a window of 3 rows by 5 columns, this multiplies to 20 and the
// window to 15.
std::optional<size_t> SlotModule_SlotsMachineParameter::ReelCellCount() const {
    return AnswerValue::Product<size_t>(_ReelCount, _ReelSymbolCount);
}

// Replaces cells in place rather than erasing them, so strip lengths and the positions of all
// other symbols stay the same. The earlier ranks are not kept, so going back means loading the
// table again.
void SlotModule_SlotsMachineParameter::RemoveWild(SlotModule_ReelRankInfos& table) {
    for (auto& reel : table) {
        for (auto& strip : reel._SlotModule_ReelRankMode) {
            for (auto& rank : strip.SymbolAndAttachementRanks) {
                if (rank == SlotModule_SymbolRank::WildAll) rank = SlotModule_SymbolRank::Jack;
            }
        }
    }
}

// Changes only the two rank tables. _SymbolIdentities and the two ReelInfoToServer texts keep
// their content, so GetReelInfoString gives the same result before and after this call.
void SlotModule_SlotsMachineParameter::RemoveAllWild() {
    RemoveWild(_SlotModule_MainGame_ReelRankInfos);
    RemoveWild(_SlotModule_FreeGame_ReelRankInfos);
}

// Reports, without changing anything, each strip cell whose rank has no entry in
// _SymbolIdentities. If the identity list is empty, every cell is reported.
void SlotModule_SlotsMachineParameter::CheckAllReelRankInfos() const {
    std::set<SlotModule_SymbolRank> known;
    for (const auto& id : _SymbolIdentities) known.insert(id._Rank);
    auto check = [&](const SlotModule_ReelRankInfos& table, const char* game) {
        for (size_t i = 0; i < table.size(); ++i) {
            const auto& modes = table[i]._SlotModule_ReelRankMode;
            for (size_t m = 0; m < modes.size(); ++m) {
                const auto& strip = modes[m].SymbolAndAttachementRanks;
                for (size_t p = 0; p < strip.size(); ++p) {
                    if (known.count(strip[p])) continue;
                    // The indexes in the message are zero-based, in the order reel, mode,
                    // position, so they can be used directly to find the cell in the table.
                    Debug::LogError("檢查彩帶 Error Rank = " + SymbolRankName(strip[p]) + ", " + game +
                                    "彩帶RankIndex : " + std::to_string(i) + ", Mode : " + std::to_string(m) +
                                    " , Position : " + std::to_string(p) + " ");
                }
            }
        }
    };
    check(_SlotModule_MainGame_ReelRankInfos, "MainGame");
    check(_SlotModule_FreeGame_ReelRankInfos, "FreeGame");
    // Logged on every run, with or without mismatches, so this line alone tells only that both
    // tables were walked to the end.
    Debug::LogError("檢查彩帶完成");
}

platform::Json SlotModule_SlotsMachineParameter::GetReelInfoString() const {
    // Both texts are needed: if either is empty or fails to parse, the caller gets a null JSON
    // value and never an object holding just one game.
    if (_MainGameReelInfoToServer.empty() || _FreeGameReelInfoToServer.empty()) return platform::Json();
    // The false argument turns off parse exceptions, so malformed text yields a discarded value.
    // That makes the is_discarded test below necessary before the values are used.
    auto main = platform::Json::parse(_MainGameReelInfoToServer, nullptr, false);
    auto free = platform::Json::parse(_FreeGameReelInfoToServer, nullptr, false);
    if (main.is_discarded() || free.is_discarded()) return platform::Json();
    return platform::Json{{"MainGame", std::move(main)}, {"FreeGame", std::move(free)}};
}

// Unlike the constructor with arguments, which copies the window size from the reel size, this
// reads all four dimensions independently. Data that gives only the reel counts therefore leaves
// the window counts at 0. Input that is not an object returns a default-constructed parameter.
SlotModule_SlotsMachineParameter SlotModule_SlotsMachineParameter::FromJson(const platform::Json& data) {
    SlotModule_SlotsMachineParameter p;
    if (!data.is_object()) return p;
    p._GameId = ParameterJson::Text(data, "_GameId");
    p._IslandGame = ParameterJson::Flag(data, "_IslandGame");
    auto count = [&](std::string_view key) {
        const platform::Json* v = ParameterJson::Member(data, key);
        uint32_t out = 0;
        if (v) platform::record_detail::ReadInteger(*v, out);
        return out;
    };
    p._ReelSymbolCount = count("_ReelSymbolCount");
    p._ReelCount = count("_ReelCount");
    p._WindowRowCount = count("_WindowRowCount");
    p._WindowColumnCount = count("_WindowColumnCount");
    // The fallback of 5 matches the value set by the constructor with arguments, so both ways of
    // building the object agree when the data omits it; change them together.
    p._JpMaxCount = ParameterJson::Int32(data, "_JpMaxCount", 5);
    p._IsWinCountTrigger = ParameterJson::Flag(data, "_IsWinCountTrigger");
    p._SymbolIdentities =
        ParameterJson::List<SlotModule_SymbolIdentity>(data, "_SymbolIdentities", SlotModule_SymbolIdentity::FromJson);
    if (const auto* v = ParameterJson::Member(data, "_SlotModule_MainGame_ReelRankInfos"))
        platform::record_detail::Read(*v, p._SlotModule_MainGame_ReelRankInfos);
    if (const auto* v = ParameterJson::Member(data, "_SlotModule_FreeGame_ReelRankInfos"))
        platform::record_detail::Read(*v, p._SlotModule_FreeGame_ReelRankInfos);
    p._MainGameReelInfoToServer = ParameterJson::Text(data, "_MainGameReelInfoToServer");
    p._FreeGameReelInfoToServer = ParameterJson::Text(data, "_FreeGameReelInfoToServer");
    return p;
}

// ---- SlotModule_SymbolRankParameter ----

SlotModule_SymbolRank SlotModule_SymbolRankParameter::RankOf(int32_t number) const {
    // Keys are stored as text, so the number is turned into plain decimal and compared as a
    // string. Looking up 7 matches "7" but not "07".
    const std::string key = std::to_string(number);
    for (const auto& row : _ServerSymbolRank) {
        if (row.KeyString == key) return row.Rank;
    }
    // An unlisted number gives the zero-valued rank, which the caller can't tell from a row that
    // really maps to that rank.
    return SlotModule_SymbolRank{};
}

// Reverse of RankOf, using the first row with this rank even if later rows repeat it. An unlisted
// rank gives 0, while a listed rank whose key isn't an integer gives an empty optional; HasRank
// separates an unlisted rank from one whose key is "0".
std::optional<int32_t> SlotModule_SymbolRankParameter::NumberOf(SlotModule_SymbolRank rank) const {
    for (const auto& row : _ServerSymbolRank) {
        if (row.Rank != rank) continue;
        int32_t n = 0;
        const char* begin = row.KeyString.data();
        const char* end = begin + row.KeyString.size();
        auto [ptr, ec] = std::from_chars(begin, end, n);
        // The whole key must be consumed: "12" gives 12, while "12a" stops at the letter and is
        // rejected. An empty key or a number too large for int32_t is rejected too.
        if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
        return n;
    }
    return 0;
}

bool SlotModule_SymbolRankParameter::HasRank(SlotModule_SymbolRank rank) const {
    return std::any_of(_ServerSymbolRank.begin(), _ServerSymbolRank.end(),
                       [&](const auto& row) { return row.Rank == rank; });
}

SlotModule_SymbolRankParameter SlotModule_SymbolRankParameter::FromJson(const platform::Json& data) {
    SlotModule_SymbolRankParameter p;
    platform::FromJsonOverwrite(data, p);
    return p;
}

// ---- SlotModule_SingleReelParameter ----

SlotModule_SymbolRank SlotModule_SingleReelParameter::GetTranslateRank(SlotModule_SymbolRank symbolRank,
                                                                       SlotModule_SymbolRank reelRank) const {
    // Both inputs must match, and the first such row wins, so row order matters when pairs repeat.
    // Without a match the reel's own rank passes through unchanged, so the table needs rows only
    // for pairs that change.
    for (const auto& row : _SlotModuleSpecialReelInfos) {
        if (row.InputSymbolRank == symbolRank && row.InputReelRank == reelRank) return row.OutputSymbolRank;
    }
    return reelRank;
}

// Reads the rank at the strip position, then translates it with the overload above. Empty means
// the position doesn't exist; a rank with no translation row still gives a value.
std::optional<SlotModule_SymbolRank> SlotModule_SingleReelParameter::GetTranslateRank(SlotModule_SymbolRank symbolRank,
                                                                                      int32_t index, int32_t mode,
                                                                                      int32_t startpos) const {
    const auto* strip = FindStrip(_SlotModuleReelRankInfos, index, mode);
    if (!strip || startpos < 0 || static_cast<size_t>(startpos) >= strip->size()) return std::nullopt;
    return GetTranslateRank(symbolRank, (*strip)[static_cast<size_t>(startpos)]);
}

SlotModule_SingleReelParameter SlotModule_SingleReelParameter::FromJson(const platform::Json& data) {
    SlotModule_SingleReelParameter p;
    platform::FromJsonOverwrite(data, p);
    return p;
}

// ---- SlotModule_ReelExtraParameter ----

std::optional<SlotModule_SymbolRank> SlotModule_ReelExtraParameter::GetAttachementRank(int32_t, int32_t,
                                                                                       int32_t _ReelStartPos,
                                                                                       int32_t) const {
    // The reel index and mode don't take part: every call reads the strip at index 0, mode 0, and
    // only _ReelStartPos selects the cell.
    const auto* strip = FindStrip(_SlotModule_ReelExtra_ReelRankInfos, 0, 0);
    if (!strip || _ReelStartPos < 0 || static_cast<size_t>(_ReelStartPos) >= strip->size()) return std::nullopt;
    return (*strip)[static_cast<size_t>(_ReelStartPos)];
}

SlotModule_ReelExtraParameter SlotModule_ReelExtraParameter::FromJson(const platform::Json& data) {
    SlotModule_ReelExtraParameter p;
    platform::FromJsonOverwrite(data, p);
    return p;
}

// ---- SlotModule_SameGameParameter ----

bool SlotModule_SameGameParameter::Hides(SlotModule_SymbolRank rank) const {
    return std::find(_NotDisplaySymbolRank.begin(), _NotDisplaySymbolRank.end(), rank) != _NotDisplaySymbolRank.end();
}

SlotModule_SameGameParameter SlotModule_SameGameParameter::FromJson(const platform::Json& data) {
    SlotModule_SameGameParameter p;
    platform::FromJsonOverwrite(data, p);
    return p;
}

// ---- SlotModule_PayTableParameter ----

std::optional<double> SlotModule_PayTableParameter::BetOf(int32_t betLevel, int32_t subBetLevel) const {
    // The second index is checked against the SubBet list of the chosen level, so levels may have
    // lists of different lengths. If level 0 has two entries and level 1 has three, (1, 2) is
    // valid and (0, 2) gives an empty result.
    if (betLevel < 0 || static_cast<size_t>(betLevel) >= _Bets.size()) return std::nullopt;
    const auto& subBets = _Bets[static_cast<size_t>(betLevel)].SubBet;
    if (subBetLevel < 0 || static_cast<size_t>(subBetLevel) >= subBets.size()) return std::nullopt;
    return subBets[static_cast<size_t>(subBetLevel)];
}

// Returns a pointer to the text inside the first matching row, not a copy, so it must not be kept
// after _KindOfKindTable changes or this object is gone. FeatureGameSceneOf follows the same rule.
const std::string* SlotModule_PayTableParameter::ShowTextOf(int32_t kindId) const {
    for (const auto& row : _KindOfKindTable) {
        if (row.KindID == kindId) return &row.ShowText;
    }
    return nullptr;
}

const std::string* SlotModule_PayTableParameter::FeatureGameSceneOf(int32_t featureId) const {
    for (const auto& row : _FeatureGameSceneTable) {
        if (row.KindID == featureId) return &row.FeatureGameScene;
    }
    return nullptr;
}

// The same engine feature can map to different ids in different games, so a row counts only when
// both the feature and the game number match.
std::optional<int32_t> SlotModule_PayTableParameter::FeatureIdOf(int32_t engineFeatureId, int32_t gameNo) const {
    for (const auto& row : _FeatureGameKindIDTable) {
        if (row.FeatureID == engineFeatureId && row.Game_NO == gameNo) return row.RetrunID;
    }
    return std::nullopt;
}

SlotModule_PayTableParameter SlotModule_PayTableParameter::FromJson(const platform::Json& data) {
    SlotModule_PayTableParameter p;
    platform::FromJsonOverwrite(data, p);
    return p;
}

// ---- SlotModule_SymbolAttachParameter ----

bool SlotModule_SymbolAttachParameter::CarriesValue(SlotModule_SymbolRank rank) const {
    // Decides which strip cells get a drawn score in GameReelInfo; ranks not listed in _SpRank get
    // 0 there.
    return std::find(_SpRank.begin(), _SpRank.end(), rank) != _SpRank.end();
}

// Shared by the three GetIndex methods, so they all describe the same row, the first one, when a
// value is listed twice.
const SlotModule_SymbolAttachData* SlotModule_SymbolAttachParameter::Find(int32_t value) const {
    for (const auto& row : _SymbolAttachData) {
        if (row.value == value) return &row;
    }
    return nullptr;
}

SlotModule_SymbolAttachType SlotModule_SymbolAttachParameter::GetIndexType(int32_t value) const {
    const auto* row = Find(value);
    // A cast of -1 signals that no row exists, so callers should test for it before using the
    // type.
    return row ? row->type : static_cast<SlotModule_SymbolAttachType>(-1);
}

const std::string& SlotModule_SymbolAttachParameter::GetIndexText(int32_t value) const {
    // The method returns a reference, so the fallback must outlive the call; a local string would
    // leave the caller with a dangling reference.
    static const std::string kNone;
    const auto* row = Find(value);
    return row ? row->showText : kNone;
}

std::shared_ptr<platform::Sprite> SlotModule_SymbolAttachParameter::GetIndexSprite(int32_t value) const {
    const auto* row = Find(value);
    return row ? row->showSprite : nullptr;
}

std::optional<int32_t> SlotModule_SymbolAttachParameter::GetMagnification(SlotType type, int32_t index, int32_t mode,
                                                                          int32_t startpos, int32_t) const {
    // Any type other than MainGame reads the free game table, the same split GameReelInfo uses
    // when it stores its result.
    const auto& table =
        type == SlotType::MainGame ? _SlotModule_MainGame_ReelRankInfos : _SlotModule_FreeGame_ReelRankInfos;
    if (index < 0 || static_cast<size_t>(index) >= table.size()) return std::nullopt;
    const auto& modes = table[static_cast<size_t>(index)]._SlotModule_SymbolAttachReelRankMode;
    if (mode < 0 || static_cast<size_t>(mode) >= modes.size()) return std::nullopt;
    const auto& strip = modes[static_cast<size_t>(mode)].Magnification;
    if (startpos < 0 || static_cast<size_t>(startpos) >= strip.size()) return std::nullopt;
    return strip[static_cast<size_t>(startpos)];
}

// Takes the first row whose upper bound is at least the draw, so rows must be sorted by rising
// RandRangeMax. With bounds 10 and 50 for levels 1 and 2, a draw of 10 gives 1, 11 gives 2 and 60
// gives 0. In reverse order the row with bound 10 could never be chosen.
int32_t SlotModule_SymbolAttachParameter::ScoreLevelOf(int32_t draw) const {
    for (const auto& row : _ScoreList) {
        if (row.RandRangeMax >= draw) return row.ScoreLevel;
    }
    return 0;
}

int32_t SlotModule_SymbolAttachParameter::RandScoreSet() const {
    // An empty or reversed range gives 0 without drawing a random number. This also covers data
    // that omits both bounds.
    if (RandRangeMax <= RandRangeMin) return 0;
    return ScoreLevelOf(platform::Random::Range(RandRangeMin, RandRangeMax));
}

// Draws a fresh score for each value-carrying cell, so calling it again replaces the earlier
// values for that game type. _SlotsMachineParameter must be set first, which FromJson doesn't do;
// while it is null the existing table stays as it is. Call it again after the strips change, or
// GetMagnification will return values drawn for the old symbols.
void SlotModule_SymbolAttachParameter::GameReelInfo(SlotType type) {
    if (!_SlotsMachineParameter) return;
    std::vector<SlotModule_SymbolAttachReelRankInfo> table;
    for (const auto& reel : _SlotsMachineParameter->StripsOf(type)) {
        SlotModule_SymbolAttachReelRankInfo info;
        for (const auto& strip : reel._SlotModule_ReelRankMode) {
            SlotModule_SymbolAttachReelRankMode mode;
            // One entry is pushed for every cell, including those without a value, to keep
            // positions aligned with the strip. If only rank A carries a value, a strip A, B, A
            // becomes score, 0, score, and position 2 still refers to the second A.
            for (auto rank : strip.SymbolAndAttachementRanks)
                mode.Magnification.push_back(CarriesValue(rank) ? RandScoreSet() : 0);
            info._SlotModule_SymbolAttachReelRankMode.push_back(std::move(mode));
        }
        table.push_back(std::move(info));
    }
    (type == SlotType::MainGame ? _SlotModule_MainGame_ReelRankInfos : _SlotModule_FreeGame_ReelRankInfos) =
        std::move(table);
}

SlotModule_SymbolAttachParameter SlotModule_SymbolAttachParameter::FromJson(const platform::Json& data) {
    SlotModule_SymbolAttachParameter p;
    // Input that is not an object leaves the defaults of a newly constructed parameter, so the
    // fallbacks passed below apply only to objects that lack a member.
    if (!data.is_object()) return p;
    p._isValue = ParameterJson::Flag(data, "_isValue");
    p._UseBet = ParameterJson::Flag(data, "_UseBet");
    p._SymbolAttachData =
        ParameterJson::List<SlotModule_SymbolAttachData>(data, "_SymbolAttachData", [](const platform::Json& item) {
            SlotModule_SymbolAttachData row;
            row.value = ParameterJson::Int32(item, "value");
            row.type = static_cast<SlotModule_SymbolAttachType>(ParameterJson::Int32(item, "type"));
            row.showText = ParameterJson::Text(item, "showText");
            row.showSprite = ParameterJson::Sprite(item, "showSprite");
            return row;
        });
    p._SymbolAttachGameDataName = ParameterJson::Text(data, "_SymbolAttachGameDataName");
    p._SymbolAttachPrizeDataName = ParameterJson::Text(data, "_SymbolAttachPrizeDataName");
    p._isStartSpinInit = ParameterJson::Flag(data, "_isStartSpinInit");
    // This flag and _isFinalSymbol are on unless the data says otherwise, while the other flags
    // here are read without an explicit fallback.
    p._isTurnSymbol = ParameterJson::Flag(data, "_isTurnSymbol", true);
    p._isFinalSymbol = ParameterJson::Flag(data, "_isFinalSymbol", true);
    if (const auto* v = ParameterJson::Member(data, "_SpRank")) platform::record_detail::Read(*v, p._SpRank);
    // Magnification tables present in the data are usable at once through GetMagnification; a
    // later GameReelInfo call for the same game type replaces them whole.
    if (const auto* v = ParameterJson::Member(data, "_SlotModule_MainGame_ReelRankInfos"))
        platform::record_detail::Read(*v, p._SlotModule_MainGame_ReelRankInfos);
    if (const auto* v = ParameterJson::Member(data, "_SlotModule_FreeGame_ReelRankInfos"))
        platform::record_detail::Read(*v, p._SlotModule_FreeGame_ReelRankInfos);
    p.RandRangeMin = ParameterJson::Int32(data, "RandRangeMin");
    p.RandRangeMax = ParameterJson::Int32(data, "RandRangeMax");
    if (const auto* v = ParameterJson::Member(data, "_ScoreList")) platform::record_detail::Read(*v, p._ScoreList);
    return p;
}

}  // namespace SlotModule
