#include "foundation/assets/TextTypeControl.h"

#include <string>

namespace {

template <class Data>
void TextTypeApplyShadow(platform::Shadow& effect, const Data& data) {
    effect.setEffectColor(data._effectColor);
    effect.setEffectDistance(data._effectDistance);
    effect.setUseGraphicAlpha(data._useGraphicAlpha);
}

}  // namespace

void TextTypeControl::SelectType(std::string key) {
    _selectType = std::move(key);
    UpdateTextType();
}

void TextTypeControl::SetIndexKey(std::string index) {
    SelectType(std::move(index));
}

void TextTypeControl::SetIndexKey(int32_t index) {
    SelectType(std::to_string(index));
}

void TextTypeControl::UpdateTextType() {
    if (!_text || !_parameter) return;
    TextTypeData style = _parameter->GetValue(_selectType);
    platform::SceneObject* o = _text->sceneObject();

    _color = o->GetComponent<platform::UIGradient>();
    if (_color) {
        const ColorData& c = style._colorData;
        _color->setMode(static_cast<platform::UIGradient::Mode>(c._mode));
        _color->setDirection(static_cast<platform::UIGradient::Direction>(c._direction));
        _color->setColorMode(static_cast<platform::UIGradient::ColorMode>(c._collorMode));
        _color->setFirstColor(c._firstColor);
        _color->setSecondColor(c._secondColor);
        _color->setUseGraphicAlpha(c._useGraphicAlpha);
    }

    _outline = o->GetComponent<platform::Outline8>();
    if (_outline) TextTypeApplyShadow(*_outline, style._outlineData);

    _outlineOri = o->GetComponent<platform::Outline>();
    if (_outlineOri) TextTypeApplyShadow(*_outlineOri, style._outlineDataOrigin);

    _shadow = o->GetComponent<platform::Shadow>();
    if (_shadow) TextTypeApplyShadow(*_shadow, style._shadowData);
}
