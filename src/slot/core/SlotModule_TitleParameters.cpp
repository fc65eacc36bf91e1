/*
 * Turns the JSON form of a title's parameter assets into their typed rows and offers the few
 * operations on those rows. Each FromJson fills a fresh object, reading lists through
 * ParameterJson::List with a reader for one row. Positions and indexes are taken as the JSON gives
 * them; SetPos, SetGridIndex and SetDefaultIndex are separate steps that overwrite them in place
 * and that no FromJson calls. SetPos also needs the scene with the named objects to be loaded.
 */
#include "slot/core/SlotModule_TitleParameters.h"

#include "foundation/assets/ParameterJson.h"
#include "foundation/core/AnswerValue.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace SlotModule {

namespace {
// The enum has int32_t as its fixed type, so a number that is no member, such as 3 for Zero and
// One together, is kept as it is.
SlotModule_SymbolRank TitleParameterRank(const platform::Json& item, std::string_view key) {
    return static_cast<SlotModule_SymbolRank>(ParameterJson::Int32(item, key));
}
}  // namespace

SlotModule_AttachRankParameter SlotModule_AttachRankParameter::FromJson(const platform::Json& data) {
    SlotModule_AttachRankParameter p;
    // Both lists have the same row form and share one row reader; they differ only in the key.
    p._SymbolIdentities =
        ParameterJson::List<SlotModule_SymbolIdentity>(data, "_SymbolIdentities", SlotModule_SymbolIdentity::FromJson);
    p._VerticalSymbolIdentities = ParameterJson::List<SlotModule_SymbolIdentity>(data, "_VerticalSymbolIdentities",
                                                                                 SlotModule_SymbolIdentity::FromJson);
    return p;
}

// Overwrites whatever was loaded: rows with the indexes 5, 5 and 0 become 0, 1 and 2. The order of
// the rows does not change.
void SlotModule_PayTableLineColorParameter::SetDefaultIndex() {
    for (size_t i = 0; i < _lineColorArray.size(); ++i) _lineColorArray[i].index = static_cast<int32_t>(i);
}

SlotModule_PayTableLineColorParameter SlotModule_PayTableLineColorParameter::FromJson(const platform::Json& data) {
    SlotModule_PayTableLineColorParameter p;
    p._lineColorArray = ParameterJson::List<LineColorArray>(data, "_lineColorArray", [](const platform::Json& item) {
        // Filled by position, so the values must follow the field order of LineColorArray.
        return LineColorArray{ParameterJson::Int32(item, "index"), ParameterJson::Color(item, "_color32")};
    });
    return p;
}

namespace {

// A template because the three row types share no base; it needs only a Position text and a Pos
// with x and y.
template <class Row>
void SetRowsPos(std::vector<Row>& rows) {
    for (auto& row : rows) {
        // A row without a name was placed by its numbers and keeps them.
        if (row.Position.empty()) continue;
        const platform::SceneObject* placed = platform::SceneObject::Find(row.Position);
        // An object that is not found leaves the last Pos standing instead of resetting it to
        // zero.
        if (!placed) continue;
        // World and not local position: a cell at local (10, -20, 5) under a wheel at (100, 50, 0)
        // gets Pos (110, 30). The depth is dropped.
        const platform::Vector3 world = placed->transform()->position();
        row.Pos = {world.x, world.y};
    }
}

}  // namespace

void SlotModule_MaryParameter::SetPos() {
    SetRowsPos(_LinkPrizeIconPosition);
    SetRowsPos(_RankPrizeIconPosition);
    SetRowsPos(_IndexAndPosition);
}

// Changes the ring rows only. The _GridIndex lists of the wheel symbols are not adjusted, so after
// a reordering of the ring they may point at other grids.
void SlotModule_MaryParameter::SetGridIndex() {
    for (size_t i = 0; i < _IndexAndPosition.size(); ++i) _IndexAndPosition[i].GridIndex = static_cast<int32_t>(i);
}

SlotModule_MaryParameter SlotModule_MaryParameter::FromJson(const platform::Json& data) {
    SlotModule_MaryParameter p;
    p._GameId = ParameterJson::Text(data, "_GameId");
    p._SymbolIdentities =
        ParameterJson::List<SlotModule_WheelSymbolIdentity>(data, "_SymbolIdentities", [](const platform::Json& item) {
            SlotModule_WheelSymbolIdentity id;
            id._Rank = TitleParameterRank(item, "_Rank");
            // A missing member or one that is no array leaves the grid list empty.
            if (const auto* grids = ParameterJson::Member(item, "_GridIndex"); grids && grids->is_array()) {
                for (const auto& g : *grids) {
                    // Unusable entries are left out and the rest close up: [3, "x", 7] gives 3 and
                    // 7. An entry's place in the list therefore need not match its place in the
                    // JSON.
                    if (!g.is_number_integer()) continue;
                    if (const std::optional<int32_t> grid = AnswerValue::Of<int32_t>(g)) id._GridIndex.push_back(*grid);
                }
            }
            id._PrizeIconName = ParameterJson::Text(item, "_PrizeIconName");
            id._SymbolEffectName = ParameterJson::Text(item, "_SymbolEffectName");
            // Without an object here the reflection stays at its defaults, WinPrize with both
            // values 0.
            if (const auto* r = ParameterJson::Member(item, "_Reflection"); r && r->is_object()) {
                id._Reflection.Type = static_cast<ReflectionType>(ParameterJson::Int32(*r, "Type"));
                id._Reflection.Value = ParameterJson::Int32(*r, "Value");
                id._Reflection.Value2 = ParameterJson::Int32(*r, "Value2");
            }
            return id;
        });
    p._LinkPrizeIconPosition =
        ParameterJson::List<LinkPrizePosition>(data, "_LinkPrizeIconPosition", [](const platform::Json& item) {
            // Filled by position. EffectName and Position are both texts, so swapping them would
            // still compile.
            return LinkPrizePosition{ParameterJson::Int32(item, "LinkCount"), TitleParameterRank(item, "LinkRank"),
                                     ParameterJson::Flag(item, "Right"),      ParameterJson::Text(item, "EffectName"),
                                     ParameterJson::Text(item, "Position"),   ParameterJson::Vector2(item, "Pos")};
        });
    p._RankPrizeIconPosition =
        ParameterJson::List<BetIconPosition>(data, "_RankPrizeIconPosition", [](const platform::Json& item) {
            return BetIconPosition{TitleParameterRank(item, "SymbolRank"), ParameterJson::Text(item, "Position"),
                                   ParameterJson::Vector2(item, "Pos")};
        });
    p._IndexAndPosition =
        ParameterJson::List<WheelIndexAndPosition>(data, "_IndexAndPosition", [](const platform::Json& item) {
            // Position and GridPrefabName are both texts as well; keep them in the order of the
            // struct.
            return WheelIndexAndPosition{TitleParameterRank(item, "Rank"), ParameterJson::Text(item, "Position"),
                                         ParameterJson::Vector2(item, "Pos"), ParameterJson::Int32(item, "GridIndex"),
                                         ParameterJson::Text(item, "GridPrefabName")};
        });
    p._freeTimes = ParameterJson::Int32(data, "_freeTimes");
    return p;
}

::SlotModule::ChoiceSymbolData ChoiceManagerParameter::GetChoice(SlotModule_SymbolRank rank) const {
    // Compares whole values, not bits: a row for One (2) does not answer a request for SpOne
    // (16386).
    for (const auto& row : _choiceSymbolData) {
        if (row.Rank == rank) return row;
    }
    // The empty row has rank 0, empty texts and no image, so a caller that asked for a real rank
    // can tell a miss by the rank.
    return {};
}

ChoiceManagerParameter ChoiceManagerParameter::FromJson(const platform::Json& data) {
    ChoiceManagerParameter p;
    // The full qualification is needed because inside this class ChoiceSymbolData names the
    // accessor, not the struct.
    p._choiceSymbolData =
        ParameterJson::List<::SlotModule::ChoiceSymbolData>(data, "_choiceSymbolData", [](const platform::Json& item) {
            return ::SlotModule::ChoiceSymbolData{TitleParameterRank(item, "Rank"), ParameterJson::Text(item, "Choice"),
                                                  ParameterJson::Text(item, "NoChoice"),
                                                  ParameterJson::Sprite(item, "Image")};
        });
    return p;
}

}  // namespace SlotModule
