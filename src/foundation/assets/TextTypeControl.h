// TextTypeControl: restyles a text by a style key of a TextTypeParameter. Only the effects the text
// carries are changed (nothing is added or removed): its gradient, its fine outline (Outline8), its
// plain outline, then its first effect of the shadow kind, which is an outline when the text has no
// separate shadow before its outlines and then takes the shadow's values after the outline's own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/assets/TextTypeParameter.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffects.h"

class TextTypeControl : public platform::Component {
  public:
    // ---- scene data ----
    std::shared_ptr<const TextTypeParameter> _parameter;
    platform::Ref<platform::Text> _text;
    platform::Ref<platform::UIGradient> _color;  // found when styling
    platform::Ref<platform::Outline8> _outline;
    platform::Ref<platform::Outline> _outlineOri;
    platform::Ref<platform::Shadow> _shadow;
    std::string _selectType = "0";

    // ---- style key ----
    const std::string& SelectType() const { return _selectType; }
    void SelectType(std::string key);
    void SetIndexKey(std::string index);
    void SetIndexKey(int32_t index);

    // ---- styling ----
    void UpdateTextType();
};
