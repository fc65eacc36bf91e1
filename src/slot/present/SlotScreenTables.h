// The lookup tables of the older slot layer's screens, editor-made parameter assets read from their JSON
// form: the texts and picture of each choice symbol (ChoiceManagerParameter) and the effect and addition
// items of a performance bonus by id (PerformanceGameParameter). The code only looks rows up; every row
// is asset data.
//
//   ChoiceManagerParameter    {"_choiceSymbolData": [{"Rank", "Choice", "NoChoice", "Image"}]}
//   PerformanceGameParameter  {"_effectItemObject": [{"ObjId", "_ItemName", "_EffectName"}],
//                              "_additionItemObject": [{"ObjId", "_AdditionSprite", "_AdditionSpriteHighlight"}]}
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "classic_slot/core/SymbolRank.h"
#include "platform/data/Json.h"

namespace platform {
class Sprite;
}

struct ChoiceSymboData {
    SymbolRank Rank{};
    std::string Choice;    // the effect played on the picked item
    std::string NoChoice;  // the effect played on an item that was not picked
    std::shared_ptr<platform::Sprite> Image;
};

class ChoiceManagerParameter {
  public:
    std::vector<::ChoiceSymboData> _choiceSymbolData;

    const std::vector<::ChoiceSymboData>& ChoiceSymboData() const { return _choiceSymbolData; }
    // The first row of the rank; an empty row when none has it.
    ::ChoiceSymboData GetChoice(SymbolRank rank) const;

    static ChoiceManagerParameter FromJson(const platform::Json& data);
};

struct EffectItemObject {
    int32_t ObjId = 0;
    std::string _ItemName;
    std::string _EffectName;

    int32_t Id() const { return ObjId; }
};

struct AdditionItemObject {
    int32_t ObjId = 0;
    std::shared_ptr<platform::Sprite> _AdditionSprite;
    std::shared_ptr<platform::Sprite> _AdditionSpriteHighlight;

    int32_t Id() const { return ObjId; }
};

class PerformanceGameParameter {
  public:
    std::vector<::EffectItemObject> _effectItemObject;
    std::vector<::AdditionItemObject> _additionItemObject;

    // The first row of that id, in order; null when none has it.
    const ::EffectItemObject* GetEffectItemObject(int32_t id) const;
    const ::AdditionItemObject* GetAdditionItemObject(int32_t id) const;

    static PerformanceGameParameter FromJson(const platform::Json& data);
};
