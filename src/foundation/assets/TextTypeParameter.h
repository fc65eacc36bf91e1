// TextTypeParameter: the text styles of the screens by style key: a gradient, a fine outline, a plain
// outline and a shadow. An unknown key gives the all-default record (every colour zero, so transparent;
// distances zero, flags off, modes 0).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/data/Json.h"
#include "platform/text/Color.h"

struct ColorData {
    int32_t _mode = 0;        // 0 each glyph on its own, 1 over the text area, 2 over the full rectangle
    int32_t _direction = 0;   // 0 vertical, 1 horizontal
    int32_t _collorMode = 0;  // 0 replaces the text's colour, 1 adds to it, 2 multiplies it
    platform::Color _firstColor;
    platform::Color _secondColor;
    bool _useGraphicAlpha = false;
};

struct OutLineData {
    platform::Color _effectColor;
    platform::Vector2 _effectDistance;  // pixels
    bool _useGraphicAlpha = false;
};

struct ShadowData {
    platform::Color _effectColor;
    platform::Vector2 _effectDistance;  // pixels
    bool _useGraphicAlpha = false;
};

struct TextTypeData {
    std::string _key;
    ColorData _colorData;
    OutLineData _outlineData;
    OutLineData _outlineDataOrigin;
    ShadowData _shadowData;
};

class TextTypeParameter {
  public:
    // ---- editor data ----
    std::vector<TextTypeData> _textTypeTable;

    const std::vector<TextTypeData>& _TextTypeTable() const { return _textTypeTable; }
    void _TextTypeTable(std::vector<TextTypeData> table) { _textTypeTable = std::move(table); }

    // ---- lookups ----
    // The first style with the key (exact, case-sensitive); the all-default record when none has it.
    TextTypeData GetValue(std::string_view key) const;

    // The asset from its JSON form: {"_textTypeTable": [{"_key": ..., "_colorData": {...}, ...}]}, each
    // member named as its field; colours and vectors as ParameterJson reads them.
    static TextTypeParameter FromJson(const platform::Json& data);
};
