/*
 * Fills the two screen tables from their JSON assets and finds rows in them by linear search. Rows
 * keep the order of the asset, and that order decides which of two rows with the same rank or id
 * is found. GetChoice hands out a copy of its row, while the item lookups hand out pointers into
 * the tables.
 */
#include "slot/present/SlotScreenTables.h"

#include "foundation/assets/ParameterJson.h"

::ChoiceSymboData ChoiceManagerParameter::GetChoice(SymbolRank rank) const {
    for (const auto& row : _choiceSymbolData)
        if (row.Rank == rank) return row;
    // The empty row has the enum's zero value as its rank, empty texts and a null Image.
    return {};
}

ChoiceManagerParameter ChoiceManagerParameter::FromJson(const platform::Json& data) {
    ChoiceManagerParameter p;
    p._choiceSymbolData = ParameterJson::List<::ChoiceSymboData>(data, "_choiceSymbolData", [](const platform::Json& item) {
        // The asset stores the rank as a number, which is cast as it stands: 2 becomes
        // SymbolRank::One.
        return ::ChoiceSymboData{static_cast<SymbolRank>(ParameterJson::Int32(item, "Rank")),
                                 ParameterJson::Text(item, "Choice"), ParameterJson::Text(item, "NoChoice"),
                                 ParameterJson::Sprite(item, "Image")};
    });
    return p;
}

// The result points into the vector, so it holds only while this table lives and its rows are not
// added to or removed.
const ::EffectItemObject* PerformanceGameParameter::GetEffectItemObject(int32_t id) const {
    for (const auto& row : _effectItemObject)
        if (row.ObjId == id) return &row;
    return nullptr;
}

const ::AdditionItemObject* PerformanceGameParameter::GetAdditionItemObject(int32_t id) const {
    for (const auto& row : _additionItemObject)
        if (row.ObjId == id) return &row;
    return nullptr;
}

PerformanceGameParameter PerformanceGameParameter::FromJson(const platform::Json& data) {
    PerformanceGameParameter p;
    p._effectItemObject =
        ParameterJson::List<::EffectItemObject>(data, "_effectItemObject", [](const platform::Json& item) {
            return ::EffectItemObject{ParameterJson::Int32(item, "ObjId"), ParameterJson::Text(item, "_ItemName"),
                                      ParameterJson::Text(item, "_EffectName")};
        });
    p._additionItemObject =
        ParameterJson::List<::AdditionItemObject>(data, "_additionItemObject", [](const platform::Json& item) {
            return ::AdditionItemObject{ParameterJson::Int32(item, "ObjId"),
                                        ParameterJson::Sprite(item, "_AdditionSprite"),
                                        ParameterJson::Sprite(item, "_AdditionSpriteHighlight")};
        });
    return p;
}
