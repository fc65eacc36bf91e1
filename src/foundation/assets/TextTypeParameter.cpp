#include "foundation/assets/TextTypeParameter.h"

#include "foundation/assets/ParameterJson.h"

namespace {

// The three values an outline or a shadow effect takes.
template <class Effect>
Effect TextTypeReadEffect(const platform::Json& item, std::string_view member) {
    Effect effect;
    const platform::Json* v = ParameterJson::Member(item, member);
    if (!v || !v->is_object()) return effect;
    effect._effectColor = ParameterJson::Color(*v, "_effectColor");
    effect._effectDistance = ParameterJson::Vector2(*v, "_effectDistance");
    effect._useGraphicAlpha = ParameterJson::Flag(*v, "_useGraphicAlpha");
    return effect;
}

TextTypeData TextTypeReadEntry(const platform::Json& item) {
    TextTypeData entry;
    entry._key = ParameterJson::Text(item, "_key");
    if (const platform::Json* c = ParameterJson::Member(item, "_colorData"); c && c->is_object()) {
        // A mode outside its values keeps the default one.
        auto mode = [&](const char* name, int32_t last) {
            int32_t v = ParameterJson::Int32(*c, name);
            return v >= 0 && v <= last ? v : 0;
        };
        entry._colorData._mode = mode("_mode", 2);
        entry._colorData._direction = mode("_direction", 1);
        entry._colorData._collorMode = mode("_collorMode", 2);
        entry._colorData._firstColor = ParameterJson::Color(*c, "_firstColor");
        entry._colorData._secondColor = ParameterJson::Color(*c, "_secondColor");
        entry._colorData._useGraphicAlpha = ParameterJson::Flag(*c, "_useGraphicAlpha");
    }
    entry._outlineData = TextTypeReadEffect<OutLineData>(item, "_outlineData");
    entry._outlineDataOrigin = TextTypeReadEffect<OutLineData>(item, "_outlineDataOrigin");
    entry._shadowData = TextTypeReadEffect<ShadowData>(item, "_shadowData");
    return entry;
}

}  // namespace

TextTypeData TextTypeParameter::GetValue(std::string_view key) const {
    for (const auto& entry : _textTypeTable) {
        if (entry._key == key) return entry;
    }
    return TextTypeData{};
}

TextTypeParameter TextTypeParameter::FromJson(const platform::Json& data) {
    TextTypeParameter asset;
    asset._textTypeTable = ParameterJson::List<TextTypeData>(data, "_textTypeTable", &TextTypeReadEntry);
    return asset;
}
